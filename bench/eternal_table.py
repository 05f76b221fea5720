#!/usr/bin/env python3
"""The eternal table over every season file, written the plain way: read each
season, count every played game for both clubs, sum by club of the register,
sort by points. Prints what `torvio-cli alltime --data DIR 37 --last-year YEAR`
prints; cli_speed.py times the two against each other.

Usage: eternal_table.py DATA_DIR LAST_YEAR
"""
import sys
from pathlib import Path


def read_lines(path):
    return path.read_bytes().decode("cp1252", errors="replace").split("\r\n")


def main():
    data, last_year = Path(sys.argv[1]), int(sys.argv[2])
    files = {p.name.lower(): p for p in data.iterdir()}
    register = []
    for line in read_lines(files["alleteams.dat"]):
        if line.count('"') >= 4:
            parts = line.split('"')
            register.append((parts[1], parts[3]))
    sums = {short: [0] * 7 for short, _ in register}  # wins draws defeats for against plus minus
    for year in range(1963, last_year + 1):
        path = files.get(f"liga{year}.{(year + 1) % 100:02d}")
        if path is None:
            continue
        lines = read_lines(path)
        n, points_per_win = int(lines[0]), int(lines[1])
        shorts = [lines[4 + i].split('"')[1] for i in range(n)]
        row = 4 + n + 2 * n - 2
        first_half = [[int(lines[row + m * n + s]) for s in range(n)] for m in range(n - 1)]
        row += (n - 1) * n
        results = [[lines[row + h * n + a] for a in range(n)] for h in range(n)]
        second_half = [[md[s + 1] if s % 2 == 0 else md[s - 1] for s in range(n)]
                       for md in first_half]
        for matchday in first_half + second_half:
            for s in range(0, n, 2):
                home, away = matchday[s], matchday[s + 1]
                if home == 0 or away == 0:
                    continue
                result = results[home - 1][away - 1]
                if ":" not in result:
                    continue
                goals = [int(x) for x in result.split(":")]
                for club, own, other in ((home, goals[0], goals[1]), (away, goals[1], goals[0])):
                    counts = sums.get(shorts[club - 1])
                    if counts is None:
                        continue
                    counts[3] += own
                    counts[4] += other
                    if own > other:
                        counts[0] += 1
                        counts[5] += 2 if points_per_win == 2 else 3
                    elif own == other:
                        counts[1] += 1
                        counts[5] += 1
                        counts[6] += 1 if points_per_win == 2 else 0
                    else:
                        counts[2] += 1
                        counts[6] += 2 if points_per_win == 2 else 0
    order = sorted(register, key=lambda e: -(sums[e[0]][5] * 10000 + 2000 - sums[e[0]][6]))
    print("5587 Ewige Tabelle")
    print("Pl. Mannschaft                Spiele  gw   ue   vl    Tore        Punkte")
    for rank, (short, long_name) in enumerate(order, 1):
        w, d, l, f, a, plus, minus = sums[short]
        print(f"{rank:>2}. {(long_name + ' ' * 20)[:25]}   {w + d + l:>4} {w:>4} {d:>4} {l:>4}"
              f"   {f:>4}:{a:>4}  {plus:>4}:{minus:>4}")


if __name__ == "__main__":
    main()
