"""Writes the inventory icons (X.svg, 64 x 64) and close-ups (XBig.svg, 560 x 560).

Usage: python3 make_items.py [output folder]   (default: the folder above this one)
Needs rsvg-convert and ImageMagick's convert: every object is rendered once to
measure it, then scaled and centred so that it fills about 80 % of its icon.
"""
import os
import sys
from lib import *
import objects as O
import clues as C

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..", "data", "art", "items")

ITEMS = ['ladle', 'knife', 'basilset', 'basil', 'mozz', 'napkin', 'tomato', 'slicedtomato', 'slicedmozz',
         'cord', 'box', 'dish', 'ring', 'weatherkey', 'alfredo', 'cutter', 'memo', 'eyemask', 'handle',
         'raviolicutter', 'ravioli', 'saucedish', 'ravidish', 'compdish', 'bookkey', 'greenmemo', 'cloth',
         'tip', 'cleaner', 'wetcloth', 'onion', 'glass', 'minced', 'tears', 'tearsglass', 'sodatears',
         'sunsetwithyou', 'tearssunset', 'sodaglass', 'sodasunset', 'sunsetglass', 'birdmemo']
FN = {n: getattr(O, n) for n in ITEMS if n != 'glass'}
FN['glass'] = O.glass_empty
CLUE = {n: getattr(C, n + 'Big') for n in ('napkin', 'memo', 'tip', 'greenmemo', 'birdmemo', 'alfredo')}

BIGSIZE = {}
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'


def doc(size, body, comment):
    return (HEAD % (size, size, size, size) + '<!-- %s -->\n' % comment +
            '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(body) + '\n</g>\n</svg>\n')


import subprocess, tempfile


def measure(name, big):
    """Bounding box of the drawn object in object units (rendered, so strokes count)."""
    d = D(big, 4.2 if not big else 1.45, 2.4 if not big else 0.85)
    FN[name](d)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="480" viewBox="-10 -10 120 120">'
           '<g stroke-linejoin="round" stroke-linecap="round">' + ''.join(d.out) + '</g></svg>')
    with tempfile.TemporaryDirectory() as t:
        open(t + '/m.svg', 'w').write(svg)
        subprocess.check_call(['rsvg-convert', t + '/m.svg', '-o', t + '/m.png'])
        g = subprocess.check_output(['convert', t + '/m.png', '-alpha', 'extract', '-threshold', '10%%',
                                     '-format', '%@', 'info:']).decode()
    wh, x, y = g.split('+')
    w, h = map(int, wh.split('x'))
    k = 480 / 120.0
    return int(x) / k - 10, int(y) / k - 10, w / k, h / k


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


os.makedirs(OUT, exist_ok=True)
for n in ITEMS:
    open(os.path.join(OUT, n + '.svg'), 'w').write(icon(n))
    open(os.path.join(OUT, n + 'Big.svg'), 'w').write(big(n))
print('%d items written to %s' % (len(ITEMS), OUT))
