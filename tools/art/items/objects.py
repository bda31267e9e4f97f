"""Item objects drawn in a 100 x 100 object space (y down)."""
import math
from lib import *


# ---------------------------------------------------------------- kitchenware
def ladle(d):
    with d.g('rotate(-8 50 50)'):
        d.bar('M84 8 C80 24 68 40 54 58', 9, SILVER)
        if d.big:
            d.path('M82 12 C79 24 70 37 60 50', None, WHITE, d.sd)
        d.circle(83, 11, 2.6, CREAM, ESP, 'd')
        # bowl
        d.path('M12 62 A26 26 0 0 0 64 62 Z', SILVER)
        d.ellipse(38, 62, 26, 8, SILVERD)
        d.path('M18 70 A22 22 0 0 0 34 84', None, WHITE, d.sd * 1.4)
        if d.big:
            d.ellipse(38, 63.5, 20, 4.5, None, WHITE, d.sd)


def knife(d):
    with d.g('rotate(-32 50 50)'):
        d.path('M38 40 L80 40 Q92 41 98 44 Q84 59 60 59 L38 59 Z', SILVER)
        d.path('M44 55 L62 55 Q80 55 90 47', None, WHITE, d.sd * 1.3)
        d.rect(34, 38, 7, 23, 2, SILVERD)
        d.path('M4 44 Q4 41 8 41 L34 41 L34 57 L8 57 Q4 57 4 54 Z', NIGHT)
        for x in (12, 22) if not d.big else (11, 19, 27):
            d.circle(x, 49, 2.2 if not d.big else 1.8, SILVER, None)
        if d.big:
            d.path('M40 44 L78 44', None, SILVERD, d.sd)


def basil_sprig(d, x=0, y=0, s=1.0):
    with d.g('translate(%s %s) scale(%s)' % (f(x), f(y), f(s))):
        d.path('M50 96 C52 80 48 60 50 22', None, MINTD, d.sw * 1.6)
        leaf(d, 50, 80, 34, 13, -160)
        leaf(d, 50, 74, 34, 13, -20)
        leaf(d, 50, 52, 30, 12, -150)
        leaf(d, 50, 46, 30, 12, -30)
        leaf(d, 50, 26, 24, 10, -90)


def basil(d):
    basil_sprig(d, 0, 0, 1.0)
    if d.big:
        d.path('M34 76 C30 74 27 72 24 70', None, MINT, d.sd)


def basilset(d):
    # leaves behind the packet
    leaf(d, 36, 42, 32, 12, -112)
    leaf(d, 46, 42, 34, 12, -80)
    leaf(d, 30, 44, 26, 10, -148)
    # folded napkin corner
    d.poly([(52, 40), (80, 40), (72, 10)], WHITE)
    d.line(56, 38, 71, 15, ROSE, d.sd * 1.6)
    d.line(76, 38, 72, 22, ROSE, d.sd * 1.6)
    # paper packet
    d.path('M18 38 L82 38 L86 92 L14 92 Z', LATTE)
    d.path('M18 38 L82 38 L83 48 L17 48 Z', WOODD)
    d.rect(32, 56, 36, 26, 4, CREAM, ESP, 'd')
    leaf(d, 40, 74, 22, 8, -40, BASIL, None, 'd')
    if d.big:
        for x in range(24, 82, 6):
            d.line(x, 40, x + 1, 46, LATTE, d.sd * 0.8)
        d.line(38, 63, 62, 63, LATTE, d.sd)
        d.line(48, 69, 62, 69, LATTE, d.sd)
        d.line(48, 75, 58, 75, LATTE, d.sd)


def mozz(d):
    d.circle(50, 58, 35, WHITE)
    d.path('M70 30 A35 35 0 0 1 50 93 A45 45 0 0 0 70 30 Z', CREAM, None)
    d.circle(50, 58, 35, None)
    # the little knot on top
    d.path('M44 26 C42 16 48 12 54 14 C60 16 58 24 56 27', WHITE)
    d.path('M47 20 Q51 17 55 20', None, LATTE, d.sd)
    if d.big:
        d.ellipse(36, 46, 7, 4, SODA, None)
        d.path('M30 74 Q40 84 54 84', None, CREAM, d.sd * 1.4)


def tomato_body(d, cx, cy, rx, ry):
    d.ellipse(cx, cy, rx, ry, TOMATO)
    d.ellipse(cx - rx * 0.45, cy - ry * 0.45, rx * 0.18, ry * 0.11, WHITE, None)


def tomato(d):
    tomato_body(d, 50, 58, 39, 34)
    if d.big:
        d.path('M30 36 Q26 58 34 80', None, ESP, d.sd * 0.7)
        d.path('M70 36 Q76 58 66 80', None, ESP, d.sd * 0.7)
    d.poly(star_pts(50, 27, 17, 6, 5, -90), BASIL)
    d.path('M50 26 Q50 16 56 10', None, MINTD, d.sw * 1.3)


def tomato_slice(d, cx, cy, r):
    d.circle(cx, cy, r, TOMATO)
    d.circle(cx, cy, r * 0.78, ROSE, None)
    for k in range(3):
        a = math.radians(-90 + k * 120)
        d.line(cx, cy, cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a), TOMATO, r * 0.16)
        for j in (-1, 1):
            b = a + math.radians(60) + j * math.radians(22)
            d.ellipse(cx + r * 0.5 * math.cos(b), cy + r * 0.5 * math.sin(b), r * 0.07, r * 0.1, CREAM, None)
    d.circle(cx, cy, r * 0.16, TOMATO, None)
    d.circle(cx, cy, r, None)


def slicedtomato(d):
    tomato_slice(d, 28, 60, 24)
    tomato_slice(d, 50, 50, 24)
    tomato_slice(d, 72, 40, 24)


def mozz_slice(d, cx, cy, r):
    d.circle(cx, cy, r, WHITE)
    d.path('M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z' % (
        f(cx + r * 0.6), f(cy - r * 0.8), f(r), f(r), f(cx - r * 0.2), f(cy + r * 0.98),
        f(r * 1.3), f(r * 1.3), f(cx + r * 0.6), f(cy - r * 0.8)), CREAM, None)
    d.circle(cx, cy, r)
    if d.big:
        for dx, dy in ((-0.35, -0.2), (0.1, 0.3), (-0.1, -0.5), (0.3, -0.1)):
            d.ellipse(cx + dx * r, cy + dy * r, r * 0.06, r * 0.04, CREAM, None)


def slicedmozz(d):
    mozz_slice(d, 28, 60, 24)
    mozz_slice(d, 50, 50, 24)
    mozz_slice(d, 72, 40, 24)


def napkin(d):
    # a napkin folded in four, one corner turned
    d.path('M14 22 L86 22 L86 86 L14 86 Z', WHITE)
    d.path('M20 28 L80 28 L80 80 L20 80 Z', None, ROSE, d.sd * 1.3)
    d.path('M86 58 L86 86 L58 86 Z', CREAM)
    d.path('M58 86 L86 58', None, ESP, d.sw)
    # a little face doodle, like the ones inside
    d.circle(44, 50, 13, None, ESP, d.sd * 1.2)
    d.circle(39, 47, 1.8, ESP, None)
    d.circle(49, 47, 1.8, ESP, None)
    d.path('M39 55 Q44 59 49 55', None, ROSE, d.sd * 1.4)
    if d.big:
        d.line(50, 22, 50, 30, LATTE, d.sd)
        d.line(14, 54, 22, 54, LATTE, d.sd)


# --------------------------------------------------------------- dish family
def plate(d):
    d.ellipse(50, 62, 30, 13, SILVERD)
    d.ellipse(50, 56, 46, 24, WHITE)
    d.ellipse(50, 56, 40, 20, None, SKY, d.sd * 1.3)
    d.ellipse(50, 57, 27, 13, GLASS, ESP, 'd')


def dish(d):
    plate(d)
    if d.big:
        d.path('M26 52 Q30 47 38 45', None, WHITE, d.sd * 1.2)


def ravio(d, cx, cy, s, ang, sy=1.0):
    with d.g('translate(%s %s) scale(1 %s) rotate(%s)' % (f(cx), f(cy), f(sy), f(ang))):
        ps = []
        n = 5
        for side in range(4):
            for i in range(n):
                t = (i + 0.5) / n
                for k, tt in enumerate((t - 0.5 / n, t)):
                    r = s if k == 1 else s * 0.86
                    u = -s + 2 * s * tt
                    x, y = [(u, -r), (r, u), (-u, r), (-r, -u)][side]
                    ps.append((x, y))
        d.poly(ps, GOLD)
        d.rect(-s * 0.6, -s * 0.6, s * 1.2, s * 1.2, s * 0.35, PASTA, ESP, 'd')
        d.ellipse(-s * 0.22, -s * 0.22, s * 0.2, s * 0.12, WHITE, None)
        if d.big:
            for i in range(-2, 3):
                for (x, y) in ((i * s * 0.3, -s * 0.75), (i * s * 0.3, s * 0.75),
                               (-s * 0.75, i * s * 0.3), (s * 0.75, i * s * 0.3)):
                    d.circle(x, y, s * 0.045, WOODD, None)


def ravioli(d):
    ravio(d, 34, 38, 21, -10)
    ravio(d, 68, 44, 21, 12)
    ravio(d, 50, 70, 21, 4)


def ravidish(d):
    plate(d)
    ravio(d, 36, 52, 13, -8, 0.8)
    ravio(d, 62, 50, 13, 10, 0.8)
    ravio(d, 49, 64, 13, 2, 0.8)


def sauce(d):
    ps = []
    for k in range(72):
        a = 2 * math.pi * k / 72
        m = 1 + 0.05 * math.sin(5 * a) + 0.03 * math.cos(3 * a)
        ps.append((50 + 28 * m * math.cos(a), 57 + 13.5 * m * math.sin(a)))
    d.path(pd(ps), SAUCE, ESP, 'd')
    # a lazy swirl of cream
    d.path('M50 57 C55 57 56 53 51 52 C44 51 41 56 45 60 C50 64 61 62 63 56 C64 50 56 47 48 48',
           None, WHITE, d.sd * 1.5)
    d.path('M32 58 C34 63 40 65 44 66', None, LATTE, d.sd)


def pepper(d, ps):
    for x, y in ps:
        d.circle(x, y, 1.1 if d.big else 1.6, ESP, None)


def saucedish(d):
    plate(d)
    sauce(d)
    pepper(d, [(40, 54), (58, 50), (66, 59), (37, 61), (55, 64)])


def compdish(d):
    plate(d)
    sauce(d)
    ravio(d, 38, 54, 11, -8, 0.8)
    ravio(d, 60, 52, 11, 10, 0.8)
    ravio(d, 49, 63, 11, 2, 0.8)
    leaf(d, 56, 40, 22, 8, -25)
    leaf(d, 56, 40, 18, 7, -150)
    pepper(d, [(44, 46), (70, 60), (30, 58), (52, 70)])


# ----------------------------------------------------------- lounge things
def cord(d):
    # three loose loops of white cord, then the tail and the plug
    loops = ((40, 40, 30, 18, -8), (46, 50, 30, 18, 6), (42, 60, 30, 18, -4))
    for cx, cy, rx, ry, a in loops:
        with d.g('rotate(%d %d %d)' % (a, cx, cy)):
            d.ellipse(cx, cy, rx, ry, None, ESP, 6 + 2 * d.sw)
            d.ellipse(cx, cy, rx, ry, None, WHITE, 6)
    d.bar('M66 70 C72 80 76 84 82 80', 6, WHITE)
    with d.g('rotate(-40 84 76)'):
        d.rect(76, 68, 16, 18, 3, NIGHT)
        d.rect(78.5, 57, 3.5, 11, 1, SILVER, ESP, 'd')
        d.rect(85.5, 57, 3.5, 11, 1, SILVER, ESP, 'd')
        if d.big:
            d.line(79, 80, 89, 80, SKY, d.sd)


def box(d):
    d.path('M14 36 L22 20 L78 20 L86 36 Z', LATTE)
    d.rect(12, 34, 76, 54, 3, LATTE)
    d.line(12, 46, 88, 46, ESP, d.sd)
    d.rect(20, 54, 60, 24, 3, CREAM)
    for i in range(5):
        x = 24.5 + i * 11
        d.rect(x, 58, 7, 16, 1.5, WHITE, ESP, 'd')
        d.line(x + 1.5, 66, x + 5.5, 66, LATTE, d.sd)
    for x in (12, 80):
        d.rect(x, 80, 8, 8, 1, GOLD, ESP, 'd')
    if d.big:
        d.path('M30 24 Q50 27 72 24', None, WOODD, d.sd)
        d.path('M26 31 Q46 29 80 32', None, WOODD, d.sd)
        d.path('M16 40 Q40 38 84 41', None, WOODD, d.sd)
        d.path('M16 82 Q30 84 44 82', None, WOODD, d.sd)
        d.rect(46, 40, 8, 9, 1.5, GOLD, ESP, 'd')


def ring(d):
    d.ellipse(50, 62, 30, 27, None, ESP, 10 + 2 * d.sw)
    d.ellipse(50, 62, 30, 27, None, GOLD, 10)
    d.path('M27 72 A30 27 0 0 0 46 88', None, WHITE, d.sd * 1.4)
    # setting and gem
    d.path('M40 36 L60 36 L56 42 L44 42 Z', GOLD)
    d.poly([(38, 26), (44, 18), (56, 18), (62, 26), (50, 40)], SKY)
    d.pline([(38, 26), (62, 26)], ESP, d.sd)
    d.pline([(44, 18), (47, 26), (50, 40), (53, 26), (56, 18)], ESP, d.sd)
    d.path(sparkle_d(72, 14, 8 if d.big else 7), WHITE, ESP, 'd')


def key_shaft(d, fill, big):
    d.rect(34, 46, 56, 8, 2, fill)
    d.path('M74 54 L90 54 L90 66 L85 66 L85 60 L80 60 L80 66 L74 66 Z', fill)
    d.rect(36, 43, 5, 14, 1.5, fill)


def weatherkey(d):
    with d.g('rotate(-30 50 50)'):
        key_shaft(d, SILVER, d.big)
        # sun with rays
        for k in range(8):
            a = math.radians(k * 45 - 90)
            d.line(22 + 15 * math.cos(a), 44 + 15 * math.sin(a),
                   22 + 21 * math.cos(a), 44 + 21 * math.sin(a), SUNSET, d.sw * 1.1)
        d.circle(22, 44, 12, GOLD)
        # cloud in front of the sun
        d.path('M10 66 C2 66 2 54 10 54 C10 46 22 44 25 51 C29 45 40 48 38 56 C45 56 45 66 38 66 Z', WHITE)
        if d.big:
            d.circle(18, 40, 3, WHITE, None)


def alfredo_sign(d, ox, oy, w, h, big, word=True):
    """Hanging sign: card of size w x h with top-left (ox, oy)."""
    cx = ox + w / 2
    d.pline([(ox + w * 0.15, oy + 2), (cx, oy - h * 0.34), (ox + w * 0.85, oy + 2)], ESP, d.sd * 1.2)
    d.circle(cx, oy - h * 0.34, h * 0.05, GOLD, ESP, 'd')
    d.rect(ox, oy, w, h, h * 0.08, WHITE)
    d.rect(ox + w * 0.05, oy + h * 0.07, w * 0.9, h * 0.86, h * 0.05, None, ROSE, d.sd)
    if word:
        text(d, 'ALFREDO', cx, oy + h * 0.15, h * 0.16, d.sd * 1.25 if not big else d.sd * 1.5,
             ESP, 'middle', 0.3)
    # the sauce bowl
    bx, by, bw = cx, oy + h * 0.66, w * 0.34
    if big:
        for k in (-1, 0, 1):
            x = bx + k * bw * 0.4
            d.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (
                f(x), f(by - h * 0.08), f(x - bw * 0.12), f(by - h * 0.13), f(x), f(by - h * 0.18),
                f(x + bw * 0.12), f(by - h * 0.23), f(x), f(by - h * 0.28)), None, LATTE, d.sd)
    d.path('M%s %s A%s %s 0 0 0 %s %s Z' % (f(bx - bw), f(by), f(bw), f(bw * 0.75), f(bx + bw), f(by)),
           LATTE, ESP, 'd' if not big else 'm')
    d.ellipse(bx, by, bw, bw * 0.22, CREAM, ESP, 'd')
    d.path('M%s %s Q%s %s %s %s' % (f(bx - bw * 0.5), f(by), f(bx), f(by - bw * 0.12), f(bx + bw * 0.45), f(by)),
           None, WHITE, d.sd)


def alfredo(d):
    # the word is a text of the scene over the icon, in the player's language
    alfredo_sign(d, 10, 34, 80, 58, d.big, word=False)


def cutter_wheel(d, cx, cy, r):
    d.poly(gear_pts(cx, cy, r, r * 0.86, 18), SILVER)
    d.circle(cx, cy, r * 0.62, None, SILVERD, d.sd * 1.2)
    d.circle(cx, cy, r * 0.28, SILVERD)
    d.circle(cx, cy, r * 0.08, ESP, None)


def cutter_fork(d, cx, cy, r, top):
    d.path('M%s %s L%s %s L%s %s' % (f(cx - r * 0.35), f(cy), f(cx - r * 0.2), f(top + 6),
                                     f(cx), f(top)), None, ESP, d.sw * 2.2)
    d.path('M%s %s L%s %s L%s %s' % (f(cx - r * 0.35), f(cy), f(cx - r * 0.2), f(top + 6),
                                     f(cx), f(top)), None, SILVERD, d.sw * 0.9)


def cutter(d):
    # the fluted wheel and its little fork with a threaded stem
    cx, cy, r = 50, 62, 32
    cutter_wheel(d, cx, cy, r)
    d.path('M50 62 L50 34', None, ESP, 8 + 2 * d.sw)
    d.path('M50 62 L50 34', None, SILVERD, 8)
    d.circle(cx, cy, r * 0.28, SILVERD)
    d.circle(cx, cy, r * 0.08, ESP, None)
    d.rect(44, 8, 12, 28, 2, SILVER)
    for y in range(12, 34, 5):
        d.line(44.5, y, 55.5, y + 2, SILVERD, d.sd)


def handle_body(d, cx, top, bottom, big):
    # ferrule
    d.rect(cx - 8, top, 16, 12, 2, SILVER)
    d.line(cx - 8, top + 6, cx + 8, top + 6, SILVERD, d.sd)
    d.circle(cx, top + 1, 2.4, ESP, None)
    # wooden grip, a little fuller in the middle
    y0 = top + 11
    d.path('M%s %s C%s %s %s %s %s %s A11 11 0 0 0 %s %s C%s %s %s %s %s %s Z' % (
        f(cx - 9), f(y0), f(cx - 12), f(y0 + 20), f(cx - 11), f(bottom - 24), f(cx - 11), f(bottom - 11),
        f(cx + 11), f(bottom - 11), f(cx + 11), f(bottom - 24), f(cx + 12), f(y0 + 20), f(cx + 9), f(y0)),
        LATTE)
    d.circle(cx, bottom - 10, 3, CREAM, ESP, 'd')
    d.path('M%s %s Q%s %s %s %s' % (f(cx - 5), f(y0 + 6), f(cx - 7), f((y0 + bottom) / 2), f(cx - 5), f(bottom - 18)),
           None, WOODD, d.sd)
    if big:
        d.path('M%s %s Q%s %s %s %s' % (f(cx + 4), f(y0 + 10), f(cx + 6), f((y0 + bottom) / 2), f(cx + 4), f(bottom - 22)),
               None, WOODD, d.sd)
        d.line(cx - 9, y0 + 2, cx + 9, y0 + 2, WOODD, d.sd)


def handle(d):
    with d.g('rotate(35 50 50)'):
        handle_body(d, 50, 6, 98, d.big)


def raviolicutter(d):
    with d.g('rotate(35 50 55)'):
        cx, cy, r = 50, 22, 20
        d.path('M50 22 L50 46', None, ESP, 6 + 2 * d.sw)
        d.path('M50 22 L50 46', None, SILVERD, 6)
        cutter_wheel(d, cx, cy, r)
        d.circle(cx, cy, r * 0.28, SILVERD)
        d.circle(cx, cy, r * 0.08, ESP, None)
        handle_body(d, 50, 44, 100, d.big)


# ------------------------------------------------------------- paper things
def paper(d, x, y, w, h, fill=WHITE, tape=ROSE, shadow=True):
    if shadow:
        o = max(3, w * 0.02)
        d.rect(x + o, y + o, w, h, 3, LATTE, None)
    d.rect(x, y, w, h, 3, fill)
    if tape:
        tw = max(24, w * 0.22)
        th = tw * 0.4
        with d.g('rotate(-6 %s %s)' % (f(x + w / 2), f(y))):
            d.rect(x + w / 2 - tw / 2, y - th / 2, tw, th, 1, tape, ESP, 'd')


def memo(d):
    paper(d, 10, 22, 80, 60, CREAM)
    y = 44
    d.poly(star_pts(22, y, 8.5, 3.8), ESP, None)
    with d.g('translate(33 %s) rotate(-45)' % f(y + 6)):
        d.path(leaf_d(16, 6), ESP, None)
    d.path(crescent_d(59, y, 8.5), ESP, None)
    d.path(heart_d(78, y + 1, 7.5), ESP, None)
    for yy in (62, 71):
        d.line(20, yy, 80, yy, LATTE, d.sd)


def greenmemo(d):
    paper(d, 14, 14, 72, 74, MINT, SKY)
    d.circle(50, 38, 15, WHITE)
    d.line(50, 38, 50, 27, ESP, d.sd * 1.5)
    d.circle(50, 38, 2.5, ESP, None)
    arc_arrow(d, 32, 70, 8, True, d.sd * 1.4, 6)
    arc_arrow(d, 68, 70, 8, False, d.sd * 1.4, 6)


def crumple_pts(cx, cy, rx, ry, n, jit):
    ps = []
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi * 0.75
        j = jit[i % len(jit)]
        ps.append((cx + rx * j * math.cos(a) / max(abs(math.cos(a)), abs(math.sin(a))) ** 0.3,
                   cy + ry * j * math.sin(a) / max(abs(math.cos(a)), abs(math.sin(a))) ** 0.3))
    return ps


JIT = [1.0, 0.93, 1.02, 0.95, 0.99, 0.9, 1.03, 0.96, 1.0, 0.92, 1.01, 0.97, 0.94, 1.02, 0.95, 1.0]


def tip(d):
    d.poly(crumple_pts(50, 52, 36, 34, 16, JIT), WHITE)
    d.pline([(20, 30), (38, 44), (34, 66), (52, 82)], SILVERD, d.sd)
    d.pline([(80, 34), (62, 46), (70, 70)], SILVERD, d.sd)
    # a tiny safe with three marks
    d.rect(36, 34, 28, 26, 2, None, ESP, d.sd * 1.4)
    for x, y in ((41, 39), (59, 39), (50, 55)):
        d.circle(x, y, 3, ROSE, None)
    for i in range(3):
        d.line(34 + i * 11, 70, 40 + i * 11, 70, ESP, d.sd * 1.3)


def bird(d, cx, cy, r, w='m'):
    d.path('M%s %s L%s %s L%s %s Z' % (f(cx - r * 0.85), f(cy + r * 0.1), f(cx - r * 1.5), f(cy - r * 0.2),
                                      f(cx - r * 1.35), f(cy + r * 0.45)), SKY, ESP, w)
    d.circle(cx, cy, r, SKY, ESP, w)
    d.ellipse(cx + r * 0.2, cy + r * 0.42, r * 0.55, r * 0.38, WHITE, None)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.55), f(cy + r * 0.05), f(cx - r * 0.1), f(cy + r * 0.55),
                                    f(cx + r * 0.25), f(cy + r * 0.1)), None, ESP, w)
    d.circle(cx + r * 0.4, cy - r * 0.25, r * 0.11, ESP, None)
    d.poly([(cx + r * 0.92, cy - r * 0.2), (cx + r * 1.35, cy - r * 0.02), (cx + r * 0.92, cy + r * 0.16)],
           SUNSET, ESP, w)
    d.line(cx - r * 0.15, cy + r * 0.95, cx - r * 0.2, cy + r * 1.25, ESP, w)
    d.line(cx + r * 0.25, cy + r * 0.95, cx + r * 0.3, cy + r * 1.25, ESP, w)


def birdmemo(d):
    paper(d, 12, 18, 76, 68, WHITE)
    bird(d, 34, 42, 11, 'd')
    for i, y in enumerate((62, 72)):
        d.pline([(22, y), (26, y - 4), (30, y + 1), (34, y - 3), (38, y), (42, y - 4), (46, y),
                 (50, y - 3), (54, y + 1), (58, y - 3), (62, y), (66, y - 4), (70, y)], ESP, d.sd * 1.2)
    d.rect(56, 34, 18, 12, 3, ROSE, ESP, 'd')
    d.path('M53 36 Q65 24 77 36', None, ESP, d.sd * 1.8)


# ------------------------------------------------------------- washroom
def cloth_shape(d, body, line, big):
    d.path('M12 44 Q30 40 50 42 Q70 44 88 42 L90 84 Q70 88 50 85 Q30 82 10 86 Z', body)
    d.path('M12 44 Q30 40 50 42 Q70 44 88 42 L86 60 Q68 64 50 60 Q30 57 14 62 Z', body)
    for k in range(1, 5):
        x = 10 + k * 16
        d.line(x, 64, x - 1, 84, line, d.sd)
    d.path('M16 72 Q50 70 86 74', None, line, d.sd)
    if big:
        for k in range(1, 5):
            x = 12 + k * 16
            d.line(x, 44, x + 1, 60, line, d.sd)
        d.path('M18 52 Q50 50 84 52', None, line, d.sd)


def cloth(d):
    cloth_shape(d, MINT, WHITE, d.big)


def wetcloth(d):
    cloth_shape(d, MINTD, MINT, d.big)
    for x, y, s in ((26, 24, 8), (52, 18, 9), (74, 28, 7)) + (((40, 96, 5), (66, 97, 4)) if d.big else ()):
        d.path(drop_d(x, y, s), SKY, ESP, 'd')
        d.circle(x - s * 0.2, y + s * 0.15, s * 0.14, WHITE, None)
    d.ellipse(30, 50, 8, 2.5, WHITE, None)


def cleaner(d):
    # bottle body
    d.path('M32 50 Q32 42 40 42 L58 42 Q66 42 66 50 L68 92 L30 92 Z', SKY)
    d.rect(36, 60, 26, 22, 3, WHITE, ESP, 'd')
    d.path(drop_d(49, 71, 7), MINT, ESP, 'd')
    d.rect(40, 32, 18, 10, 2, WHITE)
    # trigger head
    d.path('M38 32 L38 22 Q38 16 46 15 L72 14 L74 22 L60 24 L58 32 Z', ROSE)
    d.rect(72, 15, 7, 7, 1.5, WHITE, ESP, 'd')
    d.path('M58 26 Q66 30 64 42', None, ESP, 5 + 2 * d.sw)
    d.path('M58 26 Q66 30 64 42', None, ROSE, 5)
    if d.big:
        d.line(34, 52, 34.8, 86, WHITE, d.sd * 1.4)
        for x, y in ((86, 14), (92, 20), (88, 26)):
            d.circle(x, y, 1.6, SKY, ESP, d.sd * 0.6)


# ------------------------------------------------------------- window room
def onion(d):
    body = 'M50 18 C56 30 90 34 90 62 C90 84 70 92 50 92 C30 92 10 84 10 62 C10 34 44 30 50 18 Z'
    d.path(body, WHITE)
    d.path('M50 22 C36 36 28 48 30 62 C31 76 40 86 48 91', None, LATTE, d.sd * 1.2)
    d.path('M50 22 C64 36 72 48 70 62 C69 76 60 86 52 91', None, LATTE, d.sd * 1.2)
    d.path('M24 44 C17 52 16 64 20 74', None, CREAM, d.sd * 1.8)
    if d.big:
        d.path('M50 22 C48 40 47 60 50 88', None, LATTE, d.sd)
        d.path('M76 44 C83 52 84 64 80 74', None, CREAM, d.sd * 1.6)
    d.path(body, None)
    # dry tip and roots
    d.path('M44 20 Q50 10 46 3 L50 2 Q56 10 56 20 Z', LATTE)
    d.path('M40 92 L36 98 M47 93 L46 99 M54 93 L55 99 M60 92 L64 98', None, WOODD, d.sd * 1.2)


def minced(d):
    d.path('M6 50 Q6 44 12 44 L80 44 L80 86 L12 86 Q6 86 6 80 Z', LATTE)
    d.path('M80 54 L92 54 Q96 54 96 58 L96 72 Q96 76 92 76 L80 76 Z', LATTE)
    d.circle(89, 65, 3, CREAM, ESP, 'd')
    d.line(12, 80, 74, 80, WOODD, d.sd)
    cubes = [(24, 60), (32, 56), (40, 58), (48, 55), (56, 60), (64, 62), (28, 68), (36, 66), (44, 64),
             (52, 67), (60, 70), (40, 72), (48, 74), (32, 75), (56, 76), (20, 74)]
    if d.big:
        cubes += [(44, 50), (36, 50), (52, 50), (66, 70), (68, 56), (24, 52)]
    for i, (x, y) in enumerate(cubes):
        with d.g('rotate(%d %s %s)' % ((i * 37) % 60 - 30, f(x), f(y))):
            d.rect(x - 4, y - 4, 8, 8, 1.5, WHITE if i % 3 else CREAM, ESP, 'd')


def tears(d):
    # a round little vial of teardrops with a cork
    d.rect(41, 6, 18, 14, 3, LATTE)
    d.line(44, 11, 56, 11, WOODD, d.sd)
    d.path('M43 20 L57 20 L57 38 A28 28 0 1 1 43 38 Z', GLASS)
    d.path('M25 62 Q50 56 75 62 A26 26 0 0 1 25 62 Z', SKY, None)
    d.path('M43 20 L57 20 L57 38 A28 28 0 1 1 43 38 Z', None)
    d.rect(40, 18, 20, 5, 2, GLASS)
    d.path(drop_d(40, 70, 8), SKY, ESP, 'd')
    d.path(drop_d(58, 76, 8), SKY, ESP, 'd')
    d.path(drop_d(52, 50, 7), SKY, ESP, 'd')
    d.path('M30 58 Q30 48 38 44', None, WHITE, d.sd * 1.6)
    if d.big:
        for x, y, s in ((40, 70, 8), (58, 76, 8), (52, 50, 7)):
            d.circle(x - s * 0.2, y + s * 0.1, s * 0.15, WHITE, None)


# glass family ----------------------------------------------------------------
GT, GB, GBASE = 12, 94, 84
GXT0, GXT1, GXB0, GXB1 = 24, 76, 31, 69


def gx(y):
    t = (y - GT) / (GB - GT)
    return GXT0 + (GXB0 - GXT0) * t, GXT1 + (GXB1 - GXT1) * t


def glass_outline():
    return pd([(GXT0, GT), (GXT1, GT), (GXB1, GB), (GXB0, GB)])


def band(d, y0, y1, col):
    a0, b0 = gx(y0)
    a1, b1 = gx(y1)
    d.poly([(a0, y0), (b0, y0), (b1, y1), (a1, y1)], col, None)


def glass(d, layers=(), drops=(), bubbles=(), garnish=False):
    """layers: (top, bottom, colour) bands inside the glass, from top to the base."""
    d.path(glass_outline(), GLASS, None)
    for y0, y1, c in layers:
        band(d, y0, y1, c)
    # base of the tumbler
    band(d, GBASE, GB, WHITE)
    d.line(gx(GBASE)[0] + 1, GBASE, gx(GBASE)[1] - 1, GBASE, ESP, 'd')
    for x, y, r in bubbles:
        d.circle(x, y, r, WHITE, ESP, d.sd * 0.8)
    for x, y, s in drops:
        d.path(drop_d(x, y, s), SKY, ESP, 'd')
        d.circle(x - s * 0.2, y + s * 0.12, s * 0.15, WHITE, None)
    # highlight
    d.path('M%s %s L%s %s' % (f(GXT0 + 7), f(GT + 8), f(GXB0 + 5), f(GBASE - 6)), None, WHITE, d.sw * 1.1)
    if layers:
        d.line(gx(layers[0][0])[0] + 1, layers[0][0], gx(layers[0][0])[1] - 1, layers[0][0], ESP, 'd')
    d.path(glass_outline(), None)


SODA_BUB = [(42, 46, 3.5), (58, 56, 3), (48, 66, 4), (60, 40, 2.6), (38, 74, 2.8), (56, 76, 2.6)]
SODA_BUB_BIG = SODA_BUB + [(50, 36, 2), (44, 56, 1.8), (64, 66, 2), (36, 60, 1.6), (52, 48, 1.6)]


def bubs(d, yrange=None):
    b = SODA_BUB_BIG if d.big else SODA_BUB
    if yrange:
        b = [x for x in b if yrange[0] < x[1] < yrange[1]]
    return b


def glass_empty(d):
    glass(d)
    if d.big:
        d.path('M%s %s L%s %s' % (f(GXT1 - 9), f(GT + 10), f(GXT1 - 11), f(GT + 26)), None, WHITE, d.sd * 1.4)


def tearsglass(d):
    glass(d, [(66, GBASE, SKY)], [(42, 50, 9), (58, 40, 8), (52, 72, 7)])


def sodaglass(d):
    glass(d, [(26, GBASE, SODA)], (), bubs(d))


def sunsetglass(d):
    glass(d, [(26, GBASE, SUNSET)], (), [(40, 70, 2.5), (60, 50, 2)] if d.big else ())


def sodatears(d):
    glass(d, [(26, GBASE, SODA)], [(42, 58, 9), (59, 44, 8)],
          [b for b in bubs(d) if not (36 < b[0] < 64 and 36 < b[1] < 66)] + [(58, 70, 3), (44, 38, 2.6)])


def tearssunset(d):
    glass(d, [(26, GBASE, SUNSET)], [(42, 58, 9), (59, 44, 8)])


def sodasunset(d):
    glass(d, [(26, 54, SODA), (54, GBASE, SUNSET)], (), bubs(d, (20, 52)))


def sunsetwithyou(d):
    # straw behind the rim
    d.bar('M44 74 L32 2', 6, WHITE)
    for t in (0.8, 0.93):
        x0, y0 = 44 + (32 - 44) * t, 74 + (2 - 74) * t
        x1, y1 = 44 + (32 - 44) * (t + 0.03), 74 + (2 - 74) * (t + 0.03)
        d.line(x0, y0, x1, y1, ROSE, 5)
    glass(d, [(22, 40, ROSE), (40, 58, BLEND), (58, GBASE, SUNSET)], (),
          [(56, 34, 2.4), (60, 50, 2.2), (44, 66, 2.4)] if d.big else ())
    # orange slice on the rim
    cx, cy, r = 74, 16, 14
    d.path('M%s %s A%s %s 0 0 1 %s %s Z' % (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy)), SUNSET)
    d.path('M%s %s A%s %s 0 0 1 %s %s' % (f(cx - r * 0.75), f(cy), f(r * 0.75), f(r * 0.75), f(cx + r * 0.75), f(cy)),
           None, CREAM, d.sd * 1.3)
    for a in (-150, -115, -65, -30):
        aa = math.radians(a)
        d.line(cx, cy, cx + r * 0.7 * math.cos(aa), cy + r * 0.7 * math.sin(aa), CREAM, d.sd)
    d.line(cx - r, cy, cx + r, cy, ESP, d.sw)
    # mint leaf
    leaf(d, 60, 14, 18, 7, -140, BASIL, MINT, 'd')
    # sparkles: a drink for two
    d.path(sparkle_d(12, 24, 8), GOLD, ESP, 'd')
    d.path(sparkle_d(88, 50, 7), GOLD, ESP, 'd')
    d.path(sparkle_d(14, 70, 5), GOLD, ESP, 'd')
    d.path(heart_d(50, 49, 5.5), WHITE, ESP, 'd')
    if d.big:
        d.path(sparkle_d(90, 80, 4), GOLD, ESP, 'd')


# ------------------------------------------------------------- keys, mask
def bookkey(d):
    with d.g('rotate(-35 50 50)'):
        key_shaft(d, GOLD, d.big)
        d.path(ring_d(22, 50, 15) + ' ' + ring_d(22, 50, 6), GOLD, ESP, 'm', evenodd=True)
        # a little rose tassel
        d.path('M10 58 Q4 66 6 74', None, ESP, d.sd * 1.4)
        d.path('M2 72 L10 72 L11 86 L1 86 Z', ROSE, ESP, 'd')
        if d.big:
            d.path('M12 40 A14 14 0 0 1 26 36', None, WHITE, d.sd * 1.4)
            for x in (3.5, 6, 8.5):
                d.line(x, 76, x, 85, ESP, d.sd * 0.6)


def eyemask(d):
    # strap
    d.bar('M2 52 Q50 30 98 52', 5, NIGHT)
    d.path('M50 36 C62 26 90 24 92 44 C94 64 74 74 60 66 C54 62 52 60 50 60 C48 60 46 62 40 66 '
           'C26 74 6 64 8 44 C10 24 38 26 50 36 Z', ROSE)
    d.path('M50 40 C60 32 84 30 86 44', None, WHITE, d.sd * 1.1)
    # closed, sleeping eyes
    for cx in (30, 70):
        d.path('M%s 48 Q%s 56 %s 48' % (f(cx - 11), f(cx), f(cx + 11)), None, ESP, d.sw)
        for k in (-7, 0, 7):
            d.line(cx + k, 53 if k == 0 else 52, cx + k * 1.3, 58, ESP, d.sd * 1.3)
    if d.big:
        d.path(sparkle_d(50, 16, 5), GOLD, ESP, 'd')
