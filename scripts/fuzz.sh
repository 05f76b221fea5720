#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for FUZZ_SECONDS (default 60), seeded with the test fixtures and the shipped
# data. Any crash, leak or sanitizer report fails the run; the input that
# caused it is left in build-fuzz/artifacts/ for a regression fixture.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTORVIO_FUZZ=ON -DTORVIO_SANITIZE=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"
mkdir -p build-fuzz/artifacts
run() {
  local target=$1; shift
  local corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  cp "$@" "$corpus"/ 2>/dev/null || true
  echo "fuzzing $target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=65536 \
      -artifact_prefix="build-fuzz/artifacts/$target-" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
  test "${PIPESTATUS[0]}" -eq 0
}
run fuzz_season tests/fixtures/Daten/* data/Daten/Liga1963.64 data/Daten/Liga2025.26 tests/fixtures/damaged/*
run fuzz_archive tests/fixtures/Daten/* data/Daten/Liga1963.64 data/Daten/Liga2025.26 tests/fixtures/damaged/*
run fuzz_register data/Daten/alleteams.dat
run fuzz_carryover tests/fixtures/carryover/*
run fuzz_rtf tests/fixtures/notes/*
run fuzz_tips tests/fixtures/tipps/*
# The seeds all bear the name 1-bundesliga.txt: one copy per season folder.
mkdir -p build-fuzz/corpus/fuzz_import
for f in tests/fixtures/openfootball/*/1-bundesliga.txt; do
  cp "$f" "build-fuzz/corpus/fuzz_import/$(basename "$(dirname "$f")").txt"
done
run fuzz_import
# Seeds for the OpenLigaDB reader: a few matches in each spelling of the keys.
mkdir -p build-fuzz/corpus/fuzz_openligadb
cp tests/fixtures/openligadb/*.json build-fuzz/corpus/fuzz_openligadb/
run fuzz_openligadb
