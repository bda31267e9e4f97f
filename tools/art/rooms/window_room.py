"""The window room behind the washroom mirror (Roomwindow) and its five close
views: the view out of the window, the chair with the cow cushion and the
onion, the pipe and its container, the clock (the clock lock) with the valve
it drives, the glass box (the glass lock) with the empty glass. Also the
onion set out in the second wall room's tears view, and the tears it brings,
with their small copies on the little table of that room's far view.

The window, the view outside, the pipe's glass and the container are night
and empty until the clock lock opens; then sunset and filled. The far view
draws its things at FAR of their close drawings, and its small copies follow
the close views' objects."""
from base import *  # noqa: F401,F403
from wallroom2 import F_TABLE, T_DISH  # the little table far and close, the dish the close view draws

PAPER = mix(SKY, CREAM, 0.72)        # the window room's wallpaper
PAPERD = mix(SKY, CREAM, 0.5)
TRIM = mix(MINT, ESP, 0.1)           # its wainscot
TRIMD = mix(MINT, ESP, 0.3)
COPPER = mix(SUNSET, ESP, 0.35)      # the pipe
COPPERL = mix(SUNSET, WHITE, 0.35)
DUSK = mix(SUNSET, ROSE, 0.45)
DUSKD = mix(ROSE, NIGHT, 0.4)        # the sea at sunset, and the sky's top going to night
SUNLIQ = SUNSET                      # the sunset liquid
CUSHION = mix(CREAM, WHITE, 0.4)
CHAIRC = mix(ROSE, ESP, 0.12)
CHAIRD = mix(ROSE, ESP, 0.35)
ONION_FAR = 'rooms/onion_far'


def room_wall(d, floor_y=720):
    d.rect(0, 0, VW, 56, 0, WOODD, None)
    d.line(0, 56, VW, 56, ESP, SW)
    d.rect(0, 56, VW, floor_y - 56, 0, PAPER, None)
    for x in range(30, VW, 60):
        d.line(x, 56, x, floor_y - 150, PAPERD, SD)
        for y in range(110, floor_y - 170, 80):
            d.circle(x + 30, y + (x // 60 % 2) * 40, 3.5, PAPERD, None)
    wt = floor_y - 150
    d.rect(0, wt, VW, 150, 0, TRIM, None)
    d.line(0, wt, VW, wt, ESP, SW)
    d.rect(0, wt - 8, VW, 12, 0, mix(TRIM, WHITE, 0.3), ESP, SD)
    for x in range(14, VW, 120):
        d.rect(x, wt + 22, 96, 100, 8, None, TRIMD, SD)
    floor(d, floor_y)


# ------------------------------------------------------------------ things drawn in both views

def window_glazing(d, x, y, w, h, sunset):
    """The sky and the town seen through a window's glass."""
    if sunset:
        bands = [mix(ROSE, NIGHT, 0.5), mix(SUNSET, ROSE, 0.55), DUSK, SUNSET, mix(SUNSET, GOLD, 0.5)]
    else:
        bands = [NIGHTD, NIGHT, NIGHT, mix(NIGHT, SKY, 0.15), mix(NIGHT, SKY, 0.25)]
    bh = h * 0.62 / len(bands)
    for k, col in enumerate(bands):
        d.rect(x, y + k * bh, w, bh + 1, 0, col, None)
    hy = y + h * 0.62
    sea = mix(NIGHT, SKY, 0.35) if not sunset else DUSKD
    d.rect(x, hy, w, h - h * 0.62, 0, sea, None)
    cx = x + w * 0.62
    if sunset:
        r = w * 0.14
        d.path('M%s %s A%s %s 0 0 1 %s %s Z' % (f(cx - r), f(hy), f(r), f(r), f(cx + r), f(hy)), GOLD, ESP, SD)
        for k in range(4):
            yy = hy + 8 + k * h * 0.07
            d.line(cx - r + k * r * 0.2, yy, cx + r - k * r * 0.2, yy, GOLD, max(2, w * 0.012))
    else:
        for k in range(9):
            d.circle(x + 10 + (k * 67) % max(1, w - 20), y + 10 + (k * 41) % max(1, h * 0.45), max(1.6, w * 0.006),
                     CREAM, None)
        d.path(crescent_d(x + w * 0.26, y + h * 0.2, w * 0.07), CREAM, ESP, SD)
        for k in range(3):
            yy = hy + 10 + k * h * 0.06
            d.line(x + w * 0.2, yy, x + w * 0.32, yy, mix(CREAM, NIGHT, 0.3), max(2, w * 0.01))
    # rooftops along the shore
    roofs = mix(NIGHTD, ESP, 0.3) if not sunset else mix(ESP, SUNSET, 0.15)
    pts_ = [(x, hy)]
    step = w / 7.0
    for k in range(7):
        bx = x + k * step
        top = hy - h * (0.08 + 0.05 * ((k * 3) % 4))
        pts_ += [(bx, top + h * 0.04), (bx + step / 2, top), (bx + step, top + h * 0.04)]
    pts_ += [(x + w, hy)]
    d.poly(pts_, roofs, None)
    for k in range(7):
        bx = x + k * step + step / 2
        top = hy - h * (0.08 + 0.05 * ((k * 3) % 4))
        lit = WARM if not sunset else mix(WARM, SUNSET, 0.3)
        d.rect(bx - w * 0.012, top + h * 0.05, w * 0.024, h * 0.03, 1, lit, None)


def window_frame(d, x, y, w, h):
    d.rect(x - 14, y - 14, w + 28, h + 28, 8, WOOD, ESP, SW)
    d.rect(x, y, w, h, 2, None, ESP, SW)
    d.rect(x - 24, y + h + 10, w + 48, 16, 5, WOODL, ESP, SW)


def window_bars(d, x, y, w, h):
    d.line(x + w / 2, y, x + w / 2, y + h, WOOD, 10)
    d.line(x, y + h * 0.45, x + w, y + h * 0.45, WOOD, 10)
    d.line(x + w / 2, y, x + w / 2, y + h, ESP, SD)
    d.line(x, y + h * 0.45, x + w, y + h * 0.45, ESP, SD)
    d.line(x + 14, y + 14, x + 44, y + 60, WHITE, 5)


def lamp_shade_pic(d):
    # 120 x 80: a rose pleated shade with its ring on top
    d.circle(60, 8, 6, None, ESP, SD)
    d.path('M36 14 L84 14 L112 76 L8 76 Z', ROSE, ESP, SW)
    for k in range(1, 6):
        d.line(36 + k * 8, 14, 8 + k * 17.3, 76, mix(ROSE, ESP, 0.25), SD)
    d.path('M8 76 Q60 84 112 76', None, ESP, SW)
    d.rect(30, 10, 60, 8, 3, GOLD, ESP, SD)


def cushion(d, cx, cy, s, asleep):
    """The cow cushion centred on (cx, cy): two cows in a meadow, standing on one
    side, lying asleep on the other."""
    def body(e):
        e.path('M-150 -100 Q0 -118 150 -100 Q166 0 150 100 Q0 118 -150 100 Q-166 0 -150 -100 Z', CUSHION, ESP, SW)
        e.path('M-140 40 Q0 20 140 40 L144 96 Q0 112 -144 96 Z', mix(MINT, WHITE, 0.3), None)
        e.path('M-150 -100 Q0 -118 150 -100 Q166 0 150 100 Q0 118 -150 100 Q-166 0 -150 -100 Z', None, ESP, SW)
        for k, (x, flip) in enumerate(((-62, 1), (64, -1))):
            cow(e, x, 14 if not asleep else 40, flip, asleep, k)
        if asleep:
            for x, y in ((-30, -64), (96, -60)):
                for dx, dy, z in ((0, 0, 11), (18, -24, 8)):
                    sleep_z(e, x + dx, y + dy, z)
        else:
            e.path(sparkle_d(0, -70, 12), GOLD, ESP, SD)
        for x in (-150, 150):
            for y in (-100, 100):
                e.circle(x, y, 9, ROSE, ESP, SD)
    sub(d, body, cx, cy, s)


def sleep_z(e, cx, cy, h):
    e.pline([(cx - h / 2, cy - h / 2), (cx + h / 2, cy - h / 2), (cx - h / 2, cy + h / 2), (cx + h / 2, cy + h / 2)],
            ESP, SD * 1.5)


def cow(e, x, y, flip, asleep, k):
    if asleep:
        e.ellipse(x, y, 50, 24, WHITE, ESP, SW)
        e.ellipse(x - 12 * flip, y - 6, 14, 9, ESP, None)
        e.ellipse(x + 18 * flip, y + 6, 10, 7, ESP, None)
        hx = x + 46 * flip
        e.ellipse(hx, y + 6, 20, 16, WHITE, ESP, SW)
        e.ellipse(hx + 12 * flip, y + 12, 10, 7, ROSE, ESP, SD)
        e.path('M%s %s Q%s %s %s %s' % (f(hx - 8), f(y + 2), f(hx - 4), f(y + 6), f(hx), f(y + 2)), None, ESP, SD)
        e.line(hx - 6 * flip, y - 10, hx - 14 * flip, y - 22, ESP, SD)
        return
    for lx in (-30, -14, 14, 30):
        e.line(x + lx, y + 16, x + lx, y + 46, ESP, 5)
    e.ellipse(x, y, 46, 26, WHITE, ESP, SW)
    e.ellipse(x - 14 * flip, y - 6, 14, 10, ESP, None)
    e.ellipse(x + 16 * flip, y + 8, 10, 7, ESP, None)
    hx, hy = x + 46 * flip, y - 22
    e.ellipse(hx, hy, 20, 17, WHITE, ESP, SW)
    e.ellipse(hx + 10 * flip, hy + 10, 11, 7, ROSE, ESP, SD)
    e.circle(hx - 2 * flip, hy - 4, 2.5, ESP, None)
    e.line(hx - 8, hy - 16, hx - 14, hy - 26, ESP, SD)
    e.line(hx + 8, hy - 16, hx + 14, hy - 26, ESP, SD)
    e.path('M%s %s Q%s %s %s %s' % (f(x - 44 * flip), f(y - 6), f(x - 58 * flip), f(y), f(x - 54 * flip),
                                     f(y + 14)), None, ESP, SD)


def armchair(d, cx, cy, s):
    """The chair, its seat front centred on (cx, cy)."""
    def body(e):
        e.rect(-190, -330, 380, 330, 60, CHAIRC, ESP, SW)
        e.rect(-164, -304, 328, 280, 46, None, CHAIRD, SD)
        for x in (-250, 170):
            e.rect(x, -150, 80, 220, 34, CHAIRC, ESP, SW)
        e.rect(-200, -40, 400, 110, 30, mix(CHAIRC, WHITE, 0.15), ESP, SW)
        e.line(-170, 10, 170, 10, CHAIRD, SD)
        e.rect(-240, 70, 480, 34, 10, CHAIRD, ESP, SW)
        for x in (-220, 196):
            e.rect(x, 104, 24, 50, 5, WOODD, ESP, SW)
    shadow(d, cx, cy + 156 * s, 250 * s, 18 * s)
    sub(d, body, cx, cy, s)


def clock_face(d, cx, cy, r):
    """The clock's closed face: a moon and the hands at night."""
    d.circle(cx, cy, r, mix(NIGHT, SKY, 0.2), ESP, SW)
    d.circle(cx, cy, r * 0.86, CREAM, ESP, SD)
    for k in range(12):
        a = math.radians(k * 30)
        d.line(cx + r * 0.74 * math.sin(a), cy - r * 0.74 * math.cos(a), cx + r * 0.82 * math.sin(a),
               cy - r * 0.82 * math.cos(a), ESP, SW if k % 3 == 0 else SD)
    d.path(crescent_d(cx, cy - r * 0.42, r * 0.16), GOLD, ESP, SD)
    d.line(cx, cy, cx - r * 0.36, cy - r * 0.2, ESP, max(3, r * 0.06))
    d.line(cx, cy, cx + r * 0.1, cy + r * 0.58, ESP, max(2, r * 0.035))
    d.circle(cx, cy, max(3, r * 0.05), ROSE, ESP, SD)


def clock_case(d, cx, cy, r, opened):
    """The clock's wooden case: closed, its face with a moon; opened, the face
    swung aside onto the sunset painted inside."""
    d.path('M%s %s L%s %s L%s %s Z' % (f(cx - r * 0.3), f(cy - r * 1.25), f(cx), f(cy - r * 1.55),
                                         f(cx + r * 0.3), f(cy - r * 1.25)), WOODD, ESP, SW)
    d.rect(cx - r * 1.2, cy - r * 1.25, r * 2.4, r * 2.6, r * 0.3, WOOD, ESP, SW)
    d.rect(cx - r * 1.08, cy - r * 1.13, r * 2.16, r * 2.36, r * 0.24, None, WOODD, SD)
    if not opened:
        clock_face(d, cx, cy, r)
        return
    d.circle(cx, cy, r, mix(SUNSET, ROSE, 0.4), ESP, SW)
    d.path('M%s %s A%s %s 0 0 1 %s %s Z' % (f(cx - r * 0.5), f(cy + r * 0.2), f(r * 0.5), f(r * 0.5),
                                           f(cx + r * 0.5), f(cy + r * 0.2)), GOLD, ESP, SD)
    d.path('M%s %s A%s %s 0 0 0 %s %s Z' % (f(cx - r * 0.96), f(cy + r * 0.2), f(r * 0.96), f(r * 0.96),
                                           f(cx + r * 0.96), f(cy + r * 0.2)), DUSKD, ESP, SD)
    for k in range(3):
        d.line(cx - r * 0.4 + k * r * 0.1, cy + r * 0.32 + k * r * 0.14, cx + r * 0.4 - k * r * 0.1,
               cy + r * 0.32 + k * r * 0.14, GOLD, max(2, r * 0.04))
    # the face, swung open on its hinge at the left
    d.ellipse(cx - r * 0.98, cy, r * 0.14, r * 0.9, CREAM, ESP, SW)
    d.ellipse(cx - r * 0.98, cy, r * 0.06, r * 0.76, None, LATTE, SD)


def clock_rod(d, cx, cy, r, bottom):
    """The rod down from the clock's case to the valve on the pipe."""
    d.rect(cx - r * 0.06, cy + r * 1.35, r * 0.12, bottom - cy - r * 1.35, 2, SILVERD, ESP, SD)


def clock_rect(cx, cy, r):
    return (cx - r * 1.2 - 4, cy - r * 1.55 - 4, r * 2.4 + 8, r * 2.9 + 8)


HASP = -92  # the hasp's place on the lid, in the box's own units


def glass_box(d, cx, base, s, opened, glass_inside):
    """The glass box on its stand, its bottom centre at (cx, base)."""
    def body(e):
        e.rect(-150, -20, 300, 30, 8, WOODD, ESP, SW)
        e.rect(-140, -240, 280, 220, 6, mix(GLASS, SKY, 0.25), ESP, SW)
        e.line(-120, -220, -80, -150, WHITE, 6)
        if glass_inside:
            item(e, items.glass_empty, 0, -110, 150, SW)
        e.rect(-140, -240, 280, 220, 6, None, ESP, SW)
        if opened:
            e.path('M-140 -240 L-110 -360 L170 -360 L140 -240 Z', mix(GLASS, SKY, 0.4), ESP, SW)
            e.line(-100, -340, -60, -270, WHITE, 5)
        else:
            e.rect(-146, -256, 292, 22, 5, mix(GLASS, SKY, 0.4), ESP, SW)
            e.rect(HASP - 18, -250, 36, 44, 5, GOLD, ESP, SD)       # the hasp
    sub(d, body, cx, base, s)


def suit_padlock(d, cx, cy, s):
    """The glass lock: a padlock with the four suits round its face."""
    def body(e):
        e.path('M-34 -20 L-34 -56 A34 34 0 0 1 34 -56 L34 -20', None, ESP, 18)
        e.path('M-34 -20 L-34 -56 A34 34 0 0 1 34 -56 L34 -20', None, SILVER, 10)
        e.rect(-62, -24, 124, 104, 16, GOLD, ESP, SW)
        e.rect(-52, -14, 104, 84, 12, None, mix(GOLD, ESP, 0.3), SD)
        for k, (x, y) in enumerate(((-28, 8), (28, 8), (-28, 48), (28, 48))):
            e.circle(x, y, 17, WHITE, ESP, SD)
            dials.suit(e, k, x, y - 2, 11, 2)
    sub(d, body, cx, cy, s)


def container(d, cx, top, s, filled):
    """The pipe's glass container, its top centre at (cx, top): only the contents."""
    def body(e):
        if filled:
            e.path('M-118 60 L118 60 L118 236 Q118 258 96 258 L-96 258 Q-118 258 -118 236 Z', SUNLIQ, None)
            e.path('M-118 60 Q0 72 118 60', None, mix(SUNSET, GOLD, 0.5), 6)
            for x, y, r in ((-60, 140, 7), (30, 190, 5), (70, 110, 6), (-20, 220, 4)):
                e.circle(x, y, r, mix(SUNSET, WHITE, 0.5), None)
        else:
            e.path('M-118 226 Q0 234 118 226', None, PAPERD, SD)
        e.line(-96, 20, -70, 130, WHITE, 7)
    sub(d, body, cx, top, s)


def container_glass(d, cx, top, s):
    def body(e):
        e.rect(-60, -20, 120, 30, 6, COPPER, ESP, SW)
        e.path('M-130 10 L130 10 L130 240 Q130 270 100 270 L-100 270 Q-130 270 -130 240 Z', None, ESP, SW)
        e.rect(-28, 270, 56, 24, 4, COPPER, ESP, SW)
        for k in range(1, 4):
            e.line(118, 10 + k * 60, 130, 10 + k * 60, ESP, SD)
    sub(d, body, cx, top, s)


def pipe(d, ends, w=30):
    """A straight copper pipe between two points, cut square at both ends."""
    (x0, y0), (x1, y1) = ends
    if x0 == x1:
        d.rect(x0 - w / 2, min(y0, y1), w, abs(y1 - y0), 0, COPPER, ESP, SW)
        d.line(x0 - w * 0.18, min(y0, y1) + 2, x0 - w * 0.18, max(y0, y1) - 2, COPPERL, w * 0.22)
    else:
        d.rect(min(x0, x1), y0 - w / 2, abs(x1 - x0), w, 0, COPPER, ESP, SW)
        d.line(min(x0, x1) + 2, y0 - w * 0.18, max(x0, x1) - 2, y0 - w * 0.18, COPPERL, w * 0.22)


# ------------------------------------------------------------------ the window room

WIN = (210, 150, 300, 280)
SHADE_HOME = (265, 67)          # the lamp shade's centre at home (local (-95, 413))
SHADE = (120, 80)
PEG = (545, 102)                # where it hangs when moved (local (176.59, 335), turned 11 degrees)
CLOCK_FAR = (108, 250, 56)      # centre and radius of the clock
PIPE_X = 636
TANK_FAR = (636, 560, 0.42)     # the container's top centre and scale
CHAIR_FAR = (150, 690, 0.42)    # the chair's seat front centre and scale
BOX_FAR = (410, 660, 0.46)      # the glass box's bottom centre and scale
STAND = (330, 660, 160, 110)


def window_bg(d):
    room_wall(d)
    # the bare bulb the shade covers, and the peg on the right
    d.line(SHADE_HOME[0], 56, SHADE_HOME[0], SHADE_HOME[1] + 10, ESP, SD)
    d.ellipse(SHADE_HOME[0], SHADE_HOME[1] + 26, 14, 17, WARM, ESP, SD)
    d.circle(PEG[0], PEG[1], 8, WOODD, ESP, SD)
    d.line(PEG[0], PEG[1], PEG[0] - 4, PEG[1] - 12, ESP, SD)
    x, y, w, h = WIN
    window_frame(d, x, y, w, h)
    # the clock on the wall, opened (its closed face is an object over it)
    cx, cy, r = CLOCK_FAR
    clock_rod(d, cx, cy, r, cy + r * 1.85)
    clock_case(d, cx, cy, r, True)
    # the pipe: from the ceiling down the right wall into its container and down through the floor
    pipe(d, [(PIPE_X, 56), (PIPE_X, TANK_FAR[1] - 10)], 22)
    container_glass(d, TANK_FAR[0], TANK_FAR[1], TANK_FAR[2])
    pipe(d, [(PIPE_X, TANK_FAR[1] + 122), (PIPE_X, VH)], 18)
    # the stand under the glass box
    sx, sy, sw, sh = STAND
    d.rect(sx, sy, sw, 16, 4, WOOD, ESP, SW)
    d.rect(sx + 14, sy + 16, 14, sh - 16, 3, WOODD, ESP, SW)
    d.rect(sx + sw - 28, sy + 16, 14, sh - 16, 3, WOODD, ESP, SW)
    d.line(sx + 28, sy + 70, sx + sw - 28, sy + 70, WOODD, 6)
    # a round rug, and the chair
    d.ellipse(300, 850, 230, 56, mix(ROSE, CREAM, 0.55), ESP, SW)
    d.ellipse(300, 850, 190, 42, None, mix(ROSE, CREAM, 0.2), SD)
    armchair(d, CHAIR_FAR[0], CHAIR_FAR[1], CHAIR_FAR[2])


def window_room():
    x, y, w, h = WIN
    cx, cy, r = CLOCK_FAR
    tx, ty, ts = TANK_FAR
    chx, chy, chs = CHAIR_FAR
    bx, by, bs = BOX_FAR
    cushion_far = (chx - 170 * chs, chy - 300 * chs, 340 * chs, 240 * chs)
    onion_far = (chx - 70 * chs, chy - 100 * chs, 140 * chs, 120 * chs)
    box_rect = (bx - 180 * bs, by - 380 * bs, 360 * bs, 390 * bs)  # wide enough for the open lid
    lock_far = (bx + (HASP - 70) * bs, by - 310 * bs, 140 * bs, 160 * bs)
    tank_rect = (tx - 140 * ts, ty + 8 * ts, 280 * ts, 270 * ts)
    picture('lampshade', SHADE[0], SHADE[1], lamp_shade_pic, 'the rose lamp shade')
    return view('Roomwindow', window_bg, 'the window room: the window, the lamp, the clock, the pipe and its '
                'container, the chair and the glass box', [
                    drawn('nightwin', WIN, lambda d: (window_glazing(d, x, y, w, h, False), window_bars(d, x, y, w, h)),
                          'the window at night', save=True),
                    drawn('sunsetwin', WIN, lambda d: (window_glazing(d, x, y, w, h, True), window_bars(d, x, y, w, h)),
                          'the window at sunset', shown=False, save=True),
                    hotspot('tooutside', (x - 14, y - 14, w + 28, h + 28), 'Pushtooutside'),
                    drawn('clockmini', clock_rect(cx, cy, r), lambda d: clock_case(d, cx, cy, r, False),
                          'the clock, closed, from afar', follows='clock'),
                    hotspot('toclock', (cx - r * 1.3, cy - r * 1.6, r * 2.6, r * 3.4), 'Pushtoclock'),
                    drawn('emptymini', tank_rect, lambda d: container(d, tx, ty, ts, False),
                          'the container, empty, from afar', save=True),
                    drawn('filledmini', tank_rect, lambda d: container(d, tx, ty, ts, True),
                          'the container, filled, from afar', shown=False, save=True),
                    hotspot('topipe', (tx - 70, 300, 140, 440), 'Pushtopipe'),
                    drawn('cow1mini', cushion_far, lambda d: cushion(d, chx, chy - 180 * chs, chs * 0.9, False),
                          'the cow cushion, from afar', follows='cow1'),
                    drawn('cow2mini', cushion_far, lambda d: cushion(d, chx, chy - 180 * chs, chs * 0.9, True),
                          'the cow cushion turned over, from afar', follows='cow2', shown=False),
                    drawn('onionmini', onion_far, lambda d: item(d, items.onion, chx, chy - 40 * chs, 110 * chs),
                          'the onion on the chair, from afar', follows='getonion'),
                    hotspot('tochair', (chx - 110, chy - 160, 220, 250), 'Pushtochair'),
                    drawn('glassbox1mini', box_rect, lambda d: glass_box(d, bx, by, bs, False, True),
                          'the glass box, closed, from afar', follows='glassbox1'),
                    drawn('glassbox2mini', box_rect, lambda d: glass_box(d, bx, by, bs, True, False),
                          'the glass box, open, from afar', follows='glassbox2', shown=False),
                    drawn('glassmini', box_rect, lambda d: item(d, items.glass_empty, bx, by - 110 * bs, 150 * bs),
                          'the empty glass in the open box, from afar', follows='getglass', shown=False),
                    drawn('glasslockmini', lock_far, lambda d: suit_padlock(d, bx + HASP * bs, by - 250 * bs, bs),
                          'the glass lock, from afar', follows='glasslock'),
                    hotspot('toglassbox', (bx - 90, by - 190, 180, 200), 'Pushtoglassbox'),
                    # the shade last: over the window's corner when it hangs at home
                    Node('lampshade', (SHADE_HOME[0] - SHADE[0] / 2, SHADE_HOME[1] - SHADE[1] / 2, SHADE[0], SHADE[1]),
                         picture='rooms/lampshade', op='Pushshade'),
                    back('Roomwindow', 'Pushtomirror'),
                ])


# ------------------------------------------------------------------ the view outside

OUT = (70, 80, 580, 640)


def outside_bg(d):
    room_wall(d, 880)
    x, y, w, h = OUT
    window_frame(d, x, y, w, h)
    d.rect(x - 24, y + h + 26, w + 48, 40, 0, mix(PAPER, ESP, 0.06), None)


def outside():
    x, y, w, h = OUT
    return view('Roomoutside', outside_bg, 'out of the window: the town by the sea', [
        drawn('nightview', OUT, lambda d: (window_glazing(d, x, y, w, h, False), window_bars(d, x, y, w, h)),
              'the town at night, the moon over the sea', save=True),
        drawn('sunsetview', OUT, lambda d: (window_glazing(d, x, y, w, h, True), window_bars(d, x, y, w, h)),
              'the town at sunset, the sun going down into the sea', shown=False, save=True),
        back('Roomoutside', 'PushBacktowindow'),
    ])


# ------------------------------------------------------------------ the chair

CHAIR = (360, 560, 1.0)
CUSHION_R = (190, 140, 340, 250)
ONION = (290, 430, 150, 150)


def chair_bg(d):
    room_wall(d, 780)
    armchair(d, CHAIR[0], CHAIR[1], CHAIR[2])


def chair():
    x, y, w, h = CUSHION_R
    ox, oy, ow, oh = ONION
    return view('Roomchair', chair_bg, 'the chair, close: a cow cushion on its back and an onion on its seat', [
        drawn('cow1', CUSHION_R, lambda d: cushion(d, x + w / 2, y + h / 2, 1.0, False),
              'the cow cushion: two cows standing in a meadow', op='Pushcow1', save=True),
        drawn('cow2', CUSHION_R, lambda d: cushion(d, x + w / 2, y + h / 2, 1.0, True),
              'the cushion turned over: the two cows asleep', op='Pushcow2', shown=False, save=True),
        drawn('getonion', ONION, lambda d: (shadow(d, ox + ow / 2, oy + oh - 10, 54, 10),
                                             item(d, items.onion, ox + ow / 2, oy + oh / 2 - 6, 140)),
              'an onion on the seat', op='Pushgetonion', save=True),
        back('Roomchair', 'PushBacktowindow'),
    ])


# ------------------------------------------------------------------ the pipe

GAUGE = (300, 150, 120, 190)
TANK = (360, 420, 1.0)


def pipe_bg(d):
    room_wall(d, 800)
    x, y, w, h = GAUGE
    pipe(d, [(360, 56), (360, y + 6)], 60)
    d.rect(x - 10, y - 6, w + 20, 24, 6, COPPER, ESP, SW)
    d.rect(x - 10, y + h - 18, w + 20, 24, 6, COPPER, ESP, SW)
    pipe(d, [(360, y + h + 4), (360, TANK[1] - 10)], 60)
    container_glass(d, TANK[0], TANK[1], TANK[2])
    pipe(d, [(360, TANK[1] + 290), (360, VH)], 48)
    # a tag on the pipe says where it goes
    d.line(384, 792, 430, 792, ESP, SW)
    d.rect(430, 760, 240, 64, 10, WHITE, ESP, SW)


def gauge(d, flowing):
    x, y, w, h = GAUGE
    d.rect(x + 10, y + 16, w - 20, h - 32, 10, SUNLIQ if flowing else mix(GLASS, SKY, 0.3), ESP, SW)
    if flowing:
        for k in range(4):
            d.path(drop_d(x + 40 + (k % 2) * 40, y + 46 + k * 34, 9), mix(SUNSET, GOLD, 0.5), ESP, SD)
    d.line(x + 24, y + 30, x + 24, y + h - 30, WHITE, 6)


def pipe_view():
    tx, ty, ts = TANK
    tank_rect = (tx - 140, ty + 4, 280, 280)
    return view('Roompipe', pipe_bg, 'the pipe, close: a glass section, the container, the pipe on down', [
        drawn('clear1', GAUGE, lambda d: gauge(d, False), "the pipe's glass section, dry", save=True),
        drawn('clear2', GAUGE, lambda d: gauge(d, True), "the pipe's glass section with the sunset liquid in it",
              shown=False, save=True),
        drawn('empty', tank_rect, lambda d: container(d, tx, ty, ts, False), 'the container, empty', save=True),
        drawn('filled', tank_rect, lambda d: container(d, tx, ty, ts, True), 'the container, filled with the '
              'sunset liquid', shown=False, save=True),
        drawn('absorbmask', (330, ty + 290, 60, VH - ty - 290), lambda d: d.rect(348, ty + 290, 24, VH - ty - 290,
                                                                                   8, SUNLIQ, ESP, SD),
              'the sunset liquid running on down the pipe', shown=False, save=True),
        words('pipetag', (430, 760, 240, 64), 'To the kitchen', 'キッチンへ', 28, ESP),
        back('Roompipe', 'PushBacktowindow'),
    ])


# ------------------------------------------------------------------ the clock

CLOCK = (360, 330, 190)
VALVE = (360, 800)
FLOW = (120, 770, 480, 60)


def clock_bg(d):
    room_wall(d, 900)
    cx, cy, r = CLOCK
    clock_rod(d, cx, cy, r, VALVE[1] - 40)
    clock_case(d, cx, cy, r, True)
    # the pipe across the wall under the clock, with the valve the clock's rod turns
    pipe(d, [(0, VALVE[1]), (VW, VALVE[1])], 44)
    fx, fy, fw, fh = FLOW
    d.rect(fx, fy, fw, fh, 10, mix(GLASS, SKY, 0.3), ESP, SW)
    d.line(fx + 20, fy + 14, fx + fw - 20, fy + 14, WHITE, 5)
    d.circle(VALVE[0], VALVE[1], 46, COPPER, ESP, SW)


def valve_wheel(d, cx, cy):
    d.circle(cx, cy, 40, None, ESP, 14)
    d.circle(cx, cy, 40, None, ROSE, 8)
    for a in (0, 60, 120):
        t = math.radians(a)
        d.line(cx - 40 * math.cos(t), cy - 40 * math.sin(t), cx + 40 * math.cos(t), cy + 40 * math.sin(t), ESP, 6)
    d.circle(cx, cy, 10, GOLD, ESP, SD)


def flow_pic(d):
    fx, fy, fw, fh = FLOW
    d.rect(fx + 6, fy + 10, fw - 12, fh - 20, 8, SUNLIQ, None)
    for k in range(6):
        d.path(drop_d(fx + 40 + k * 80, fy + fh / 2 + 2, 8), mix(SUNSET, GOLD, 0.6), ESP, SD)


def clock_view():
    cx, cy, r = CLOCK
    fx, fy, fw, fh = FLOW
    vx, vy = VALVE
    wheel = picture('pipewheel', 96, 96, lambda d: valve_wheel(d, 48, 48), 'the valve wheel on the pipe')
    flow = picture('pipeflow', fw, fh, lambda d: sub(d, flow_pic, -fx, -fy, 1), 'the sunset liquid in the pipe')
    return view('Roomclock', clock_bg, 'the clock, close: a wooden wall clock over the pipe and its valve', [
        drawn('clock', clock_rect(cx, cy, r), lambda d: clock_case(d, cx, cy, r, False),
              'the clock, closed: a moon on its face', op='Pushclock', save=True),
        Node('PipeAnim', (fx - 20, fy - 40, fw + 40, fh + 80), shown=False, save=True, clips=['pipeAnim'], children=[
            Node('pipeflow', (fx, fy, fw, fh), picture=flow),
            Node('pipewheel', (vx - 48, vy - 48, 96, 96), picture=wheel),
        ], note='the valve turns and the sunset liquid runs through the pipe'),
        back('Roomclock', 'PushBacktowindow'),
    ])


def pipe_clip():
    fx, fy, fw, fh = FLOW
    # pipeflow's centre, local to PipeAnim's centre, and a little further on
    return {'length': 2, 'tracks': [
        {'path': 'pipewheel', 'prop': 'angle', 'keys': [[0, 0], [1, -180], [2, -360]]},
        {'path': 'pipeflow', 'prop': 'pos', 'keys': [[0, [-60, 0]], [0.5, [-20, 0]], [1, [0, 0]], [1.5, [20, 0]],
                                                     [2, [0, 0]]]},
        {'path': 'pipeflow', 'prop': 'alpha', 'keys': [[0, 0.3], [0.6, 1], [2, 1]]},
    ]}


# ------------------------------------------------------------------ the glass box

BOX = (360, 720, 1.2)


def box_bg(d):
    room_wall(d, 760)
    d.rect(100, 720, 520, 40, 10, WOOD, ESP, SW)
    d.rect(130, 760, 30, 200, 6, WOODD, ESP, SW)
    d.rect(560, 760, 30, 200, 6, WOODD, ESP, SW)


def box_view():
    cx, base, s = BOX
    box_rect = (cx - 215, base - 450, 430, 470)  # the open lid leans out to the right
    return view('Roombox', box_bg, 'the glass box, close: an empty glass inside, a padlock of suits on its hasp', [
        drawn('glassbox1', box_rect, lambda d: glass_box(d, cx, base, s, False, True),
              'the glass box, closed, the glass seen inside', op='Pushglassbox1', save=True),
        drawn('glassbox2', box_rect, lambda d: glass_box(d, cx, base, s, True, False), 'the glass box, open',
              shown=False, save=True),
        drawn('getglass', (cx - 100, base - 250, 200, 220), lambda d: item(d, items.glass_empty, cx, base - 132,
                                                                          180, SW),
              'the empty glass', op='Pushgetglass', shown=False, save=True),
        drawn('glasslock', (cx + HASP * s - 90, base - 400, 180, 260),
              lambda d: suit_padlock(d, cx + HASP * s, base - 280, 1.1),
              'the glass lock: a padlock with the four suits', op='Pushglasslock', save=True),
        back('Roombox', 'PushBacktowindow'),
    ])


# ------------------------------------------------------------------ the onion set out, the tears

# In the second wall room's tears view (view space, y down): the minced onion
# goes on the empty dish its background draws on the little table; the
# vapour rises into the free middle above it, drifting left in the fan's
# breeze, and the tears fall into a little vial that stands on the table's
# left end.
DISH = (T_DISH[0] - 130, T_DISH[1] - 60, 260, 92)
HEAP = (T_DISH[0] - 80, T_DISH[1] - 78, 160, 86)
VIAL = (88, 470, 120, 180)
VAPOUR = (150, 300, 340, 300)


def minced_heap(d):
    x, y, w, h = HEAP
    item(d, items.minced, x + w / 2, y + h / 2 + 4, 150, SW)


def vapour(d):
    dx, dy = T_DISH
    for k, off in enumerate((-60, 0, 60)):
        x0, y0 = dx + off, dy - 40
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (
            f(x0), f(y0), f(x0 - 40), f(y0 - 60), f(x0 - 50), f(y0 - 130), f(x0 - 60), f(y0 - 200),
            f(x0 - 110 + k * 10), f(y0 - 250)), None, mix(WHITE, SKY, 0.4), 7)


def tears_objects():
    vx, vy, vw, vh = VIAL
    drop = picture('teardrop', 40, 56, lambda d: d.path(drop_d(20, 30, 16), SKY, ESP, SW), 'a tear drop')
    box = (vx - 10, VAPOUR[1], VAPOUR[0] + VAPOUR[2] - vx + 10, vy + vh - VAPOUR[1])
    return [
        hotspot('setonion', DISH, 'Pushsetonion', save=True,
                note='the empty dish on the little table: the place to set something out'),
        drawn('onion', HEAP, minced_heap, 'the minced onion set out on the dish', shown=False, save=True),
        Node('tearsAnim', box, save=True, clips=['tearsAnim'], children=[
            drawn('tearsvapour', VAPOUR, vapour, 'the onion\'s sharp vapour rising, blown left by the fan',
                  shown=False),
            Node('teardrop1', (vx + 22, vy - 130, 40, 56), picture=drop, shown=False),
            Node('teardrop2', (vx + 58, vy - 160, 40, 56), picture=drop, shown=False),
            drawn('gettears', VIAL, lambda d: item(d, items.tears, vx + vw / 2, vy + vh / 2, 160, SW),
                  'a vial of tears on the table', op='Pushgettears', shown=False, save=True),
        ], note='the onion\'s vapour rises, tears fall, and a vial of them is left'),
    ]


def tears_far_objects():
    """The second wall room's far view shows the little table as its close view
    left it: the minced onion on the dish, the vial while it waits there."""
    x, y, w, h = F_TABLE
    dish_x, top = x + w / 2 - 20, y + 84       # the dish the far table draws
    vial_x = x + 38
    return [
        drawn('onionfar', (dish_x - 30, top - 26, 60, 34),
              lambda d: item(d, items.minced, dish_x, top - 8, 50, SD),
              'the minced onion on the little table\'s dish, from afar', follows='onion'),
        drawn('tearsfar', (vial_x - 20, top - 50, 40, 56),
              lambda d: item(d, items.tears, vial_x, top - 22, 48, SD),
              'the vial of tears on the little table, from afar', follows='gettears'),
    ]


def tears_clip():
    vx, vy, vw, vh = VIAL
    bx, by = vx - 10, VAPOUR[1]
    bw, bh = VAPOUR[0] + VAPOUR[2] - vx + 10, vy + vh - VAPOUR[1]
    ax, ay = bx + bw / 2.0, by + bh / 2.0

    def rel(px, py):
        # a child's centre in the holder's local space (origin at its centre, y up)
        return [round(px - ax, 2), round(ay - py, 2)]
    return {'length': 2.2, 'tracks': [
        {'path': 'tearsvapour', 'prop': 'shown', 'keys': [[0, True], [1.8, False]]},
        {'path': 'tearsvapour', 'prop': 'alpha', 'keys': [[0, 0], [0.5, 1], [1.4, 1], [1.8, 0]]},
        {'path': 'teardrop1', 'prop': 'shown', 'keys': [[0, False], [0.6, True], [1.4, False]]},
        {'path': 'teardrop1', 'prop': 'pos', 'keys': [[0.6, rel(vx + 42, vy - 102)], [1.4, rel(vx + 46, vy + 50)]]},
        {'path': 'teardrop2', 'prop': 'shown', 'keys': [[0, False], [0.9, True], [1.7, False]]},
        {'path': 'teardrop2', 'prop': 'pos', 'keys': [[0.9, rel(vx + 78, vy - 132)], [1.7, rel(vx + 72, vy + 50)]]},
        {'path': 'gettears', 'prop': 'shown', 'keys': [[0, False], [1.5, True]]},
        {'path': 'gettears', 'prop': 'scale', 'keys': [[1.5, [0.4, 0.4, 1]], [1.9, [1.1, 1.1, 1]],
                                                       [2.2, [1, 1, 1]]]},
    ]}


def views():
    return [window_room(), outside(), chair(), pipe_view(), clock_view(), box_view()]


def clips():
    return {'pipeAnim': pipe_clip()}
