# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""Runs the benchmarks side by side on one X server and prints one table, then one line of the
figures for scripts to read. Usage: bench.py BUILD_DIR PAIRS"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build, pairs = sys.argv[1], int(sys.argv[2])
startup = os.path.join(build, "bench", "bench_startup")
lessonload = os.path.join(build, "bench", "bench_lessonload")
# Two cores of the machine (PHPD_BENCH_CORES, say "4,5", to choose), for the start on a small one.
two_cores = os.environ.get("PHPD_BENCH_CORES",
                           ",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))
cold_rounds = max(5, pairs // 3)

# The floor finds the faces of the layout's families as the reader does; "named" is the floor
# given the faces' own names (looked up here, before anything is measured), which no program
# starting from the layout's families can reach: it shows what finding them costs.
families = subprocess.run([startup, "families"], capture_output=True, text=True,
                          check=True).stdout.splitlines()
commands = {"bare": [startup, "bare"], "named": [startup, "floor-named", *families],
            "floor": [startup, "floor"], "reader": [startup, "reader"]}
programs = list(commands)


def cold_environment(folder):
    """An environment whose font configuration is the system's with one private, empty cache
    folder instead of the shared ones: fontconfig then reads every font file again, as on the
    first start after installing fonts. Nothing else on the machine sees it."""
    with open("/etc/fonts/fonts.conf", encoding="utf-8") as f:
        conf = f.read()
    conf = re.sub(r"<cachedir[^>]*>[^<]*</cachedir>", "", conf)
    conf = re.sub(r"<include([^>]*)>conf.d</include>", r"<include\1>/etc/fonts/conf.d</include>",
                  conf)
    conf = conf.replace("</fontconfig>", f"<cachedir>{folder}/fontconfig</cachedir></fontconfig>")
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w", encoding="utf-8") as f:
        f.write(conf)
    return dict(os.environ, FONTCONFIG_FILE=path, XDG_CACHE_HOME=folder)


def launch(name, prefix=(), cold=False):
    """Milliseconds from launch to the first painted frame, and peak resident memory in KiB."""
    folder = tempfile.mkdtemp(prefix="phpd-bench-") if cold else None
    env = cold_environment(folder) if cold else None
    try:
        start = time.time_ns()
        child = subprocess.Popen([*prefix, *commands[name]], stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, env=env)
        out = child.stdout.read()
        _, status, usage = os.wait4(child.pid, 0)
    finally:
        if folder:
            shutil.rmtree(folder, ignore_errors=True)
    if status != 0:
        sys.exit(f"bench_startup {name} failed")
    return (int(out.split()[0]) - start) / 1e6, usage.ru_maxrss


def instructions(name):
    """Instructions executed from process start to the first frame (callgrind: noise-free)."""
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                          *commands[name]], capture_output=True, text=True, check=True).stderr
    return int(re.search(r"Collected : (\d+)", out).group(1))


def rounds(count, names, **how):
    """Starts each program once per round, the first of each round in turn, so that whatever
    else the machine does falls on all of them alike. Medians of time and peak memory."""
    times, memory = {n: [] for n in names}, {n: [] for n in names}
    for i in range(count):
        for name in names[i % len(names):] + names[:i % len(names)]:
            t, rss = launch(name, **how)
            times[name].append(t)
            memory[name].append(rss)
    return ({n: statistics.median(v) for n, v in times.items()},
            {n: statistics.median(v) for n, v in memory.items()})


load_before = os.getloadavg()
for name in programs:  # warm the file cache
    launch(name)
med, mem = rounds(pairs, programs)
med2, _ = rounds(pairs, programs, prefix=("taskset", "-c", two_cores))
cold, _ = rounds(cold_rounds, ["floor", "reader"], cold=True)
# Three counts each: the event loop may run once more or less, as the X server answers.
instr = {n: statistics.median(instructions(n) for _ in range(3)) for n in programs}
load_after = os.getloadavg()

lines = subprocess.run([lessonload], capture_output=True, text=True, check=True).stdout
cases = []
for name in ("empty-lines", "one-letter-lines", "line-of-words", "line-of-runs",
             "lines-of-runs", "capacity-of-text", "empty-lines-over", "unbroken-over"):
    cases.append(subprocess.run([lessonload, "case", name], capture_output=True, text=True,
                                check=True).stdout)
rows = [line.split("\t") for line in (lines + "".join(cases)).splitlines()]

startup_ratio = med["reader"] / med["floor"]
instr_ratio = instr["reader"] / instr["floor"]
memory_ratio = mem["reader"] / mem["floor"]
cold_ratio = cold["reader"] / cold["floor"]
named_ratio = instr["reader"] / instr["named"]
print(f"Start-up, {pairs} alternating rounds on {os.cpu_count()} cores, load average "
      f"{load_before[0]:.1f} before, {load_after[0]:.1f} after")
print("(floor: the same first frame drawn by one window; named: the floor given the faces' own")
print(f"names, {' and '.join(families)}, so that it looks nothing up)")
print(" " * 40 + "bare     named     floor    reader  reader/floor goal")


def row(label, values, ratio, goal, fmt="{:10.1f}"):
    cells = "".join(fmt.format(values[n]) if n in values else " " * 10 for n in programs)
    print(f"  {label:<34}{cells}   {ratio:8.2f}    {goal}")


row("launch to first frame, median ms", med, startup_ratio, "<= 1.05")
row(f"  on two cores ({two_cores}), median ms", med2, med2["reader"] / med2["floor"], "")
row(f"  cold font cache, {cold_rounds} rounds, ms", cold, cold_ratio, "<= 1.05")
row("instructions to first frame, M", {n: v / 1e6 for n, v in instr.items()}, instr_ratio,
    "<= 1.10")
row("peak resident memory, median MiB", {n: v / 1024 for n, v in mem.items()}, memory_ratio,
    "<= 1.03", "{:10.2f}")
print(f"  instructions, reader against the named floor: {named_ratio:.2f}; finding the faces "
      f"costs the floor {(instr['floor'] - instr['named']) / 1e6:.1f}M")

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
print(f"startup-floor-ratio={startup_ratio:.2f} startup-instr-floor-ratio={instr_ratio:.2f} "
      f"memory-floor-ratio={memory_ratio:.2f} cold-startup-ratio={cold_ratio:.2f} "
      f"open-ratio={open_ratio:.2f} pipeline-GBps={pipeline:.2f}")
