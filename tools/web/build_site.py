#!/usr/bin/python3
"""Assembles the browser site of cafe-escape into one folder.

    build_site.py --module DIR --out DIR [--data DIR] [--site DIR]

The folder holds the page (index.html, main.js), the WebAssembly module, the
scene data in one bundle (data/game.json), the pictures and sounds, a font
subset with exactly the game's characters, the icons, the manifest and a
service worker that caches this version (named by the hash of its content)
for offline play. Any static server can serve it.

The build fails when a text of the game uses a character that the font
lacks: it would show as an empty box.
"""
import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

ROOT = Path(__file__).resolve().parents[2]
JAPANESE_FONT = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
MARKER = ".cafe-escape-site"
# Drawn as nothing or not drawn at all: line breaks, the break mark, tabs.
NOT_DRAWN = {"\n", "\r", "\t", "\u200b"}


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def game_characters(data):
    """Every character a text of the game can show, with the first file using it."""
    where = {}
    for ch in map(chr, range(0x20, 0x7F)):  # digits, the loading label, typed numbers
        where[ch] = "(ASCII)"
    files = sorted((data / "scenes").rglob("*.json")) + [data / "settings.json"]
    for f in files:
        if not f.exists():
            continue
        for s in strings(json.loads(f.read_text(encoding="utf-8"))):
            for ch in s:
                if ch not in NOT_DRAWN:
                    where.setdefault(ch, str(f.relative_to(data.parent)))
    return where


def check_characters(source, where):
    cmap = source.getBestCmap()
    missing = sorted((ch, f) for ch, f in where.items() if ord(ch) not in cmap)
    if missing:
        for ch, f in missing:
            print(f"{f}: the character {ch!r} (U+{ord(ch):04X}) is not in the game's font", file=sys.stderr)
        sys.exit(f"{len(missing)} character(s) of the game's texts have no glyph in {JAPANESE_FONT.name}")


def font_subset(source, where, out):
    """`source`: the Japanese face of the collection."""
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "palt", "vert", "liga"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(ch) for ch in where])
    subsetter.subset(source)
    subset.save_font(source, str(out), options)
    # The check, on the file that ships: every character is in it.
    shipped = TTFont(str(out)).getBestCmap()
    lacking = sorted(ch for ch in where if ord(ch) not in shipped)
    if lacking:
        sys.exit(f"the font subset lacks {''.join(lacking)!r}")
    return len(where)


def copy_tree(src, dst, pattern):
    names = []
    for f in sorted(src.rglob(pattern)):
        rel = f.relative_to(src)
        (dst / rel).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(f, dst / rel)
        names.append(rel.as_posix())
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--module", required=True, type=Path, help="folder with cafe-escape-web.js and .wasm")
    ap.add_argument("--out", required=True, type=Path)
    ap.add_argument("--data", type=Path, default=ROOT / "data")
    ap.add_argument("--site", type=Path, default=ROOT / "platform" / "web" / "site")
    a = ap.parse_args()

    # First the check: a character the font lacks stops the build.
    where = game_characters(a.data)
    collection = TTCollection(str(JAPANESE_FONT))
    check_characters(collection.fonts[0], where)

    out = a.out
    if out.exists() and any(out.iterdir()) and not (out / MARKER).exists():
        sys.exit(f"{out} holds other files; give an empty or new folder")
    tmp = out.with_name(out.name + ".new")
    if tmp.exists():
        shutil.rmtree(tmp)
    tmp.mkdir(parents=True)
    (tmp / MARKER).write_text("written by tools/web/build_site.py; replaced at every build\n")

    for name in ("cafe-escape-web.js", "cafe-escape-web.wasm"):
        shutil.copyfile(a.module / name, tmp / name)
    for name in ("index.html", "main.js", "manifest.webmanifest"):
        shutil.copyfile(a.site / name, tmp / name)
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(a.site / "icon.svg"),
                        "-o", str(tmp / f"icon-{size}.png")], check=True)

    # The scene data and settings in one bundle; the pictures and sounds as files.
    files = {}
    for f in sorted((a.data / "scenes").rglob("*.json")):
        files[f.relative_to(a.data).as_posix()] = f.read_text(encoding="utf-8")
    for f in sorted((a.data / "fonts").glob("*.json")):  # the line-breaking table
        files[f.relative_to(a.data).as_posix()] = f.read_text(encoding="utf-8")
    if (a.data / "settings.json").exists():
        files["settings.json"] = (a.data / "settings.json").read_text(encoding="utf-8")
    assets = ["art/" + n for n in copy_tree(a.data / "art", tmp / "data" / "art", "*.svg")]
    assets += ["sounds/" + n for n in copy_tree(a.data / "sounds", tmp / "data" / "sounds", "*.mp3")]
    (tmp / "data" / "game.json").write_text(
        json.dumps({"files": files, "assets": assets}, ensure_ascii=False, separators=(",", ":")),
        encoding="utf-8")

    characters = font_subset(collection.fonts[0], where, tmp / "font.woff2")

    # The service worker caches exactly this version's files.
    listed = sorted(p.relative_to(tmp).as_posix() for p in tmp.rglob("*") if p.is_file() and p.name != MARKER)
    digest = hashlib.sha256()
    for rel in listed:
        digest.update(rel.encode() + b"\0" + (tmp / rel).read_bytes() + b"\0")
    version = digest.hexdigest()[:16]
    sw = (a.site / "sw.js").read_text(encoding="utf-8")
    sw = sw.replace('"@VERSION@"', json.dumps(version)).replace('"@FILES@"', json.dumps(listed))
    (tmp / "sw.js").write_text(sw, encoding="utf-8")

    if out.exists():
        shutil.rmtree(out)
    os.replace(tmp, out)
    print(f"site {out}: version {version}, {len(listed) + 1} files, font subset of {characters} characters")


if __name__ == "__main__":
    main()
