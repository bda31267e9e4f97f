#!/usr/bin/env python3
"""Whole-process figures of the game beside its peer, medians of repeated runs.

    tools/perf.py [--runs N] [--build DIR] [--before DIR] [--peer DIR] [--only PART ...]

Parts (all by default):
  headless  the headless start to the game scene's first frame, and 600
            frames, of cafe-escape-headless (and of cafe-escape --headless,
            which loads SDL's libraries), whole process (CPU and peak
            memory from the kernel's accounting of the child, wait4);
  peer      the same for the Godot 3 server peer on its 1,001-node scene and
            the floor program, made by the peer's own gen.py and floor.cpp
            (needs godot3-server and nlohmann-json3-dev); then the floor
            program and the headless start in turn, 4 x --runs pairs;
  window    exec to the first window frame of cafe-escape against a bare SDL
            window opened with the same flags (bench/bare_window.cpp; and
            against the same window showing one window-sized picture, what
            the renderer spends on any frame with a picture), with an
            empty raster cache (a first start: --cache-dir a new folder each
            run) and with one a start before has filled (every later start),
            and the idle window's CPU per second and wake-ups on the title and
            in the game scene, under Xvfb (xvfb-run); with --before DIR (the
            Release build of an earlier commit) that build's starts run in
            the same turns, for a before and after;
  data      the shipped data's size, gzipped file by file.

The machine may be shared: run every part in one session and compare medians,
not single runs. Nothing here asserts a figure; docs/performance.md keeps them.
"""
import argparse
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def median(values):
    return statistics.median(values) if values else float("nan")


def timed(cmd, env=None, cwd=None, alone=False):
    """One whole-process run: (wall s, user+sys s, peak KB[, user+sys s alone]).
    The CPU time is the kernel's accounting of the child to the microsecond
    (wait4; GNU time prints hundredths), the peak is GNU time's (a child
    forked from Python would count Python's pages); both include GNU time's
    own start and exit (about 1.8 ms of CPU here: /bin/true measures that),
    as every figure does. With `alone` the command runs a second time
    straight from Python (spawned, so nothing of Python's is counted) for
    its own CPU without GNU time's."""
    start = time.perf_counter()
    p = subprocess.Popen(["/usr/bin/time", "-f", "@@time %M"] + cmd, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE)
    err = p.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    line = [l for l in err.splitlines() if l.startswith("@@time ")]
    if os.waitstatus_to_exitcode(status) != 0 or not line:
        sys.exit("failed: %s\n%s" % (" ".join(cmd), err[-2000:]))
    run = (wall, usage.ru_utime + usage.ru_stime, int(line[-1].split()[1]))
    if not alone:
        return run
    p = subprocess.Popen(cmd, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: %s" % " ".join(cmd))
    return run + (usage.ru_utime + usage.ru_stime,)


def report(label, runs):
    walls, cpus, rsss = list(zip(*runs))[:3]
    alone = "  (alone %.1f ms)" % (median([r[3] for r in runs]) * 1000) if len(runs[0]) > 3 else ""
    print("%-58s wall %7.1f ms  cpu %7.1f ms  peak %6.1f MB  (median of %d)%s" %
          (label, median(walls) * 1000, median(cpus) * 1000, median(rsss) / 1024, len(runs), alone))


def headless(args, work):
    script = os.path.join(work, "first-frame.play")
    with open(script, "w") as f:
        f.write("expect scene KALDERUNE\nframes 1\n")
    frames = os.path.join(work, "600-frames.play")
    with open(frames, "w") as f:
        f.write("expect scene KALDERUNE\nframes 600\n")
    for binary in ("cafe-escape-headless", "cafe-escape"):
        path = os.path.join(args.build, binary)
        for name, play in (("first frame", script), ("600 frames", frames)):
            runs = [timed([path, "--headless", "--script", play, "--scene", "KALDERUNE"], alone=True)
                    for _ in range(args.runs)]
            report("%s: %s" % (binary, name), runs)


def peer(args, work):
    """The peer's own generator and floor program, timed here run by run the
    way the game is (its rerun.sh does the same under GNU time)."""
    for name in ("gen.py", "floor.cpp"):
        if not os.path.exists(os.path.join(args.peer, name)):
            sys.exit("no peer at %s (--peer DIR)" % args.peer)
    if not shutil.which("godot3-server"):
        sys.exit("the peer needs godot3-server: apt-get install -y godot3-server nlohmann-json3-dev")
    here = os.path.join(work, "peer")
    os.makedirs(here)
    for name in ("gen.py", "floor.cpp"):
        shutil.copy(os.path.join(args.peer, name), here)
    subprocess.run([sys.executable, "gen.py"], cwd=here, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["g++", "-O2", "-std=c++17", "-o", "floor", "floor.cpp"], cwd=here, check=True)
    xdg = os.path.join(here, "xdg")
    env = dict(os.environ, XDG_DATA_HOME=xdg + "/data", XDG_CONFIG_HOME=xdg + "/config",
               XDG_CACHE_HOME=xdg + "/cache")
    godot = ["godot3-server", "--path", os.path.join(here, "proj")]
    for label, frames, extra in (("godot3-server: first frame", "1", []),
                                 ("godot3-server: 600 frames", "600", []),
                                 ("godot3-server: 600 frames at --fixed-fps 60", "600", ["--fixed-fps", "60"])):
        report(label, [timed(godot + extra, env=dict(env, FRAMES=frames), cwd=here) for _ in range(args.runs)])
    report("floor program", [timed(["./floor"], env=env, cwd=here, alone=True) for _ in range(args.runs)])
    # The headless start and the floor in turn, so that both meet the same
    # moments of a shared machine: the figure to compare with the goal.
    script = os.path.join(work, "pair.play")
    with open(script, "w") as f:
        f.write("expect scene KALDERUNE\nframes 1\n")
    game = [os.path.join(args.build, "cafe-escape-headless"), "--headless", "--script", script, "--scene", "KALDERUNE"]
    pairs = [(timed(["./floor"], env=env, cwd=here, alone=True), timed(game, alone=True))
             for _ in range(args.runs * 4)]
    for label, index in (("floor program, in turn with the game", 0), ("cafe-escape-headless: first frame, in turn", 1)):
        report(label, [p[index] for p in pairs])
    print("%-58s cpu %.2fx the floor's (median of the %d pairs' ratios)"
          % ("", median([g[1] / f[1] for f, g in pairs]), len(pairs)))


def window(args, work):
    if not shutil.which("xvfb-run"):
        sys.exit("the window figures need Xvfb: apt-get install -y xvfb xauth")
    bare = os.path.join(args.build, "bench", "bare_window")
    game = os.path.join(args.build, "cafe-escape")
    inner = os.path.join(work, "window.py")
    # Runs inside xvfb-run: one display for every run.
    with open(inner, "w") as f:
        f.write(WINDOW_PART)
    # A game continued after the opening: its first frame is the room, not
    # the opening's panel over it.
    script = os.path.join(work, "continued.play")
    with open(script, "w") as f:
        f.write("scene KALDERUNE\nmark Gotopening\nrestart\nframes 1\n")
    subprocess.run([os.path.join(args.build, "cafe-escape-headless"), "--headless", "--script", script, "--scene",
                    "KALDERUNE", "--data-dir", os.path.join(work, "continued")], check=True, stdout=subprocess.DEVNULL)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=os.path.join(work, "xdg"),
               PERF_TOOLS=os.path.dirname(os.path.abspath(__file__)))
    before = [os.path.join(os.path.abspath(args.before), "cafe-escape")] if args.before else []
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", sys.executable, inner, game, bare,
                    str(args.runs), str(args.idle_seconds), work] + before, env=env, check=True)


WINDOW_PART = r'''
import os, shutil, statistics, subprocess, sys, time
game, bare, runs, idle, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
# The builds whose starts are timed: this one, and the one before the changes when given.
builds = [("", game)] + ([("before: ", sys.argv[6])] if len(sys.argv) > 6 else [])

# The same timing as tools/perf.py's own (this runs as a script of its own, under xvfb-run).
sys.path.insert(0, os.environ["PERF_TOOLS"])
sys.dont_write_bytecode = True  # no __pycache__ left in tools/
from perf import report, timed  # noqa: E402

# The raster cache a start leaves behind (its pictures and texts, written
# after its first frame): filled by a run that lives past its first frames.
# The scenes as a first start shows them (a new game: the game scene under
# its opening's panel) and a game continued after the opening.
starts_as = [("TitleScene", "first"), ("KALDERUNE", "first"), ("KALDERUNE", "continued")]
warm = os.path.join(work, "rasters")
for number, (_, player) in enumerate(builds):
    for scene, save in starts_as:
        folder = os.path.join(work, "fill-%d-%s" % (number, save))
        if save == "continued":
            shutil.copytree(os.path.join(work, "continued"), folder, dirs_exist_ok=True)
        p = subprocess.Popen([player, "--scene", scene, "--data-dir", folder, "--cache-dir", "%s-%d" % (warm, number)],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)  # past the first frames: what they rasterised is in the cache
        p.terminate()
        p.wait()

# Paired: one run of each in turn, so that a shared machine's load falls on all alike.
cases = [(number, scene, save, cache) for number in range(len(builds)) for scene, save in starts_as
         for cache in ("empty", "filled")]
starts = {"bare": [], "bare picture": []}
starts.update({case: [] for case in cases})
for run in range(runs):
    starts["bare"].append(timed([bare]))
    starts["bare picture"].append(timed([bare, "--picture"]))
    for number, scene, save, cache in cases:
        folder = ("%s-%d" % (warm, number) if cache == "filled"
                  else os.path.join(work, "cold-%d-%d-%s-%s" % (run, number, scene, save)))
        starts[(number, scene, save, cache)].append(
            timed([builds[number][1], "--scene", scene, "--data-dir", os.path.join(work, save), "--cache-dir", folder,
                   "--frames", "1"]))
        if cache == "empty":
            shutil.rmtree(folder, ignore_errors=True)
report("bare SDL window: exec to first frame", starts["bare"])
report("bare SDL window with one picture: exec to first frame", starts["bare picture"])
def ratio(case, floor):
    return statistics.median([g[1] / b[1] for g, b in zip(starts[case], starts[floor])])
print("%-58s cpu %.2fx the bare window's (median of the pairs)" % ("", ratio("bare picture", "bare")))
for case in cases:
    number, scene, save, cache = case
    label = "%s%s, %s cache" % (scene, " continued" if save == "continued" else "", cache)
    report("%scafe-escape %s: first frame" % (builds[number][0], label), starts[case])
    print("%-58s cpu %.2fx the bare window's, %.2fx with one picture (medians of the pairs)"
          % ("", ratio(case, "bare"), ratio(case, "bare picture")))

def tasks(pid):
    return ["/proc/%d/task/%s" % (pid, t) for t in os.listdir("/proc/%d/task" % pid)]

def cpu(pid, main_only=False):
    """Seconds on a CPU, the main thread's or every thread's (the scheduler's nanoseconds)."""
    total = 0
    for t in (["/proc/%d/task/%d" % (pid, pid)] if main_only else tasks(pid)):
        with open(t + "/schedstat") as f:
            total += int(f.read().split()[0])
    return total / 1e9

def wakeups(pid, main_only):
    """Sleeps ended (voluntary context switches): the main thread's, or every thread's."""
    total = 0
    for t in (["/proc/%d/task/%d" % (pid, pid)] if main_only else tasks(pid)):
        with open(t + "/status") as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches"):
                    total += int(line.split()[1])
    return total

for scene in ("TitleScene", "KALDERUNE"):
    per_second, main_cpu, wakes, main_wakes = [], [], [], []
    for _ in range(max(1, runs // 3)):
        p = subprocess.Popen([game, "--scene", scene, "--data-dir", os.path.join(work, "idle"),
                              "--cache-dir", warm + "-0"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)  # started, and what moves at the start has settled
        c0, w0, m0, mc0 = cpu(p.pid), wakeups(p.pid, False), wakeups(p.pid, True), cpu(p.pid, True)
        time.sleep(idle)
        c1, w1, m1, mc1 = cpu(p.pid), wakeups(p.pid, False), wakeups(p.pid, True), cpu(p.pid, True)
        p.terminate()
        p.wait()
        per_second.append((c1 - c0) * 1000 / idle)
        main_cpu.append((mc1 - mc0) * 1000 / idle)
        wakes.append((w1 - w0) / idle)
        main_wakes.append((m1 - m0) / idle)
    print("%-44s cpu %6.3f ms/s (main thread %.3f)  wake-ups %6.1f /s (main thread %.1f)  (median of %d, %.0f s each)"
          % ("idle window, " + scene, statistics.median(per_second), statistics.median(main_cpu),
             statistics.median(wakes), statistics.median(main_wakes), len(wakes), idle))
'''


def data(args, work):
    total = gz = files = 0
    parts = {}
    for folder, _, names in os.walk(os.path.join(ROOT, "data")):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                raw = f.read()
            packed = len(gzip.compress(raw, 9))
            kind = os.path.relpath(path, os.path.join(ROOT, "data")).split(os.sep)[0]
            a, b, c = parts.get(kind, (0, 0, 0))
            parts[kind] = (a + len(raw), b + packed, c + 1)
            total, gz, files = total + len(raw), gz + packed, files + 1
    for kind, (raw, packed, count) in sorted(parts.items()):
        print("data/%-20s %5d files %10d bytes %10d gzipped" % (kind, count, raw, packed))
    print("data/ in all            %5d files %10d bytes %10d gzipped" % (files, total, gz))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--runs", type=int, default=10)
    p.add_argument("--build", default=os.path.join(ROOT, "build", "rel"), help="a Release build folder")
    p.add_argument("--before", default=None, help="window part: the Release build of an earlier commit, timed in turn")
    p.add_argument("--peer", default=None, help="the peer's folder (default: ../shared/peers/godot3)")
    p.add_argument("--idle-seconds", type=float, default=10)
    p.add_argument("--only", nargs="*", choices=["headless", "peer", "window", "data"])
    args = p.parse_args()
    if args.peer is None:
        for up in ("..", os.path.join("..", "..")):
            candidate = os.path.normpath(os.path.join(ROOT, up, "shared", "peers", "godot3"))
            if os.path.isdir(candidate):
                args.peer = candidate
                break
        else:
            args.peer = os.path.join(ROOT, "..", "shared", "peers", "godot3")
    parts = args.only or ["headless", "peer", "window", "data"]
    work = tempfile.mkdtemp(prefix="cafe-perf-")
    try:
        for part in parts:
            print("== %s" % part, flush=True)
            globals()[part](args, work)
            sys.stdout.flush()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
