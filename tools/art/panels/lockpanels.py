"""The locks' close-up cards (the dial pictures are placed on them by the game),
the kitchen lock's arrow buttons, the padlocks seen in the rooms and the
"opened" badge. Every dial place is given as the centre of the dial picture."""
from common import *

BRASS = GOLD
BRASSD = '#C99A32'
RECESS = '#8C6A3A'   # the dark ring a dial turns in


def xs(n, gap, cx):
    """Centres of n places gap apart, centred on cx."""
    return [cx + gap * (i - (n - 1) / 2.0) for i in range(n)]


# dial places (centre of each dial picture), used by the README and checked by eye
PLACES = {
    'rose': [(x, 300) for x in xs(4, 130, 320)],
    'kitchen': [(x, 260) for x in xs(7, 92, 340)],
    'tea': [(x, 270) for x in xs(5, 124, 340)],
    'bag': [(x, 230) for x in xs(6, 108, 340)],
    'teeth': [(340 + (i % 6 - 2.5) * 92, 232 if i < 6 else 372) for i in range(12)],
    'clock': [(x, 270) for x in xs(4, 110, 320)],
    'glass': [(x, 250) for x in xs(6, 104, 340)],
}


def grain(d, x0, x1, ys, col=WOODD, w=2.5, seed=0):
    for k, y in enumerate(ys):
        a = x0 + (k * 37 + seed) % 60
        b = a + 120 + (k * 53 + seed) % 140
        b = min(b, x1)
        d.path('M%s %s Q%s %s %s %s' % (f(a), f(y), f((a + b) / 2), f(y + (3 if k % 2 else -3)), f(b), f(y)),
               None, col, w)


# ---------------------------------------------------------------- rose lock on the wooden box
def panel_rose():
    d = new(5, 3)
    card(d, 640, 520)
    # the box front, its lid above the seam
    d.rect(34, 44, 572, 440, 22, LATTE, ESP, 5)
    d.path('M37 140 L603 140', None, ESP, 4)
    d.rect(38, 48, 564, 20, 12, mix(LATTE, WHITE, 0.25), None)
    grain(d, 60, 580, [92, 118, 170, 196, 410, 440, 462], seed=5)
    for x, y in ((34, 44), (566, 44), (34, 444), (566, 444)):
        d.rect(x, y, 40, 40, 8, BRASS, ESP, 4)
        d.circle(x + 20, y + 20, 4, BRASSD, None)
    # hasp on the lid and the padlock's shackle through it
    d.rect(286, 66, 68, 96, 10, BRASS, ESP, 4)
    d.rect(300, 80, 40, 22, 6, ESP, None)
    d.bar('M206 230 L206 168 C206 56 434 56 434 168 L434 230', 26, SILVER)
    d.path('M216 168 C216 84 300 76 320 76', None, WHITE, 5)
    d.rect(294, 112, 52, 40, 8, BRASS, ESP, 4)
    d.circle(320, 132, 5, BRASSD, None)
    # the padlock plate holding the four dials
    d.rect(44, 214, 552, 174, 44, BRASS, ESP, 5)
    d.rect(58, 226, 524, 150, 34, None, mix(BRASS, WHITE, 0.45), 3)
    for x, y in PLACES['rose']:
        d.circle(x, y, 64, RECESS, ESP, 4)
        d.circle(x, y, 58, mix(RECESS, ESP, 0.35), None)
        d.poly([(x - 7, y - 72), (x + 7, y - 72), (x, y - 63)], ESP, ESP, 2)
    for x in (190, 320, 450):
        screw(d, x, 232, 5, BRASSD)
        screw(d, x, 368, 5, BRASSD)
    return d


# ---------------------------------------------------------------- kitchen door's steel lock
def panel_kitchen():
    d = new(5, 3)
    card(d, 680, 520)
    # the door behind: painted mint planks
    d.rect(24, 24, 632, 472, 28, MINT, ESP, 4)
    for x in (130, 235, 340, 445, 550):
        d.line(x, 26, x, 494, MINTD, 3)
    # the plate
    d.rect(14, 96, 652, 328, 26, STEEL, ESP, 5)
    d.rect(24, 106, 632, 308, 18, None, WHITE, 2.5)
    for x, y in ((30, 112), (650, 112), (30, 408), (650, 408)):
        screw(d, x, y, 5.5)
    for x, y in PLACES['kitchen']:
        for by, up in ((150, True), (370, False)):
            d.rect(x - 40, by - 31, 80, 62, 16, STEELD, ESP, 3)
            t = 9 if up else -9
            d.poly([(x, by - t * 1.1), (x + 12, by + t * 0.6), (x - 12, by + t * 0.6)], mix(STEELD, ESP, 0.3),
                   None)
        d.rect(x - 45, y - 45, 90, 90, 16, mix(STEELD, ESP, 0.45), ESP, 4)
        d.line(x - 30, y - 52, x + 30, y - 52, STEELD, 3)
        d.line(x - 30, y + 52, x + 30, y + 52, STEELD, 3)
    return d


# ---------------------------------------------------------------- the wooden box's tea lock
def panel_tea():
    d = new(5, 3)
    card(d, 680, 520)
    d.rect(26, 30, 628, 460, 24, LATTE, ESP, 5)
    d.rect(44, 48, 592, 424, 14, None, WOODD, 3)
    grain(d, 60, 620, [76, 100, 130, 150, 396, 420, 446], seed=11)
    for x, y in ((26, 30), (614, 30), (26, 450), (614, 450)):
        d.rect(x, y, 40, 40, 8, GOLD, ESP, 4)
        d.circle(x + 20, y + 20, 4, BRASSD, None)
    # the cream lock strip (as on the box's front)
    d.rect(30, 174, 620, 192, 20, CREAM, ESP, 5)
    for x, y in PLACES['tea']:
        d.rect(x - 51, y - 81, 102, 162, 12, mix(LATTE, ESP, 0.3), ESP, 3.5)
    d.rect(290, 114, 100, 44, 10, GOLD, ESP, 4)
    d.path('M312 136 L368 136', None, BRASSD, 4)
    return d


# ---------------------------------------------------------------- the leather bag's flap
def panel_bag():
    d = new(5, 3)
    card(d, 680, 440)
    d.rect(20, 20, 640, 400, 30, LEATHER, ESP, 5)
    flap = 'M20 60 L660 60 L660 330 C660 392 600 404 520 404 L160 404 C80 404 20 392 20 330 Z'
    d.path(flap, LEATHERD, ESP, 5)
    d.path('M20 50 L660 50', None, mix(LEATHER, WHITE, 0.2), 4)
    ps = [(34, 72), (646, 72), (646, 330), (630, 370), (600, 386), (520, 390), (160, 390), (80, 386), (50, 370),
          (34, 330)]
    stitches(d, ps, 12, 9, CREAM, 3)
    # the strip holding the six dials
    d.rect(12, 168, 656, 124, 22, LEATHER, ESP, 4)
    stitches(d, rounded_rect_pts(22, 176, 636, 108, 14), 10, 8, CREAM, 2.5)
    for x, y in PLACES['bag']:
        d.rect(x - 51, y - 51, 102, 102, 18, GOLD, ESP, 3.5)
        d.rect(x - 45, y - 45, 90, 90, 14, mix(LEATHERD, ESP, 0.4), ESP, 2.5)
    # the buckle tab at the foot of the flap
    d.rect(300, 330, 80, 70, 12, GOLD, ESP, 4)
    d.rect(316, 346, 48, 38, 8, LEATHERD, ESP, 3)
    return d


# ---------------------------------------------------------------- the smiling mouth
def _bez(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * e for a, b, c, e in zip(p0, p1, p2, p3))


def panel_teeth():
    d = new(5, 3)
    card(d, 680, 560)
    # cheeks
    d.ellipse(70, 440, 34, 20, mix(ROSE, CREAM, 0.45), None)
    d.ellipse(610, 440, 34, 20, mix(ROSE, CREAM, 0.45), None)
    # lips
    d.path('M18 206 C70 150 190 118 290 142 Q340 112 390 142 C490 118 610 150 662 206 '
           'C650 470 500 540 340 540 C180 540 30 470 18 206 Z', LIP, ESP, 5)
    d.path('M18 206 Q8 200 10 192 M662 206 Q672 200 670 192', None, ESP, 4)
    # inside the mouth
    inner = ((40, 204), (40, 430), (200, 476), (340, 476))
    inner2 = ((340, 476), (480, 476), (640, 430), (640, 204))
    d.path('M40 204 C40 430 200 476 340 476 C480 476 640 430 640 204 Q340 176 40 204 Z', MOUTH, ESP, 4)
    # the tongue, low in the mouth (the twelve teeth are the dials: six above, six below)
    d.path('M220 470 C222 420 300 404 340 410 C380 404 458 420 460 470 Z', mix(LIP, ROSE, 0.5), ESP, 3.5)
    # the lower gum the six lower teeth stand on, a dip between neighbours
    # (its ends stop inside the lower lip, which covers them, so no corner shows on the cheeks)
    low = 'M112 452 L112 419 Q122 422 133 414'
    for i in range(1, 6):
        x = 340 + (i - 2.5) * 92
        low += ' Q%s %s %s %s' % (f(x - 46), f(404), f(x - 23), f(414))
        if i < 5:
            low += ' Q%s %s %s %s' % (f(x), f(424), f(x + 23), f(414))
    low += ' Q558 422 568 419 L568 452 Z'
    d.path(low, GUM, ESP, 3.5)
    d.path('M18 206 C30 470 180 540 340 540 C500 540 650 470 662 206 L640 204 '
           'C640 430 480 476 340 476 C200 476 40 430 40 204 Z', LIP, ESP, 4)
    d.path('M250 512 Q340 528 430 512', None, mix(LIP, WHITE, 0.4), 6)
    # the upper gum, scalloped: a dip between neighbouring teeth
    pts_ = 'M40 204 Q340 176 640 204 L640 226'
    for i in range(5, -1, -1):
        x = 340 + (i - 2.5) * 92
        pts_ += ' Q%s %s %s %s' % (f(x + 46), f(212), f(x), f(196))
    pts_ += ' Q%s %s %s %s Z' % (f(60), f(212), f(40), f(226))
    d.path(pts_, GUM, ESP, 3.5)
    return d


# ---------------------------------------------------------------- the wall clock
def panel_clock():
    d = new(5, 3)
    card(d, 640, 480)
    d.ellipse(320, 248, 296, 212, LATTE, ESP, 5)
    d.ellipse(320, 248, 268, 188, CREAM, ESP, 4)
    for k in range(12):
        a = math.radians(k * 30 - 90)
        r0, r1 = (0.86, 0.97) if k % 3 == 0 else (0.9, 0.97)
        d.line(320 + 268 * r0 * math.cos(a), 248 + 188 * r0 * math.sin(a),
               320 + 268 * r1 * math.cos(a), 248 + 188 * r1 * math.sin(a), ESP, 6 if k % 3 == 0 else 4)
    # the little hands, up above the digits
    d.line(320, 124, 292, 104, ESP, 7)
    d.line(320, 124, 362, 92, ESP, 5)
    d.circle(320, 124, 8, GOLD, ESP, 3)
    # the digit windows with the colon
    d.rect(84, 190, 472, 160, 22, ESP, ESP, 4)
    for x, y in PLACES['clock']:
        d.rect(x - 47, y - 67, 94, 134, 12, mix(NIGHT, ESP, 0.5), None)
    d.circle(320, 250, 7, CREAM, ESP, 2.5)
    d.circle(320, 290, 7, CREAM, ESP, 2.5)
    # a bell on top
    d.path('M290 40 Q320 14 350 40 Z', GOLD, ESP, 4)
    d.circle(320, 22, 6, GOLD, ESP, 3)
    return d


# ---------------------------------------------------------------- the glass case
def panel_glass():
    d = new(5, 3)
    card(d, 680, 480)
    d.rect(22, 22, 636, 436, 22, SILVER, ESP, 5)
    d.rect(44, 44, 592, 392, 10, GLASS, ESP, 4)
    for x0 in (90, 130, 460, 500):
        w = 26 if x0 in (90, 460) else 12
        d.path('M%s 52 L%s 52 L%s 180 L%s 180 Z' % (x0 + 90, x0 + 90 + w, x0 + w, x0), WHITE, None)
    for x0 in (120, 520):
        d.path('M%s 320 L%s 320 L%s 428 L%s 428 Z' % (x0 + 76, x0 + 96, x0 + 20, x0), WHITE, None)
    # the lock band across the glass
    d.rect(20, 182, 640, 136, 24, GOLD, ESP, 5)
    d.rect(30, 192, 620, 116, 16, None, mix(GOLD, WHITE, 0.45), 3)
    for x, y in PLACES['glass']:
        d.rect(x - 47, y - 47, 94, 94, 14, mix(GOLD, ESP, 0.45), ESP, 3.5)
    for x, y in ((44, 44), (636, 44), (44, 436), (636, 436)):
        screw(d, x, y, 7)
    return d


# ---------------------------------------------------------------- kitchen arrow buttons
def arrow_button(up):
    def fn():
        d = new(3, 2)
        d.rect(4, 6, 64, 48, 14, mix(LATTE, ESP, 0.3), ESP, 3)
        d.rect(4, 3, 64, 44, 14, LATTE, ESP, 3)
        d.rect(10, 8, 52, 8, 4, mix(LATTE, WHITE, 0.35), None)
        if up:
            d.poly([(36, 13), (52, 36), (20, 36)], ESP, ESP, 3)
        else:
            d.poly([(36, 38), (52, 15), (20, 15)], ESP, ESP, 3)
        return d
    return fn


# ---------------------------------------------------------------- padlocks in the rooms
def padlock(opened):
    def fn():
        d = new(4, 2.5)
        if opened:
            with d.g('translate(0 -2)'):
                d.bar('M36 38 L36 30 C36 4 84 4 84 30 L84 70', 12, SILVER)
                d.path('M42 30 C42 14 56 10 62 10', None, WHITE, 3)
        else:
            d.bar('M36 70 L36 44 C36 14 84 14 84 44 L84 70', 12, SILVER)
            d.path('M42 44 C42 26 54 22 60 22', None, WHITE, 3)
        d.rect(16, 64, 88, 76, 16, GOLD, ESP, 4)
        d.rect(24, 72, 72, 14, 6, mix(GOLD, WHITE, 0.35), None)
        d.circle(60, 98, 8, ESP, None)
        d.path('M56 100 L53 120 L67 120 L64 100 Z', ESP, ESP, 2)
        d.path('M22 128 L98 128', None, BRASSD, 3)
        return d
    return fn


def opened_badge():
    d = new(4, 2.5)
    d.circle(70, 70, 62, MINT, ESP, 5)
    d.circle(70, 70, 52, None, mix(MINT, WHITE, 0.4), 3)
    d.path('M38 72 L60 94 L104 46', None, ESP, 22)
    d.path('M38 72 L60 94 L104 46', None, CREAM, 12)
    # a tiny open padlock at the lower right
    d.circle(110, 110, 26, CREAM, ESP, 3)
    with d.g('translate(93 88) scale(0.29)'):
        sub = padlock(True)()
        for s_ in sub.out:
            d.out.append(s_.replace('stroke-width="4"', 'stroke-width="9"'))
    return d


PICTURES = [
    ('locks/panel_rose.svg', 640, 520, panel_rose, 'rose lock: wooden box front, brass plate, 4 dial places'),
    ('locks/panel_kitchen.svg', 680, 520, panel_kitchen, 'kitchen lock: steel plate, 7 dial places with arrow buttons'),
    ('locks/panel_tea.svg', 680, 520, panel_tea, 'tea lock: wooden box lid, 5 pack places'),
    ('locks/panel_bag.svg', 680, 440, panel_bag, 'bag lock: leather flap, 6 dial places'),
    ('locks/panel_teeth.svg', 680, 560, panel_teeth, 'teeth lock: a smiling mouth, 12 tooth places'),
    ('locks/panel_clock.svg', 640, 480, panel_clock, 'clock lock: wall clock face, 4 digit places'),
    ('locks/panel_glass.svg', 680, 480, panel_glass, 'glass lock: glass case, 6 suit places'),
    ('locks/arrow_up.svg', 72, 56, arrow_button(True), 'kitchen lock button: up'),
    ('locks/arrow_down.svg', 72, 56, arrow_button(False), 'kitchen lock button: down'),
    ('locks/padlock_closed.svg', 120, 150, padlock(False), 'brass padlock, closed'),
    ('locks/padlock_open.svg', 120, 150, padlock(True), 'brass padlock, shackle open'),
    ('locks/opened_badge.svg', 140, 140, opened_badge, 'opened marker'),
]
