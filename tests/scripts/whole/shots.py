#!/usr/bin/env python3
"""Screenshots of every view of the game, in Japanese and in English.

    shots.py --player build/rel/cafe-escape [--out build/shots] [--lang ja en]
             [--script tests/scripts/whole/whole_game.play] [--data data]

Two sets per language, in OUT/LANG/:

- along/: the whole-game script played once, with a screenshot the first
  time each view (or set of views) is on the screen and each time a close-up
  the script expects opens: the views as the player meets them, with what
  was done in them so far;
- every/: every view and close-up that the scene data holds, each shown
  alone over a fresh game (a close-up over the café hall), as the scene data
  authors it, the hint book's pages and the settings menu, and the title,
  the ending and the menu scenes as they start.

OUT/LANG/index.txt names each picture with the script line or the object it
shows. The player must be the build with screenshots (cafe-escape, not
cafe-escape-headless); no display is needed.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys

PLAYER_ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
COMMANDS = ("press", "reach", "wait", "frames", "repeat", "scene", "restart", "kill", "ads", "doubletap", "tap",
            "drag", "call")
FRESH = ["scene KALDERUNE", "mark Gotopening", "restart", "press Pushhowto", "wait 0.5"]


def play(player, script_path, lang):
    cmd = [player, "--headless", "--script", script_path, "--scene", "KALDERUNE", "--lang", lang]
    done = subprocess.run(cmd, capture_output=True, text=True, env=PLAYER_ENV)
    if done.returncode != 0:
        sys.exit("%s failed:\n%s%s" % (script_path, done.stdout[-2000:], done.stderr[-2000:]))
    return done.stdout


def states(stdout):
    """The views after each `state` line of a run, in order."""
    out, scene = [], None
    for line in stdout.splitlines():
        if line.startswith("scene "):
            scene = line.split(" ", 1)[1]
        elif line.startswith("views:"):
            out.append((scene, tuple(line.split()[1:])))
    return out


def scene_objects(data_dir):
    """Views (Room...) and close-ups (...Big) of the game scene, each with the
    names of the objects above it."""
    views, closeups = [], []

    def walk(obj, above):
        name = obj.get("name", "")
        if name.startswith("Room"):
            views.append((name, above))
        elif name.endswith("Big"):
            closeups.append((name, above))
        for child in obj.get("children", []):
            walk(child, above + [name])

    pages = []
    for path in sorted(glob.glob(os.path.join(data_dir, "scenes", "KALDERUNE", "*.json"))):
        with open(path, encoding="utf-8") as fh:
            data = json.load(fh)
        # a file's objects may hang under an object of another file
        above = [data["parent"]] if "parent" in data else []
        for obj in data.get("objects", []):
            walk(obj, above)
            if re.fullmatch(r"hint\d+", obj.get("name", "")):
                pages.append(obj["name"])
    return views, closeups, sorted(pages, key=lambda n: int(n[4:]))


def safe(name):
    return re.sub(r"[^A-Za-z0-9_.-]+", "_", name)[:60]


def along(args, lang, lines, closeup_names, out_dir):
    """Plays the script twice: once to learn the views after every command,
    once more with a screenshot at each first sight."""
    probe = []
    for line in lines:
        probe.append(line)
        if line.split()[:1] and line.split()[0] in COMMANDS:
            probe.append("state")
    probe_path = os.path.join(out_dir, "probe.play")
    with open(probe_path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(probe) + "\n")
    seen_states = iter(states(play(args.player, probe_path, lang)))

    shot_lines, index, seen, last_scene = [], [], set(), None
    for number, line in enumerate(lines, 1):
        shot_lines.append(line)
        words = line.split()
        key = None
        if words[:1] and words[0] in COMMANDS:
            scene, views = next(seen_states)
            # a first sight, or a scene entered again (the title after the ending)
            if (scene, views) not in seen or scene != last_scene:
                seen.add((scene, views))
                key = "%s_%s" % (scene, "+".join(views) or "none")
            last_scene = scene
        elif words[:2] == ["expect", "shown"] and len(words) == 3 and words[2] in closeup_names:
            if words[2] not in seen:
                seen.add(words[2])
                key = words[2]
        if key:
            name = "%03d_%s.png" % (len(index) + 1, safe(key))
            shot_lines.append("shot " + os.path.join(out_dir, name))
            index.append("%s  line %d: %s" % (name, number, line.strip()))
    path = os.path.join(out_dir, "along.play")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(shot_lines) + "\n")
    play(args.player, path, lang)
    return index


def every(args, lang, views, closeups, pages, out_dir):
    """Each view and close-up alone over a fresh game."""
    lines, index = list(FRESH) + ["hide Room1"], []

    def shot(name, what):
        file = "%03d_%s.png" % (len(index) + 1, safe(name))
        lines.append("shot " + os.path.join(out_dir, file))
        index.append("%s  %s" % (file, what))

    for name, above in views:
        lines += ["show " + n for n in above + [name]]
        shot(name, "view " + name)
        lines.append("hide " + name)
    lines.append("show Room1")
    for name, above in closeups:
        lines += ["show " + n for n in above + [name]]
        shot(name, "close-up " + name + " over Room1")
        lines += ["hide " + n for n in reversed(above + [name])]
    # the hint book's pages, its cover put aside, one at a time
    lines += ["hide Room1", "show hintPanel", "hide hinttop"] + ["hide " + p for p in pages]
    for page in pages:
        lines.append("show " + page)
        shot(page, "hint book page " + page[4:])
        lines.append("hide " + page)
    lines += ["show hinttop", "hide hintPanel", "show menuPanel"]
    shot("menuPanel", "the settings menu")
    for scene in ("TitleScene", "CLEAR", "MenuScene"):
        lines += ["scene " + scene, "wait 1.1"]
        shot(scene, "scene " + scene + " a second after it starts")
    path = os.path.join(out_dir, "every.play")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")
    play(args.player, path, lang)
    return index


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", "..", ".."))
    ap = argparse.ArgumentParser()
    ap.add_argument("--player", required=True)
    ap.add_argument("--out", default="build/shots")
    ap.add_argument("--lang", nargs="+", default=["ja", "en"], choices=["ja", "en"])
    ap.add_argument("--script", default=os.path.join(here, "whole_game.play"))
    ap.add_argument("--data", default=os.path.join(root, "data"))
    args = ap.parse_args()
    with open(args.script, encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    views, closeups, pages = scene_objects(args.data)
    closeup_names = {n for n, _ in closeups}
    for lang in args.lang:
        index = []
        for part in ("along", "every"):
            os.makedirs(os.path.join(args.out, lang, part), exist_ok=True)
        found = along(args, lang, lines, closeup_names, os.path.abspath(os.path.join(args.out, lang, "along")))
        index += ["along/" + i for i in found]
        index += ["every/" + i for i in every(args, lang, views, closeups, pages,
                                              os.path.abspath(os.path.join(args.out, lang, "every")))]
        with open(os.path.join(args.out, lang, "index.txt"), "w", encoding="utf-8") as fh:
            fh.write("\n".join(index) + "\n")
        print("%s: %d screenshots in %s" % (lang, len(index), os.path.join(args.out, lang)), flush=True)


if __name__ == "__main__":
    main()
