#!/usr/bin/env python3
"""The desktop window taken away from outside, under a virtual X server:
the X server stops, the game's connection is killed (as xkill and a window
manager's force quit do), or another program destroys the window. Each time
the game must end with status 1 and a line saying what happened, and the save
must still be there and load, with every key it had (nothing half-written,
nothing lost).

usage: window_lost_test.py --game build/cafe-escape --fault build/x_window_fault
"""
import argparse
import json
import os
import pathlib
import select
import subprocess
import sys
import tempfile

TITLE = "Café Escape"
KEYS = ["Gotopening", "Gotsettomato", "Gotsetmozz"]


def start_x_server():
    """Xvfb on a display number it picks itself; (process, ":N")."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "800x1400x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read], [], [], 30)
        chunk = os.read(read, 16) if ready else b""
        if not chunk:
            server.kill()
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def saved_keys(folder):
    doc = json.loads((folder / "save.json").read_text(encoding="utf-8"))
    return {k for k, v in doc.get("keys", {}).items() if v}


def run_case(args, how, root):
    data = root / how
    data.mkdir()
    script = data / "progress.play"
    script.write_text("scene KALDERUNE\n" + "".join(f"mark {k}\n" for k in KEYS), encoding="utf-8")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    made = subprocess.run([args.game, "--headless", "--script", str(script), "--data-dir", str(data)],
                          env=env, capture_output=True, text=True, timeout=300)
    if made.returncode != 0 or not (data / "save.json").exists():
        return [f"{how}: the play script that makes the save failed: {made.stdout}{made.stderr}"]
    before = saved_keys(data)
    server, display = start_x_server()
    env.update(DISPLAY=display, SDL_VIDEODRIVER="x11")
    game = subprocess.Popen([args.game, "--data-dir", str(data), "--cache-dir", str(data / "rasters"), "--scene",
                             "KALDERUNE", "--lang", "en"],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    problems = []
    try:
        # Once the window is up (and has drawn for a moment), take it away.
        fault = subprocess.run([args.fault, "--wait" if how == "server" else "--" + how, TITLE, "120"],
                               env=env, capture_output=True, text=True, timeout=180)
        if fault.returncode != 0:
            problems.append(f"{how}: {fault.stderr.strip()}")
        if how == "server":
            server.kill()
        out, err = game.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        game.kill()
        out, err = game.communicate()
        problems.append(f"{how}: the game did not end once its window was gone")
    finally:
        server.kill()
        server.wait()
    if game.returncode != 1:
        problems.append(f"{how}: exit status {game.returncode}, not 1")
    if "the window is gone" not in err:
        problems.append(f"{how}: no line says the window is gone; stderr:\n{err}")
    leftovers = [p.name for p in data.iterdir() if p.name.endswith(".tmp") or ".damaged" in p.name]
    if leftovers:
        problems.append(f"{how}: left {leftovers}")
    try:
        after = saved_keys(data)
        if not before <= after:
            problems.append(f"{how}: the save lost {sorted(before - after)}")
    except (OSError, ValueError) as e:
        problems.append(f"{how}: the save does not load: {e}")
    print(f"{how}: status {game.returncode}; {err.strip().splitlines()[-1] if err.strip() else 'no output'}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--fault", required=True)
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory(prefix="cafe-window-lost-") as tmp:
        for how in ("server", "kill", "destroy"):
            problems += run_case(args, how, pathlib.Path(tmp))
    for p in problems:
        print("FAIL " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
