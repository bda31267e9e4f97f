"""The telephone view: the room, the telephone with its receiver down or lifted,
the keypad and its keys, the display, the call buttons, the cloth over the keypad
and the speech bubble of the answer."""
from common import *
import objects  # the item art (for its little bird)

PHONE = ROSE
PHONED = mix(ROSE, ESP, 0.2)
PHONE_AT = (150, 180)   # where phone1/phone2 (420 x 300) go in room.svg: top-left corner

BODY_D = ('M52 288 Q30 288 35 268 L78 166 Q84 150 102 150 L318 150 Q336 150 342 166 L385 268 '
          'Q390 288 368 288 Z')
RECEIVER_D = ('M52 140 Q36 140 37 124 L41 108 Q45 96 62 96 L108 96 Q124 96 126 108 Q210 94 294 108 '
              'Q296 96 312 96 L358 96 Q375 96 379 108 L383 124 Q384 140 368 140 L312 140 Q298 140 296 128 '
              'Q210 116 124 128 Q122 140 108 140 Z')


def coil(d, p0, p1, n, r, w=3.5):
    """A curly telephone cord from p0 to p1 with n loops of radius r."""
    (x0, y0), (x1, y1) = p0, p1
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    nx, ny = -uy, ux
    ps = []
    steps = n * 16
    for k in range(steps + 1):
        t = k / float(steps)
        a = 2 * math.pi * n * t
        along = t * L + r * 0.9 * math.sin(a)
        side = r * math.cos(a) - r
        ps.append((x0 + ux * along + nx * side, y0 + uy * along + ny * side))
    d.pline(ps, ESP, w + 3)
    d.pline(ps, PHONED, w)


def body(d, plain=False):
    d.ellipse(210, 290, 190, 9, mix(LATTE, ESP, 0.25), None)
    d.path(BODY_D, PHONE, ESP, 5)
    if plain:
        return
    d.path('M92 176 Q96 166 108 166 L312 166', None, mix(PHONE, WHITE, 0.4), 5)
    d.path('M50 270 L370 270', None, PHONED, 4)
    # the little push buttons on the front
    d.rect(162, 184, 96, 80, 12, CREAM, ESP, 3.5)
    for r in range(4):
        for c in range(3):
            d.circle(186 + 24 * c, 198 + 17.5 * r, 5.5, WHITE if (r, c) != (3, 0) and (r, c) != (3, 2) else LATTE,
                     ESP, 2)
    # the cradle
    for x in (118, 302):
        d.rect(x - 16, 128, 32, 26, 8, PHONED, ESP, 4)


def receiver(d):
    d.path(RECEIVER_D, PHONE, ESP, 5)
    d.path('M56 104 L104 104', None, mix(PHONE, WHITE, 0.45), 4)
    d.path('M140 114 Q210 104 280 114', None, mix(PHONE, WHITE, 0.45), 4)
    d.path('M316 104 L362 104', None, mix(PHONE, WHITE, 0.45), 4)


def phone1():
    d = new(5, 3)
    coil(d, (40, 132), (34, 250), 6, 6)
    body(d)
    receiver(d)
    return d


LIFT = (30, -72, -8)   # the lifted receiver: moved by (30, -72), turned -8 degrees about (210, 118)


def lifted(x, y):
    dx, dy, ang = LIFT
    t = math.radians(ang)
    px, py = x - 210, y - 118
    return (210 + px * math.cos(t) - py * math.sin(t) + dx, 118 + px * math.sin(t) + py * math.cos(t) + dy)


def phone2():
    d = new(5, 3)
    body(d)
    # the cradle's hook buttons pop up once the receiver is lifted
    for x in (118, 302):
        d.rect(x - 9, 118, 18, 14, 4, WHITE, ESP, 3)
    ex, ey = lifted(44, 130)
    coil(d, (ex, ey), (34, 250), 8, 7)
    with d.g('translate(%s %s) rotate(%s 210 118)' % (f(LIFT[0]), f(LIFT[1]), f(LIFT[2]))):
        receiver(d)
    # it rings
    d.path('M392 96 Q402 108 398 122 M404 90 Q418 108 412 130', None, ESP, 3.5)
    return d


# ---------------------------------------------------------------- the room (720 x 960)
def room():
    d = new(5, 3)
    # wall and floor
    d.rect(0, 0, 720, 740, 0, CREAM, None)
    for x in range(40, 720, 80):
        d.line(x, 0, x, 660, mix(CREAM, LATTE, 0.22), 14)
    d.rect(0, 640, 720, 100, 0, mix(CREAM, LATTE, 0.35), None)
    d.line(0, 640, 720, 640, ESP, 4)
    d.rect(0, 740, 720, 220, 0, LATTE, None)
    for y in (800, 870, 940):
        d.line(0, y, 720, y, WOODD, 3)
    for k, y in enumerate((740, 800, 870)):
        for x in range(90 + 110 * (k % 2), 720, 230):
            d.line(x, y, x, y + (60 if y == 740 else 70), WOODD, 3)
    d.rect(-4, 722, 728, 22, 0, WHITE, ESP, 4)
    # the framed bird picture
    d.rect(262, 26, 196, 140, 10, LATTE, ESP, 5)
    d.rect(280, 44, 160, 104, 4, SKY, ESP, 3.5)
    d.path('M282 136 Q330 112 372 130 Q408 116 438 128 L438 146 L282 146 Z', MINT, None)
    d.circle(410, 70, 12, WHITE, None)
    d.circle(428, 66, 9, WHITE, None)
    objects.bird(d, 336, 96, 22, 3)
    d.line(360, 26, 360, 6, ESP, 3)
    d.circle(360, 6, 4, GOLD, ESP, 2)
    # the side table
    d.ellipse(360, 846, 250, 16, mix(LATTE, ESP, 0.3), None)
    for x in (156, 540):
        d.path('M%s 560 L%s 840 L%s 840 L%s 560 Z' % (x, x + 6, x + 24, x + 30), WOODD, ESP, 4)
    d.rect(136, 490, 448, 92, 10, LATTE, ESP, 5)
    d.rect(180, 510, 360, 54, 8, mix(LATTE, WHITE, 0.2), ESP, 3.5)
    d.circle(360, 537, 8, GOLD, ESP, 3)
    d.path('M110 474 L610 474 Q622 474 620 486 L618 496 L102 496 L100 486 Q98 474 110 474 Z', LATTE, ESP, 5)
    d.path('M120 466 L600 466 Q614 466 612 476 L108 476 Q106 466 120 466 Z', mix(LATTE, WHITE, 0.3), ESP, 4)
    # a plant in the corner
    d.path('M616 780 L700 780 L690 860 L626 860 Z', ROSE, ESP, 4)
    d.rect(610, 770, 96, 18, 6, mix(ROSE, ESP, 0.15), ESP, 4)
    for x, y, ang, L in ((658, 770, -100, 90), (652, 772, -140, 70), (664, 772, -50, 76), (660, 770, -75, 110),
                         (650, 774, -165, 50)):
        leaf(d, x, y, L, L * 0.3, ang, BASIL, MINT, 3.5)
    # the telephone's body where phone1/phone2 are drawn over it
    with d.g('translate(%d %d)' % PHONE_AT):
        body(d, plain=True)
    return d


# ---------------------------------------------------------------- keypad and keys
KEY_W, KEY_H = 96, 84
KEY_CENTRES = {}   # digit -> centre of its key on keypad.svg
for _r, _row in enumerate(['123', '456', '789', ' 0 ']):
    for _c, _ch in enumerate(_row):
        if _ch != ' ':
            KEY_CENTRES[int(_ch)] = (70 + 110 * _c, 83 + 98 * _r)


def keypad():
    d = new(5, 3)
    d.rect(4, 4, 352, 452, 32, PHONE, ESP, 5)
    d.rect(14, 14, 332, 432, 24, None, mix(PHONE, WHITE, 0.35), 3)
    for k, (x, y) in KEY_CENTRES.items():
        d.rect(x - 52, y - 46, 104, 92, 18, PHONED, ESP, 3)
    for x in (70, 290):
        d.circle(x, 377, 10, PHONED, ESP, 3)
    return d


def key(i):
    def fn():
        d = new(3, 2)
        d.rect(4, 8, 88, 72, 16, mix(LATTE, CREAM, 0.2), ESP, 3)
        d.rect(4, 4, 88, 66, 16, CREAM, ESP, 3)
        d.path('M18 12 L78 12', None, WHITE, 4)
        glyph_centered(d, str(i), 48, 38, 40, 8)
        return d
    return fn


def display():
    d = new(4, 2.5)
    d.rect(4, 4, 392, 82, 20, PHONED, ESP, 4)
    d.rect(18, 16, 364, 58, 10, LCD, ESP, 3)
    d.path('M30 24 L120 24', None, mix(LCD, WHITE, 0.55), 4)
    return d


def handset(d, cx, cy, ang, s=1.0, col=ESP):
    with d.g('translate(%s %s) rotate(%s) scale(%s)' % (f(cx), f(cy), f(ang), f(s))):
        d.path('M-30 -2 Q-32 -14 -20 -16 Q0 -20 20 -16 Q32 -14 30 -2 L30 6 Q30 12 24 12 L14 12 '
               'Q8 12 8 6 L8 0 Q0 -2 -8 0 L-8 6 Q-8 12 -14 12 L-24 12 Q-30 12 -30 6 Z', col, ESP, 3 / s)


def call_button(lift):
    def fn():
        d = new(4, 2.5)
        fill = MINT if lift else ROSE
        d.rect(4, 10, 132, 76, 22, mix(fill, ESP, 0.25), ESP, 4)
        d.rect(4, 4, 132, 74, 22, fill, ESP, 4)
        d.path('M22 14 L118 14', None, mix(fill, WHITE, 0.4), 4)
        if lift:
            handset(d, 58, 46, -28, 0.95, WHITE)
            d.bar('M106 64 L106 34', 6, WHITE)
            d.poly([(106, 18), (118, 36), (94, 36)], WHITE, ESP, 3)
        else:
            handset(d, 58, 38, 0, 0.95, WHITE)
            d.bar('M106 18 L106 48', 6, WHITE)
            d.poly([(106, 64), (118, 46), (94, 46)], WHITE, ESP, 3)
        return d
    return fn


def cloth_cover():
    d = new(4, 2.5)
    edge = ('M18 10 Q100 2 180 12 Q260 2 342 10 Q354 120 348 230 Q356 340 346 450 Q260 458 180 448 '
            'Q100 458 14 450 Q4 340 12 230 Q4 120 18 10 Z')
    d.raw('<path d="%s" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="4"/>' % (edge, LATTE, ESP))
    inner = [(34, 28), (180, 28), (326, 28), (332, 230), (328, 432), (180, 432), (32, 432), (28, 230)]
    stitches(d, inner, 12, 9, CREAM, 3)
    d.path('M80 120 Q150 160 120 260', None, WOODD, 3)
    d.path('M250 300 Q220 360 270 410', None, WOODD, 3)
    d.path(heart_d(180, 230, 22), mix(ROSE, LATTE, 0.3), ESP, 3)
    return d


def fukidashi():
    d = new(6, 3.5)
    d.path('M76 14 L484 14 Q544 14 544 74 L544 166 Q544 226 484 226 L176 226 L46 288 L112 226 L76 226 '
           'Q16 226 16 166 L16 74 Q16 14 76 14 Z', CREAM, ESP, 6)
    d.path('M40 90 Q40 40 86 36', None, WHITE, 6)
    return d


PICTURES = [
    ('phone/room.svg', 720, 960, room, 'telephone view: side table, wall, bird picture; phone1/phone2 go at (150, 180)'),
    ('phone/phone1.svg', 420, 300, phone1, 'the telephone, receiver down'),
    ('phone/phone2.svg', 420, 300, phone2, 'the telephone, receiver lifted'),
    ('phone/keypad.svg', 360, 460, keypad, 'keypad plate; keys go on it'),
] + [('phone/key%d.svg' % i, KEY_W, KEY_H, key(i), 'keypad key %d' % i) for i in range(10)] + [
    ('phone/display.svg', 400, 90, display, 'the number display; digits written by the game'),
    ('phone/call.svg', 140, 90, call_button(True), 'lift the receiver'),
    ('phone/down.svg', 140, 90, call_button(False), 'hang up'),
    ('phone/cover.svg', 360, 460, cloth_cover, 'cloth over the keypad while the receiver is down'),
    ('phone/fukidashi.svg', 560, 300, fukidashi, 'speech bubble of the answer; text written by the game'),
]
