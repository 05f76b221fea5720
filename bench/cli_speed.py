#!/usr/bin/env python3
"""Whole-process times of torvio-cli against Python, as ratios measured in one
run: `torvio-cli --help` against `python3 -c pass` (goal: under one half), and
`torvio-cli alltime ... 37` against eternal_table.py computing the same table
(goal: at least 15 times faster). Each time is the median of RUNS starts.
Beside them, when it is built, bench_core_floor: a program that links Qt
Core and prints one line, the floor under every torvio-cli run.

Usage: cli_speed.py TORVIO_CLI DATA_DIR [RUNS]
"""
import statistics
import subprocess
import sys
import time
from pathlib import Path

PYTHON = "/usr/bin/python3"


def median_ms(command, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    cli, data = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    script = str(Path(__file__).with_name("eternal_table.py"))
    kind37 = [cli, "alltime", "--data", data, "37", "--last-year", "2025"]
    python37 = [PYTHON, script, data, "2025"]
    same = (subprocess.run(kind37, capture_output=True).stdout ==
            subprocess.run(python37, capture_output=True).stdout)
    help_ms = median_ms([cli, "--help"], runs)
    pass_ms = median_ms([PYTHON, "-c", "pass"], runs)
    cli37_ms = median_ms(kind37, runs)
    py37_ms = median_ms(python37, runs)
    print(f"torvio-cli --help            {help_ms:8.1f} ms")
    print(f"python3 -c pass              {pass_ms:8.1f} ms")
    print(f"  ratio --help / pass        {help_ms / pass_ms:8.2f}   (goal < 0.5)")
    floor = Path(cli).resolve().parents[2] / "bench" / "bench_core_floor"
    if floor.exists():
        print(f"Qt Core floor (one line)     {median_ms([str(floor)], runs):8.1f} ms")
    print(f"torvio-cli alltime 37        {cli37_ms:8.1f} ms")
    print(f"eternal_table.py             {py37_ms:8.1f} ms   (same output: {'yes' if same else 'NO'})")
    print(f"  ratio Python / torvio-cli  {py37_ms / cli37_ms:8.2f}   (goal >= 15)")
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
