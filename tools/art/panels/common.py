"""Shared pieces of the panel art: the item art's palette and drawing helpers,
a few extra colours, the document wrapper and the close-up card."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'items'))

from lib import *  # noqa: E402,F401,F403  palette, D, shape helpers, stroke font
import lib  # noqa: E402

# ---- colours beyond the item palette (all documented in data/art/locks/README.md)
RED = TOMATO          # the red rose
YELLOW = '#F5D54A'    # the yellow rose, lemon, honey: brighter than gold so it never reads as orange
GREEN = '#7DBE5A'     # the green rose
BLUE = '#5E8FD6'      # the blue rose (a deeper blue than sky so it never reads as white)
PURPLE = '#9A76C6'    # the purple rose
LEAF = '#3F7F56'      # rose leaves: darker than the green rose
PEACH = '#F6B48F'     # peach tea pack
BERRY = '#7470C4'     # blueberry tea pack (blue-violet)
BERRYD = '#414A96'    # blueberries
MATCHA = '#A6CC7E'    # matcha in the cup
PASSION = '#B5668F'   # passion fruit tea pack (purple-rose)
PASSIOND = '#6C3563'  # passion fruit shell
PULP = '#F4C84E'      # passion fruit pulp
GUM = '#EE9AA6'       # gums
MOUTH = '#7A2E3E'     # inside of the mouth, the tooth gap
MOUTHD = '#55202C'    # deep in the gap
LIP = '#D9606E'       # lips
SKIN = '#F8DCC4'      # fingers and hands
STEEL = '#C9D2DB'     # the kitchen door's lock plate
STEELD = '#9AA7B4'    # its recesses
LEATHER = '#A9694A'   # the bag
LEATHERD = '#7E4A33'  # its flap shade
LCD = '#C3D6C4'       # telephone display
GREYLATTE = '#D6C8B8'  # switched-off buttons
GREYNOTE = '#9C8878'   # the symbol on a switched-off button
ESPD = '#3F281C'      # deep espresso (coffee pack lid)


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'


def doc(w, h, body, comment):
    return (HEAD % (w, h, w, h) + '<!-- %s -->\n' % comment +
            '<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(body) + '\n</g>\n</svg>\n')


def new(sw=3, sd=2):
    return D(True, sw, sd)


def card(d, w, h, fill=CREAM):
    d.rect(8, 8, w - 16, h - 16, 40, fill, ESP, 6)


def round_button(d, size, fill=CREAM, ring=LATTE, ring_w=None):
    """The top bar's round button (like the sound buttons)."""
    c = size / 2.0
    d.circle(c, c, c * 0.906, fill, ring, ring_w or size * 3 / 64.0)


def big_button(d, size=120, fill=CREAM):
    """A 120 px round button like the story's next button."""
    c = size / 2.0
    d.circle(c, c, c * 0.9, fill, ESP, size / 20.0)


def glyph(d, ch, x, y, h, w, color=ESP):
    """One stroke-font digit with its box's top-left at (x, y), h tall."""
    lib.text(d, ch, x, y, h, w, color, 'start')


def glyph_centered(d, ch, cx, cy, h, w, color=ESP):
    sc = h / 16.0
    glyph(d, ch, cx - 5 * sc, cy - h / 2, h, w, color)


def question_d(cx, cy, h):
    """The hook of a question mark (without its dot), h tall including the dot's place."""
    s = h / 16.0

    def p(x, y):
        return '%s %s' % (f(cx + (x - 5) * s), f(cy + (y - 8) * s))
    return ('M' + p(0.9, 4.4) + ' C' + p(0.9, 1.6) + ' ' + p(2.8, 0) + ' ' + p(5.1, 0) +
            ' C' + p(7.6, 0) + ' ' + p(9.3, 1.7) + ' ' + p(9.3, 4) +
            ' C' + p(9.3, 6.5) + ' ' + p(7.2, 7.4) + ' ' + p(6, 8.3) +
            ' C' + p(5.1, 9) + ' ' + p(5, 9.6) + ' ' + p(5, 11.2))


def question_mark(d, cx, cy, h, w, color=ESP, outline=None):
    """A stroked question mark centred at (cx, cy). With outline, a filled look:
    the stroke is drawn twice, the outline colour first."""
    s = h / 16.0
    dot = (cx, cy + 7 * s)
    if outline:
        d.path(question_d(cx, cy, h), None, outline, w + 6)
        d.circle(dot[0], dot[1], w * 0.62 + 3, outline, None)
    d.path(question_d(cx, cy, h), None, color, w)
    d.circle(dot[0], dot[1], w * 0.62, color, None)


def hand(d, x, y, ang=0, s=1.0, sleeve=ROSE):
    """A hand with the index finger pointing, its fingertip at (x, y).
    ang 0 points straight up (the hand below the tip)."""
    with d.g('translate(%s %s) rotate(%s) scale(%s)' % (f(x), f(y), f(ang), f(s))):
        w = 3.0 / s
        # sleeve
        d.path('M-20 96 L-20 134 L40 134 L40 96 Z', sleeve, ESP, w)
        # the index finger at the thumb's side of the fist, the other fingers curled
        d.path('M-12 50 L-12 8 Q-12 -2 -3 -2 Q6 -2 6 8 L6 44 '
               'Q8 37 15 37 Q23 37 24 45 Q27 40 33 41 Q40 43 39 51 Q45 53 45 60 Q45 66 41 69 '
               'L41 84 Q40 102 22 102 L2 102 Q-16 102 -17 86 L-17 62 Q-18 54 -12 50 Z', SKIN, ESP, w)
        d.path('M24 45 Q25 52 22 58', None, ESP, w * 0.7)
        d.path('M39 51 Q38 58 34 62', None, ESP, w * 0.7)
        d.path('M41 69 Q38 72 34 72', None, ESP, w * 0.7)
        # the thumb across the front
        d.path('M-17 64 Q-4 58 12 64 Q20 68 14 75 Q2 80 -16 78', SKIN, ESP, w)
        # nail
        d.path('M-8 7 Q-3 2 2 7', None, ESP, w * 0.6)


def tap_rings(d, x, y, r=14, n=1, color=ROSE, w=3):
    """Tap marks around a fingertip: n pairs of short arcs (2 = a double tap)."""
    for k in range(n):
        rr = r + k * 10
        for a0 in (-160, -60, 20):
            a1 = a0 + 40
            x0, y0 = x + rr * math.cos(math.radians(a0)), y + rr * math.sin(math.radians(a0))
            x1, y1 = x + rr * math.cos(math.radians(a1)), y + rr * math.sin(math.radians(a1))
            d.path('M%s %s A%s %s 0 0 1 %s %s' % (f(x0), f(y0), f(rr), f(rr), f(x1), f(y1)), None, color, w)


def stitches(d, ps, length=10, gap=8, color=CREAM, w=2.5, closed=True):
    """Short stitch dashes along a polyline (one path of separate strokes)."""
    pts_ = list(ps) + ([ps[0]] if closed else [])
    carry = 0.0
    segs = []
    for (x0, y0), (x1, y1) in zip(pts_, pts_[1:]):
        L = math.hypot(x1 - x0, y1 - y0)
        if L == 0:
            continue
        ux, uy = (x1 - x0) / L, (y1 - y0) / L
        t = carry
        while t < L:
            t1 = min(L, t + length)
            segs.append('M%s %s L%s %s' % (f(x0 + ux * t), f(y0 + uy * t), f(x0 + ux * t1), f(y0 + uy * t1)))
            t = t1 + gap
        carry = t - L
    d.path(' '.join(segs), None, color, w)


def rounded_rect_pts(x, y, w, h, r, n=5):
    """Points along a rounded rectangle (for stitches)."""
    ps = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for cx, cy, a0 in corners:
        for k in range(n + 1):
            a = math.radians(a0 + 90.0 * k / n)
            ps.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return ps


def screw(d, x, y, r=6, fill=SILVER, ang=35):
    d.circle(x, y, r, fill, ESP, 2)
    a = math.radians(ang)
    d.line(x - r * 0.6 * math.cos(a), y - r * 0.6 * math.sin(a),
           x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a), ESP, 1.6)
