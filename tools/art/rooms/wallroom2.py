"""The second wall room behind the hall's second wall (Roomwall2): a bare
bulb hanging from the ceiling with its switch plate, a telephone on a wall
shelf, the third order pinned up, a safe, a little table with a fan and a
reading rug on the floor. Its close views: the bulb (Roombulb) with the
switches and the wall socket the cable goes to, the bulb's beaded cord
(Roombulbcord, the switches' order), the safe (Roomsafe), the table with the
fan (Roomtears) and the rug with the locked book (Roomfloor). Over the views:
the third order, the book and the washroom lock's turning panel.

Left free for the washroom's and the window room's own objects (their scene
files are parented to these views):
- Roomsafe: the safe's door opening, view rectangle SAFE_DOOR (x 170-550,
  y 210-710), is drawn as the empty inside of the safe; the door shut over it,
  its three knock spots and the door swung open (hinged at the opening's
  left edge, lying over x 20-170) are theirs, so nothing else is drawn there.
- Roomtears: the middle of the little table, TEARS_FREE (x 160-520,
  y 240-600), holds nothing but the wall; the empty dish below it at
  (360, 626) is where the minced onion is set out, and the fan on the right
  blows across it.
"""
from base import *  # noqa: F401,F403
import docs
from common import card, screw  # noqa: E402  the lock panels' card and screws

PAPER = '#FFFDF7'
W2 = mix(SKY, CREAM, 0.72)          # the back room's wallpaper
W2D = mix(SKY, CREAM, 0.45)
STEELB = mix(NIGHT, SILVER, 0.45)   # the safe's body
STEELBD = mix(NIGHT, SILVER, 0.25)
BULB_OFF = mix(GLASS, LATTE, 0.25)

# The switches, 1 to 4 from the left, and the colour each lights the bulb in;
# the beads on the bulb's cord, from the ceiling down, give their order.
SWITCH_COLOURS = [PURPLE, BLUE, GREEN, SUNSET]
BEADS = [GREEN, BLUE, SUNSET, GREEN, PURPLE, BLUE]

SAFE_DOOR = (170, 210, 380, 500)
TEARS_FREE = (160, 240, 360, 360)


def wallpaper(d, floor_y):
    d.rect(0, 0, VW, VH, 0, W2, None)
    for x in range(24, VW, 64):
        d.rect(x, 40, 10, floor_y - 40, 0, W2D, None)
    d.rect(0, 0, VW, 40, 0, mix(W2, ESP, 0.12), None)
    d.line(0, 40, VW, 40, ESP, SW)
    floor(d, floor_y)
    d.rect(0, floor_y - 22, VW, 22, 0, WOODL, ESP, SW)


# ------------------------------------------------------------------ the bulb, its cord, the socket and switches

def bulb(d, cx, cy, r, glass=BULB_OFF):
    """A bare pear-shaped bulb hanging cap up, its glass centred on (cx, cy)."""
    d.path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx - r * 0.42), f(cy - r * 0.95), f(cx - r * 1.25), f(cy - r * 0.3), f(cx - r * 1.0), f(cy + r * 1.0),
        f(cx), f(cy + r * 1.0), f(cx + r * 1.0), f(cy + r * 1.0), f(cx + r * 1.25), f(cy - r * 0.3),
        f(cx + r * 0.42), f(cy - r * 0.95)), glass, ESP, SW)
    d.pline([(cx - r * 0.25, cy - r * 0.7), (cx - r * 0.12, cy), (cx, cy - r * 0.2), (cx + r * 0.12, cy),
             (cx + r * 0.25, cy - r * 0.7)], mix(ESP, glass, 0.4), max(1.5, r * 0.05))
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.7), f(cy - r * 0.1), f(cx - r * 0.75), f(cy + r * 0.5),
                                     f(cx - r * 0.35), f(cy + r * 0.78)), None, WHITE, max(2, r * 0.09))
    d.rect(cx - r * 0.44, cy - r * 1.35, r * 0.88, r * 0.42, r * 0.08, SILVER, ESP, SW)
    for k in range(3):
        d.line(cx - r * 0.44, cy - r * (1.25 - k * 0.11), cx + r * 0.44, cy - r * (1.22 - k * 0.11), SILVERD, SD)


def fixture(d, cx, top, bottom, s):
    """The ceiling rose, the flex and the holder the bulb screws into."""
    d.ellipse(cx, top + 6 * s, 40 * s, 12 * s, WHITE, ESP, SW)
    d.line(cx, top + 12 * s, cx, bottom - 30 * s, ESP, 6 * s + 2)
    d.line(cx, top + 12 * s, cx, bottom - 30 * s, NIGHT, 6 * s)
    d.rect(cx - 26 * s, bottom - 34 * s, 52 * s, 36 * s, 8 * s, mix(ESP, LATTE, 0.3), ESP, SW)


def beaded_cord(d, x, top, beads_y, r, tassel=True):
    """The bulb's pull cord: a string with six beads, a tassel at its end."""
    end = beads_y[-1] + r * 2.2
    d.line(x, top, x, end, ESP, max(2, r * 0.16) + 2)
    d.line(x, top, x, end, WHITE, max(1.2, r * 0.16))
    for y, col in zip(beads_y, BEADS):
        d.circle(x, y, r, col, ESP, SW if r > 12 else SD)
        d.circle(x - r * 0.35, y - r * 0.35, r * 0.22, mix(col, WHITE, 0.6), None)
    if tassel:
        d.path('M%s %s L%s %s L%s %s Z' % (f(x - r * 0.5), f(end), f(x + r * 0.5), f(end), f(x), f(end - r * 0.8)),
               GOLD, ESP, SD)
        for k in range(5):
            dx = (k - 2) * r * 0.22
            d.line(x + dx * 0.5, end, x + dx, end + r * 1.4, GOLD, max(1.5, r * 0.12))


def socket(d, cx, cy, s):
    d.rect(cx - 38 * s, cy - 38 * s, 76 * s, 76 * s, 12 * s, WHITE, ESP, SW)
    d.circle(cx, cy, 24 * s, mix(WHITE, LATTE, 0.2), ESP, SD)
    for dx in (-9, 9):
        d.circle(cx + dx * s, cy, 4 * s, ESP, None)


def switch_plate(d, x, y, w, h, s):
    """The plate with the four switches (purple, blue, green, orange) and the round reset button."""
    d.rect(x, y, w, h, 16 * s, WOODL, ESP, SW)
    d.rect(x + 10 * s, y + 10 * s, w - 20 * s, h - 20 * s, 10 * s, None, WOOD, SD)
    for cx, cy, col in switch_places(x, y, w, h):
        d.rect(cx - 36 * s, cy - 56 * s, 72 * s, 112 * s, 12 * s, WHITE, ESP, SW)
        d.rect(cx - 22 * s, cy - 42 * s, 44 * s, 84 * s, 8 * s, col, ESP, SW)
        d.rect(cx - 22 * s, cy - 42 * s, 44 * s, 40 * s, 8 * s, mix(col, WHITE, 0.35), ESP, SD)
        d.line(cx - 12 * s, cy - 28 * s, cx + 12 * s, cy - 28 * s, mix(col, WHITE, 0.7), 3 * s)
    rx, ry = reset_place(x, y, w, h)
    d.circle(rx, ry, 34 * s, WHITE, ESP, SW)
    d.circle(rx, ry, 24 * s, mix(WHITE, LATTE, 0.35), ESP, SD)
    # the reset button's mark: a circling arrow
    arc_arrow(d, rx, ry, 12 * s, True, max(2, 3.5 * s), 8 * s, ESP)


def switch_places(x, y, w, h):
    """Centres of the four switches on a plate at (x, y, w, h)."""
    gap = (w - 120 * w / 580.0) / 4.0
    return [(x + gap * (k + 0.5) + 10 * w / 580.0, y + h / 2.0, SWITCH_COLOURS[k]) for k in range(4)]


def reset_place(x, y, w, h):
    return x + w - 58 * w / 580.0, y + h / 2.0


def cable(d, pts, s):
    """The white cord from the first wall room, laid as the bulb's cable."""
    p = 'M%s %s' % (f(pts[0][0]), f(pts[0][1])) + ''.join(' L%s %s' % (f(x), f(y)) for x, y in pts[1:])
    d.path(p, None, ESP, 7 * s + 3)
    d.path(p, None, WHITE, 7 * s)
    for x, y in pts[1:-1]:
        d.circle(x, y, 5 * s, SILVER, ESP, SD)


def plug(d, cx, cy, s):
    d.rect(cx - 30 * s, cy - 34 * s, 60 * s, 68 * s, 12 * s, WHITE, ESP, SW)
    d.rect(cx - 20 * s, cy - 24 * s, 40 * s, 10 * s, 4 * s, mix(WHITE, LATTE, 0.3), None)


# ------------------------------------------------------------------ Roomwall2, the far view

# far-view places (view space)
F_BULB = (360, 200, 34)           # bulb glass centre and radius
F_PLATE = (300, 380, 120, 60)     # the switch plate
F_SOCKET = (296, 300)     # left of the bulb and the key box right of it, as the bulb's close view has them
F_CABLE = [(342, 140), (296, 140), (296, 290)]
F_KEYBOX = (414, 246, 38, 44)
F_SAFE = (36, 470, 210, 236)
F_TABLE = (496, 500, 200, 206)
F_RUG = (200, 730, 320, 120)
F_ORDER = (540, 110, 124, 156)
F_PHONE = (56, 236, 176, 120)


def far_safe(d):
    x, y, w, h = F_SAFE
    shadow(d, x + w / 2, y + h, w * 0.55, 10)
    d.rect(x, y, w, h - 14, 14, STEELB, ESP, SW)
    d.rect(x + 16, y + 16, w - 32, h - 46, 8, STEELBD, ESP, SW)
    d.circle(x + w / 2, y + h / 2 - 8, 26, SILVER, ESP, SW)
    d.circle(x + w / 2, y + h / 2 - 8, 8, ESP, None)
    for fx in (x + 16, x + w - 36):
        d.rect(fx, y + h - 16, 20, 16, 3, ESP, ESP, SD)


def far_table(d):
    x, y, w, h = F_TABLE
    cx = x + w / 2
    shadow(d, cx, y + h, w * 0.5, 10)
    d.rect(cx - 8, y + 90, 16, h - 90, 3, WOODD, ESP, SD)
    d.ellipse(cx, y + h - 4, 50, 10, WOODD, ESP, SD)
    d.ellipse(cx, y + 90, w / 2, 18, WOOD, ESP, SW)
    d.ellipse(cx - 20, y + 84, 36, 8, WHITE, ESP, SD)
    # the fan at the table's right
    fx, fy = x + w - 44, y + 30
    d.line(fx, fy, fx, y + 84, ESP, 6)
    d.ellipse(fx, y + 84, 22, 6, SILVERD, ESP, SD)
    d.circle(fx, fy, 32, SILVER, ESP, SW)
    for k in range(3):
        a = math.radians(k * 120 + 20)
        d.ellipse(fx + 14 * math.cos(a), fy + 14 * math.sin(a), 12, 7, SKY, ESP, 1.5)
    d.circle(fx, fy, 5, ESP, None)


def far_rug(d):
    x, y, w, h = F_RUG
    cx, cy = x + w / 2, y + h / 2
    d.ellipse(cx, cy, w / 2, h / 2, ROSE, ESP, SW)
    d.ellipse(cx, cy, w / 2 - 16, h / 2 - 12, None, mix(ROSE, WHITE, 0.5), 4)
    d.ellipse(cx - 70, cy - 14, 56, 26, SUNSET, ESP, SW)
    d.ellipse(cx - 70, cy - 22, 30, 14, mix(CREAM, LATTE, 0.4), ESP, SD)


def far_book(d, unlocked):
    """The book on the rug from afar: its clasp shut, or swung open once the key has turned."""
    x, y, w, h = F_RUG
    cx, cy = x + w / 2, y + h / 2
    d.rect(cx + 30, cy - 6, 70, 44, 5, MINTD, ESP, SD)
    if unlocked:
        d.rect(cx + 98, cy + 11, 14, 7, 2, GOLD, ESP, 1.5)
    else:
        d.rect(cx + 60, cy + 10, 12, 10, 2, GOLD, ESP, 1.5)


def far_order(d):
    x, y, w, h = F_ORDER
    with d.g('rotate(-4 %s %s)' % (f(x + w / 2), f(y + h / 2))):
        d.rect(x + 6, y + 8, w, h, 0, mix(W2, ESP, 0.15), None)
        d.rect(x, y, w, h, 0, PAPER, ESP, SW)
        d.rect(x, y, w, 26, 0, SUNSET, ESP, SD)
        for k in range(4):
            d.line(x + 14, y + 48 + k * 20, x + w - 14, y + 48 + k * 20, mix(CREAM, LATTE, 0.5), SD)
        d.circle(x + w - 30, y + h - 28, 18, None, ROSE, SW)
        digits(d, '3', x + w - 30, y + h - 37, 18, 3, ROSE)
    d.circle(x + w / 2, y + 6, 7, MINT, ESP, SD)


def far_phone(d):
    x, y, w, h = F_PHONE
    d.rect(x, y + h - 18, w, 18, 4, WOOD, ESP, SW)
    for bx in (x + 20, x + w - 34):
        d.path('M%s %s L%s %s L%s %s Z' % (f(bx), f(y + h), f(bx + 14), f(y + h), f(bx + 14), f(y + h + 30)),
               WOODD, ESP, SD)
    # a rose telephone with its handset on top
    px, py = x + w / 2, y + 20
    d.path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z' % (
        f(px - 50), f(py + 80), f(px - 44), f(py + 30), f(px - 20), f(py + 30), f(px + 20), f(py + 30),
        f(px + 44), f(py + 30), f(px + 50), f(py + 80), f(px - 50), f(py + 80)), ROSE, ESP, SW)
    # the button plate on its front, as the telephone's close view has it
    d.rect(px - 16, py + 40, 32, 34, 4, CREAM, ESP, SD)
    for r in range(4):
        for c in range(3):
            d.circle(px - 8 + c * 8, py + 47 + r * 7, 2.2, LATTE if r == 3 and c != 1 else ESP, None)
    d.path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(px - 62), f(py + 24), f(px - 60), f(py - 4), f(px - 36), f(py + 2), f(px + 36), f(py + 2),
        f(px + 60), f(py - 4), f(px + 62), f(py + 24)), ROSE, ESP, SW)


def far_keybox_open(d):
    kx, ky, kw, kh = F_KEYBOX
    d.rect(kx, ky, kw, kh, 4, WOOD, ESP, SD)
    d.rect(kx + 5, ky + 5, kw - 10, kh - 10, 2, mix(ESP, WOOD, 0.4), ESP, 1.5)
    d.path(pd([(kx + kw - 2, ky + 2), (kx + kw + 14, ky - 4), (kx + kw + 14, ky + kh + 4), (kx + kw - 2, ky + kh - 2)]),
           mix(GLASS, SKY, 0.3), ESP, 1.5)


def wall2_bg(d):
    wallpaper(d, 720)
    # a doorway back to the café, on the left of the back wall
    fixture(d, F_BULB[0], 40, F_BULB[1] - 44, 0.8)
    bulb(d, F_BULB[0], F_BULB[1], F_BULB[2])
    beaded_cord(d, F_BULB[0] + 22, F_BULB[1] - 38, [F_BULB[1] - 20 + k * 14 for k in range(6)], 5)
    switch_plate(d, *F_PLATE, F_PLATE[2] / 580.0)
    socket(d, F_SOCKET[0], F_SOCKET[1], 0.4)
    kx, ky, kw, kh = F_KEYBOX
    d.rect(kx, ky, kw, kh, 4, WOOD, ESP, SD)
    d.rect(kx + 5, ky + 5, kw - 10, kh - 10, 2, mix(GLASS, SKY, 0.3), ESP, 1.5)
    far_safe(d)
    far_table(d)
    far_rug(d)
    far_phone(d)
    # a framed print of a sunset over the sea between the order and the bulb
    def sea(e, x, y, w, h):
        e.rect(x, y, w, h * 0.6, 0, SUNSET, None)
        e.circle(x + w / 2, y + h * 0.6, 16, WARM, None)
        e.rect(x, y + h * 0.6, w, h * 0.4, 0, SKY, None)
    frame(d, 556, 300, 110, 90, WOOD, sea)


def wall2():
    return view('Roomwall2', wall2_bg, 'the second wall room: a bare bulb with its switch plate, a telephone on '
                'a shelf, the third order, a safe, a table with a fan, a rug on the floor', [
                    drawn('keyboxfar', (F_KEYBOX[0] - 2, F_KEYBOX[1] - 6, F_KEYBOX[2] + 18, F_KEYBOX[3] + 12),
                          far_keybox_open, 'the little key box standing open, from afar', follows='keyboxopen',
                          shown=False),
                    drawn('cablemic', (282, 126, 74, 180), lambda d: cable(d, F_CABLE, 0.5),
                          'the cable laid from the bulb to the socket, from afar', shown=False, save=True),
                    drawn('order3', (F_ORDER[0] - 14, F_ORDER[1] - 10, F_ORDER[2] + 30, F_ORDER[3] + 26), far_order,
                          'the order slip of table 3, pinned', op='Pushorder3'),
                    hotspot('tobulb', (290, 50, 150, 400), 'Pushtobulb'),
                    hotspot('tophone', (F_PHONE[0], F_PHONE[1] - 10, F_PHONE[2], F_PHONE[3] + 20), 'Pushtophone'),
                    hotspot('tosafe', F_SAFE, 'Pushtosafe'),
                    hotspot('totears', (F_TABLE[0], F_TABLE[1] - 10, F_TABLE[2], F_TABLE[3] + 10), 'Pushtotears'),
                    drawn('farbookshut', (F_RUG[0] + 180, F_RUG[1] + 44, 100, 60), lambda d: far_book(d, False),
                          'the book on the rug, shut, from afar', follows='book1'),
                    *[drawn('farbookopen%d' % k, (F_RUG[0] + 180, F_RUG[1] + 44, 100, 60),
                            lambda d: far_book(d, True), 'the book on the rug, its clasp open, from afar',
                            follows='book%d' % k, shown=False) for k in (2, 3)],
                    hotspot('tofloor', F_RUG, 'Pushtofloor'),
                    back('Roomwall2', 'PushBacktoroom2'),
                ])


# ------------------------------------------------------------------ Roombulb

B_BULB = (360, 280, 92)
B_PLATE = (70, 600, 580, 200)
B_SOCKET = (112, 470)
B_CORD_X = 446
B_BEADS = [300 + k * 40 for k in range(6)]
B_CABLE = [(292, 119), (112, 119), (112, 436)]
B_KEYBOX = (548, 300, 130, 150)


def keybox(d, opened, key=True):
    x, y, w, h = B_KEYBOX
    d.rect(x, y, w, h, 10, WOOD, ESP, SW)
    d.rect(x + 14, y + 14, w - 28, h - 28, 6, mix(ESP, WOOD, 0.4), ESP, SD)
    d.circle(x + w / 2, y + 30, 5, GOLD, ESP, 1.5)
    if opened:
        # the glass door swung open to the right, the key on its hook
        d.path(pd([(x + w - 4, y + 6), (x + w + 40, y - 10), (x + w + 40, y + h + 10), (x + w - 4, y + h - 6)]),
               mix(GLASS, SKY, 0.3), ESP, SW)
        d.line(x + w + 12, y + 20, x + w + 30, y + 50, WHITE, 4)
        if key:
            item(d, items.bookkey, x + w / 2, y + h / 2 + 10, 84, SD, rot=90)
        else:
            # the empty hook the key hung on
            d.path('M%s %s q0 14 10 14' % (f(x + w / 2), f(y + 30)), None, GOLD, 4)
    else:
        d.rect(x + 14, y + 14, w - 28, h - 28, 6, mix(GLASS, SKY, 0.3), ESP, SD)
        d.line(x + 32, y + 30, x + 56, y + 70, WHITE, 4)
        d.circle(x + w - 26, y + h / 2, 6, GOLD, ESP, SD)


def bulb_bg(d):
    wallpaper(d, 860)
    x, y, w, h = B_PLATE
    switch_plate(d, x, y, w, h, 1.0)
    socket(d, *B_SOCKET, 1.0)
    keybox(d, False)
    cx, cy, r = B_BULB
    fixture(d, cx, 40, cy - r * 1.3, 1.6)
    # the holder's empty terminal on the left: nothing feeds the bulb yet
    d.rect(cx - 70, cy - r * 1.3 - 58, 40, 34, 6, SILVER, ESP, SW)
    d.circle(cx - 50, cy - r * 1.3 - 41, 6, ESP, None)
    bulb(d, cx, cy, r)
    d.line(cx + 40, cy - r * 1.3 - 20, B_CORD_X, B_BEADS[0] - 40, ESP, 4)
    beaded_cord(d, B_CORD_X, B_BEADS[0] - 40, B_BEADS, 13)


def light_glow(d):
    """The bulb alight, drawn in white: each switch's clip tints it with its colour."""
    cx, cy, r = B_BULB
    for k, a in enumerate((0.25, 0.45, 0.7)):
        d.raw('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="%s"/>' % (f(cx), f(cy), f(r * (2.0 - k * 0.35)), a))
    bulb(d, cx, cy, r, WHITE)


def roombulb():
    cx, cy, r = B_BULB
    glow = (cx - r * 2, cy - r * 2, r * 4, r * 4)
    switches = switch_places(*B_PLATE)
    rx, ry = reset_place(*B_PLATE)
    return view('Roombulb', bulb_bg, 'the bulb, close: a bare bulb on its flex, a beaded pull cord, a socket on '
                'the wall, the switch plate, a little key box', [
                    drawn('lightAnim', glow, light_glow, 'the bulb alight (tinted by the switch clips)',
                          shown=False, clips=['grnAnim', 'bluAnim', 'oraAnim', 'plAnim']),
                    drawn('cablebulb', (96, 100, 210, 340), lambda d: cable(d, B_CABLE, 1.0),
                          'the cable from the bulb\'s holder along the ceiling and down to the socket', shown=False,
                          save=True),
                    drawn('cablebulb2', (78, 430, 68, 76), lambda d: plug(d, B_SOCKET[0], B_SOCKET[1] + 4, 1.0),
                          'the cable\'s plug in the socket', shown=False, save=True),
                    hotspot('setcable', (52, 400, 150, 150), 'Pushsetcable', save=True),
                    hotspot('tobulbcord', (B_CORD_X - 50, B_BEADS[0] - 40, 100, B_BEADS[-1] - B_BEADS[0] + 110),
                            'Pushtobulbcord'),
                    *[hotspot('sw%d' % (k + 1), (sx - 48, sy - 70, 96, 140), 'Pushsw%d' % (k + 1))
                      for k, (sx, sy, _) in enumerate(switches)],
                    hotspot('swreset', (rx - 42, ry - 42, 84, 84), 'Pushreset'),
                    # the box stays open once the switches have opened it, the key taken or not
                    drawn('keyboxopen', (B_KEYBOX[0] - 4, B_KEYBOX[1] - 14, B_KEYBOX[2] + 56, B_KEYBOX[3] + 28),
                          lambda d: keybox(d, True, key=False), 'the little key box open and empty', shown=False,
                          save=True),
                    drawn('getbookkey', (B_KEYBOX[0] - 4, B_KEYBOX[1] - 14, B_KEYBOX[2] + 56, B_KEYBOX[3] + 28),
                          lambda d: keybox(d, True), 'the little key box open, the book key on its hook',
                          shown=False, save=True, op='Pushgetbookkey'),
                    back('Roombulb', 'PushBacktowall2'),
                ])


def bulb_clips():
    def lit(col):
        c = col.lstrip('#')
        return {'length': 1.2, 'tracks': [
            {'path': '', 'prop': 'shown', 'keys': [[0, True], [1.2, False]]},
            {'path': '', 'prop': 'color', 'keys': [[0, '#%s00' % c], [0.15, '#%sFF' % c], [0.8, '#%sFF' % c],
                                                   [1.2, '#%s00' % c]]}]}
    return {'grnAnim': lit(GREEN), 'bluAnim': lit(BLUE), 'oraAnim': lit(SUNSET), 'plAnim': lit(PURPLE)}


# ------------------------------------------------------------------ Roombulbcord

C_X = 360
C_BEADS = [190 + k * 104 for k in range(6)]


def bulbcord_bg(d):
    d.rect(0, 0, VW, VH, 0, W2, None)
    for x in range(24, VW, 64):
        d.rect(x, 0, 10, VH, 0, W2D, None)
    # the holder and the bulb's shoulder at the top left, where the cord starts
    d.rect(120, -10, 150, 90, 18, mix(ESP, LATTE, 0.3), ESP, SW)
    d.path('M90 80 C60 160 120 230 195 230 C270 230 330 160 300 80 Z', BULB_OFF, ESP, SW)
    d.rect(130, 70, 130, 36, 8, SILVER, ESP, SW)
    d.line(260, 40, C_X, C_BEADS[0] - 80, ESP, 8)
    d.circle(C_X, C_BEADS[0] - 80, 12, GOLD, ESP, SW)
    beaded_cord(d, C_X, C_BEADS[0] - 68, C_BEADS, 40)


def bulbcord():
    return view('Roombulbcord', bulbcord_bg, 'the bulb\'s pull cord, close: six beads from the top, green, blue, '
                'orange, green, purple, blue', [
                    back('Roombulbcord', 'Pushtobulb'),
                ])


# ------------------------------------------------------------------ Roomsafe

def safe_bg(d):
    wallpaper(d, 780)
    x, y, w, h = SAFE_DOOR
    shadow(d, 360, 800, 270, 20)
    d.rect(120, 160, 480, 630, 26, STEELB, ESP, SW)
    d.rect(134, 174, 452, 602, 20, None, mix(STEELB, WHITE, 0.25), SD)
    # the opening: the safe's empty inside, behind its door
    d.rect(x, y, w, h, 10, NIGHTD, ESP, SW)
    d.rect(x + 20, y + h * 0.55, w - 40, 14, 3, STEELBD, ESP, SD)
    d.rect(x + 20, y + 20, w - 40, h - 40, 6, None, mix(NIGHTD, STEELB, 0.4), SD)
    # its hinges on the opening's left edge
    for hy in (y + 70, y + h - 110):
        d.rect(x - 22, hy, 24, 40, 6, SILVERD, ESP, SW)
    for sx in (150, 560):
        d.rect(sx - 4, 790, 48, 26, 6, ESP, ESP, SD)
    for px, py in ((144, 184), (576, 184), (144, 758), (576, 758)):
        screw(d, px, py, 7)
    # a potted palm on the right and a little clock on the wall above
    plant(d, 666, 780, 230, MINT)
    d.circle(660, 110, 42, WHITE, ESP, SW)
    d.line(660, 110, 660, 84, ESP, 5)
    d.line(660, 110, 680, 118, ESP, 4)


def roomsafe():
    return view('Roomsafe', safe_bg, 'the safe, close: a steel safe on little feet; its door opening is left to '
                'the washroom\'s door drawings', [
                    back('Roomsafe', 'PushBacktowall2'),
                ])


# ------------------------------------------------------------------ Roomtears

T_DISH = (360, 626)


def fan(d, cx, cy, r, foot_y):
    d.line(cx, cy, cx, foot_y, ESP, 14)
    d.line(cx, cy, cx, foot_y, SILVERD, 9)
    d.ellipse(cx, foot_y, 62, 16, SILVER, ESP, SW)
    d.circle(cx, cy, r, mix(SILVER, WHITE, 0.4), ESP, SW)
    for k in range(3):
        with d.g('rotate(%s %s %s)' % (f(k * 120 - 30), f(cx), f(cy))):
            d.ellipse(cx - r * 0.45, cy, r * 0.42, r * 0.22, SKY, ESP, SD)
    d.circle(cx, cy, r * 0.14, NIGHT, ESP, SD)
    for k in range(9):
        a = math.radians(k * 40)
        d.line(cx + r * 0.2 * math.cos(a), cy + r * 0.2 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a),
               mix(SILVERD, ESP, 0.3), 1.8)
    # the breeze blowing to the left, over the dish
    for k, yy in enumerate((cy - 40, cy + 10, cy + 60)):
        d.path('M%s %s q-30 -14 -60 0 t-60 0' % (f(cx - r - 12), f(yy)), None, mix(SKY, WHITE, 0.2), 4)


def tears_bg(d):
    wallpaper(d, 820)
    def hills(e, x, y, w, h):
        e.rect(x, y, w, h, 0, mix(SKY, WHITE, 0.3), None)
        e.path('M%s %s L%s %s L%s %s L%s %s L%s %s Z' % (f(x), f(y + h), f(x + w * 0.35), f(y + h * 0.4),
                                                          f(x + w * 0.6), f(y + h * 0.7), f(x + w * 0.85),
                                                          f(y + h * 0.3), f(x + w), f(y + h)), MINT, None)
    frame(d, 60, 110, 150, 120, WOOD, hills)
    cx, ty = 360, 660
    shadow(d, cx, 830, 200, 16)
    for lx in (150, 560):
        d.rect(lx, ty + 20, 18, 170, 4, WOODD, ESP, SW)
    d.ellipse(cx, ty + 14, 310, 44, WOODD, ESP, SW)
    d.ellipse(cx, ty, 310, 44, WOOD, ESP, SW)
    d.ellipse(cx, ty - 4, 280, 32, None, WOODL, SD)
    # the empty dish in the middle, where the onion is set out
    dx, dy = T_DISH
    d.ellipse(dx, dy + 6, 130, 26, SILVERD, None)
    d.ellipse(dx, dy, 130, 26, WHITE, ESP, SW)
    d.ellipse(dx, dy - 2, 86, 14, None, SKY, SD)
    fan(d, 600, 470, 82, 646)


def roomtears():
    return view('Roomtears', tears_bg, 'the little table, close: an empty dish in the middle, a fan blowing across '
                'it; the middle is left to the onion\'s drawings', [
                    back('Roomtears', 'PushBacktowall2'),
                ])


# ------------------------------------------------------------------ Roomfloor

BOOK = (376, 560, 230, 170)


def book_cover_shut(d, x, y, w, h, s=1.0):
    """The book lying closed: a teal cover over its pages."""
    d.rect(x + 8 * s, y + 10 * s, w, h, 10 * s, mix(ESP, FLOORD, 0.4), None)
    d.rect(x, y, w, h, 10 * s, WHITE, ESP, SW)
    d.rect(x, y, w - 8 * s, h - 8 * s, 10 * s, MINTD, ESP, SW)
    d.rect(x + 16 * s, y + 16 * s, w - 40 * s, h - 40 * s, 6 * s, None, MINT, SD)
    d.circle(x + (w - 8 * s) / 2, y + (h - 8 * s) / 2, 26 * s, None, GOLD, 4 * s)


def unlocked_book(d, x, y, w, h, s=1.0):
    """The book once its key has turned: the brass clasp swung open off the cover's edge."""
    book_cover_shut(d, x, y, w, h, s)
    d.rect(x + w - 2 * s, y + h / 2 - 12 * s, 64 * s, 24 * s, 8 * s, GOLD, ESP, SW)
    d.circle(x + w + 48 * s, y + h / 2, 6 * s, ESP, None)


def locked_book(d, x, y, w, h, s=1.0):
    """The locked book lying closed: a teal cover with a brass clasp and its keyhole."""
    book_cover_shut(d, x, y, w, h, s)
    d.rect(x + w - 40 * s, y + h / 2 - 28 * s, 48 * s, 56 * s, 8 * s, GOLD, ESP, SW)
    d.circle(x + w - 16 * s, y + h / 2 - 6 * s, 6 * s, ESP, None)
    d.path('M%s %s L%s %s L%s %s Z' % (f(x + w - 19 * s), f(y + h / 2 - 4 * s), f(x + w - 13 * s),
                                       f(y + h / 2 - 4 * s), f(x + w - 16 * s), f(y + h / 2 + 12 * s)), ESP, None)


def sleeping_cat(d, cx, cy, s):
    d.ellipse(cx, cy, 90 * s, 52 * s, mix(CREAM, LATTE, 0.45), ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(cx + 60 * s), f(cy + 30 * s), f(cx + 120 * s), f(cy + 10 * s),
                                     f(cx + 80 * s), f(cy - 30 * s)), None, ESP, 16 * s + 4)
    d.path('M%s %s Q%s %s %s %s' % (f(cx + 60 * s), f(cy + 30 * s), f(cx + 120 * s), f(cy + 10 * s),
                                     f(cx + 80 * s), f(cy - 30 * s)), None, mix(CREAM, LATTE, 0.45), 16 * s)
    hx, hy = cx - 62 * s, cy - 8 * s
    d.poly([(hx - 34 * s, hy - 14 * s), (hx - 30 * s, hy - 52 * s), (hx - 8 * s, hy - 28 * s)],
           mix(CREAM, LATTE, 0.45), ESP, SW)
    d.poly([(hx + 8 * s, hy - 28 * s), (hx + 28 * s, hy - 52 * s), (hx + 34 * s, hy - 14 * s)],
           mix(CREAM, LATTE, 0.45), ESP, SW)
    d.circle(hx, hy, 40 * s, mix(CREAM, LATTE, 0.45), ESP, SW)
    for ex in (-16, 16):
        d.path('M%s %s q8 7 16 0' % (f(hx + ex * s - 8 * s), f(hy - 2 * s)), None, ESP, SD)
    d.circle(hx, hy + 12 * s, 4 * s, ROSE, None)
    for k in range(3):
        d.path('M%s %s q14 -8 26 -2' % (f(cx - 8 * s + k * 22 * s), f(cy - 40 * s)), None, mix(LATTE, ESP, 0.3),
               SD)


def floor_bg(d):
    d.rect(0, 0, VW, VH, 0, FLOOR, None)
    for y in range(0, VH, 80):
        d.line(0, y, VW, y, FLOORD, SD)
        for x in range((y // 80 % 2) * 120, VW, 240):
            d.line(x, y, x, y + 80, FLOORD, SD)
    cx, cy = 360, 480
    d.ellipse(cx + 10, cy + 16, 340, 260, mix(FLOORD, ESP, 0.3), None)
    d.ellipse(cx, cy, 340, 260, ROSE, ESP, SW)
    d.ellipse(cx, cy, 300, 224, None, mix(ROSE, WHITE, 0.5), 10)
    d.ellipse(cx, cy, 220, 160, None, mix(ROSE, ESP, 0.2), 4)
    for k in range(12):
        a = math.radians(k * 30)
        d.circle(cx + 260 * math.cos(a), cy + 192 * math.sin(a), 9, CREAM, ESP, SD)
    # a round floor cushion with the café's cat asleep on it
    d.ellipse(220, 400, 150, 96, SUNSET, ESP, SW)
    d.ellipse(220, 400, 110, 66, None, mix(SUNSET, WHITE, 0.4), 5)
    d.circle(220, 400, 8, ESP, None)
    sleeping_cat(d, 220, 384, 0.9)
    # a stack of picture books and a basket of yarn
    for k, col in enumerate((SKY, ROSE, GOLD)):
        d.rect(470 - k * 6, 250 - k * 34, 180, 36, 6, col, ESP, SW)
        d.line(480 - k * 6, 262 - k * 34, 640 - k * 6, 262 - k * 34, WHITE, 3)
    d.ellipse(130, 690, 90, 60, WOOD, ESP, SW)
    for k in range(5):
        d.line(50 + k * 40, 660, 70 + k * 40, 740, WOODD, SD)
    for bx, by, col in ((100, 640, PURPLE), (160, 650, MINT)):
        d.circle(bx, by, 34, col, ESP, SW)
        d.path('M%s %s q20 -30 40 0' % (f(bx - 20), f(by)), None, mix(col, WHITE, 0.5), 3)
    d.path('M160 684 C220 740 300 700 330 760', None, MINT, 4)


def roomfloor():
    x, y, w, h = BOOK
    return view('Roomfloor', floor_bg, 'the rug on the floor, close: a cushion with the cat asleep, picture books, '
                'a basket of yarn and a book with a brass clasp', [
                    # the book follows its close-up: shut until the key turns, its clasp open after
                    drawn('floorbookshut', (x - 4, y - 4, w + 20, h + 24), lambda d: locked_book(d, *BOOK),
                          'the book, its brass clasp locked', follows='book1'),
                    *[drawn('floorbookopen%d' % k, (x - 4, y - 4, w + 76, h + 24), lambda d: unlocked_book(d, *BOOK),
                            'the book, its clasp swung open', follows='book%d' % k, shown=False) for k in (2, 3)],
                    hotspot('floorbook', (x - 10, y - 10, w + 20, h + 20), 'Pushbook'),
                    back('Roomfloor', 'PushBacktowall2'),
                ])


# ------------------------------------------------------------------ over the views: the order, the book, the lock

def order3_paper(d):
    teeth = ''.join(' l-15 15 l-15 -15' for _ in range(13))
    d.path('M20 20 h380 v505' + teeth + ' z', PAPER, ESP, SW * 1.6)
    d.rect(20, 20, 380, 70, 0, SUNSET, ESP, SW * 1.6)
    d.circle(210, 20, 12, MINT, ESP, SW)
    for y in range(150, 470, 46):
        d.line(50, y, 370, y, mix(CREAM, LATTE, 0.4), SD)
    d.circle(336, 474, 38, None, ROSE, SW * 1.6)
    digits(d, '3', 336, 456, 36, 5, ROSE)
    # a sketch in the margin: a tall glass, sunset-coloured, and a single tear
    d.path('M70 420 L130 420 L122 510 L78 510 Z', GLASS, ESP, SD)
    d.path('M74 460 L126 460 L122 510 L78 510 Z', SUNSET, ESP, SD)
    d.path('M76 440 L128 440 L126 460 L74 460 Z', SODA, None)
    d.path(drop_d(160, 430, 12), SKY, ESP, SD)


def book_cover(d):
    locked_book(d, 70, 40, 480, 380, 2.0)


def book_pages(d, page):
    """The book open: two pages on its teal cover."""
    d.rect(20, 30, 580, 400, 16, MINTD, ESP, SW * 1.5)
    d.path('M40 50 Q170 30 300 60 L300 420 Q170 392 40 412 Z', PAPER, ESP, SW)
    d.path('M300 60 Q430 30 560 50 L560 412 Q430 392 300 420 Z', PAPER, ESP, SW)
    d.line(300, 60, 300, 420, mix(LATTE, ESP, 0.3), SW)
    if page == 1:
        # the first spread: a bulb on its beaded cord, and the hint of a page to turn
        sub(d, lambda e: (bulb(e, 0, 0, 50, WARM)), 170, 200, 1.0)
        for k, col in enumerate(BEADS):
            d.circle(240, 120 + k * 34, 10, col, ESP, SD)
        d.line(240, 100, 240, 320, ESP, 1.5)
        for k in range(6):
            d.line(330, 110 + k * 44, 530 - (k % 2) * 40, 110 + k * 44, LATTE, 5)
        d.path('M560 412 L560 360 L510 412 Z', mix(PAPER, LATTE, 0.35), ESP, SD)
    else:
        # the next spread: a door with a round dial, and the space the memo was kept in
        d.rect(100, 110, 120, 240, 6, mix(SKY, WHITE, 0.45), ESP, SW)
        d.circle(190, 230, 16, SILVER, ESP, SD)
        d.circle(160, 180, 22, GOLD, ESP, SD)
        d.line(160, 180, 160, 164, ESP, 3)
        for k in range(3):
            d.line(330, 330 + k * 30, 530, 330 + k * 30, LATTE, 5)
        d.rect(356, 58, 156, 56, 4, None, mix(LATTE, PAPER, 0.4), SD)


def greenmemo_tucked(d):
    """The green memo, a slip of its own: tucked in at the page's top edge, sticking out of
    the book, with a clip holding it and its shadow on the page."""
    with d.g('rotate(-8 435 50)'):
        d.rect(366, -4, 150, 120, 4, mix(ESP, PAPER, 0.7), None)
        d.rect(360, -10, 150, 120, 4, MINT, ESP, SW)
        d.rect(372, 2, 126, 96, 3, None, mix(MINT, WHITE, 0.45), SD)
        arc_arrow(d, 410, 50, 18, True, 4, 10, ESP)
        arc_arrow(d, 466, 50, 18, False, 4, 10, ESP)
        # the clip over its top edge
        d.rect(392, -28, 24, 44, 9, None, ESP, 7)
        d.rect(392, -28, 24, 44, 9, None, SILVER, 4)


def book_closeup():
    cover = picture('book1', 620, 460, book_cover, 'the book closed, its brass clasp locked', 'docs')
    open1 = picture('book2', 620, 460, lambda d: book_pages(d, 1), 'the book open: a bulb and its beads', 'docs')
    open2 = picture('book3', 620, 460, lambda d: book_pages(d, 2), 'the book\'s next page: a door with a dial',
                    'docs')
    memo = picture('getgreenmemo', 190, 190, memo_crop, 'the green memo tucked into the book\'s page', 'docs')
    pages = [docs.CardNode('book1', 620, 460, cover, (0, 40), 'Pushbook1'),
             docs.CardNode('book2', 620, 460, open1, (0, 40), 'Pushbook2'),
             docs.CardNode('book3', 620, 460, open2, (0, 40)),
             docs.CardNode('getgreenmemo', 190, 190, memo, (120, 220), 'Pushgetgreenmemo')]
    for page in pages:
        page.save = True
        page.shown = page.name == 'book1'
    return Node('bookBig', (0, 0, VW, VH), shown=False, blocks=True, pos=[0, 88], color=docs.DIM, children=[
        *pages, docs.CardNode('close', 96, 96, 'ui/close', (0, -270), 'Pushbookclose')])


def memo_crop(d):
    d.raw('<g transform="translate(-335 45)">')
    greenmemo_tucked(d)
    d.raw('</g>')


def order3_closeup():
    en = ('ORDER · TABLE 3\n\nSunset with you\n\n'
          'P.S. How it is made is on the note by the kitchen\'s drink taps.')
    jp = ('ご注文・3番\u200bテーブル\n\nサンセット・\u200bウィズ・\u200bユー\n\n'
          '追伸　作り方は\u200bキッチンの\u200b飲み物の\u200b蛇口の\u200bそばの\u200bメモに。')
    paper = picture('order3', 420, 560, order3_paper, 'the order slip of table 3, a sunset glass and a tear in the '
                    'margin', 'docs')
    return docs.closeup('order3Big', (paper, 420, 560), 'Pushorder3close', [
        docs.TextNode('writing', 330, 310, (0, 50), en, jp, 24, ESP, 'left'),
    ], card_pos=(0, 20), close_pos=(200, 296))


# the turning lock's panel, in the manner of the dial locks' panels
WC_CARD = (600, 600)


def panel_wc(d):
    w, h = WC_CARD
    card(d, w, h)
    d.rect(40, 40, w - 80, h - 80, 30, SILVER, ESP, 5)
    d.circle(300, 250, 170, mix(SILVER, ESP, 0.25), ESP, 5)
    d.circle(300, 250, 150, mix(SILVER, WHITE, 0.3), ESP, 3)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        d.line(300 + 152 * math.cos(a), 250 + 152 * math.sin(a), 300 + 168 * math.cos(a), 250 + 168 * math.sin(a),
               ESP, 6 if k == 0 else 3)
    # the rest mark at the top
    d.poly([(300, 72), (286, 52), (314, 52)], ROSE, ESP, 3)
    for x, y in ((70, 70), (530, 70), (70, 530), (530, 530)):
        screw(d, x, y, 9)


def maru_dial(d):
    d.circle(130, 130, 124, GOLD, ESP, 5)
    d.circle(130, 130, 104, mix(GOLD, WHITE, 0.35), ESP, 3)
    for k in range(16):
        a = math.radians(k * 22.5)
        d.line(130 + 108 * math.cos(a), 130 + 108 * math.sin(a), 130 + 120 * math.cos(a), 130 + 120 * math.sin(a),
               mix(GOLD, ESP, 0.5), 3)
    # the pointer, upright at rest
    d.path('M130 22 L146 70 L114 70 Z', ESP, ESP, 3)
    d.rect(120, 66, 20, 64, 6, ESP, None)
    d.circle(130, 130, 30, CREAM, ESP, 4)
    d.circle(130, 130, 8, ESP, None)


def turn_button(clockwise):
    """A right or left button: the turn as a curved arrow over a plain one, as the green memo draws it."""
    def draw(d):
        d.rect(6, 10, 148, 92, 24, mix(LATTE, ESP, 0.3), ESP, 3)
        d.rect(6, 6, 148, 88, 24, LATTE, ESP, 3)
        d.rect(16, 12, 128, 10, 5, mix(LATTE, WHITE, 0.35), None)
        arc_arrow(d, 80, 42, 16, clockwise, 5, 12, ESP)
        if clockwise:
            straight_arrow(d, 50, 74, 112, 4, 12, ESP)
        else:
            straight_arrow(d, 110, 74, 48, 4, 12, ESP)
    return draw


def reset_button(d):
    d.rect(6, 10, 148, 92, 24, mix(ROSE, ESP, 0.3), ESP, 3)
    d.rect(6, 6, 148, 88, 24, ROSE, ESP, 3)
    d.rect(16, 12, 128, 10, 5, mix(ROSE, WHITE, 0.35), None)
    # the dial shown upright
    d.circle(80, 52, 26, CREAM, ESP, 3)
    d.path('M80 28 L88 46 L72 46 Z', ESP, ESP, 2)
    d.line(80, 44, 80, 56, ESP, 5)


def wclock_panel():
    w, h = WC_CARD
    pic = picture('panel_wc', w, h, panel_wc, 'washroom lock: a steel plate with a brass dial that turns by eighths',
                  'locks')
    dial = picture('wc_dial', 260, 260, maru_dial, 'the washroom lock\'s dial, its pointer upright', 'locks')
    right = picture('turn_right', 160, 104, turn_button(True), 'turn the dial clockwise', 'locks')
    left = picture('turn_left', 160, 104, turn_button(False), 'turn the dial counter-clockwise', 'locks')
    reset = picture('turn_reset', 160, 104, reset_button, 'bring the dial upright', 'locks')
    card_node = docs.CardNode('card', w, h, pic, (0, 40))
    card_node.children = [
        docs.CardNode('maru', 260, 260, dial, (0, 50)),
        docs.CardNode('wcleft', 160, 104, left, (-180, -200), 'Pushtoleft'),
        docs.CardNode('wcreset', 160, 104, reset, (0, -200), 'Pushwcreset'),
        docs.CardNode('wcright', 160, 104, right, (180, -200), 'Pushtoright'),
    ]
    badge = docs.CardNode('unlock7', 140, 140, 'locks/opened_badge', (w / 2 - 80, h / 2 - 70))
    badge.shown, badge.save = False, True
    card_node.children.append(badge)
    return Node('wclockBig', (0, 0, VW, VH), shown=False, blocks=True, pos=[0, 88], color=docs.DIM, children=[
        card_node,
        docs.CardNode('close', 96, 96, 'ui/close', (0, -h / 2 - 50), 'Pushwclockclose'),
    ])


def views():
    return [wall2(), roomsafe(), roomfloor(), roomtears(), roombulb(), bulbcord()]


def phone_back():
    """The telephone's way back to the room, in a file parented to the telephone's view: at the foot like
    every close view's, a little to the right, clear of the keypad's 0 and of the hang-up button."""
    x, y, w, h = ARROW_BACK
    return [Node('roomphoneback', (x + 38, y, w, h), picture='rooms/ui_back', op='PushBacktowall2')]


def overlays():
    return [order3_closeup(), book_closeup(), wclock_panel()]


def clips():
    return bulb_clips()
