import math
from contextlib import contextmanager

CREAM = '#F3E7D3'
LATTE = '#C8A27C'
ESP = '#5B3A29'
MINT = '#8FC1A9'
ROSE = '#E58F9E'
SKY = '#9CC3E4'
NIGHT = '#2E3A59'
SUNSET = '#F29E4C'
WHITE = '#FFFFFF'
# extras (tints / shades)
TOMATO = '#D9534F'
BASIL = '#5E9E6E'
GOLD = '#E8C35A'
SILVER = '#DCE3EA'
SILVERD = '#B3BFCB'
PASTA = '#F2D892'
SODA = '#D8EAF6'
GLASS = '#EEF5FA'
MINTD = '#5F9C83'
WOODD = '#A9825E'
BLEND = '#EB9775'
SAUCE = '#F7E7B4'


def f(x):
    s = '%.2f' % x
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pts(ps):
    return ' '.join(f(x) + ',' + f(y) for x, y in ps)


def pd(ps, closed=True):
    d = 'M' + ' L'.join(f(x) + ' ' + f(y) for x, y in ps)
    return d + (' Z' if closed else '')


class D:
    def __init__(self, big, sw, sd):
        self.big = big
        self.sw = sw
        self.sd = sd
        self.out = []

    def _w(self, w):
        if w == 'm':
            return self.sw
        if w == 'd':
            return self.sd
        return w

    def _a(self, fill, stroke, w):
        s = 'fill="%s"' % (fill if fill else 'none')
        if stroke:
            s += ' stroke="%s" stroke-width="%s"' % (stroke, f(self._w(w)))
        return s

    def raw(self, s):
        self.out.append(s)

    def path(self, d, fill=None, stroke=ESP, w='m', evenodd=False):
        ex = ' fill-rule="evenodd"' if evenodd else ''
        self.out.append('<path d="%s" %s%s/>' % (d, self._a(fill, stroke, w), ex))

    def circle(self, cx, cy, r, fill=None, stroke=ESP, w='m'):
        self.out.append('<circle cx="%s" cy="%s" r="%s" %s/>' %
                        (f(cx), f(cy), f(r), self._a(fill, stroke, w)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=ESP, w='m'):
        self.out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' %
                        (f(cx), f(cy), f(rx), f(ry), self._a(fill, stroke, w)))

    def rect(self, x, y, w_, h, rx=0, fill=None, stroke=ESP, w='m'):
        r = ' rx="%s"' % f(rx) if rx else ''
        self.out.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' %
                        (f(x), f(y), f(w_), f(h), r, self._a(fill, stroke, w)))

    def line(self, x1, y1, x2, y2, stroke=ESP, w='m'):
        self.out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' %
                        (f(x1), f(y1), f(x2), f(y2), self._a(None, stroke, w)))

    def poly(self, ps, fill=None, stroke=ESP, w='m'):
        self.out.append('<polygon points="%s" %s/>' % (pts(ps), self._a(fill, stroke, w)))

    def pline(self, ps, stroke=ESP, w='m'):
        self.out.append('<polyline points="%s" %s/>' % (pts(ps), self._a(None, stroke, w)))

    def bar(self, d, width, fill):
        """A thick stroked path with an espresso outline (stroke drawn twice)."""
        self.path(d, None, ESP, width + 2 * self.sw)
        self.path(d, None, fill, width)

    @contextmanager
    def g(self, transform):
        self.out.append('<g transform="%s">' % transform)
        yield
        self.out.append('</g>')


# ---- shape helpers -------------------------------------------------------

def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    ps = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        ps.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return ps


def sparkle_d(cx, cy, r):
    k = r * 0.22
    return ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy),
        f(cx + k), f(cy + k), f(cx), f(cy + r),
        f(cx - k), f(cy + k), f(cx - r), f(cy),
        f(cx - k), f(cy - k), f(cx), f(cy - r)))


def drop_d(x, y, s):
    """Teardrop: tip at (x, y - s), round bottom centred near (x, y + 0.3 s)."""
    return ('M%s %s C%s %s %s %s %s %s A%s %s 0 0 1 %s %s C%s %s %s %s %s %s Z' % (
        f(x), f(y - s), f(x + 0.15 * s), f(y - 0.55 * s), f(x + 0.6 * s), f(y - 0.15 * s),
        f(x + 0.6 * s), f(y + 0.3 * s), f(0.6 * s), f(0.6 * s), f(x - 0.6 * s), f(y + 0.3 * s),
        f(x - 0.6 * s), f(y - 0.15 * s), f(x - 0.15 * s), f(y - 0.55 * s), f(x), f(y - s)))


def heart_d(cx, cy, s):
    P = [(0, 0.9), (-0.3, 0.6), (-1, 0.2), (-1, -0.3), (-1, -0.75), (-0.7, -1), (-0.48, -1),
         (-0.2, -1), (0, -0.8), (0, -0.55), (0, -0.8), (0.2, -1), (0.48, -1), (0.7, -1),
         (1, -0.75), (1, -0.3), (1, 0.2), (0.3, 0.6), (0, 0.9)]
    q = [(cx + x * s, cy + y * s) for x, y in P]
    d = 'M%s %s' % (f(q[0][0]), f(q[0][1]))
    for i in range(1, len(q), 3):
        d += ' C%s %s %s %s %s %s' % (f(q[i][0]), f(q[i][1]), f(q[i + 1][0]), f(q[i + 1][1]),
                                      f(q[i + 2][0]), f(q[i + 2][1]))
    return d + ' Z'


def crescent_d(cx, cy, r):
    """Crescent moon, horns to the right."""
    x0, y0 = cx + 0.3 * r, cy - 0.954 * r
    x1, y1 = cx + 0.3 * r, cy + 0.954 * r
    return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 0 1 %s %s Z' % (
        f(x0), f(y0), f(r), f(r), f(x1), f(y1), f(r), f(r), f(x0), f(y0))


def leaf_d(length, width):
    """Leaf along +x from the origin (stem end) to (length, 0)."""
    L, W = length, width
    return 'M0 0 C%s %s %s %s %s 0 C%s %s %s %s 0 0 Z' % (
        f(L * 0.3), f(-W), f(L * 0.75), f(-W * 0.8), f(L),
        f(L * 0.75), f(W * 0.8), f(L * 0.3), f(W))


def leaf(d, x, y, length, width, ang, fill=BASIL, vein=MINT, w='m'):
    with d.g('translate(%s %s) rotate(%s)' % (f(x), f(y), f(ang))):
        d.path(leaf_d(length, width), fill, ESP, w)
        if vein:
            d.line(length * 0.12, 0, length * 0.8, 0, vein, d.sd)


def ring_d(cx, cy, r):
    return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def gear_pts(cx, cy, r_out, r_in, n, rot=0):
    ps = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        ps.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return ps


def arc_arrow(d, cx, cy, r, clockwise, w, head, color=ESP):
    """A 300-degree circular arrow with its gap at the top.
    Clockwise: starts top-right, ends top-left with the head pointing right."""
    if clockwise:
        a0, a1, sweep = -60, 240, 1
    else:
        a0, a1, sweep = 240, -60, 0
    x0 = cx + r * math.cos(math.radians(a0))
    y0 = cy + r * math.sin(math.radians(a0))
    # stop the line a little before the end so the head covers it
    a1s = a1 - 12 if clockwise else a1 + 12
    x1 = cx + r * math.cos(math.radians(a1s))
    y1 = cy + r * math.sin(math.radians(a1s))
    large = 1
    d.path('M%s %s A%s %s 0 %d %d %s %s' % (f(x0), f(y0), f(r), f(r), large, sweep, f(x1), f(y1)),
           None, color, w)
    ae = math.radians(a1)
    ex, ey = cx + r * math.cos(ae), cy + r * math.sin(ae)
    if clockwise:
        tx, ty = -math.sin(ae), math.cos(ae)
    else:
        tx, ty = math.sin(ae), -math.cos(ae)
    nx, ny = -ty, tx
    tip = (ex + tx * head * 0.7, ey + ty * head * 0.7)
    b1 = (ex - tx * head * 0.5 + nx * head * 0.6, ey - ty * head * 0.5 + ny * head * 0.6)
    b2 = (ex - tx * head * 0.5 - nx * head * 0.6, ey - ty * head * 0.5 - ny * head * 0.6)
    d.poly([tip, b1, b2], color, color, w * 0.6)


def straight_arrow(d, x0, y, x1, w, head, color=ESP):
    k = 1 if x1 > x0 else -1
    d.line(x0, y, x1 - k * head * 0.6, y, color, w)
    d.poly([(x1, y), (x1 - k * head, y - head * 0.6), (x1 - k * head, y + head * 0.6)], color, color, w * 0.5)


# ---- stroke font (digits and the few capitals the pictures need) --------
# glyph box: 10 wide, 16 tall, origin top-left
GLYPHS = {
    '0': [('e', 5, 8, 4.7, 8)],
    '1': [('p', 'M2.2 3.6 L6.2 0 L6.2 16'), ('p', 'M2.6 16 L9.6 16')],
    '2': [('p', 'M0.6 4.2 C0.6 1.6 2.6 0 5 0 C7.6 0 9.4 1.8 9.4 4.3 C9.4 7.2 6.8 9 4.4 11.2 L0.6 16 L9.8 16')],
    '3': [('p', 'M0.8 2.2 C2 0.7 3.5 0 5 0 C7.6 0 9.2 1.8 9.2 4 C9.2 6.3 7.4 7.6 4.4 7.6 '
                'C7.8 7.6 9.8 9.3 9.8 11.8 C9.8 14.4 7.6 16 5 16 C3 16 1.4 15.2 0.3 13.8')],
    '4': [('p', 'M7.4 16 L7.4 0 L0.2 11 L9.8 11')],
    '5': [('p', 'M9 0.2 L1.6 0.2 L0.9 7 C2.1 6.2 3.5 5.8 5 5.8 C7.8 5.8 9.8 7.8 9.8 10.8 '
                'C9.8 13.9 7.7 16 4.8 16 C2.9 16 1.3 15.2 0.3 13.8')],
    '6': [('p', 'M8.8 1.4 C7.8 0.4 6.5 0 5.2 0 C2.2 0 0.3 3.5 0.3 8.5 C0.3 13.5 2.2 16 5 16 '
                'C7.8 16 9.7 13.9 9.7 11 C9.7 8.1 7.8 6.2 5.1 6.2 C2.8 6.2 1 7.6 0.4 9.6')],
    '7': [('p', 'M0.4 0.2 L9.7 0.2 L3.6 16')],
    '8': [('e', 5, 4, 4, 4), ('e', 5, 12, 4.8, 4)],
    '9': [('p', 'M1.2 14.6 C2.2 15.6 3.5 16 4.8 16 C7.8 16 9.7 12.5 9.7 7.5 C9.7 2.5 7.8 0 5 0 '
                'C2.2 0 0.3 2.1 0.3 5 C0.3 7.9 2.2 9.8 4.9 9.8 C7.2 9.8 9 8.4 9.6 6.4')],
    'A': [('p', 'M0.2 16 L5 0 L9.8 16'), ('p', 'M1.9 10.6 L8.1 10.6')],
    'L': [('p', 'M1 0 L1 16 L9.4 16')],
    'F': [('p', 'M9.4 0 L1 0 L1 16'), ('p', 'M1 7.6 L7.8 7.6')],
    'R': [('p', 'M1 16 L1 0 L5.4 0 C8 0 9.4 1.8 9.4 4.2 C9.4 6.6 8 8.2 5.4 8.2 L1 8.2'),
          ('p', 'M5.2 8.2 L9.6 16')],
    'E': [('p', 'M9.4 0 L1 0 L1 16 L9.4 16'), ('p', 'M1 7.8 L7.8 7.8')],
    'D': [('p', 'M1 0 L1 16 L4.4 16 C8 16 9.6 12.4 9.6 8 C9.6 3.6 8 0 4.4 0 Z')],
    'O': [('e', 5, 8, 4.8, 8)],
}


def text(d, s, x, y, h, w, color=ESP, anchor='middle', track=0.36):
    """Stroked glyphs; (x, y) is the top of the line; h the cap height in user units."""
    sc = h / 16.0
    adv = 10 * sc + track * h
    total = adv * len(s) - track * h
    if anchor == 'middle':
        x -= total / 2
    elif anchor == 'end':
        x -= total
    for i, ch in enumerate(s):
        if ch == ' ':
            continue
        gx = x + i * adv
        with d.g('translate(%s %s) scale(%s)' % (f(gx), f(y), f(sc))):
            for g in GLYPHS[ch]:
                if g[0] == 'p':
                    d.path(g[1], None, color, w / sc)
                else:
                    d.ellipse(g[1], g[2], g[3], g[4], None, color, w / sc)
    return total
