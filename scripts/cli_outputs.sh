#!/usr/bin/env bash
# Writes every output of torvio-cli on the shipped seasons (and the check of
# the damaged fixtures) into one folder, a file per call with its standard
# output, error output and exit status, so that two builds can be compared
# with `diff -r`.
#
# Usage: scripts/cli_outputs.sh TORVIO_CLI OUT_DIR [DATA_DIR]
set -uo pipefail
cli=$1
out=$2
data=${3:-"$(dirname "$0")/../data/Daten"}
damaged="$(dirname "$0")/../tests/fixtures/damaged"
mkdir -p "$out"
call() {
  local name=$1; shift
  "$cli" "$@" >"$out/$name.out" 2>"$out/$name.err"
  echo $? >"$out/$name.rc"
}
# The running season and everything said about "today" depend on the date:
# a fixed one, so that two runs on different days compare too.
export TZ=UTC
export TORVIO_TODAY=2026-12-13
call help --help
call check check --data "$data"
call check-damaged check --data "$data" "$damaged"/*
stats="no-defeat no-win no-goal-against no-goal goals-per-matchday result-frequency placements
  leaders win-series draw-series defeat-series highest-scoring"
for path in "$data"/Liga*; do
  season=$(basename "$path")
  call "$season-check" check --data "$data" "$season"
  for mode in overall home away; do
    call "$season-table-$mode" table --data "$data" --mode "$mode" "$season"
  done
  call "$season-table-tsv" table --data "$data" --tsv --to 10 "$season"
  call "$season-fixtures" fixtures --data "$data" "$season"
  call "$season-crosstable" crosstable --data "$data" "$season"
  call "$season-plan" plan --data "$data" "$season"
  for stat in $stats; do
    call "$season-$stat" seasonstat --data "$data" "$season" "$stat"
  done
done
for kind in $(seq 1 49); do
  call "alltime-$kind" alltime --data "$data" --last-year 2025 "$kind"
  call "alltime-$kind-teams" alltime --data "$data" --last-year 2025 --team FCB --team2 SVW \
    --favourite "FC Bayern München" "$kind"
  call "alltime-$kind-csv" alltime --data "$data" --last-year 2025 --team HSV --format csv "$kind"
done
call alltime-37-running alltime --data "$data" 37
# An archive with damaged seasons in it, and one that came back as UTF-8 or
# with other line ends: the walk reports what it cannot read.
mixed=$(mktemp -d)
trap 'rm -rf "$mixed"' EXIT
cp "$data"/* "$mixed"/
cp "$damaged/truncated-685" "$mixed/Liga1970.71"
cp "$damaged/pairing-text" "$mixed/Liga1980.81"
cp "$damaged/count-odd" "$mixed/Liga1990.91"
cp "$damaged/utf8" "$mixed/Liga2000.01"
cp "$damaged/lf-only" "$mixed/Liga2001.02"
cp "$damaged/cr-only" "$mixed/Liga2002.03"
rm "$mixed/Liga2010.11"
call mixed-check check --data "$mixed"
for kind in $(seq 1 49); do
  call "mixed-alltime-$kind" alltime --data "$mixed" --last-year 2025 --team FCB --team2 SVW "$kind"
done
for season in Liga2000.01 Liga2001.02 Liga2002.03; do
  call "mixed-$season-table" table --data "$mixed" "$season"
  call "mixed-$season-fixtures" fixtures --data "$mixed" "$season"
done
