"""Close-ups that carry puzzle clues, drawn straight in the 560 x 560 card."""
import math
from lib import *
from objects import paper, bird, alfredo_sign, crumple_pts


# --- faces on the napkin: F1 eyes, F2 nose, F3 mouth, F4 ears ------------
def face(d, cx, cy, r, mark):
    bold, thin = 4.5, 3.2
    for sx in (-1, 1):
        ex = cx + sx * r * 0.98
        if mark == 4:
            d.circle(ex, cy + 2, r * 0.3, ROSE, ESP, bold)
        else:
            d.circle(ex, cy + 2, r * 0.24, WHITE, ESP, thin)
    d.circle(cx, cy, r, WHITE, ESP, 4)
    for sx in (-1, 1):
        x = cx + sx * r * 0.34
        if mark == 1:
            d.circle(x, cy - r * 0.22, r * 0.2, ROSE, ESP, bold)
        else:
            d.circle(x, cy - r * 0.22, r * 0.09, ESP, None)
    if mark == 2:
        d.ellipse(cx, cy + r * 0.1, r * 0.17, r * 0.22, ROSE, ESP, bold)
    else:
        d.path('M%s %s Q%s %s %s %s' % (f(cx), f(cy - r * 0.05), f(cx - r * 0.12), f(cy + r * 0.2),
                                        f(cx + r * 0.06), f(cy + r * 0.22)), None, ESP, thin)
    my = cy + r * 0.45
    if mark == 3:
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(cx - r * 0.38), f(my - r * 0.04), f(cx), f(my + r * 0.04), f(cx + r * 0.38), f(my - r * 0.04),
            f(cx), f(my + r * 0.55), f(cx - r * 0.38), f(my - r * 0.04)), ROSE, ESP, bold)
    else:
        d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.28), f(my), f(cx), f(my + r * 0.2),
                                        f(cx + r * 0.28), f(my)), None, ESP, thin)


NAPKIN_SEQ = [3, 2, 1, 4, 2, 3, 2, 1, 4]


def napkinBig(d):
    d.rect(36, 64, 488, 432, 10, WHITE)
    d.rect(52, 80, 456, 400, 6, None, ROSE, 3.5)
    # corner stitches
    for x, y in ((52, 80), (508, 80), (52, 480), (508, 480)):
        d.circle(x, y, 5, ROSE, None)
    r = 33
    places = [(100 + i * 90, 180) for i in range(5)] + [(145 + i * 90, 355) for i in range(4)]
    for n, ((cx, cy), mark) in enumerate(zip(places, NAPKIN_SEQ)):
        face(d, cx, cy, r, mark)
        text(d, str(n + 1), cx, cy + r + 18, 24, 3.6, ESP)
    # a small arrow from the end of the top row down to the start of the next one
    d.path('M470 262 Q470 282 300 285 Q150 288 130 300', None, LATTE, 3)
    d.poly([(124, 305), (140, 302), (131, 292)], LATTE, LATTE, 2)


# --- decor symbols: DD1 star, DD2 crescent, DD3 heart, DD4 leaf ----------
def decor(d, kind, x, y, r, color=ESP):
    if kind == 1:
        d.poly(star_pts(x, y + r * 0.08, r * 1.08, r * 0.45), color, color, 2)
    elif kind == 2:
        d.path(crescent_d(x + r * 0.2, y, r), color, color, 2)
    elif kind == 3:
        d.path(heart_d(x, y + r * 0.05, r * 0.95), color, color, 2)
    else:
        with d.g('translate(%s %s) rotate(-45)' % (f(x - r * 0.72), f(y + r * 0.72))):
            d.path(leaf_d(r * 2.05, r * 0.7), color, color, 2)
            d.line(r * 0.3, 0, r * 1.6, 0, CREAM, 3)
        d.line(x - r * 0.72, y + r * 0.72, x - r * 0.98, y + r * 0.98, color, 4)


MEMO_SEQ = [1, 4, 2, 1, 3, 2, 4]


def memoBig(d):
    paper(d, 26, 130, 502, 300, CREAM, ROSE)
    d.rect(26, 130, 502, 300, 6, None, ESP, 6)
    step = 70
    for i, k in enumerate(MEMO_SEQ):
        x = 277 + (i - 3) * step
        decor(d, k, x, 250, 24)
        text(d, str(i + 1), x, 298, 20, 3.2, LATTE)
        if i < 6:
            straight_arrow(d, x + 27, 250, x + step - 27, 3, 7, LATTE)
    for y in (358, 390):
        d.line(64, y, 490, y, LATTE, 2.5)


# --- knock tip: spots 1 top-left, 2 top-right, 3 bottom-centre ------------
KNOCK_SPOTS = {1: (228, 122), 2: (332, 122), 3: (280, 206)}
KNOCK_SEQ = [2, 3, 1, 3, 1, 2]


def fist(d, cx, top, s):
    with d.g('translate(%s %s) scale(%s)' % (f(cx - s / 2), f(top), f(s / 40.0))):
        w = 3.2 * 40.0 / s
        d.rect(11, 30, 18, 9, 2, CREAM, ESP, w)
        for i in range(4):
            d.rect(5 + 7.5 * i, 9, 7.5, 19, 3.7, CREAM, ESP, w)
        d.rect(3, 21, 22, 10, 5, CREAM, ESP, w)
        for a, b, c_, e in ((20, 5, 20, 0), (9, 6, 6, 2), (31, 6, 34, 2)):
            d.line(a, b, c_, e, ESP, w)


def rough_pts(cx, cy, r, n, seed):
    ps = []
    x = seed
    for i in range(n):
        x = (x * 1103515245 + 12345) % 2147483648
        j = 0.9 + 0.1 * (x % 1000) / 1000.0
        a = 2 * math.pi * i / n
        c_, s_ = math.cos(a), math.sin(a)
        k = max(abs(c_), abs(s_)) ** 0.6
        ps.append((cx + r * j * c_ / k, cy + r * j * s_ / k))
    return ps


def tipBig(d):
    d.poly(rough_pts(280, 280, 246, 30, 7), WHITE, ESP, 6)
    for ps in ([(60, 140), (120, 200), (90, 270)], [(500, 150), (462, 220), (490, 280)],
               [(196, 476), (280, 458), (360, 484)], [(120, 80), (160, 120)]):
        d.pline(ps, SILVERD, 3)
    # the safe, sketched
    d.rect(176, 70, 208, 188, 8, None, ESP, 5)
    d.rect(192, 86, 176, 156, 4, None, ESP, 3.2)
    d.rect(350, 142, 8, 42, 3, ESP, None)
    d.rect(196, 258, 22, 12, 2, None, ESP, 3.2)
    d.rect(342, 258, 22, 12, 2, None, ESP, 3.2)
    for n, (x, y) in KNOCK_SPOTS.items():
        d.circle(x, y, 23, ROSE, ESP, 3.5)
        text(d, str(n), x, y - 12.5, 25, 4, ESP)
    # the order of the knocks
    step = 72
    for i, n in enumerate(KNOCK_SEQ):
        x = 280 + (i - 2.5) * step
        fist(d, x, 300, 50)
        text(d, str(n), x, 366, 40, 5.5, ESP)
        if i < 5:
            straight_arrow(d, x + 19, 386, x + step - 19, 3, 7, LATTE)


# --- green memo: the washroom dial -----------------------------------------
DIAL_SEQ = [(3, True), (7, False), (2, True), (4, False)]


def greenmemoBig(d):
    paper(d, 44, 44, 472, 456, MINT, SKY)
    d.rect(44, 44, 472, 456, 6, None, ESP, 6)
    cx, cy, r = 280, 190, 86
    d.circle(cx, cy, r, WHITE, ESP, 6)
    for k in range(12):
        a = math.radians(k * 30 - 90)
        r0 = r - 16 if k % 3 == 0 else r - 11
        d.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + (r - 5) * math.cos(a),
               cy + (r - 5) * math.sin(a), ESP, 3.5)
    d.line(cx, cy, cx, cy - r + 26, ESP, 8)
    d.poly([(cx, cy - r + 14), (cx - 10, cy - r + 32), (cx + 10, cy - r + 32)], ESP, ESP, 3)
    d.circle(cx, cy, 14, CREAM, ESP, 4)
    for i, (n, cw) in enumerate(DIAL_SEQ):
        x = 280 + (i - 1.5) * 112
        d.rect(x - 52, 318, 104, 150, 12, WHITE, ESP, 4)
        text(d, str(n), x - 26, 340, 50, 6.5, ESP)
        arc_arrow(d, x + 20, 366, 21, cw, 5.5, 14)
        # the same turn written as a plain arrow: right for clockwise, left for counter-clockwise
        if cw:
            straight_arrow(d, x - 34, 432, x + 36, 4, 12, ESP)
        else:
            straight_arrow(d, x + 34, 432, x - 36, 4, 12, ESP)


# --- bird memo: the telephone number ---------------------------------------
PHONE_NUMBER = '1874103'


def phone(d, x, y, s):
    with d.g('translate(%s %s) scale(%s)' % (f(x), f(y), f(s / 60.0))):
        w = 4.0 * 60.0 / s
        d.path('M8 30 Q10 24 18 24 L42 24 Q50 24 52 30 L58 54 Q58 58 54 58 L6 58 Q2 58 2 54 Z', ROSE, ESP, w)
        d.circle(30, 42, 11, WHITE, ESP, w * 0.8)
        for k in range(8):
            a = math.radians(k * 40 - 60)
            d.circle(30 + 7 * math.cos(a), 42 + 7 * math.sin(a), 1.4, ESP, None)
        d.path('M4 20 Q4 8 30 8 Q56 8 56 20 L46 22 L44 16 Q30 13 16 16 L14 22 Z', ROSE, ESP, w)


def birdmemoBig(d):
    paper(d, 40, 70, 480, 420, WHITE, ROSE)
    d.rect(40, 70, 480, 420, 6, None, ESP, 6)
    bird(d, 200, 210, 58, 5)
    d.path(heart_d(300, 150, 14), ROSE, ESP, 3.5)
    d.path(heart_d(336, 196, 10), ROSE, ESP, 3)
    phone(d, 62, 342, 64)
    h = 56
    sc = h / 16.0
    adv = 10 * sc + 0.26 * h
    tilt = [-4, 3, -2, 4, -3, 2, -4]
    for i, ch in enumerate(PHONE_NUMBER):
        gxp = 150 + i * adv
        with d.g('rotate(%d %s %s)' % (tilt[i], f(gxp + 5 * sc), f(350 + h / 2))):
            text(d, ch, gxp, 346 + (i % 2) * 4, h, 7, ESP, 'start')
    d.path('M150 430 Q320 420 490 432', None, ESP, 3.5)


def alfredoBig(d):
    # the word is a text of the close-up, in the player's language
    alfredo_sign(d, 80, 176, 400, 320, True, word=False)
