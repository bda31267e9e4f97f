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
# The second wall room's wallpaper: a pale blue-cream with its stripes, as in its far view.
W2 = mix(SKY, CREAM, 0.72)
W2D = mix(SKY, CREAM, 0.45)
KEYPAD_AT = (20, 520)   # the keypad plate's top-left corner in room.svg, at its scale in the view (0.74)


def room():
    d = new(5, 3)
    # the wall, its stripes and the ceiling band, the skirting and the floor
    d.rect(0, 0, 720, 880, 0, W2, None)
    for x in range(24, 720, 64):
        d.rect(x, 40, 10, 840, 0, W2D, None)
    d.rect(0, 0, 720, 40, 0, mix(W2, ESP, 0.12), None)
    d.line(0, 40, 720, 40, ESP, 4)
    d.rect(0, 858, 720, 22, 0, mix(LATTE, WHITE, 0.35), ESP, 4)
    d.rect(0, 880, 720, 80, 0, LATTE, None)
    d.line(0, 880, 720, 880, ESP, 4)
    for x in range(60, 720, 180):
        d.line(x, 880, x, 960, WOODD, 3)
    # the wall shelf the telephone stands on, on two brackets, as the room shows it from afar
    d.ellipse(360, 478, 230, 10, mix(W2, ESP, 0.25), None)
    d.rect(100, 466, 520, 34, 8, LATTE, ESP, 5)
    d.path('M112 472 L606 472', None, mix(LATTE, WHITE, 0.4), 4)
    for bx in (170, 520):
        d.path('M%d 500 L%d 500 L%d 590 Z' % (bx, bx + 34, bx + 34), WOODD, ESP, 4)
    # the keypad hangs on the wall under the shelf by its cord
    kx, ky = KEYPAD_AT
    d.path('M%d 500 Q%d 510 %d %d' % (kx + 180, kx + 150, kx + 133, ky + 4), None, ESP, 7)
    d.path('M%d 500 Q%d 510 %d %d' % (kx + 180, kx + 150, kx + 133, ky + 4), None, mix(ROSE, ESP, 0.2), 4)
    # a plant in the corner
    d.path('M616 800 L700 800 L690 878 L626 878 Z', ROSE, ESP, 4)
    d.rect(610, 790, 96, 18, 6, mix(ROSE, ESP, 0.15), ESP, 4)
    for x, y, ang, L in ((658, 790, -100, 90), (652, 792, -140, 70), (664, 792, -50, 76), (660, 790, -75, 110),
                         (650, 794, -165, 50)):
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
    d.path('M76 14 L484 14 Q544 14 544 74 L544 206 Q544 266 484 266 L176 266 L46 328 L112 266 L76 266 '
           'Q16 266 16 206 L16 74 Q16 14 76 14 Z', CREAM, ESP, 6)
    d.path('M40 90 Q40 40 86 36', None, WHITE, 6)
    return d


def turn_arrow(d, cx, cy, k, s=1.0):
    """A turning arrow like the signs over the stairs' flights: k -1 left, +1 right."""
    d.rect(cx - 34 * s, cy - 26 * s, 68 * s, 52 * s, 12 * s, WHITE, ESP, 3)
    d.path('M%s %s L%s %s Q%s %s %s %s' % (f(cx - 16 * k * s), f(cy + 16 * s), f(cx - 16 * k * s), f(cy - 2 * s),
                                          f(cx - 16 * k * s), f(cy - 12 * s), f(cx + 6 * k * s), f(cy - 12 * s)),
           None, ESP, 5 * s)
    d.poly([(cx + 4 * k * s, cy - 22 * s), (cx + 20 * k * s, cy - 12 * s), (cx + 4 * k * s, cy - 2 * s)], ESP, ESP, 2)


STAIR_WAY = [1, 1, 1, -1, 1]   # the way up the stairs, landing by landing


def stairway():
    d = new(4, 2.5)
    for n, k in enumerate(STAIR_WAY):
        cx = 42 + n * 84
        turn_arrow(d, cx, 30, k)
        if n:
            d.circle(cx - 42, 30, 4, ESP, None)
    return d


PICTURES = [
    ('phone/room.svg', 720, 960, room, 'telephone view: the second wall room\'s wall and shelf; phone1/phone2 go at (150, 180)'),
    ('phone/phone1.svg', 420, 300, phone1, 'the telephone, receiver down'),
    ('phone/phone2.svg', 420, 300, phone2, 'the telephone, receiver lifted'),
    ('phone/keypad.svg', 360, 460, keypad, 'keypad plate; keys go on it'),
] + [('phone/key%d.svg' % i, KEY_W, KEY_H, key(i), 'keypad key %d' % i) for i in range(10)] + [
    ('phone/display.svg', 400, 90, display, 'the number display; digits written by the game'),
    ('phone/call.svg', 140, 90, call_button(True), 'lift the receiver'),
    ('phone/down.svg', 140, 90, call_button(False), 'hang up'),
    ('phone/cover.svg', 360, 460, cloth_cover, 'cloth over the keypad while the receiver is down'),
    ('phone/fukidashi.svg', 560, 340, fukidashi, 'speech bubble of the answer; text written by the game'),
    ('phone/stairway.svg', 420, 60, stairway, 'the way up the stairs under the answer: right, right, right, left, right'),
]
