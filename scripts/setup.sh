#!/usr/bin/env bash
# Installs what the build needs (Debian 12 or newer) and builds Torvio into
# build/ (or the folder given as $1 with further CMake options after it).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake python3 qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev libbenchmark-dev fonts-dejavu-core poppler-utils clang libclang-rt-14-dev
  qt6-translations-l10n desktop-file-utils appstream dpkg-dev lintian
  # the fonts most desktops carry, so that the tests run where users are
  fonts-noto-mono fonts-droid-fallback fonts-liberation2 fonts-noto-core)
# The test command adds the tools its tests call (TORVIO_EXTRA_PACKAGES),
# without their recommendations.
read -r -a extra <<<"${TORVIO_EXTRA_PACKAGES:-}"

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${apt_options[@]}" "${missing[@]}"
}
apt_options=()
install_missing "${packages[@]}"
apt_options=(--no-install-recommends)
install_missing "${extra[@]}"

build=${1:-build}
shift || true
# A compiler cache, where one is installed, makes rebuilds in several
# checkouts of the project cheap; it changes nothing in what is built.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
cmake --build "$build" -j"$(nproc)"
