#!/usr/bin/env python3
"""Computes the tables of every season file on its own and compares them cell
for cell with `torvio-cli table --tsv`, for three modes and several ranges.

Usage: independent_tables.py TORVIO_CLI DATA_DIR
"""
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

REPAIR = {"\xff": " ", "\x81": "ü", "\u201d": "ö", "\u201e": "ä", "\xe1": "ß"}


def decode(raw):
    # Windows-1252 with the undefined bytes kept as their C1 control
    out = []
    for b in raw:
        try:
            out.append(bytes([b]).decode("cp1252"))
        except UnicodeDecodeError:
            out.append(chr(b))
    return "".join(out)


def read_season(path):
    lines = decode(path.read_bytes()).split("\r\n")
    it = iter(lines)
    n = int(next(it)); ppw = int(next(it)); _rel = int(next(it)); next(it)
    teams = []
    for _ in range(n):
        parts = next(it).split('"')
        short, long_, ded, marker = parts[1], parts[3], int(parts[4].strip(",")), parts[5]
        fix = lambda s: "".join(REPAIR.get(c, c) for c in s).strip()
        teams.append(dict(short=fix(short[:5]), long=fix(long_), ded=ded, marker=marker))
    for _ in range(2 * n - 2):
        next(it)
    first = [[int(next(it)) for _ in range(n)] for _ in range(n - 1)]
    results = [[next(it) for _ in range(n)] for _ in range(n)]
    days = first + [[md[s + 1] if s % 2 == 0 else md[s - 1] for s in range(n)] for md in first]
    return n, ppw, teams, days, results


def quotient_text(f, a):
    if f == 0 and a == 0:
        return ""
    q = Fraction(f, a) if a else Fraction(f)
    hundredths = (q * 100 + Fraction(1, 2)).__floor__()
    whole, frac = divmod(hundredths, 100)
    return f"{whole},{frac:02d}"


def table(season, year, first, last, mode):
    n, ppw, teams, days, results = season
    blocks = {t: {v: [0] * 8 for v in ("h", "a")} for t in range(1, n + 1)}  # sp gw ue vl F A P M
    for m in range(max(first, 1), last + 1):
        md = days[m - 1]
        for s in range(0, n, 2):
            h, a = md[s], md[s + 1]
            r = results[h - 1][a - 1]
            if not r or not r[0].isdigit():
                continue
            g, k = (int(x) for x in r.split(":"))
            for team, venue, own, other in ((h, "h", g, k), (a, "a", k, g)):
                b = blocks[team][venue]
                b[0] += 1; b[4] += own; b[5] += other
                if own > other:
                    b[1] += 1; b[6] += ppw
                elif own == other:
                    b[2] += 1; b[6] += 1; b[7] += 1 if ppw == 2 else 0
                else:
                    b[3] += 1; b[7] += 2 if ppw == 2 else 0
    quotient = year <= 1968
    rows = []
    for t in range(1, n + 1):
        home, away = blocks[t]["h"], blocks[t]["a"]
        if mode == "home":
            away = [0] * 8
        if mode == "away":
            home = [0] * 8
        tot = [x + y for x, y in zip(home, away)]
        ded = teams[t - 1]["ded"]
        tot[6] -= ded
        if ded == 99:
            tot[6] = tot[7] = 0
        if quotient:
            f, a = tot[4], tot[5]
            key = (Fraction(f, a) if a else Fraction(f)) if f else Fraction(0)
            key = (key * 100 + Fraction(1, 2)).__floor__()
        else:
            key = tot[4] - tot[5]
        rows.append((t, home, away, tot, key))
    rows.sort(key=lambda r: (-r[3][6], -r[4], -r[3][4]))  # stable: ties keep team order
    return rows


def cells(season, year, rows, prev_rank, rank):
    n, ppw, teams, _, _ = season
    quotient = year <= 1968

    def block(b, lead=""):
        value = quotient_text(b[4], b[5]) if quotient else str(b[4] - b[5])
        pts = f"{b[6]}:{b[7]}" if ppw == 2 else str(b[6])
        return [lead + str(b[0]), str(b[1]), str(b[2]), str(b[3]), f"{b[4]}:{b[5]}", value, pts]

    out = []
    for t, home, away, tot, _ in rows:
        team = teams[t - 1]
        last = f"({prev_rank[t]})" if prev_rank else ""
        out.append("\t".join([f"{rank[t]:>3}", last, team["long"], team["marker"]] + block(tot, " ")
                             + [str(team["ded"])] + block(home) + block(away)))
    return out


def main():
    cli, data = sys.argv[1], Path(sys.argv[2])
    failures = 0
    checked = 0
    for path in sorted(data.glob("Liga*")):
        season = read_season(path)
        year = int(path.name[4:8])
        n = season[0]
        last_played = max((m + 1 for m, md in enumerate(season[3])
                           for s in range(0, n, 2) if season[4][md[s] - 1][md[s + 1] - 1]), default=0)
        for last in sorted({last_played, max(last_played // 2, 1), 1}):
            for mode in ("overall", "home", "away"):
                rows = table(season, year, 1, last, mode)
                rank = {r[0]: i + 1 for i, r in enumerate(rows)}
                prev = None
                if last > 1:
                    prev = {r[0]: i + 1 for i, r in enumerate(table(season, year, 1, last - 1, mode))}
                expected = cells(season, year, rows, prev, rank)
                got = subprocess.run([cli, "table", "--data", str(data), path.name, "--from", "1",
                                      "--to", str(last), "--mode", mode, "--tsv"],
                                     capture_output=True, text=True, encoding="utf-8").stdout.splitlines()[1:]
                checked += 1
                if got != expected:
                    failures += 1
                    for g, e in zip(got, expected):
                        if g != e:
                            print(f"{path.name} to {last} {mode}:\n  cli:      {g!r}\n  expected: {e!r}")
                            break
    print(f"{checked} tables compared, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
