"""The kitchen lock's 26 dial pictures: café things on a small cream tile (100 x 100).
The index of each thing is its dial value; the clue sign uses the same pictures."""
from common import *

NAMES = ['coffee cup', 'teapot', 'croissant', 'spoon', 'fork', 'knife', 'cake slice', 'cookie', 'donut',
         'coffee bean', 'milk bottle', 'sugar cube', 'lemon', 'cherries', 'strawberry', 'ice cream cone',
         'fried egg', 'whisk', 'rolling pin', 'cooking pot', 'frying pan', 'muffin', 'macaron', 'lollipop',
         'honey jar', 'salt shaker']

GOLDEN = '#E2A85A'    # baked things
GOLDEND = '#B9793A'
CHOC = '#6B4330'
HONEY = '#EDA93A'


def cup(d):
    d.path('M40 26 Q36 20 40 14 M52 26 Q48 20 52 14', None, LATTE, 2.5)
    d.ellipse(47, 75, 32, 7, WHITE)
    d.path('M70 44 Q84 44 82 55 Q80 64 68 63', None, ESP, 4)
    d.path('M24 36 L70 36 L66 64 Q64 72 56 72 L38 72 Q30 72 28 64 Z', WHITE)
    d.path('M25.5 46 L68.6 46 L67.6 53 L26.6 53 Z', ROSE, None)
    d.ellipse(47, 36, 23, 5.5, CHOC)


def teapot(d):
    d.path('M30 52 Q18 48 12 34 Q20 36 24 42', ROSE)
    d.path('M70 44 Q88 44 86 58 Q84 70 68 68', None, ESP, 5)
    d.path('M50 30 C30 30 22 44 22 56 C22 70 34 78 50 78 C66 78 78 70 78 56 C78 44 70 30 50 30 Z', ROSE)
    d.path('M30 50 Q50 56 70 50', None, WHITE, 2.5)
    d.circle(40, 64, 2.5, WHITE, None)
    d.circle(50, 66, 2.5, WHITE, None)
    d.circle(60, 64, 2.5, WHITE, None)
    d.path('M34 32 Q50 22 66 32 Z', mix(ROSE, ESP, 0.15))
    d.circle(50, 22, 5, mix(ROSE, ESP, 0.15))


def croissant(d):
    d.path('M8 72 C6 48 26 22 50 22 C74 22 94 48 92 72 C86 66 78 62 70 66 C64 62 58 60 50 60 '
           'C42 60 36 62 30 66 C22 62 14 66 8 72 Z', GOLDEN)
    for x0, y0, x1, y1 in ((24, 34, 30, 66), (38, 25, 40, 61), (62, 25, 60, 61), (76, 34, 70, 66)):
        d.path('M%s %s Q%s %s %s %s' % (x0, y0, (x0 + x1) / 2 + (3 if x0 < 50 else -3), (y0 + y1) / 2, x1, y1),
               None, ESP, 'd')
    d.path('M42 30 Q50 27 58 30', None, mix(GOLDEN, WHITE, 0.45), 3.5)


def spoon(d):
    with d.g('rotate(40 50 50)'):
        d.bar('M50 44 L50 90', 7, SILVER)
        d.ellipse(50, 28, 13, 19, SILVER)
        d.ellipse(46, 24, 4, 8, WHITE, None)


def fork(d):
    with d.g('rotate(40 50 50)'):
        d.bar('M50 50 L50 92', 7, SILVER)
        d.path('M36 10 L36 34 Q36 50 50 50 Q64 50 64 34 L64 10 L60 10 L59 32 L55 32 L54 10 L46 10 '
               'L45 32 L41 32 L40 10 Z', SILVER)


def knife(d):
    with d.g('rotate(40 50 50)'):
        d.path('M44 8 Q58 10 58 34 L58 54 L44 54 Z', SILVER)
        d.path('M49 14 Q54 20 54 34', None, WHITE, 2.5)
        d.rect(42, 52, 16, 40, 7, NIGHT)
        d.circle(50, 64, 2.2, SILVER, None)
        d.circle(50, 80, 2.2, SILVER, None)


def cake_slice(d):
    d.path('M14 46 L82 30 L82 74 L14 74 Z', CREAM)
    d.path('M14 58 L82 52 L82 60 L14 62 Z', ROSE, None)
    d.line(14, 58, 82, 52, ESP, 2)
    d.line(14, 62, 82, 60, ESP, 2)
    d.path('M14 46 L82 30 L82 74 L14 74 Z', None)
    d.path('M12 46 L82 28 L86 30 Q84 40 78 36 Q72 42 66 38 Q60 44 54 40 Q48 46 42 42 Q36 48 30 44 '
           'Q22 52 12 48 Z', WHITE)
    d.path('M80 74 L84 72 L84 30 L82 30', None)
    d.circle(62, 24, 8, RED)
    d.path('M62 16 L64 11', None, BASIL, 2.5)
    d.circle(59, 22, 1.6, WHITE, None)


def cookie(d):
    d.circle(50, 50, 33, GOLDEN)
    d.path('M26 42 Q30 30 40 24', None, mix(GOLDEN, WHITE, 0.4), 3)
    for x, y, r in ((38, 38, 5), (60, 34, 4.5), (66, 56, 5.5), (44, 62, 5), (54, 48, 3.5), (34, 54, 3.5),
                    (56, 70, 3.5)):
        d.circle(x, y, r, CHOC, None)


def donut(d):
    d.path(ring_d(50, 52, 34) + ' ' + ring_d(50, 52, 11), GOLDEN, ESP, 3, True)
    d.path('M20 46 C20 28 34 20 50 20 C66 20 80 28 80 46 C80 58 74 62 70 56 C66 62 60 66 56 60 '
           'C52 66 44 64 42 60 C36 66 28 62 28 56 C24 60 20 56 20 46 Z M61 52 A11 11 0 1 0 39 52 '
           'A11 11 0 1 0 61 52 Z', ROSE, ESP, 2.5, True)
    for x, y, a, c in ((32, 34, 30, WHITE), (44, 28, -20, YELLOW), (60, 28, 50, SKY), (70, 40, -40, WHITE),
                       (28, 48, 80, SKY), (68, 52, 10, YELLOW), (54, 36, 0, MINT)):
        with d.g('rotate(%s %s %s)' % (a, x, y)):
            d.line(x - 3, y, x + 3, y, c, 3)


def coffee_bean(d):
    with d.g('rotate(-30 50 50)'):
        d.ellipse(50, 50, 24, 34, '#8A5A3C')
        d.path('M52 18 C38 36 62 62 48 82', None, ESP, 3.5)
        d.ellipse(38, 38, 4, 10, '#B98460', None)


def milk_bottle(d):
    d.path('M40 22 L60 22 L60 32 Q72 40 72 54 L72 82 Q72 88 66 88 L34 88 Q28 88 28 82 L28 54 '
           'Q28 40 40 32 Z', WHITE)
    d.path('M30 60 L70 60 L70 76 L30 76 Z', SKY, None)
    d.line(29, 60, 71, 60, ESP, 2)
    d.line(29, 76, 71, 76, ESP, 2)
    d.path('M33 50 Q35 42 42 37', None, GLASS, 3)
    d.rect(37, 12, 26, 12, 3, SKY)
    d.circle(50, 68, 4, WHITE, None)


def sugar_cube(d):
    top = [(50, 18), (80, 32), (50, 46), (20, 32)]
    d.poly(top, WHITE)
    d.poly([(20, 32), (50, 46), (50, 82), (20, 68)], GLASS)
    d.poly([(80, 32), (50, 46), (50, 82), (80, 68)], SILVERD)
    for x, y in ((32, 30), (46, 26), (60, 34), (34, 52), (40, 64), (62, 56), (70, 48)):
        d.circle(x, y, 1.4, '#C9D3DD', None)
    d.path(sparkle_d(82, 16, 8), YELLOW, ESP, 2)


def lemon(d):
    leaf(d, 64, 26, 22, 9, -30, BASIL, MINT, 2.5)
    d.path('M12 56 C14 50 18 48 22 46 C28 30 72 30 78 46 C82 48 86 50 88 56 C86 60 82 62 78 64 '
           'C72 80 28 80 22 64 C18 62 14 60 12 56 Z', YELLOW)
    d.path('M30 46 Q40 38 52 38', None, WHITE, 3)
    d.circle(38, 58, 1.5, mix(YELLOW, ESP, 0.25), None)
    d.circle(60, 62, 1.5, mix(YELLOW, ESP, 0.25), None)


def cherries(d):
    d.path('M34 62 Q40 36 58 16 M68 60 Q64 36 58 16', None, BASIL, 3.5)
    leaf(d, 58, 16, 22, 8, 10, BASIL, MINT, 2.5)
    d.circle(32, 68, 15, RED)
    d.circle(68, 66, 15, RED)
    d.ellipse(26, 63, 3, 5, WHITE, None)
    d.ellipse(62, 61, 3, 5, WHITE, None)


def strawberry(d):
    d.path('M50 86 C36 82 18 62 20 44 C22 30 36 28 50 32 C64 28 78 30 80 44 C82 62 64 82 50 86 Z', RED)
    for x, y in ((34, 44), (50, 44), (66, 44), (42, 56), (58, 56), (34, 62), (66, 62), (50, 68), (44, 76),
                 (56, 76)):
        d.ellipse(x, y, 1.6, 2.6, YELLOW, None)
    d.poly([(50, 36), (40, 38), (30, 30), (42, 28), (38, 18), (50, 26), (62, 18), (58, 28), (70, 30),
            (60, 38)], BASIL)
    d.line(50, 26, 50, 14, BASIL, 3.5)


def ice_cream(d):
    d.path('M32 46 L68 46 L50 92 Z', GOLDEN)
    for k in (0, 1, 2):
        d.line(38 + k * 8, 46, 52 + k * 6 - 6, 76 - k * 4, GOLDEND, 2)
        d.line(62 - k * 8, 46, 48 - k * 6 + 6, 76 - k * 4, GOLDEND, 2)
    d.path('M28 46 C22 40 26 30 34 30 C34 18 46 12 54 16 C62 12 74 22 70 32 C78 34 78 44 72 46 '
           'Q68 52 62 47 Q56 54 50 47 Q44 54 38 47 Q32 52 28 46 Z', MINT)
    d.path('M38 28 Q42 22 48 22', None, WHITE, 3)
    d.circle(52, 12, 5.5, RED)


def fried_egg(d):
    d.path('M50 16 C64 14 74 22 80 32 C88 44 84 58 80 66 C74 80 58 86 44 82 C30 80 16 72 16 56 '
           'C16 44 22 40 24 32 C28 22 38 16 50 16 Z', WHITE)
    d.circle(52, 50, 15, YELLOW)
    d.path('M44 44 Q47 40 52 40', None, WHITE, 3)


def whisk(d):
    with d.g('rotate(35 50 50)'):
        d.rect(44, 62, 12, 32, 6, LATTE)
        d.rect(44, 58, 12, 8, 2, SILVER)
        for rx in (16, 10, 4):
            d.path('M%s 60 C%s 40 %s 8 50 8 C%s 8 %s 40 %s 60' % (
                50 - rx * 0.25, 50 - rx * 1.1, 50 - rx, 50 + rx, 50 + rx * 1.1, 50 + rx * 0.25), None, ESP, 2.5)
        d.line(50, 8, 50, 60, ESP, 2.5)


def rolling_pin(d):
    with d.g('rotate(-35 50 50)'):
        d.rect(2, 45, 18, 10, 5, LATTE)
        d.rect(80, 45, 18, 10, 5, LATTE)
        d.rect(20, 36, 60, 28, 8, mix(LATTE, WHITE, 0.2))
        d.line(26, 43, 74, 43, mix(LATTE, WHITE, 0.6), 3)
        d.line(30, 56, 46, 56, WOODD, 2)
        d.line(54, 52, 70, 52, WOODD, 2)


def cooking_pot(d):
    d.path('M22 46 L14 46 Q10 46 10 50 Q10 54 14 54 L22 54', None, ESP, 4)
    d.path('M78 46 L86 46 Q90 46 90 50 Q90 54 86 54 L78 54', None, ESP, 4)
    d.path('M22 42 L78 42 L76 80 Q76 86 70 86 L30 86 Q24 86 24 80 Z', SKY)
    d.line(30, 50, 30, 78, WHITE, 3)
    d.path('M18 42 Q50 24 82 42 Z', mix(SKY, ESP, 0.15))
    d.rect(44, 24, 12, 7, 3, NIGHT)
    d.path('M42 12 Q46 8 42 4 M56 14 Q60 10 56 6', None, LATTE, 2.5)


def frying_pan(d):
    d.path('M66 60 L92 84', None, ESP, 13)
    d.path('M66 60 L90 82', None, NIGHT, 7)
    d.circle(42, 42, 32, NIGHT)
    d.circle(42, 42, 24, mix(NIGHT, WHITE, 0.2), ESP, 2)
    d.path('M26 34 Q30 24 40 22', None, mix(NIGHT, WHITE, 0.5), 3)


def muffin(d):
    d.path('M24 52 L76 52 L70 88 L30 88 Z', ROSE)
    for x in (34, 42, 50, 58, 66):
        d.line(x, 54, x - (x - 50) * 0.12, 86, mix(ROSE, ESP, 0.3), 2)
    d.path('M20 54 C14 46 20 36 30 38 C30 24 44 18 52 22 C62 16 76 24 72 38 C82 38 86 48 80 54 Z', GOLDEND)
    d.path('M32 36 Q36 30 44 28', None, mix(GOLDEND, WHITE, 0.4), 3)
    for x, y in ((40, 42), (58, 34), (66, 46), (48, 50), (30, 48)):
        d.circle(x, y, 3.5, CHOC, None)


def macaron(d):
    d.path('M16 44 C16 26 84 26 84 44 L84 46 L16 46 Z', MINT)
    d.path('M18 58 L82 58 C84 76 16 76 18 58 Z', MINT)
    d.path('M14 46 Q20 44 26 47 Q32 44 38 47 Q44 44 50 47 Q56 44 62 47 Q68 44 74 47 Q80 44 86 46 '
           'L86 58 L14 58 Z', CREAM)
    d.path('M28 36 Q36 31 46 31', None, WHITE, 3)
    d.path('M18 46 L82 46 M18 58 L82 58', None, MINTD, 2.5)


def lollipop(d):
    d.bar('M58 58 L80 92', 5, WHITE)
    d.circle(44, 40, 28, ROSE)
    d.path('M44 40 A4 4 0 0 1 52 40 A8 8 0 0 1 36 40 A12 12 0 0 1 60 40 A16 16 0 0 1 28 40 '
           'A20 20 0 0 1 68 40 A24 24 0 0 1 20 41', None, WHITE, 4.5)


def honey_jar(d):
    d.path('M26 36 L74 36 Q80 44 80 56 L80 78 Q80 88 70 88 L30 88 Q20 88 20 78 L20 56 Q20 44 26 36 Z',
           HONEY)
    d.path('M26 56 Q20 72 30 84', None, mix(HONEY, WHITE, 0.45), 3.5)
    d.path('M30 24 L70 24 L76 40 Q64 36 60 44 Q56 36 50 42 Q44 36 40 44 Q36 36 24 40 Z', ROSE)
    d.line(30, 30, 70, 30, ESP, 2)
    d.rect(34, 14, 32, 10, 3, mix(ROSE, ESP, 0.15))
    d.path(drop_d(60, 64, 9), YELLOW, ESP, 2.5)


def salt_shaker(d):
    d.path('M34 40 L66 40 L70 84 Q70 90 64 90 L36 90 Q30 90 30 84 Z', GLASS)
    d.path('M33 58 L67 58 L69 84 Q69 88 64 88 L36 88 Q31 88 31 84 Z', WHITE, None)
    d.line(32.5, 58, 67.5, 58, SILVERD, 2)
    for x, y in ((40, 66), (50, 72), (60, 64), (44, 80), (58, 78)):
        d.circle(x, y, 1.3, SILVERD, None)
    d.path('M38 46 L37 74', None, WHITE, 3)
    d.path('M32 40 Q32 18 50 18 Q68 18 68 40 Z', SILVER)
    d.line(32, 40, 68, 40)
    for x, y in ((44, 27), (50, 24), (56, 27), (47, 33), (53, 33)):
        d.circle(x, y, 1.8, ESP, None)


DRAW = [cup, teapot, croissant, spoon, fork, knife, cake_slice, cookie, donut, coffee_bean, milk_bottle,
        sugar_cube, lemon, cherries, strawberry, ice_cream, fried_egg, whisk, rolling_pin, cooking_pot,
        frying_pan, muffin, macaron, lollipop, honey_jar, salt_shaker]
assert len(DRAW) == len(NAMES) == 26


def tile(i):
    d = new(3, 2)
    d.rect(8, 8, 84, 84, 14, CREAM, ESP, 3)
    d.rect(13, 13, 74, 74, 10, None, mix(LATTE, CREAM, 0.4), 2)
    # the picture, drawn in its own 100-unit box, fitted into the tile's middle
    with d.g('translate(14 14) scale(0.72)'):
        sub = D(True, 3.0 / 0.72, 2.0 / 0.72)
        DRAW[i](sub)
        d.out += sub.out
    return d
