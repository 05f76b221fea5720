#!/usr/bin/env bash
# Sets up, builds and starts Torvio on the per-user folder, which the first
# start fills with a copy of the shipped data. The folder is named on the
# command line, so a folder Daten wherever the script is started from (the
# home folder, say) is never taken for the data folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/setup.sh" "$repo/build"
exec "$repo/build/src/app/torvio" --folder "${XDG_DATA_HOME:-$HOME/.local/share}/Torvio/Torvio" "$@"
