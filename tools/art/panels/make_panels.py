"""Writes the art of the game core's panels: the dial locks (data/art/locks),
the hint book (data/art/hint), the settings menu and how-to-play card
(data/art/menu) and the telephone (data/art/phone).

Usage: python3 tools/art/panels/make_panels.py
Only the Python standard library is needed; it overwrites the SVGs it owns.
"""
import os
import sys

sys.dont_write_bytecode = True  # leave no caches beside these scripts or the item art's
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scene'))

import datafile  # noqa: E402  owner marker, atomic writes
from common import doc  # noqa: E402
import dials  # noqa: E402
import kitchen  # noqa: E402
import lockpanels  # noqa: E402
import hint  # noqa: E402
import menu  # noqa: E402
import phone  # noqa: E402

ART = datafile.out('art')


def pictures():
    """Every picture as (relative path, width, height, drawing function, comment)."""
    out = []
    for i, (name, _) in enumerate(dials.ROSE_COLOURS):
        out.append(('locks/rose/%d.svg' % i, 120, 120, lambda i=i: dials.rose_dial(i), 'rose dial %d: %s rose' % (i, name)))
    for i, name in enumerate(kitchen.NAMES):
        out.append(('locks/kitchen/%d.svg' % i, 100, 100, lambda i=i: kitchen.tile(i), 'kitchen dial %d: %s' % (i, name)))
    for i, (name, _) in enumerate(dials.TEAS):
        out.append(('locks/tea/%d.svg' % i, 110, 150, lambda i=i: dials.tea_pack(i), 'tea dial %d: %s tea' % (i, name)))
    for i, name in enumerate(dials.BAG_SHAPES):
        out.append(('locks/bag/%d.svg' % i, 110, 110, lambda i=i: dials.bag_shape(i), 'bag dial %d: %s' % (i, name)))
    for i, name in enumerate(dials.TEETH):
        out.append(('locks/teeth/%d.svg' % i, 56, 76, lambda i=i: dials.tooth(i), 'tooth %d: %s' % (i, name)))
    for i in range(10):
        out.append(('locks/clock/%d.svg' % i, 90, 130, lambda i=i: dials.clock_digit(i), 'clock digit %d' % i))
    for i, (name, _) in enumerate(dials.SUITS):
        out.append(('locks/glass/%d.svg' % i, 100, 100, lambda i=i: dials.glass_suit(i), 'glass dial %d: %s' % (i, name)))
    out += lockpanels.PICTURES
    out += hint.PICTURES
    out += menu.PICTURES
    out += phone.PICTURES
    return out


def main():
    n = 0
    for rel, w, h, fn, comment in pictures():
        d = fn()
        datafile.write_svg(os.path.join(ART, rel), doc(w, h, d.out, comment), 'tools/art/panels/make_panels.py')
        n += 1
    print('%d pictures written under %s' % (n, os.path.normpath(ART)))


if __name__ == '__main__':
    main()
