"""The dial pictures of the locks: one picture per dial value."""
from common import *

# ---------------------------------------------------------------- rose lock (120 x 120)
ROSE_COLOURS = [('white', WHITE), ('pink', ROSE), ('red', RED), ('orange', SUNSET),
                ('yellow', YELLOW), ('green', GREEN), ('blue', BLUE), ('purple', PURPLE)]


def petal_ring(cx, cy, r_in, r_out, n, rot):
    """A ring of n round petals: a scalloped closed path."""
    d = ''
    step = 360.0 / n
    for k in range(n):
        a0 = math.radians(rot + k * step)
        a1 = math.radians(rot + (k + 1) * step)
        am = (a0 + a1) / 2
        x0, y0 = cx + r_in * math.cos(a0), cy + r_in * math.sin(a0)
        x1, y1 = cx + r_in * math.cos(a1), cy + r_in * math.sin(a1)
        k1 = (cx + r_out * 1.08 * math.cos(am - 0.5), cy + r_out * 1.08 * math.sin(am - 0.5))
        k2 = (cx + r_out * 1.08 * math.cos(am + 0.5), cy + r_out * 1.08 * math.sin(am + 0.5))
        if k == 0:
            d += 'M%s %s' % (f(x0), f(y0))
        d += ' C%s %s %s %s %s %s' % (f(k1[0]), f(k1[1]), f(k2[0]), f(k2[1]), f(x1), f(y1))
    return d + ' Z'


# The second cue of each rose colour, for players who cannot tell red from
# green: a white shape in the rose's heart, drawn the same on the plate's
# clue and on the dials (the white rose keeps its plain bud).
ROSE_MARKS = [None, 'heart', 'dot', 'triangle', 'square', 'diamond', 'star', 'moon']


def rose_mark(d, cx, cy, r, mark, wd=2):
    """The white shape of `mark` over a rose's bud of radius about r."""
    if mark == 'heart':
        d.path(heart_d(cx, cy + r * 0.05, r * 0.78), WHITE, ESP, wd)
    elif mark == 'dot':
        d.circle(cx, cy, r * 0.58, WHITE, ESP, wd)
    elif mark == 'triangle':
        d.path(pd([(cx, cy - r * 0.8), (cx + r * 0.8, cy + r * 0.6), (cx - r * 0.8, cy + r * 0.6)]), WHITE, ESP, wd)
    elif mark == 'square':
        d.rect(cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2, r * 0.12, WHITE, ESP, wd)
    elif mark == 'diamond':
        d.path(pd([(cx, cy - r * 0.88), (cx + r * 0.66, cy), (cx, cy + r * 0.88), (cx - r * 0.66, cy)]), WHITE, ESP,
               wd)
    elif mark == 'star':
        d.path(pd(star_pts(cx, cy + r * 0.06, r * 0.9, r * 0.4)), WHITE, ESP, wd)
    elif mark == 'moon':
        d.path(crescent_d(cx - r * 0.1, cy, r * 0.72), WHITE, ESP, wd)


def rose_flower(d, cx, cy, R, col, w=3, wd=2, mark=None):
    shade = mix(col, ESP, 0.14) if col != WHITE else '#EFE6E0'
    # two leaves behind
    for ang in (130, 40):
        leaf(d, cx + R * 0.35 * math.cos(math.radians(ang)), cy + R * 0.35 * math.sin(math.radians(ang)),
             R * 0.95, R * 0.42, ang, LEAF, MINT, w)
    d.path(petal_ring(cx, cy, R * 0.72, R, 5, -90), col, ESP, w)
    d.path(petal_ring(cx, cy, R * 0.46, R * 0.7, 5, -54), col, ESP, wd)
    d.circle(cx, cy, R * 0.42, shade, ESP, wd)
    # the spiral of the bud
    r = R * 0.34
    d.path('M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s' % (
        f(cx - r * 0.1), f(cy - r * 0.15),
        f(r * 0.35), f(r * 0.35), f(cx + r * 0.5), f(cy + r * 0.1),
        f(r * 0.6), f(r * 0.6), f(cx - r * 0.55), f(cy + r * 0.25),
        f(r * 0.85), f(r * 0.85), f(cx + r * 0.3), f(cy - r * 0.85)), None, ESP, wd)
    if mark:
        rose_mark(d, cx, cy, R * 0.5, mark, wd)


def rose_dial(i):
    d = new(3, 2)
    d.circle(60, 60, 56, CREAM, ESP, 3)
    d.circle(60, 60, 49, None, LATTE, 2.5)
    for k in range(16):
        a = math.radians(k * 22.5)
        d.line(60 + 52.5 * math.cos(a), 60 + 52.5 * math.sin(a), 60 + 55 * math.cos(a), 60 + 55 * math.sin(a),
               LATTE, 2)
    rose_flower(d, 60, 60, 37, ROSE_COLOURS[i][1], mark=ROSE_MARKS[i])
    return d


# ---------------------------------------------------------------- tea packs (110 x 150)
TEAS = [('peach', PEACH), ('coffee', ESP), ('blueberry', BERRY), ('matcha latte', MINT),
        ('passion fruit', PASSION)]


def tea_pack(i):
    name, col = TEAS[i]
    d = new(3, 2)
    lid = mix(col, ESP, 0.25) if col != ESP else ESPD
    edge = ESP if col != ESP else '#2A1A12'
    # box
    d.rect(12, 20, 86, 124, 8, col, edge, 3)
    d.rect(12, 12, 86, 26, 6, lid, edge, 3)
    d.rect(13, 40, 84, 4, 0, mix(col, ESP, 0.1), None)
    # a little leaf emblem on the lid
    leaf(d, 49, 26, 12, 5, 0, mix(col, WHITE, 0.55), None, 1.6)
    # label
    d.rect(22, 56, 66, 72, 10, CREAM, edge, 2.5)
    cx, cy = 55, 92
    if i == 0:      # a peach with a leaf
        leaf(d, 56, 72, 20, 8, -40, BASIL, MINT, 2)
        d.path('M55 74 C40 68 30 80 31 94 C32 108 44 116 55 116 C66 116 78 108 79 94 C80 80 70 68 55 74 Z',
               mix(PEACH, SUNSET, 0.35), ESP, 2.5)
        d.path('M55 76 C50 86 50 104 54 114', None, ESP, 1.8)
        d.ellipse(66, 94, 8, 11, ROSE, None)
        d.ellipse(42, 88, 3, 5, WHITE, None)
        d.line(55, 74, 53, 66, ESP, 2.5)
    elif i == 1:    # a coffee bean
        with d.g('rotate(-28 %s %s)' % (cx, cy)):
            d.ellipse(cx, cy, 17, 25, '#8A5A3C', ESP, 2.5)
            d.path('M%s %s C%s %s %s %s %s %s' % (cx + 1, cy - 22, cx - 8, cy - 8, cx + 8, cy + 6, cx - 1, cy + 22),
                   None, ESP, 2.5)
            d.ellipse(cx - 8, cy - 8, 2.5, 6, '#B98460', None)
    elif i == 2:    # three blueberries
        leaf(d, 52, 80, 22, 8, -30, BASIL, MINT, 2)
        for bx, by, r in ((44, 100, 12), (66, 98, 12), (55, 82, 11)):
            d.circle(bx, by, r, BERRYD, ESP, 2.5)
            d.poly(star_pts(bx, by - r * 0.45, r * 0.36, r * 0.16, 5), '#2C3470', ESP, 1.2)
            d.circle(bx - r * 0.45, by + r * 0.15, r * 0.18, '#8F97D9', None)
    elif i == 3:    # a matcha latte cup with a leaf
        d.path('M36 90 L74 90 L70 114 Q69 118 64 118 L46 118 Q41 118 40 114 Z', WHITE, ESP, 2.5)
        d.path('M74 96 Q84 96 82 104 Q80 110 71 109', None, ESP, 2.5)
        d.ellipse(55, 90, 19, 5, MATCHA, ESP, 2.5)
        d.path('M50 89 Q55 86 60 89 Q55 92 50 89 Z', WHITE, None)
        leaf(d, 48, 84, 26, 9, -55, BASIL, MINT, 2)
        d.ellipse(55, 119, 24, 3.5, LATTE, ESP, 2)
    else:           # a cut passion fruit beside a whole one
        d.circle(66, 82, 13, PASSIOND, ESP, 2.5)
        d.circle(62, 78, 2.2, mix(PASSIOND, WHITE, 0.4), None)
        d.line(66, 69, 69, 64, BASIL, 2.5)
        d.circle(48, 100, 17, PASSIOND, ESP, 2.5)
        d.circle(48, 100, 13, WHITE, None)
        d.circle(48, 100, 11.5, PULP, ESP, 1.6)
        for sx, sy in ((44, 95), (51, 94), (54, 101), (47, 104), (42, 101), (50, 108), (55, 96)):
            d.circle(sx, sy, 1.7, '#2A1A22', None)
    return d


# ---------------------------------------------------------------- bag shapes (110 x 110)
BAG_SHAPES = ['circle', 'triangle', 'square', 'star', 'heart', 'moon crescent']


def bag_shape(i):
    d = new(3, 2)
    d.rect(6, 6, 98, 98, 16, LATTE, ESP, 3)
    d.rect(12, 12, 86, 86, 12, None, mix(LATTE, WHITE, 0.35), 2)
    c = 55
    if i == 0:
        d.circle(c, c, 29, ESP, ESP, 3)
    elif i == 1:
        d.poly([(c, 22), (c + 34, 84), (c - 34, 84)], ESP, ESP, 5)
    elif i == 2:
        d.rect(c - 28, c - 28, 56, 56, 3, ESP, ESP, 3)
    elif i == 3:
        d.poly(star_pts(c, c + 3, 36, 15), ESP, ESP, 3)
    elif i == 4:
        d.path(heart_d(c, c + 2, 32), ESP, ESP, 3)
    else:
        d.path(crescent_d(c + 6, c, 32), ESP, ESP, 3)
    return d


# ---------------------------------------------------------------- teeth (56 x 76)
TEETH = ['white tooth', 'gold tooth', 'gap (no tooth)']
TOOTH_D = ('M9 2 L47 2 C48 20 50 40 50 54 C50 66 44 72 34 72 L22 72 C12 72 6 66 6 54 '
           'C6 40 8 20 9 2 Z')


def tooth(i):
    d = new(3, 2)
    if i == 2:
        d.path(TOOTH_D, MOUTH, ESP, 3)
        d.path('M15 4 L41 4 C42 20 43 38 43 50 C43 60 39 64 32 64 L24 64 C17 64 13 60 13 50 '
               'C13 38 14 20 15 4 Z', MOUTHD, None)
        return d
    fill = WHITE if i == 0 else GOLD
    d.path(TOOTH_D, fill, ESP, 3)
    shade = '#E6E9EE' if i == 0 else '#C99A32'
    d.path('M41 10 C42 26 43 42 43 54 C43 60 40 64 34 65', None, shade, 4)
    if i == 1:
        d.path('M16 12 L15 32', None, WHITE, 4)
        d.poly(star_pts(22, 48, 6, 2.2, 4, 0), WHITE, None)
    return d


# ---------------------------------------------------------------- flip clock digits (90 x 130)
def clock_digit(i):
    d = new(3, 2)
    d.rect(4, 4, 82, 122, 12, NIGHT, ESP, 3)
    d.rect(9, 9, 72, 54, 8, mix(NIGHT, WHITE, 0.08), None)
    glyph_centered(d, str(i), 45, 65, 82, 12, CREAM)
    # the flap's hinge through the middle
    d.line(4, 65, 86, 65, '#1E2740', 3)
    d.rect(1.5, 57, 6, 16, 2, LATTE, ESP, 2)
    d.rect(82.5, 57, 6, 16, 2, LATTE, ESP, 2)
    return d


# ---------------------------------------------------------------- card suits (100 x 100)
SUITS = [('spade', ESP), ('heart', ROSE), ('diamond', SUNSET), ('club', ESP)]


def spade_d(cx, cy, s):
    """A spade: an upside-down heart with a flared stem."""
    P = [(0, -1), (-0.3, -0.6), (-1, -0.25), (-1, 0.22), (-1, 0.6), (-0.68, 0.8), (-0.45, 0.8),
         (-0.2, 0.8), (-0.05, 0.62), (0, 0.45), (0.05, 0.62), (0.2, 0.8), (0.45, 0.8), (0.68, 0.8),
         (1, 0.6), (1, 0.22), (1, -0.25), (0.3, -0.6), (0, -1)]
    q = [(cx + x * s, cy + y * s) for x, y in P]
    out = 'M%s %s' % (f(q[0][0]), f(q[0][1]))
    for i in range(1, len(q), 3):
        out += ' C%s %s %s %s %s %s' % (f(q[i][0]), f(q[i][1]), f(q[i + 1][0]), f(q[i + 1][1]),
                                        f(q[i + 2][0]), f(q[i + 2][1]))
    return out + ' Z'


def stem_d(cx, top, bottom, half):
    return 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(cx - 3), f(top), f(cx - 3), f(bottom - 4), f(cx - half), f(bottom),
        f(cx + half), f(bottom), f(cx + 3), f(bottom - 4), f(cx + 3), f(top))


def suit(d, i, cx, cy, s, w=3):
    col = SUITS[i][1]
    if i == 0:
        d.path(stem_d(cx, cy, cy + s * 1.15, s * 0.42), col, ESP, w)
        d.path(spade_d(cx, cy - s * 0.1, s * 0.9), col, ESP, w)
    elif i == 1:
        d.path(heart_d(cx, cy + s * 0.05, s * 0.95), col, ESP, w)
    elif i == 2:
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(cx), f(cy - s * 1.1), f(cx + s * 0.3), f(cy - s * 0.4), f(cx + s * 0.78), f(cy),
            f(cx + s * 0.3), f(cy + s * 0.4), f(cx), f(cy + s * 1.1),
            f(cx - s * 0.3), f(cy + s * 0.4), f(cx - s * 0.78), f(cy),
            f(cx - s * 0.3), f(cy - s * 0.4), f(cx), f(cy - s * 1.1)), col, ESP, w)
    else:
        d.path(stem_d(cx, cy, cy + s * 1.1, s * 0.42), col, ESP, w)
        r = s * 0.42
        for bx, by in ((cx, cy - s * 0.5), (cx - s * 0.5, cy + s * 0.15), (cx + s * 0.5, cy + s * 0.15)):
            d.circle(bx, by, r, col, ESP, w)
        d.circle(cx, cy, r * 0.6, col, None)


def glass_suit(i):
    d = new(3, 2)
    d.rect(6, 6, 88, 88, 12, CREAM, ESP, 3)
    d.rect(12, 12, 76, 76, 8, None, LATTE, 2)
    suit(d, i, 50, 46 if i in (0, 3) else 50, 30)
    return d
