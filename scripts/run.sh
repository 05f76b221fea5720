#!/usr/bin/env bash
# Sets up, builds and starts Torvio on the shipped data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
cd data
exec ../build/src/app/torvio "$@"
