#!/usr/bin/env python3
"""Shows screenshots as players with red-green colour blindness see them.

For every PNG given (or every PNG in the folders given) it writes
NAME.deutan.png and NAME.protan.png into the output folder: the picture put
through the full-strength deuteranopia and protanopia simulations of Machado,
Oliveira and Fernandes (2009), applied in linear RGB. Look at them next to
the originals: every clue that is a colour must still be told apart by its
second cue (a shape, a count, a pattern).

    python3 tools/colourblind.py [-o OUT_DIR] SHOT.png|FOLDER ...

Needs Pillow and numpy (Debian: python3-pil python3-numpy).
"""
import argparse
import os
import sys

import numpy as np
from PIL import Image

# Machado et al. 2009, severity 1.0, for linear RGB.
MATRICES = {
    'deutan': np.array([[0.367322, 0.860646, -0.227968],
                        [0.280085, 0.672501, 0.047413],
                        [-0.011820, 0.042940, 0.968881]]),
    'protan': np.array([[0.152286, 1.052583, -0.204868],
                        [0.114503, 0.786281, 0.099216],
                        [-0.003882, -0.048116, 1.051998]]),
}


def to_linear(c):
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def to_srgb(c):
    c = np.clip(c, 0.0, 1.0)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * np.power(c, 1 / 2.4) - 0.055)


def simulate(rgb, kind):
    """rgb: H x W x 3 floats in 0..1 (sRGB); returns the simulated picture, same form."""
    lin = to_linear(rgb)
    return to_srgb(lin @ MATRICES[kind].T)


def convert(path, out_dir):
    img = Image.open(path).convert('RGB')
    rgb = np.asarray(img, dtype=np.float64) / 255.0
    base = os.path.splitext(os.path.basename(path))[0]
    written = []
    for kind in MATRICES:
        out = (simulate(rgb, kind) * 255.0 + 0.5).astype(np.uint8)
        dest = os.path.join(out_dir, '%s.%s.png' % (base, kind))
        Image.fromarray(out, 'RGB').save(dest)
        written.append(dest)
    return written


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('inputs', nargs='+', help='PNG files or folders of PNG files')
    ap.add_argument('-o', '--out', default=None, help='output folder (default: beside each input)')
    args = ap.parse_args(argv)
    files = []
    for p in args.inputs:
        if os.path.isdir(p):
            files += sorted(os.path.join(p, n) for n in os.listdir(p)
                            if n.endswith('.png') and '.deutan.' not in n and '.protan.' not in n)
        elif os.path.isfile(p):
            files.append(p)
        else:
            print('colourblind: no such file or folder: %s' % p, file=sys.stderr)
            return 1
    for f in files:
        out_dir = args.out or os.path.dirname(os.path.abspath(f))
        os.makedirs(out_dir, exist_ok=True)
        convert(f, out_dir)
    print('%d pictures simulated' % len(files))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
