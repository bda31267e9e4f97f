"""Writes the inventory icons (X.svg, 64 x 64) and close-ups (XBig.svg, 560 x 560).

Usage: python3 tools/art/items/make_items.py
Every object is scaled and centred so that it fills about 80 % of its icon,
measured by rendering it once with rsvg-convert (tools/setup.sh installs it);
the boxes are kept in measured.json, so only a changed drawing needs it.
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'scene'))
sys.path.insert(0, os.path.join(HERE, '..', '..'))

from lib import *  # noqa: E402,F401,F403
import objects as O  # noqa: E402
import clues as C  # noqa: E402
import datafile  # noqa: E402  owner marker, atomic writes
from make_inventory import ITEMS as INVENTORY  # noqa: E402
from pngread import read_png  # noqa: E402

GENERATOR = 'tools/art/items/make_items.py'
OUT = datafile.out('art', 'items')
TRIAL = bool(os.environ.get('CAFE_DATA_OUT'))  # a trial run into another folder leaves measured.json alone
CACHE = os.path.join(HERE, 'measured.json')
MEASURED = {}
if os.path.exists(CACHE):
    with open(CACHE, encoding='utf-8') as fh:
        MEASURED = json.load(fh)

ITEMS = [name for name, _ in INVENTORY]  # the inventory's items, listed once in make_inventory.py
FN = {n: getattr(O, n) for n in ITEMS if n != 'glass'}
FN['glass'] = O.glass_empty
CLUE = {n: getattr(C, n + 'Big') for n in ('napkin', 'memo', 'tip', 'greenmemo', 'birdmemo', 'alfredo')}

BIGSIZE = {}
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'


def doc(size, body, comment):
    return (HEAD % (size, size, size, size) + '<!-- %s -->\n' % comment +
            '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(body) + '\n</g>\n</svg>\n')


def measuring_svg(name, big):
    d = D(big, 4.2 if not big else 1.45, 2.4 if not big else 0.85)
    FN[name](d)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="480" viewBox="-10 -10 120 120">'
            '<g stroke-linejoin="round" stroke-linecap="round">' + ''.join(d.out) + '</g></svg>')


def alpha_box(png):
    """The box (x, y, w, h) of the pixels of an 8-bit RGBA PNG whose alpha is over 10 %."""
    w, h, channels, rows = read_png(png)
    if channels != 4:
        raise ValueError('expected 8-bit RGBA without interlace')
    xs, ys = [], []
    for y, line in enumerate(rows):
        solid = [x for x in range(w) if line[x * 4 + 3] > 25.5]
        if solid:
            xs += (solid[0], solid[-1])
            ys.append(y)
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def measure(name, big):
    """Bounding box of the drawn object in object units (rendered, so strokes count).

    Rendering needs rsvg-convert, so each box is kept in measured.json under
    the hash of the drawing it was measured from: only a changed drawing is
    rendered again."""
    svg = measuring_svg(name, big)
    key = '%s %s' % (name, 'big' if big else 'icon')
    digest = hashlib.sha256(svg.encode()).hexdigest()[:16]
    known = MEASURED.get(key)
    if known and known[0] == digest:
        return tuple(known[1])
    if TRIAL:
        raise SystemExit('make_items.py: the drawing of %s changed since it was measured: run make_items.py' % key)
    with tempfile.TemporaryDirectory() as t:
        with open(t + '/m.svg', 'w') as fh:
            fh.write(svg)
        subprocess.check_call(['rsvg-convert', t + '/m.svg', '-o', t + '/m.png'])
        with open(t + '/m.png', 'rb') as fh:
            x, y, w, h = alpha_box(fh.read())
    k = 480 / 120.0
    box = [x / k - 10, y / k - 10, w / k, h / k]
    MEASURED[key] = [digest, box]
    return tuple(box)


def fit(name, big, target, cx, cy, line_px, detail_px):
    x, y, w, h = measure(name, big)
    s = target / max(w, h)
    d = D(big, line_px / s, detail_px / s)
    FN[name](d)
    tx = cx - (x + w / 2) * s
    ty = cy - (y + h / 2) * s
    return ['<g transform="translate(%s %s) scale(%s)">' % (f(tx), f(ty), '%.4f' % s)] + d.out + ['</g>']


def icon(name):
    body = fit(name, False, 51, 32, 32, 2.4, 1.35)
    return doc(64, body, 'inventory icon: %s' % name)


def big(name):
    if name in CLUE:
        d = D(True, 6, 3.5)
        CLUE[name](d)
        inner = d.out
    else:
        inner = fit(name, True, BIGSIZE.get(name, 400), 280, 280, 6, 3.6)
    body = ['<rect x="8" y="8" width="544" height="544" rx="40" fill="%s" stroke="%s" stroke-width="6"/>'
            % (CREAM, ESP)] + inner
    return doc(560, body, 'close-up: %s' % name)


def main():
    for n in ITEMS:
        datafile.write_svg(os.path.join(OUT, n + '.svg'), icon(n), GENERATOR)
        datafile.write_svg(os.path.join(OUT, n + 'Big.svg'), big(n), GENERATOR)
    if not TRIAL:
        datafile.write_text(CACHE, datafile.dumps(dict(sorted(MEASURED.items()))) + '\n')
    print('%d items written to %s' % (len(ITEMS), OUT))


if __name__ == '__main__':
    main()
