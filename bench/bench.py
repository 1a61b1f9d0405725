"""Runs the benchmarks side by side on one X server and prints one table, then one line of the
figures for scripts to read. Usage: bench.py BUILD_DIR PAIRS"""
import os
import re
import statistics
import subprocess
import sys
import time

build, pairs = sys.argv[1], int(sys.argv[2])
startup = os.path.join(build, "bench", "bench_startup")
lessonload = os.path.join(build, "bench", "bench_lessonload")


def launch(mode):
    """Milliseconds from launch to the first painted frame, and peak resident memory in KiB."""
    start = time.time_ns()
    child = subprocess.Popen([startup, mode], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"bench_startup {mode} failed")
    return (int(out.split()[0]) - start) / 1e6, usage.ru_maxrss


def instructions(mode):
    """Instructions executed from process start to the first frame (callgrind: noise-free)."""
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                          startup, mode], capture_output=True, text=True, check=True).stderr
    return int(re.search(r"Collected : (\d+)", out).group(1))


for mode in ("bare", "reader"):  # warm the file cache
    launch(mode)
times = {"bare": [], "reader": []}
memory = {"bare": [], "reader": []}
for _ in range(pairs):
    for mode in times:
        t, rss = launch(mode)
        times[mode].append(t)
        memory[mode].append(rss)
instr = {mode: instructions(mode) for mode in times}

lines = subprocess.run([lessonload], capture_output=True, text=True, check=True).stdout
cases = []
for name in ("empty-lines", "one-letter-lines", "line-of-words", "line-of-runs",
             "lines-of-runs", "capacity-of-text", "empty-lines-over", "unbroken-over"):
    cases.append(subprocess.run([lessonload, "case", name], capture_output=True, text=True,
                                check=True).stdout)
rows = [line.split("\t") for line in (lines + "".join(cases)).splitlines()]

med = {m: statistics.median(t) for m, t in times.items()}
mem = {m: statistics.median(r) for m, r in memory.items()}
startup_ratio = med["reader"] / med["bare"]
instr_ratio = instr["reader"] / instr["bare"]
memory_ratio = mem["reader"] / mem["bare"]
print(f"Start-up, {pairs} alternating pairs          bare      reader     ratio   goal")
print(f"  launch to first frame, median ms   {med['bare']:8.1f}  {med['reader']:9.1f}  "
      f"{startup_ratio:8.2f}   <= 1.10")
print(f"  instructions to first frame        {instr['bare'] / 1e6:7.1f}M  "
      f"{instr['reader'] / 1e6:8.1f}M  {instr_ratio:8.2f}   <= 1.30")
print(f"  peak resident memory, median MiB   {mem['bare'] / 1024:8.1f}  "
      f"{mem['reader'] / 1024:9.1f}  {memory_ratio:8.2f}   <= 1.05")

ratio = next(r for r in rows if r[0] == "ratio")
open_ratio = float(ratio[1]) / float(ratio[2])
print()
print("Opening a 20 KB lesson, paint included, median ms")
print(f"  OpenLesson {float(ratio[1]):.3f}   view's own setPlainText {float(ratio[2]):.3f}   "
      f"ratio {open_ratio:.2f}   (goal <= 1.15)")
print()
print("Growth, median ms        bytes   first open     reopen   read+compare   first open per MB")
for r in rows:
    if r[0] == "growth":
        size, first, again, rc = int(r[1]), float(r[2]), float(r[3]), float(r[4])
        print(f"  {size:>24,}   {first:10.2f} {again:10.2f}   {rc:12.2f}   "
              f"{first / (size / 1e6):10.1f}")
pipe = next(r for r in rows if r[0] == "pipeline")
unchanged, changed = float(pipe[1]), float(pipe[2])
pipeline = min(unchanged, changed)
print()
print("Text pipeline (rewrite + decode + compare, 10 MB of mixed breaks and Turkish letters,")
print(f"one core): {unchanged:.2f} GB/s against the same text, {changed:.2f} GB/s against "
      f"another (goal >= 2 for both)")
print()
print("Worst cases at and past the capacity   bytes        ms   outcome   memory added, MiB")
for r in rows:
    if r[0] == "case":
        print(f"  {r[1]:<22} {int(r[2]):>14,} {float(r[3]):9.1f}   {r[4]:<8}  "
              f"{int(r[5]) / 1024:8.1f}")
print()
print(f"startup-ratio={startup_ratio:.2f} startup-instr-ratio={instr_ratio:.2f} "
      f"memory-ratio={memory_ratio:.2f} open-ratio={open_ratio:.2f} "
      f"pipeline-GBps={pipeline:.2f}")
