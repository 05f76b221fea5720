#!/usr/bin/env bash
# Sets up, builds and runs every test; then again with AddressSanitizer and
# UndefinedBehaviorSanitizer, so memory faults fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# Tools that tests call: an HTML checker and the office suite's headless
# converter (documents and spreadsheets exported or pasted from Torvio).
export TORVIO_EXTRA_PACKAGES="tidy libreoffice-writer-nogui libreoffice-calc-nogui"

bash scripts/setup.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
# Install into a temporary prefix, run the installed tool, validate the
# desktop entry and metadata, build the Debian package and check its files.
bash scripts/check-install.sh build

bash scripts/setup.sh build-asan -DTORVIO_SANITIZE=ON -DTORVIO_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# Fuzz the readers for a bounded time (FUZZ_SECONDS, default 60 per target).
bash scripts/fuzz.sh
