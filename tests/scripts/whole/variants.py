#!/usr/bin/env python3
"""Plays a whole-game script with the app quit, or killed, at the start of
every area, and launched again to go on from the title's Continue.

    variants.py --player BIN --script whole_game.play --at restart|kill [--out DIR]

An area starts at a line "# area: NAME" of the script. After that line the
variant quits the app as a player would (restart) or stops it at once
without a save write (kill), launches it again, continues from the title,
closes the advert and the how-to panel, and plays on. The kill comes once
what the last taps started has come to rest: the save holds the game's
last quiet state, and a script's taps follow one another with no time
between them, as no finger's can. The variant is written beside the build
(its line numbers are the ones the player reports) and played headless;
the exit code is the player's.
"""
import argparse
import os
import subprocess
import sys

RELAUNCH = {
    "restart": ["restart"],
    "kill": ["wait 2", "kill"],
}
CONTINUE = ["wait 1.1", "press PushContinueButton", "wait 6.1", "expect scene KALDERUNE", "ads close",
            "press Pushhowto", "wait 0.5"]


def variant(lines, at):
    out, areas = [], 0
    for line in lines:
        out.append(line)
        if line.startswith("# area: "):
            areas += 1
            out += RELAUNCH[at] + CONTINUE
    return out, areas


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--player", required=True)
    ap.add_argument("--script", required=True)
    ap.add_argument("--at", required=True, choices=sorted(RELAUNCH))
    ap.add_argument("--out", default=".")
    args = ap.parse_args()
    with open(args.script, encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    played, areas = variant(lines, args.at)
    if areas == 0:
        sys.exit("%s: no '# area:' line to %s at" % (args.script, args.at))
    name = os.path.splitext(os.path.basename(args.script))[0]
    path = os.path.join(args.out, "%s_%s_each_area.play" % (name, args.at))
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(played) + "\n")
    print("playing %s (%d areas)" % (path, areas), flush=True)
    sys.exit(subprocess.run([args.player, "--headless", "--script", path, "--scene", "KALDERUNE"]).returncode)


if __name__ == "__main__":
    main()
