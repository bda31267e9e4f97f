#!/usr/bin/env python3
"""Kills the game again and again while it plays real play scripts, and checks
that every next start loads a state the game passed through.

Each script is first played once under strace to learn its file-system calls
and the saves it writes (the contents of every save.json it puts in place).
Then each kill run plays the script again in a fresh data folder and is
killed with SIGKILL either right before one of those calls (strace's fault
injection: the call never happens) or at a random moment. After each kill:
  * the save the next start reads is the one written last before the kill:
    the same keys as that save of the reference play, none older (nothing
    lost, keys only growing); after a kill at a random moment, the keys of
    one of the saves the game wrote;
  * the next start (the game launched on a copy of the folder) exits cleanly
    and logs no damaged file and no failed save.

  tools/killtest.py [--kills N] [--seed S] [--jobs J] [--binary PATH] [SCRIPT ...]

Exits 1 at the first wrong start, with the kill that led to it; prints the
figures at the end. Needs strace. Without scripts it plays the hall's
walkthrough and two more of the game's scripts.
"""
import argparse
import collections
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import json
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SYSCALLS = ["openat", "write", "fsync", "rename", "link", "unlink", "mkdir", "close"]
DEFAULT_SCRIPTS = ["tests/scripts/hall/walkthrough.play", "tests/scripts/hall/serving.play",
                   "tests/scripts/core/continued_start.play"]
ENV = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=1", SDL_VIDEODRIVER="dummy",
           SDL_AUDIODRIVER="dummy")
LINE = re.compile(r'^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+|\?)')
QUOTED = re.compile(r'"((?:\\x[0-9a-f]{2})*)"')
FD = re.compile(r'^(\d+)<((?:\\x[0-9a-f]{2})*)>')


def unhex(text):
    return bytes.fromhex(text.replace("\\x", ""))


def game(binary, script, data, extra=(), timeout=600):
    return subprocess.run(extra + (binary, "--headless", "--script", script, "--scene", "KALDERUNE",
                                   "--data-dir", data), env=ENV, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=timeout)


class Reference:
    """One uninterrupted play of a script: its calls in order and its saves."""

    def __init__(self, binary, script, work):
        # How long a plain play takes, for the kills at random moments.
        data = tempfile.mkdtemp(dir=work)
        began = time.monotonic()
        game(binary, script, data)
        self.seconds = time.monotonic() - began
        shutil.rmtree(data)
        data = tempfile.mkdtemp(dir=work)
        trace = os.path.join(work, os.path.basename(script) + ".trace")
        run = game(binary, script, data, ("strace", "-f", "-qq", "-y", "-xx", "-s", "100000000",
                                           "-e", "trace=" + ",".join(SYSCALLS), "-o", trace))
        if run.returncode != 0:
            sys.exit(f"{script} does not pass on its own:\n{run.stderr.decode(errors='replace')}")
        self.calls = []      # (syscall, its number among calls of that syscall)
        self.committed = []  # per call: how many saves were in place before it
        self.saves = []      # key sets of the saves, in the order they were put in place
        counts = collections.Counter()
        pending = b""
        with open(trace, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = LINE.match(line)
                if not m:
                    continue
                name, args, result = m.groups()
                counts[name] += 1
                self.calls.append((name, counts[name]))
                self.committed.append(len(self.saves))
                if name == "openat" and "save.json.tmp" in "".join(unhex(q).decode(errors="replace")
                                                                   for q in QUOTED.findall(args)):
                    pending = b""
                elif name == "write":
                    fd = FD.match(args)
                    q = QUOTED.search(args)
                    if fd and unhex(fd.group(2)).endswith(b"/save.json.tmp") and q:
                        pending += unhex(q.group(1))
                elif name == "rename" and result == "0":
                    paths = [unhex(q).decode(errors="replace") for q in QUOTED.findall(args)]
                    if len(paths) == 2 and paths[0].endswith("/save.json.tmp") and paths[1].endswith("/save.json"):
                        self.saves.append(frozenset(json.loads(pending)["keys"]))
        os.remove(trace)
        shutil.rmtree(data)


def saved_keys(data):
    """The keys of the save the next start reads: the save, or its backup when
    the save is missing (a damaged one shows in the start's log)."""
    for name in ("save.json", "save.json.bak"):
        path = os.path.join(data, name)
        if os.path.exists(path):
            try:
                with open(path, encoding="utf-8") as f:
                    return frozenset(json.load(f)["keys"])
            except (ValueError, KeyError, TypeError):
                return None
    return frozenset()


def next_start(binary, data, check_script):
    """Starts the game on a copy of the folder: its exit code and its save trouble."""
    copy = data + ".next"
    shutil.copytree(data, copy, symlinks=True)
    try:
        try:
            run = game(binary, check_script, copy, timeout=120)
        except subprocess.TimeoutExpired:
            # A loaded machine can hold a start this long; a second, longer
            # try tells a slow start from one that hangs, whose folder is kept.
            try:
                run = game(binary, check_script, copy, timeout=900)
            except subprocess.TimeoutExpired:
                kept = tempfile.mkdtemp(prefix="cafe-killtest-hang-")
                shutil.copytree(data, os.path.join(kept, "data"), symlinks=True)
                return None, [f"the next start did not finish in 15 minutes (its folder kept in {kept})"]
        log_file = os.path.join(copy, "cafe-escape.log")
        log = open(log_file, encoding="utf-8", errors="replace").read() if os.path.exists(log_file) else ""
        trouble = [l for l in log.splitlines() if "save:" in l and ("damaged" in l or "could not" in l)]
        return run.returncode, trouble
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def one_kill(binary, script, ref, point, check_script, work):
    data = tempfile.mkdtemp(dir=work)
    try:
        if point[0] == "moment":
            try:
                game(binary, script, data, timeout=point[1] * ref.seconds)
                return "missed"  # the play ended before the moment came
            except subprocess.TimeoutExpired:
                pass  # subprocess.run kills the game with SIGKILL on a timeout
            allowed = None
        else:
            name, nth = point
            run = game(binary, script, data, ("strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + name,
                                              "-e", f"inject={name}:signal=KILL:when={nth}"))
            if run.returncode != -9:
                return f"the game was not killed before {name} call {nth} (exit {run.returncode})"
            index = ref.calls.index((name, nth))
            allowed = ref.committed[index]
        code, trouble = next_start(binary, data, check_script)
        if code is None:
            return trouble[0]
        if code != 0:
            return f"the next start failed (exit {code})"
        if trouble:
            return "the next start logged: " + trouble[0]
        keys = saved_keys(data)
        if keys is None:
            return "the save in place is not a whole save"
        states = [frozenset()] + ref.saves
        if allowed is not None:
            # the last save in place before the kill, and no other
            if keys != states[allowed]:
                return (f"loaded {len(keys)} keys; the save in place before the kill had "
                        f"{len(states[allowed])} (missing: {sorted(states[allowed] - keys)[:5]}, "
                        f"extra: {sorted(keys - states[allowed])[:5]})")
        elif keys not in states:
            return f"loaded {len(keys)} keys, a set no save of this script held"
        return None
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--kills", type=int, default=40, help="kill runs in all (default 40)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/asan/cafe-escape"))
    parser.add_argument("--seconds", type=float, default=0, help="stop starting kills after this long")
    parser.add_argument("scripts", nargs="*")
    args = parser.parse_args()
    if not shutil.which("strace"):
        sys.exit("killtest needs strace (apt-get install strace)")
    scripts = [os.path.join(ROOT, s) for s in (args.scripts or DEFAULT_SCRIPTS)]
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="cafe-killtest-")
    check_script = os.path.join(work, "state.play")
    with open(check_script, "w") as f:
        f.write("state\n")
    try:
        refs = {s: Reference(args.binary, s, work) for s in scripts}
        # Every call of the saves' own syscalls first, then other calls and
        # random moments, spread over the scripts.
        plan = []
        for s, ref in refs.items():
            own = [c for c in ref.calls if c[0] in ("rename", "link", "unlink", "fsync", "mkdir")]
            rest = [c for c in ref.calls if c not in own]
            rng.shuffle(own)
            rng.shuffle(rest)
            plan.append([(s, c) for c in own] + [(s, c) for c in rest])
        points = []
        while len(points) < args.kills and any(plan):
            for p in plan:
                if p and len(points) < args.kills:
                    points.append(p.pop(0))
                # a random moment for every fourth kill
                if len(points) < args.kills and len(points) % 4 == 3:
                    s = rng.choice(scripts)
                    points.append((s, ("moment", rng.uniform(0.05, 0.95))))
        figures = collections.Counter()
        began = time.monotonic()

        def kill(s, p):
            if args.seconds and time.monotonic() - began > args.seconds:
                return "late"
            return one_kill(args.binary, s, refs[s], p, check_script, work)

        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = {pool.submit(kill, s, p): (s, p) for s, p in points}
            for future in concurrent.futures.as_completed(futures):
                s, p = futures[future]
                problem = future.result()
                if problem in ("late", "missed"):
                    figures[problem] += 1
                    continue
                figures["kills"] += 1
                figures["before a call" if p[0] != "moment" else "at a moment"] += 1
                if figures["kills"] % 500 == 0:
                    print(f"killtest: {figures['kills']} kills so far, nothing lost", file=sys.stderr, flush=True)
                if problem:
                    print(f"FAIL {os.path.relpath(s, ROOT)} killed {p}: {problem}")
                    for f in futures:
                        f.cancel()
                    sys.exit(1)
        saves = sum(len(r.saves) for r in refs.values())
        print(f"killtest: {figures['kills']} kills ({figures['before a call']} right before a file-system call, "
              f"{figures['at a moment']} at random moments) over {len(scripts)} scripts writing {saves} saves: "
              f"every next start loaded a state the game had saved, nothing lost"
              + (f" ({figures['missed']} moments fell after the play's end)" if figures["missed"] else ""))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
