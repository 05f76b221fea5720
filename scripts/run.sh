#!/usr/bin/env bash
# Sets up, builds and starts Torvio. Started outside a folder holding Daten,
# the program works in its per-user folder, which the first start fills with
# a copy of the shipped data.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/setup.sh" "$repo/build"
cd "$HOME"
exec "$repo/build/src/app/torvio" "$@"
