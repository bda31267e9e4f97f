#!/usr/bin/python3
"""Writes data/fonts/metrics.json: the advance widths of the game's font, so
that every back-end (the headless check, the desktop window, the browser)
breaks text lines at the same places.

The font is Noto Sans CJK JP Regular from Debian's fonts-noto-cjk (face 0 of
the collection). The table keeps the font's vertical metrics and, for every
character the font maps, its advance in font units, as runs of consecutive
characters with the same advance: [first, last, advance].

It needs python3-fonttools (Debian's Python is used when the first one on
the PATH lacks it):  python3 tools/fonts/make_metrics.py
"""
import json
import os
import sys

try:
    from fontTools.ttLib import TTCollection
except ImportError:  # another Python first on the PATH: Debian's has the library
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise SystemExit("make_metrics.py needs fontTools: apt-get install python3-fonttools")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scene"))
import datafile  # noqa: E402

GENERATOR = "tools/fonts/make_metrics.py"
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FACE = 0


def runs(font):
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    out = []
    for cp in sorted(cmap):
        advance = hmtx[cmap[cp]][0]
        if out and out[-1][1] == cp - 1 and out[-1][2] == advance:
            out[-1][1] = cp
        else:
            out.append([cp, cp, advance])
    return out


def main():
    font = TTCollection(FONT, lazy=True).fonts[FACE]
    hhea = font["hhea"]
    header = {
        "generated": GENERATOR,
        "note": datafile.do_not_edit(GENERATOR) + " From " + os.path.basename(FONT) + " (fonts-noto-cjk).",
        "font": font["name"].getDebugName(4),
        "unitsPerEm": font["head"].unitsPerEm,
        "ascender": hhea.ascent,
        "descender": -hhea.descent,
        "lineGap": hhea.lineGap,
        "missing": font["hmtx"][font.getGlyphOrder()[0]][0],
    }
    body = json.dumps(header, ensure_ascii=False, separators=(",", ":"))[:-1]
    lines = [json.dumps(r, separators=(",", ":")) for r in runs(font)]
    text = body + ',"advances":[\n' + ",\n".join(lines) + "\n]}\n"
    datafile.write_text(datafile.out("fonts", "metrics.json"), text)


if __name__ == "__main__":
    main()
