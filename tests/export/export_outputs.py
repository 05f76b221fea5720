#!/usr/bin/env python3
"""Checks the export formats of torvio-cli on the shipped seasons.

  export_outputs.py csv  TORVIO_CLI DATA_DIR   CSV of every final table gives the numbers of --tsv
  export_outputs.py html TORVIO_CLI DATA_DIR   every HTML output passes `tidy -e -q`

Exit 77 (skipped) when tidy is missing.
"""
import csv
import io
import shutil
import subprocess
import sys
from pathlib import Path

SKIP = 77
STATS = ["no-defeat", "no-win", "no-goal-against", "no-goal", "goals-per-matchday",
         "result-frequency", "placements", "leaders", "win-series", "draw-series",
         "defeat-series", "highest-scoring"]


def run(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True, check=False)
    if done.returncode != 0:
        raise SystemExit(f"{' '.join(args)}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def seasons(data):
    return sorted(p.name for p in Path(data).iterdir() if p.name.lower().startswith("liga"))


def number(text):
    return float(text.strip().strip("()").replace(",", "."))


def check_csv(cli, data):
    failures = []
    for name in seasons(data):
        tsv = run(cli, "table", "--data", data, name, "--tsv")
        if run(cli, "table", "--data", data, name, "--format", "tsv") != tsv:
            failures.append(f"{name}: --format tsv differs from --tsv")
        raw = run(cli, "table", "--data", data, name, "--format", "csv")
        if not raw.startswith(b"\xef\xbb\xbf") or b"\n" in raw.replace(b"\r\n", b""):
            failures.append(f"{name}: no byte-order mark or a line end other than CRLF")
        rows = list(csv.reader(io.StringIO(raw.decode("utf-8-sig"), newline=""), delimiter=";"))
        lines = tsv.decode("utf-8").splitlines()
        if len(rows) != len(lines):
            failures.append(f"{name}: {len(rows)} CSV rows, {len(lines)} TSV lines")
            continue
        for line, row in zip(lines[1:], rows[1:]):
            cells = iter(row)
            for shown in line.split("\t"):
                parts = shown.split(":") if ":" in shown else [shown]
                for part in parts:
                    got = next(cells, None)
                    if got is None:
                        failures.append(f"{name}: row too short: {row}")
                        break
                    try:
                        same = number(part) == number(got)
                    except ValueError:
                        same = part.strip() == got.strip()
                    if not same:
                        failures.append(f"{name}: {shown!r} against {got!r} in {row}")
            if next(cells, None) is not None:
                failures.append(f"{name}: row too long: {row}")
    return failures


def html_calls(cli, data):
    # Three seasons: the quotient and two-point rules, and the newest one.
    names = seasons(data)
    for name in sorted({names[0], names[7], names[-1]}):
        for mode in ["overall", "home", "away"]:
            yield ["table", name, "--mode", mode]
        yield ["table", name, "--from", "3", "--to", "9"]
        yield ["crosstable", name]
        yield ["fixtures", name]
        yield ["fixtures", name, "--short", "--half", "2"]
        yield ["plan", name]
        # the placements of the first club in the cross table's header
        first_club = run(cli, "crosstable", "--data", data, name, "--format", "tsv")
        for stat in STATS:
            yield ["seasonstat", name, stat, "--team", first_club.decode().split("\t")[1]]
    for kind in range(1, 50):
        yield ["alltime", str(kind), "--team", "FCB", "--team2", "BVB", "--favourite",
               "FC Bayern München"]


def check_html(cli, data):
    if not shutil.which("tidy"):
        print("tidy fehlt: Prüfung der HTML-Ausgaben übersprungen")
        sys.exit(SKIP)
    failures = []
    for call in html_calls(cli, data):
        page = run(cli, call[0], "--data", data, *call[1:], "--format", "html")
        tidy = subprocess.run(["tidy", "-e", "-q"], input=page, capture_output=True)
        errors = [l for l in tidy.stderr.decode().splitlines() if "Error:" in l]
        if tidy.returncode > 1 or errors:
            failures.append(f"{' '.join(call)}: {errors or tidy.stderr.decode()}")
    return failures


def main():
    mode, cli, data = sys.argv[1:4]
    failures = check_csv(cli, data) if mode == "csv" else check_html(cli, data)
    for failure in failures[:30]:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
