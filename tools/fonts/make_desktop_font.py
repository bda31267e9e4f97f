#!/usr/bin/python3
"""Writes the desktop window's font: Noto Sans CJK JP Regular (face 0 of
Debian's fonts-noto-cjk collection) cut down to exactly the characters the
game's texts use, as the browser's font is (tools/web/build_site.py finds
them the same way). Unlike the browser's, it keeps the hinting and every
layout feature, so FreeType and HarfBuzz draw each text as from the whole
collection, pixel for pixel; but the window opens a file of some 300 KB
instead of the collection's 19 MB, and shapes with its smaller tables.

The build runs it (the window looks for the file there first):
    python3 tools/fonts/make_desktop_font.py --out FILE [--data DIR]
"""
import argparse
import os
import sys
from pathlib import Path

try:
    from fontTools import subset
    from fontTools.ttLib import TTCollection, TTFont
except ImportError:  # another Python first on the PATH: Debian's has the library
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise SystemExit("make_desktop_font.py needs fontTools: apt-get install python3-fonttools")

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools" / "web"))
sys.dont_write_bytecode = True  # no __pycache__ left in tools/
from build_site import JAPANESE_FONT, check_characters, game_characters  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", required=True, type=Path)
    ap.add_argument("--data", type=Path, default=ROOT / "data")
    a = ap.parse_args()

    where = game_characters(a.data)
    collection = TTCollection(str(JAPANESE_FONT))
    face = collection.fonts[0]
    check_characters(face, where)

    options = subset.Options()
    # Everything that shapes or hints a glyph stays as the collection has it.
    options.layout_features = ["*"]
    options.layout_scripts = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = True
    options.legacy_kern = True
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(ch) for ch in where])
    subsetter.subset(face)
    a.out.parent.mkdir(parents=True, exist_ok=True)
    temp = a.out.with_name(a.out.name + ".new")
    subset.save_font(face, str(temp), options)
    lacking = sorted(ch for ch in where if ord(ch) not in TTFont(str(temp)).getBestCmap())
    if lacking:
        temp.unlink()
        sys.exit(f"the desktop font lacks {''.join(lacking)!r}")
    os.replace(temp, a.out)


if __name__ == "__main__":
    main()
