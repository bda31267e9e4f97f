#!/usr/bin/env python3
"""The window's first frame under a virtual X server, as its renderer (the
GPU path: OpenGL, Mesa's software rasteriser under Xvfb) draws it, against
the same frame drawn by the software renderer the screenshots use: the
title, a new game under the opening's panel and a game continued in the
room, in English and Japanese, with an empty raster cache and with the one
that start filled. The two renderers draw the same rasters, so the frames
must agree but for the edges of scaled pictures.

usage: window_frame_test.py --game build/cafe-escape
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile

from window_lost_test import start_x_server

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from pngread import read_png  # noqa: E402

# Per frame, of 255 (the largest of the three channels' differences): the
# renderers place the edges of texts and scaled pictures a fraction of a
# pixel apart (the texts' edges differ most: up to 57 in an 8 x 8 block),
# while a picture, a colour box or a band of the canvas drawn wrong or not at
# all differs in a whole area.
MEAN_LIMIT = 4.0      # the mean difference of the pixels
FAR_LIMIT = 0.025     # the share that differ by more than 64
BLOCK_LIMIT = 64.0    # the mean difference in any block of 16 x 16 pixels


def read_frame(path):
    """(width, height, rows of RGB byte triples) of a frame's PNG."""
    w, h, channels, rows = read_png(pathlib.Path(path).read_bytes())
    if channels == 4:
        rows = [bytes(v for i, v in enumerate(row) if i % 4 != 3) for row in rows]
    return w, h, rows


def difference(first, second):
    """(mean, share far apart, worst block) of two frames of one size: the
    pixels' mean difference, the share that differ by more than a quarter,
    and the largest mean difference in a block of 16 x 16 pixels."""
    (w1, h1, a), (w2, h2, b) = first, second
    if (w1, h1) != (w2, h2):
        raise ValueError("frames of %dx%d and %dx%d" % (w1, h1, w2, h2))
    total, far = 0, 0
    blocks = [0] * (((w1 + 15) // 16) * ((h1 + 15) // 16))
    across = (w1 + 15) // 16
    for y, (ra, rb) in enumerate(zip(a, b)):
        row = (y // 16) * across
        for x in range(w1):
            i = x * 3
            d = max(abs(ra[i] - rb[i]), abs(ra[i + 1] - rb[i + 1]), abs(ra[i + 2] - rb[i + 2]))
            total += d
            far += d > 64
            blocks[row + x // 16] += d
    n = w1 * h1
    return total / n, far / n, max(blocks) / 256


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory(prefix="cafe-window-frame-") as tmp:
        root = pathlib.Path(tmp)
        # A save past the opening: the game continues in the room.
        continued = root / "continued"
        script = root / "continued.play"
        script.write_text("scene KALDERUNE\nmark Gotopening\nrestart\nframes 1\n")
        subprocess.run([args.game, "--headless", "--script", str(script), "--scene", "KALDERUNE",
                        "--data-dir", str(continued)], check=True, stdout=subprocess.DEVNULL)
        server, display = start_x_server()
        try:
            env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
            # Under the sanitizers: the system's GL driver and D-Bus library
            # leave blocks behind at exit, a bare SDL window's too, so the
            # leak check (which the headless tests make) is off here.
            env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
            env.pop("SDL_VIDEODRIVER", None)
            frames, runs = {}, 0
            for lang in ("en", "ja"):
                for scene, save in (("TitleScene", None), ("KALDERUNE", None), ("KALDERUNE", continued)):
                    cache = root / ("cache-" + lang + scene + ("-continued" if save else ""))
                    for start in ("empty cache", "filled cache"):
                        label = "%s%s (%s, %s)" % (scene, ", continued" if save else "", lang, start)
                        runs += 1
                        shots = root / ("shots-%d" % runs)
                        shots.mkdir()
                        data = root / ("data-%d" % runs)
                        if save:
                            subprocess.run(["cp", "-r", str(save), str(data)], check=True)
                        run = subprocess.run(
                            [args.game, "--scene", scene, "--lang", lang, "--frames", "1", "--frame-shots",
                             str(shots), "--cache-dir", str(cache), "--data-dir", str(data)],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
                        if run.returncode != 0 or not (shots / "window.png").exists():
                            problems.append("%s: the window ended with %d: %s" %
                                            (label, run.returncode, run.stdout.decode(errors="replace")[-800:]))
                            continue
                        renderer = (shots / "renderer.txt").read_text().strip()
                        if renderer == "software":
                            # Mesa's OpenGL (tools/setup.sh installs it) is what this test is for.
                            problems.append("%s: the window drew with SDL's software renderer, not OpenGL" % label)
                        window = read_frame(shots / "window.png")
                        mean, far, block = difference(window, read_frame(shots / "software.png"))
                        print("%s: the window's renderer %s, %dx%d, mean difference %.2f/255, %.3f%% far apart, "
                              "worst block %.1f/255" % (label, renderer, window[0], window[1], mean, far * 100, block))
                        if mean > MEAN_LIMIT or far > FAR_LIMIT or block > BLOCK_LIMIT:
                            problems.append("%s: the window's frame is not the software renderer's (%s)" %
                                            (label, shots))
                        frames[label] = window
            # The frames differ from scene to scene: the comparison can tell.
            title, room = frames.get("TitleScene (en, empty cache)"), frames.get(
                "KALDERUNE, continued (en, empty cache)")
            if title and room and difference(title, room)[2] < BLOCK_LIMIT:
                problems.append("the title's frame and the room's are alike: the frames are not the scenes'")
        finally:
            server.kill()
            server.wait()
    for p in problems:
        print("FAIL " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
