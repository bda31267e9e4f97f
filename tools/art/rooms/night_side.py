"""The boutique's night side: the fitting room's curtain close up with its
padlock and the teeth lock on it (Roomcurtain); behind the curtain the night
room with its window (Roomnight), the moon through that window (Roommoon),
the flag planted on the moon with the handle at its foot (Roomflag) and the
ground where a sheet of ravioli dough lies (Roomground)."""
from base import *  # noqa: F401,F403

BQ = mix(ROSE, WHITE, 0.35)            # the boutique's own colour (as its other views)
BQWALL = mix(BQ, WHITE, 0.4)
CURT = mix(ROSE, ESP, 0.1)             # the fitting room's curtain, as seen from the shop
CURTD = mix(ROSE, ESP, 0.35)
BRASS = GOLD
BRASSD = mix(GOLD, ESP, 0.3)
ROOM = mix(NIGHT, LATTE, 0.18)         # the night room's walls
ROOMD = mix(NIGHT, '#000000', 0.15)
MOON = mix(CREAM, SILVER, 0.55)        # the moon's ground
MOOND = mix(MOON, NIGHT, 0.22)
MOONL = mix(MOON, WHITE, 0.45)
DOUGH = PASTA
DOUGHD = mix(PASTA, LATTE, 0.45)
DOUGHL = mix(PASTA, WHITE, 0.45)


def stars(d, x0, y0, x1, y1, n=18, seed=3):
    for k in range(n):
        x = x0 + (k * 137 + seed * 59) % max(1, int(x1 - x0))
        y = y0 + (k * 89 + seed * 31) % max(1, int(y1 - y0))
        if k % 4 == 0:
            d.path(sparkle_d(x, y, 9), CREAM, None)
        else:
            d.circle(x, y, 2.6, CREAM, None)


def crater(d, cx, cy, rx, ry):
    d.ellipse(cx, cy, rx, ry, MOOND, ESP, SD)
    d.ellipse(cx + rx * 0.12, cy + ry * 0.18, rx * 0.78, ry * 0.62, mix(MOOND, MOON, 0.4), None)


def cup_emblem(d, cx, cy, s, col=CREAM):
    """The café's cup, as on its flag."""
    d.path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(cx - s), f(cy - s * 0.6), f(cx + s), f(cy - s * 0.6), f(cx + s * 0.95), f(cy + s * 0.7), f(cx + s * 0.2),
        f(cy + s * 0.75), f(cx - s * 0.2), f(cy + s * 0.75), f(cx - s * 0.95), f(cy + s * 0.7), f(cx - s),
        f(cy - s * 0.6)), col, ESP, SD)
    d.path('M%s %s Q%s %s %s %s' % (f(cx + s), f(cy - s * 0.3), f(cx + s * 1.6), f(cy - s * 0.1), f(cx + s * 0.9),
                                     f(cy + s * 0.4)), None, col, SD + 3)
    for k in (-1, 0, 1):
        d.path('M%s %s Q%s %s %s %s' % (f(cx + k * s * 0.4), f(cy - s * 0.85), f(cx + k * s * 0.4 + s * 0.2),
                                         f(cy - s * 1.15), f(cx + k * s * 0.4), f(cy - s * 1.45)), None, col, SD)


def flag(d, px, top, bottom, s=1.0):
    """The café's rose flag on its pole, planted at (px, bottom)."""
    d.line(px, top, px, bottom, ESP, 8 * s + 2 * SW)
    d.line(px, top, px, bottom, SILVER, 8 * s)
    d.circle(px, top, 7 * s, GOLD, ESP, SD)
    w, h = 190 * s, 130 * s
    y = top + 10 * s
    d.path('M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(px), f(y), f(px + w * 0.35), f(y - 14 * s), f(px + w * 0.6), f(y + 4 * s), f(px + w * 0.85), f(y + 18 * s),
        f(px + w), f(y + 4 * s), f(px + w), f(y + h), f(px + w * 0.8), f(y + h + 14 * s), f(px + w * 0.55),
        f(y + h - 4 * s), f(px + w * 0.3), f(y + h - 20 * s), f(px), f(y + h - 6 * s)), ROSE, ESP, SW)
    cup_emblem(d, px + w * 0.5, y + h * 0.52, 26 * s)


def dough_sheet(d, x, y, w, h, dust=True):
    d.rect(x + 6, y + 8, w, h, min(w, h) * 0.12, MOOND, None)
    d.rect(x, y, w, h, min(w, h) * 0.12, DOUGH, ESP, SW)
    if dust:
        for k in range(22):
            d.circle(x + 16 + (k * 83) % max(1, int(w - 32)), y + 14 + (k * 47) % max(1, int(h - 28)), 2.2,
                     DOUGHL, None)


def ravi_mound(d, x, y, w, h):
    """The filled square of the dough, still part of the sheet."""
    d.rect(x + 8, y + 10, w - 16, h - 16, w * 0.2, DOUGHD, None)
    d.rect(x + 4, y + 2, w - 8, h - 10, w * 0.2, mix(DOUGH, WHITE, 0.2), ESP, SD)
    d.ellipse(x + w * 0.38, y + h * 0.34, w * 0.16, h * 0.09, WHITE, None)


def crimp(d, x0, y0, x1, y1, teeth=10, s=1.0):
    """A fluted cut, as the ravioli wheel leaves it (s scales its waves for a far view)."""
    ps = []
    for k in range(teeth * 2 + 1):
        t = k / (teeth * 2.0)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        o = (5 if k % 2 else -5) * s
        if x0 == x1:
            ps.append((x + o, y))
        else:
            ps.append((x, y + o))
    d.pline(ps, ESP, 5 * s)
    d.pline(ps, DOUGHD, 2 * s)


def hole(d, x, y, w, h, s=1.0):
    """The dough with the ravioli cut out: the moon's ground shows through."""
    d.rect(x, y, w, h, 10 * s, MOOND, ESP, SW * min(1.0, s * 2))
    d.ellipse(x + w * 0.6, y + h * 0.62, w * 0.2, h * 0.1, mix(MOOND, NIGHT, 0.2), None)
    for side in ((x, y, x + w, y), (x, y + h, x + w, y + h), (x, y, x, y + h), (x + w, y, x + w, y + h)):
        crimp(d, *side, teeth=max(3, int(max(w, h) / (24 * s))), s=s)


# ------------------------------------------------------------------ the curtain close up

LOCK = (250, 290, 220, 330)     # the padlock: its shackle through the curtain's eyelets, its body
PLATE = (282, 470, 156, 104)    # the teeth lock on the padlock's body
FALL = (100, 280, 420, 640)     # where the padlock falls
DROP = (56, 808, 210, 104)     # where it lies on the floor


def curtain_bg(d):
    d.rect(0, 0, VW, VH, 0, BQWALL, None)
    floor(d, 820)
    d.rect(20, 40, 680, 18, 8, GOLD, ESP, SW)
    for k in range(12):
        d.circle(52 + k * 56, 62, 12, None, ESP, SW)
        d.circle(52 + k * 56, 62, 12, None, BRASS, 4)
    # the two halves of the curtain meet in the middle, pinned by the padlock's eyelets
    for x0, x1 in ((40, 360), (360, 680)):
        d.path(pd([(x0, 66), (x1, 66), (x1 + (6 if x1 == 360 else 14), 820), (x0 - (14 if x0 == 40 else 6), 820)]),
               CURT, ESP, SW)
        for k in range(1, 6):
            x = x0 + k * (x1 - x0) / 6
            d.line(x, 80, x + (k % 2) * 8 - 4, 808, CURTD, SD + 1)
    d.line(360, 66, 362, 820, ESP, SW)
    for x in (334, 386):
        d.circle(x, 340, 16, None, ESP, 10)
        d.circle(x, 340, 16, None, SILVER, 5)


def padlock_body(d, x, y, w, h):
    d.rect(x, y, w, h, 30, BRASS, ESP, SW)
    d.rect(x + 12, y + 12, w - 24, h - 24, 22, None, BRASSD, SD)
    d.path('M%s %s Q%s %s %s %s' % (f(x + 22), f(y + 30), f(x + 24), f(y + h / 2), f(x + 22), f(y + h - 30)),
           None, mix(GOLD, WHITE, 0.5), 6)


def lockpad_pic(d):
    x, y, w, h = LOCK
    # the shackle, through both eyelets
    d.path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s' % (
        f(x + 52), f(y + 130), f(x + 52), f(y + 80), f(58), f(58), f(x + w - 52), f(y + 80), f(x + w - 52),
        f(y + 130)), None, ESP, 26 + 2 * SW)
    d.path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s' % (
        f(x + 52), f(y + 130), f(x + 52), f(y + 80), f(58), f(58), f(x + w - 52), f(y + 80), f(x + w - 52),
        f(y + 130)), None, SILVER, 26)
    padlock_body(d, x, y + 120, w, h - 120)
    # the teeth lock's place: once it is open, the lips part
    px, py, pw, ph = PLATE
    d.rect(px - 6, py - 6, pw + 12, ph + 12, 26, BRASSD, ESP, SD)
    d.ellipse(px + pw / 2, py + ph / 2, pw * 0.42, ph * 0.34, ROSE, ESP, SW)
    d.ellipse(px + pw / 2, py + ph / 2, pw * 0.3, ph * 0.2, NIGHTD, ESP, SD)


def teethlock_pic(d):
    px, py, pw, ph = PLATE
    cx, cy = px + pw / 2, py + ph / 2
    d.rect(px - 6, py - 6, pw + 12, ph + 12, 26, BRASSD, ESP, SD)
    # closed lips over two rows of six teeth
    d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(px + 8), f(cy), f(cx - pw * 0.25), f(py + 4), f(cx), f(py + 18), f(cx + pw * 0.25), f(py + 4),
        f(px + pw - 8), f(cy), f(cx), f(py + ph + 10), f(px + 8), f(cy)), ROSE, ESP, SW)
    tw = (pw - 52) / 6.0
    for row, ty in ((0, cy - 15), (1, cy + 1)):
        for k in range(6):
            d.rect(px + 26 + k * tw, ty, tw - 1.5, 14, 3, WHITE, ESP, 1.6)
    d.line(px + 20, cy, px + pw - 20, cy, ESP, SD)


def paddrop_pic(d):
    """The padlock lying on its side with its shackle sprung open (to the left)."""
    x, y, w, h = DROP
    bx, by, bw, bh = x + 70, y + 8, 130, h - 22
    d.path('M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s' % (
        f(bx + 4), f(by + 20), f(x + 40), f(by + 20), f(28), f(28), f(x + 40), f(by + bh - 28), f(bx - 20),
        f(by + bh - 28)), None, ESP, 14 + 2 * SW)
    d.path('M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s' % (
        f(bx + 4), f(by + 20), f(x + 40), f(by + 20), f(28), f(28), f(x + 40), f(by + bh - 28), f(bx - 20),
        f(by + bh - 28)), None, SILVER, 14)
    padlock_body(d, bx, by, bw, bh)
    d.ellipse(bx + bw / 2 + 8, by + bh / 2, 22, 14, ROSE, ESP, SD)
    d.ellipse(bx + bw / 2 + 8, by + bh / 2, 12, 6, NIGHTD, None)


def curtain():
    px, py = FALL[0] + FALL[2] / 2.0, FALL[1] + FALL[3] / 2.0
    lock = (LOCK[0] + LOCK[2] / 2.0 - px, py - (LOCK[1] + LOCK[3] / 2.0 + 60))
    rest = (DROP[0] + DROP[2] / 2.0 - px, py - (DROP[1] + DROP[3] / 2.0))
    return view('Roomcurtain', curtain_bg, "the fitting room's curtain close up, pinned shut by a padlock", [
        drawn('lockpad', LOCK, lockpad_pic, 'the padlock through the curtain, its teeth lock on the body', save=True,
              children=[
                  hotspot('pad1', LOCK, 'Pushpad1', save=True),
                  drawn('teethlock', PLATE, teethlock_pic, 'the teeth lock: closed lips over twelve teeth',
                        op='Pushteethlock', save=True),
              ]),
        Node('padmask', FALL, shown=False, save=True, clips=['padAnim'], children=[
            drawn('paddrop', DROP, paddrop_pic, 'the padlock, dropped on the floor, its shackle open',
                  shown=False, save=True),
        ]),
        Node('curtback', ARROW_BACK, picture='rooms/ui_back', op='PushBacktobqin', save=True),
    ]), {'padAnim': {'length': 1.0, 'tracks': [
        {'path': 'paddrop', 'prop': 'pos', 'keys': [
            [0, [lock[0], lock[1], 0]], [0.3, [lock[0] - 20, lock[1] - 90, 0]],
            [0.7, [rest[0], rest[1], 0]], [0.82, [rest[0], rest[1] + 22, 0]], [1.0, [rest[0], rest[1], 0]]]},
        {'path': 'paddrop', 'prop': 'angle', 'keys': [[0, -90], [0.45, -50], [0.7, 0], [0.85, 6], [1.0, 0]]},
    ]}}


# ------------------------------------------------------------------ the night room

WIN = (170, 150, 380, 440)


def night_room_bg(d):
    d.rect(0, 0, VW, VH, 0, ROOM, None)
    for x in range(30, VW, 60):
        d.line(x, 0, x, 700, mix(ROOM, NIGHT, 0.5), SD)
    d.rect(0, 700, VW, 260, 0, ROOMD, None)
    d.line(0, 700, VW, 700, ESP, SW)
    for y in (760, 830, 910):
        d.line(0, y, VW, y, mix(ROOMD, NIGHT, 0.4), SD)
    # moonlight on the floor
    d.path(pd([(250, 700), (470, 700), (560, 900), (160, 900)]), mix(ROOMD, MOON, 0.22), None)
    x, y, w, h = WIN
    d.rect(x - 20, y - 20, w + 40, h + 40, 8, WOOD, ESP, SW)
    d.rect(x, y, w, h, 2, NIGHTD, ESP, SW)
    d.rect(x - 36, y + h + 16, w + 72, 20, 6, WOODL, ESP, SW)
    # a stool and the fitting room's hooks
    d.rect(560, 610, 110, 26, 10, ROSE, ESP, SW)
    for lx in (574, 656):
        d.line(lx, 636, lx + (lx - 615) * 0.12, 712, ESP, 6)
    for hx in (60, 110):
        d.circle(hx, 260, 10, GOLD, ESP, SD)
    d.path(pd([(44, 270), (126, 270), (140, 420), (30, 420)]), SKY, ESP, SW)


def night_sky(d, x, y, w, h, moon_r):
    d.rect(x, y, w, h, 0, NIGHT, None)
    stars(d, x + 10, y + 10, x + w - 10, y + h - 10, 12, 5)
    d.circle(x + w * 0.62, y + h * 0.36, moon_r, MOONL, ESP, SD)
    crater(d, x + w * 0.58, y + h * 0.32, moon_r * 0.2, moon_r * 0.14)
    crater(d, x + w * 0.7, y + h * 0.42, moon_r * 0.14, moon_r * 0.1)


def window_closed(d):
    x, y, w, h = WIN
    night_sky(d, x, y, w, h, 46)
    # the glass and the two casements with their latch
    d.rect(x, y, w, h, 0, mix(NIGHTL, WHITE, 0.1), None)
    night_sky(d, x + 6, y + 6, w - 12, h - 12, 46)
    for k in range(2):
        d.rect(x + k * w / 2, y, w / 2, h, 2, None, WOOD, 14)
        d.rect(x + k * w / 2, y, w / 2, h, 2, None, ESP, SD)
    d.line(x + w / 2, y + h / 2 - 40, x + w / 2, y + h / 2 + 40, ESP, 6)
    d.rect(x + w / 2 - 12, y + h / 2 - 14, 24, 28, 4, GOLD, ESP, SD)
    for k in (0, 1):
        d.line(x + 30 + k * w / 2, y + 40, x + 70 + k * w / 2, y + 20, WHITE, 4)


def window_open(d):
    x, y, w, h = WIN
    night_sky(d, x, y, w, h, 70)
    # the casements swung in against the frame
    d.path(pd([(x, y), (x + 46, y + 24), (x + 46, y + h - 24), (x, y + h)]), mix(NIGHTL, WHITE, 0.2), ESP, SW)
    d.path(pd([(x + w, y), (x + w - 46, y + 24), (x + w - 46, y + h - 24), (x + w, y + h)]), mix(NIGHTL, WHITE, 0.2),
           ESP, SW)
    d.rect(x + 14, y + h / 2 - 12, 12, 24, 3, GOLD, ESP, SD)


def night_room():
    return view('Roomnight', night_room_bg, 'the night room behind the curtain: a closed window, the moon outside', [
        drawn('nightwin1', WIN, window_closed, 'the night window, closed', op='Pushnightwin1', save=True),
        drawn('nightwin2', WIN, window_open, 'the night window, open onto the moon', shown=False, save=True),
        hotspot('tomoon', (WIN[0] + 50, WIN[1] + 30, WIN[2] - 100, WIN[3] - 60), 'Pushtomoon', shown=False,
                save=True),
        back('Roomnight', 'PushBacktobqin2'),
    ])


# ------------------------------------------------------------------ the moon, the flag, the ground

FLAGFAR = (436, 330, 90, 130)     # the flag on the moon, far off
DOUGHFAR = (340, 470, 84, 34)
RAVIFAR = (370, 476, 22, 18)
TOFLAG = (320, 300, 240, 230)


def moon_bg(d):
    d.rect(0, 0, VW, VH, 0, NIGHT, None)
    stars(d, 20, 20, 700, 360, 22, 7)
    # the moon's ground, its curve filling the window
    d.path('M-20 960 L-20 430 Q360 300 740 430 L740 960 Z', MOON, ESP, SW)
    for cx, cy, rx, ry in ((140, 540, 70, 22), (560, 620, 90, 28), (300, 700, 60, 18), (620, 470, 40, 12),
                           (120, 760, 80, 24)):
        crater(d, cx, cy, rx, ry)
    fx, fy, fw, fh = FLAGFAR
    flag(d, fx + 10, fy + 6, fy + fh, 0.42)
    d.ellipse(fx + 10, fy + fh, 16, 5, MOOND, None)
    x, y, w, h = DOUGHFAR
    dough_sheet(d, x, y, w, h, dust=False)
    ravi_mound(d, *RAVIFAR)
    # the window it is seen through
    d.path('M0 0 L720 0 L720 960 L0 960 Z M50 40 L670 40 L670 830 L50 830 Z', WOOD, ESP, SW, evenodd=True)
    d.rect(50, 40, 620, 790, 2, None, ESP, SW)
    d.rect(20, 830, 680, 30, 6, WOODL, ESP, SW)


def moon():
    return view('Roommoon', moon_bg, 'the moon seen through the open window: a flag planted on it, dough nearby', [
        drawn('cutoutmic', RAVIFAR, lambda d: hole(d, *RAVIFAR, s=0.3), 'far off, the dough with the ravioli cut out',
              shown=False, save=True),
        hotspot('toflag', TOFLAG, 'Pushtoflag'),
        back('Roommoon', 'Pushtonight'),
    ])


POLE = (420, 170, 620)            # the pole: x, top, foot
HANDLE = (190, 600, 200, 120)
DOUGHMID = (70, 710, 280, 120)
RAVIMID = (160, 728, 84, 80)


def flag_bg(d):
    d.rect(0, 0, VW, VH, 0, NIGHT, None)
    stars(d, 20, 20, 700, 380, 20, 11)
    d.circle(620, 120, 34, mix(SKY, MINT, 0.4), ESP, SD)   # the earth, small and far
    d.path('M-20 960 L-20 560 Q200 500 360 540 Q560 590 740 520 L740 960 Z', MOON, ESP, SW)
    for cx, cy, rx, ry in ((560, 700, 110, 30), (480, 880, 70, 20), (60, 620, 50, 14)):
        crater(d, cx, cy, rx, ry)
    px, top, foot = POLE
    d.ellipse(px, foot, 46, 14, MOOND, ESP, SD)
    flag(d, px, top, foot, 1.0)
    x, y, w, h = DOUGHMID
    dough_sheet(d, x, y, w, h)
    ravi_mound(d, *RAVIMID)


def handle_lying(d):
    x, y, w, h = HANDLE
    d.ellipse(x + w / 2, y + h / 2 + 18, w * 0.4, 10, MOOND, None)
    item(d, items.handle, x + w / 2, y + h / 2, 150, rot=45)


def flagview():
    return view('Roomflag', flag_bg, "the café's flag planted on the moon; the handle at its foot, the dough nearby", [
        drawn('gethandle', HANDLE, handle_lying, 'the handle lying at the foot of the flag', op='Pushgethandle',
              save=True),
        drawn('cutoutmini', RAVIMID, lambda d: hole(d, *RAVIMID), 'the dough with the ravioli cut out',
              shown=False, save=True),
        hotspot('toground', (DOUGHMID[0] - 20, DOUGHMID[1] - 30, DOUGHMID[2] + 40, DOUGHMID[3] + 50), 'Pushtoground'),
        back('Roomflag', 'Pushtomoon'),
    ])


SHEET = (70, 160, 580, 640)
RAVI = (240, 330, 240, 240)
MASK = (200, 290, 320, 320)
WHEEL = (0, 0, 200, 200)          # the cutter's picture: its wheel at the centre


def ground_bg(d):
    d.rect(0, 0, VW, VH, 0, MOON, None)
    for cx, cy, rx, ry in ((80, 90, 60, 20), (600, 60, 80, 24), (640, 860, 70, 22), (90, 880, 50, 16)):
        crater(d, cx, cy, rx, ry)
    x, y, w, h = SHEET
    dough_sheet(d, x, y, w, h)
    # a fork's marks from rolling, round the filled square
    for k in range(5):
        d.line(x + 40, y + 60 + k * 120, x + 110, y + 60 + k * 120, DOUGHD, SD)
        d.line(x + w - 110, y + 60 + k * 120, x + w - 40, y + 60 + k * 120, DOUGHD, SD)


def wheel_pic(d):
    # the ravioli cutter drawn so that its wheel sits at the picture's centre
    item(d, items.raviolicutter, 100 - 26.5, 100 + 30.8, 140)


def cut(name, a, b):
    (x0, y0), (x1, y1) = a, b
    rect = (min(x0, x1) - 10, min(y0, y1) - 10, abs(x1 - x0) + 20, abs(y1 - y0) + 20)
    return drawn(name, rect, lambda d: crimp(d, x0, y0, x1, y1), 'a fluted cut in the dough', shown=False,
                 save=True)


def ground():
    x, y, w, h = RAVI
    mx, my = MASK[0] + MASK[2] / 2.0, MASK[1] + MASK[3] / 2.0
    corners = [(x, y), (x + w, y), (x + w, y + h), (x, y + h), (x, y)]
    wheel_keys = [[k, [cx - mx, my - cy, 0]] for k, (cx, cy) in enumerate(corners)]
    wheel = Node('raviwheel', (mx - WHEEL[2] / 2, my - WHEEL[3] / 2, WHEEL[2], WHEEL[3]),
                 picture=picture('raviwheel', WHEEL[2], WHEEL[3], wheel_pic, 'the ravioli cutter at work'),
                 shown=False, save=True)
    nodes = [
        drawn('ravi', RAVI, lambda d: ravi_mound(d, *RAVI), 'a filled square of the dough', save=True),
        drawn('cutout', RAVI, lambda d: hole(d, *RAVI), 'the dough with the ravioli cut out', shown=False, save=True),
        hotspot('cutravi', RAVI, 'Pushcutravi', save=True),
        Node('ravimask', MASK, clips=['raviAnim'], save=True, children=[
            Node('hori', MASK, shown=False, save=True, children=[
                cut('horitop', (x, y), (x + w, y)), cut('horibottom', (x, y + h), (x + w, y + h))]),
            Node('ver', MASK, shown=False, save=True, children=[
                cut('verright', (x + w, y), (x + w, y + h)), cut('verleft', (x, y), (x, y + h))]),
            wheel,
            hotspot('getravi', RAVI, 'Pushgetravi', shown=False, save=True),
        ]),
        Node('raviback', ARROW_BACK, picture='rooms/ui_back', op='Pushtoflag', save=True),
    ]
    clip = {'length': 4.6, 'tracks': [
        {'path': 'hori', 'prop': 'shown', 'keys': [[0, True]]},
        {'path': 'ver', 'prop': 'shown', 'keys': [[0, True]]},
        {'path': 'raviwheel', 'prop': 'shown', 'keys': [[0, True], [4.2, False]]},
        {'path': 'raviwheel', 'prop': 'pos', 'keys': wheel_keys},
        {'path': 'hori/horitop', 'prop': 'shown', 'keys': [[0, False], [1, True]]},
        {'path': 'ver/verright', 'prop': 'shown', 'keys': [[0, False], [2, True]]},
        {'path': 'hori/horibottom', 'prop': 'shown', 'keys': [[0, False], [3, True]]},
        {'path': 'ver/verleft', 'prop': 'shown', 'keys': [[0, False], [4, True]]},
        {'path': 'getravi', 'prop': 'shown', 'keys': [[0, False], [4.6, True]]},
    ]}
    return view('Roomground', ground_bg, "the moon's ground: a sheet of ravioli dough with one filled square",
                nodes), {'raviAnim': clip}


def views():
    cur, cur_clips = curtain()
    gr, gr_clips = ground()
    return [cur, night_room(), moon(), flagview(), gr], {**cur_clips, **gr_clips}
