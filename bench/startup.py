"""Launches bench_startup alternately as "bare" and "reader" and prints the time from launch to
the first painted frame. Usage: startup.py BENCH_STARTUP RUNS"""
import statistics
import subprocess
import sys
import time

bench, runs = sys.argv[1], int(sys.argv[2])


def once(mode):
    start = time.time_ns()
    out = subprocess.run([bench, mode], capture_output=True, text=True, check=True).stdout
    return (int(out.split()[0]) - start) / 1e6


for mode in ("bare", "reader"):  # warm the file cache
    once(mode)
times = {"bare": [], "reader": []}
for _ in range(runs):
    for mode in times:
        times[mode].append(once(mode))
for mode, t in times.items():
    print(f"{mode:7s} median {statistics.median(t):6.1f} ms   min {min(t):6.1f}   "
          f"max {max(t):6.1f}   (n={len(t)})")
ratio = statistics.median(times["reader"]) / statistics.median(times["bare"])
print(f"reader / bare: {ratio:.2f}   (goal: at most 1.20)")
