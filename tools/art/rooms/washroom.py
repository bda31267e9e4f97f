"""The washroom behind the washroom door (Roomwc): the toilet with its lid,
the toilet paper on the wall, the mirror over the sink and the cupboard under
it; its close views of the mirror (Roommirror), the toilet paper
(Roomtoiletpaper) and the space under the sink (Roomundersink); and the
safe's door with its three knock spots, placed in the second wall room's
safe view (Roomsafe).

The mirror's clip shines the wiped glass and swings the mirror open on its
hinge: behind it a passage leads to the window room. The far view follows
the mirror (dirty, clean and open) through followers of the close view's
objects.
"""
from base import *  # noqa: F401,F403
import dials
import wallroom2  # the safe view this door sits in

TILE = mix(SKY, WHITE, 0.72)
TILED = mix(SKY, WHITE, 0.35)
MINTW = mix(MINT, WHITE, 0.25)
CHROME = SILVER
CHROMED = SILVERD
PORCELAIN = WHITE
PAPER = '#FFFDF7'
PAPERD = mix(PAPER, LATTE, 0.35)
DIRT = mix(mix(LATTE, ESP, 0.3), MINTD, 0.3)
DIRTL = mix(mix(LATTE, CREAM, 0.3), MINT, 0.25)
PASSAGE = mix(NIGHT, ESP, 0.35)
SAFE = mix(SILVERD, NIGHT, 0.3)
SAFED = mix(SILVERD, NIGHT, 0.55)
SAFEL = mix(SILVER, NIGHT, 0.1)


def tiles(d, x0, y0, x1, y1, step=60, col=TILE, grout=TILED):
    d.rect(x0, y0, x1 - x0, y1 - y0, 0, col, None)
    for x in range(int(x0) - int(x0) % step, int(x1) + 1, step):
        if x0 <= x <= x1:
            d.line(x, y0, x, y1, grout, SD)
    for y in range(int(y0) - int(y0) % step, int(y1) + 1, step):
        if y0 <= y <= y1:
            d.line(x0, y, x1, y, grout, SD)


def washroom_wall(d, x0, y0, x1, y1, band_y):
    """Pale sky tiles above a mint band and mint tiles below it."""
    tiles(d, x0, y0, x1, min(y1, band_y))
    if band_y < y1:
        tiles(d, x0, band_y, x1, y1, 60, MINTW, MINT)
        d.rect(x0, band_y - 8, x1 - x0, 16, 0, mix(MINT, ESP, 0.15), None)
        d.line(x0, band_y - 8, x1, band_y - 8, ESP, SD)
        d.line(x0, band_y + 8, x1, band_y + 8, ESP, SD)


# ------------------------------------------------------------------ shared drawings

def sparkles(d, spots):
    for x, y, r in spots:
        sparkle(d, x, y, r, WHITE)


def smudges(d, x, y, w, h):
    """The grime over the mirror: irregular smears, drips and spots."""
    for k, (bx, by, r) in enumerate(((0.25, 0.2, 0.2), (0.68, 0.28, 0.24), (0.42, 0.52, 0.26), (0.78, 0.7, 0.18),
                                     (0.22, 0.8, 0.16), (0.55, 0.86, 0.14))):
        ps = []
        v = 17 + k * 31
        for i in range(14):
            v = (v * 1103515245 + 12345) % 2147483648
            j = 0.7 + 0.3 * (v % 1000) / 1000.0
            a = 2 * math.pi * i / 14
            ps.append((x + w * bx + w * r * j * math.cos(a), y + h * by + w * r * 0.7 * j * math.sin(a)))
        d.poly(ps, DIRTL, DIRT, SD)
        d.ellipse(x + w * bx - w * r * 0.3, y + h * by + w * r * 0.15, w * r * 0.22, w * r * 0.12, DIRT, None)
    for k in range(6):
        sx = x + w * (0.1 + 0.16 * k)
        d.path('M%s %s Q%s %s %s %s' % (f(sx), f(y + h * 0.06), f(sx + w * 0.04), f(y + h * 0.4), f(sx - w * 0.02),
                                         f(y + h * (0.7 + 0.04 * (k % 3)))), None, DIRT, 3)
    for k in range(18):
        d.circle(x + w * ((k * 37) % 97) / 100.0 + 6, y + h * ((k * 53) % 89) / 100.0 + 8, 2.5 + k % 3, DIRT, None)


def glass_face(d, x, y, w, h, big=True):
    """The clean mirror: pale sky with two bright streaks."""
    d.rect(x, y, w, h, 8 if big else 4, mix(SKY, WHITE, 0.55), ESP, SD)
    d.path(pd([(x + w * 0.12, y + h * 0.5), (x + w * 0.42, y + h * 0.1), (x + w * 0.52, y + h * 0.1),
               (x + w * 0.22, y + h * 0.5)]), mix(SKY, WHITE, 0.85), None)
    d.path(pd([(x + w * 0.5, y + h * 0.86), (x + w * 0.86, y + h * 0.36), (x + w * 0.9, y + h * 0.44),
               (x + w * 0.58, y + h * 0.86)]), mix(SKY, WHITE, 0.85), None)


def passage(d, x, y, w, h):
    """Through the open mirror: a narrow passage with a window at its end."""
    d.rect(x, y, w, h, 6, PASSAGE, ESP, SD)
    cx = x + w / 2
    # walls converging on the far end
    fx0, fx1, fy0, fy1 = cx - w * 0.22, cx + w * 0.22, y + h * 0.2, y + h * 0.72
    d.poly([(x, y), (fx0, fy0), (fx0, fy1), (x, y + h)], mix(PASSAGE, LATTE, 0.3), None)
    d.poly([(x + w, y), (fx1, fy0), (fx1, fy1), (x + w, y + h)], mix(PASSAGE, LATTE, 0.2), None)
    d.poly([(x, y + h), (fx0, fy1), (fx1, fy1), (x + w, y + h)], mix(PASSAGE, WOOD, 0.45), None)
    d.rect(fx0, fy0, fx1 - fx0, fy1 - fy0, 0, mix(PASSAGE, CREAM, 0.25), ESP, SD)
    # the window at the far end, at night, and its warm sill lamp
    ww, wh = (fx1 - fx0) * 0.62, (fy1 - fy0) * 0.48
    wx, wy = cx - ww / 2, fy0 + (fy1 - fy0) * 0.16
    d.rect(wx, wy, ww, wh, 2, NIGHT, ESP, SD)
    d.line(cx, wy, cx, wy + wh, WOOD, 4)
    d.line(wx, wy + wh / 2, wx + ww, wy + wh / 2, WOOD, 4)
    d.path(crescent_d(wx + ww * 0.72, wy + wh * 0.26, ww * 0.12), CREAM, None)
    d.ellipse(cx, fy1 - 4, (fx1 - fx0) * 0.5, 10, mix(WARM, PASSAGE, 0.4), None)
    for k in range(1, 5):
        t = k / 5.0
        d.line(x + (fx0 - x) * t, y + h - (y + h - fy1) * t, x + w - (x + w - fx1) * t, y + h - (y + h - fy1) * t,
               mix(PASSAGE, WOOD, 0.25), SD)


def mirror_leaf(d, x, y, w, h):
    """The mirror swung open on its left hinge, seen nearly edge-on."""
    lw = w * 0.2
    d.path(pd([(x, y), (x + lw, y + h * 0.06), (x + lw, y + h * 0.94), (x, y + h)]), WOOD, ESP, SW)
    d.path(pd([(x + lw * 0.25, y + h * 0.04), (x + lw * 0.85, y + h * 0.09), (x + lw * 0.85, y + h * 0.91),
               (x + lw * 0.25, y + h * 0.96)]), mix(SKY, WHITE, 0.5), ESP, SD)


def mirror_frame(d, x, y, w, h, line=SW):
    d.rect(x, y, w, h, 14, WOOD, ESP, line)
    d.rect(x + 8, y + 8, w - 16, h - 16, 10, None, WOODL, SD)


# ------------------------------------------------------------------ the washroom, far

TOILET = (40, 350, 250, 430)       # the toilet, lid down or up (bowl1, bowl2)
HOLDER = (304, 470, 96, 110)       # the toilet paper on the wall beside it
MIRROR = (430, 110, 240, 340)      # the mirror over the sink, its frame
VANITY = (404, 520, 292, 290)      # the sink's worktop and the cupboard under it
CUPBOARD = (418, 574, 264, 224)


def mirror_glass_far():
    x, y, w, h = MIRROR
    return x + 16, y + 16, w - 32, h - 32


def toilet(d, lid_up):
    x, y, w, h = TOILET
    cx = x + w / 2
    shadow(d, cx, y + h - 6, w * 0.42, 14)
    # the cistern against the wall
    d.rect(x + 30, y, w - 60, 150, 12, PORCELAIN, ESP, SW)
    d.rect(x + 22, y - 4, w - 44, 22, 8, PORCELAIN, ESP, SW)
    d.rect(cx + 34, y + 30, 34, 14, 6, CHROME, ESP, SD)
    # the bowl: round under the seat, narrowing to its foot
    d.path('M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s L%s %s C%s %s %s %s %s %s Z' % (
        f(cx - w * 0.45), f(y + 222), f(cx - w * 0.45), f(y + 300), f(cx - 70), f(y + 320), f(cx - 56),
        f(y + h - 40), f(cx - 66), f(y + h - 12), f(cx), f(y + h - 2), f(cx + 66), f(y + h - 12), f(cx + 56),
        f(y + h - 40), f(cx + 70), f(y + 320), f(cx + w * 0.45), f(y + 300), f(cx + w * 0.45), f(y + 222)),
        PORCELAIN, ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - w * 0.3), f(y + 300), f(cx), f(y + 330), f(cx + w * 0.3), f(y + 300)),
           None, SILVER, SD)
    # the bowl's rim
    d.ellipse(cx, y + 220, w * 0.46, 52, PORCELAIN, ESP, SW)
    if lid_up:
        d.ellipse(cx, y + 222, w * 0.36, 36, mix(SKY, WHITE, 0.35), ESP, SD)
        d.ellipse(cx + 6, y + 230, w * 0.18, 14, mix(SKY, WHITE, 0.6), None)
        # the lid stands against the cistern
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(cx - w * 0.4), f(y + 196), f(cx - w * 0.42), f(y + 40), f(cx), f(y + 30), f(cx + w * 0.42),
            f(y + 40), f(cx + w * 0.4), f(y + 196)), PORCELAIN, ESP, SW)
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (
            f(cx - w * 0.3), f(y + 186), f(cx - w * 0.32), f(y + 62), f(cx), f(y + 54), f(cx + w * 0.32),
            f(y + 62), f(cx + w * 0.3), f(y + 186)), None, SILVER, SD)
    else:
        d.ellipse(cx, y + 210, w * 0.46, 50, PORCELAIN, ESP, SW)
        d.ellipse(cx, y + 206, w * 0.34, 32, None, SILVER, SD)
        d.rect(cx - 22, y + 158, 44, 12, 5, CHROME, ESP, SD)


def toilet_paper(d, cx, cy, s, hang, note=None, fold=False):
    """A roll on its holder, seen from the front, s its width. `hang`: how far
    the paper hangs below the roll; `note`: how much of the crumpled note shows
    ('corner', 'more', 'out')."""
    rw, rh = s, s * 0.56
    x, y = cx - rw / 2, cy - rh / 2
    # the holder's arm and its wall plate
    d.rect(x - s * 0.16, cy - s * 0.2, s * 0.14, s * 0.4, 6, CHROME, ESP, SD)
    d.rect(x - s * 0.05, cy - s * 0.05, rw + s * 0.1, s * 0.1, 4, CHROMED, ESP, SD)
    d.rect(x, y, rw, rh, rh * 0.5, PAPER, ESP, SW)
    d.ellipse(x + rw, cy, rh * 0.24, rh * 0.5, PAPERD, ESP, SD)
    d.ellipse(x + rw, cy, rh * 0.1, rh * 0.2, CHROMED, ESP, SD)
    if note == 'corner':
        # a scrap of paper sticks out of the roll's core
        crumple(d, x + rw + s * 0.06, cy - s * 0.02, s * 0.08, 20)
    for k in range(1, 4):
        d.path('M%s %s Q%s %s %s %s' % (f(x + rw * 0.12), f(y + rh * k / 4.0), f(x + rw * 0.5),
                                         f(y + rh * k / 4.0 + 3), f(x + rw * 0.88), f(y + rh * k / 4.0)),
               None, PAPERD, SD)
    if fold:
        # the first sheet folded to a point, hotel-style
        d.poly([(x + rw * 0.18, y + rh - 6), (x + rw * 0.82, y + rh - 6), (cx, y + rh + s * 0.22)],
               PAPER, ESP, SD)
    if hang > 0:
        top = y + rh - 10
        d.path(pd([(x + rw * 0.14, top), (x + rw * 0.86, top), (x + rw * 0.88, top + hang),
                   (x + rw * 0.12, top + hang)]), PAPER, ESP, SW)
        for k in range(1, int(hang // (s * 0.4)) + 1):
            yy = top + k * s * 0.4
            if yy < top + hang - 6:
                for dx in range(int(x + rw * 0.18), int(x + rw * 0.84), 14):
                    d.circle(dx, yy, 1.6, PAPERD, None)
    if note == 'more':
        # caught between the layers at the roll's foot
        crumple(d, cx + rw * 0.18, y + rh + s * 0.05, s * 0.16, 11)
    elif note == 'out':
        crumple(d, cx, y + rh + hang * 0.62, s * 0.24, 7)
        sparkle(d, cx + s * 0.3, y + rh + hang * 0.44, s * 0.07, GOLD)
        sparkle(d, cx - s * 0.28, y + rh + hang * 0.78, s * 0.05, GOLD)


def crumple(d, cx, cy, r, seed):
    """A crumpled white note, r its half size."""
    ps = []
    v = seed
    n = 11
    for i in range(n):
        v = (v * 1103515245 + 12345) % 2147483648
        k = 0.75 + 0.25 * (v % 1000) / 1000.0
        a = 2 * math.pi * i / n
        ps.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    d.poly(ps, WHITE, ESP, SD)
    d.pline([ps[1], (cx, cy), ps[6]], SILVERD, SD)
    d.pline([ps[3], (cx + r * 0.1, cy - r * 0.1), ps[9]], SILVERD, SD)


def washroom_bg(d):
    d.rect(0, 0, VW, 40, 0, mix(TILE, LATTE, 0.3), None)
    d.line(0, 40, VW, 40, ESP, SW)
    washroom_wall(d, 0, 40, VW, 720, 500)
    floor_tiles(d, 720, VH)
    # the ceiling lamp
    d.line(360, 40, 360, 70, ESP, SD)
    d.ellipse(360, 92, 70, 18, mix(WARM, TILE, 0.55), None)
    d.path('M330 70 L390 70 L410 92 L310 92 Z', WHITE, ESP, SW)
    # the toilet paper on the wall as it is left once the note is taken; its
    # followers show it folded and then pulled, as its close view has it
    far_paper(d, 'taken')
    # a small shelf over the toilet with a plant and the three spare rolls the
    # toilet paper's view has on it, one standing behind the other two
    d.rect(54, 260, 222, 16, 4, WOOD, ESP, SW)
    for rx, ry in ((100, 204), (72, 214), (128, 214)):
        d.rect(rx, ry, 40, 46, 12, PAPER, ESP, SD)
        d.ellipse(rx + 20, ry + 4, 12, 5, PAPERD, ESP, 1.5)
    d.path('M200 260 L206 226 L246 226 L252 260 Z', ROSE, ESP, SD)
    for ang in (-120, -90, -60):
        leaf(d, 226, 226, 40, 10, ang, BASIL, MINT, SD)
    # the sink on its vanity
    x, y, w, h = VANITY
    shadow(d, x + w / 2, y + h + 6, w * 0.5, 12)
    d.rect(x, y, w, 54, 8, mix(WOODL, WHITE, 0.4), ESP, SW)
    d.rect(x + 14, y + 54, w - 28, h - 54, 6, WOOD, ESP, SW)
    cx, cy, cw, ch = CUPBOARD
    d.rect(cx, cy, cw / 2 - 4, ch, 6, WOODL, ESP, SW)
    d.rect(cx + cw / 2 + 4, cy, cw / 2 - 4, ch, 6, WOODL, ESP, SW)
    for dx in (-22, 10):
        d.rect(cx + cw / 2 + dx, cy + 90, 12, 44, 5, GOLD, ESP, SD)
    d.ellipse(x + w / 2, y + 14, 104, 22, PORCELAIN, ESP, SW)
    d.ellipse(x + w / 2, y + 16, 84, 14, mix(SKY, WHITE, 0.45), ESP, SD)
    d.path('M%s %s L%s %s Q%s %s %s %s L%s %s' % (f(x + w / 2), f(y - 6), f(x + w / 2), f(y - 40),
                                                f(x + w / 2), f(y - 50), f(x + w / 2 - 12), f(y - 50),
                                                f(x + w / 2 - 30), f(y - 50)), None, ESP, 12)
    d.path('M%s %s L%s %s Q%s %s %s %s L%s %s' % (f(x + w / 2), f(y - 6), f(x + w / 2), f(y - 40),
                                                f(x + w / 2), f(y - 50), f(x + w / 2 - 12), f(y - 50),
                                                f(x + w / 2 - 30), f(y - 50)), None, CHROME, 7)
    d.rect(x + w - 60, y - 54, 30, 54, 6, MINT, ESP, SD)
    d.rect(x + w - 52, y - 66, 14, 14, 3, CHROME, ESP, SD)
    # the mirror, dirty in its frame (followers show it wiped and opened)
    mirror_frame(d, *MIRROR)
    gx, gy, gw, gh = mirror_glass_far()
    glass_face(d, gx, gy, gw, gh, False)
    # a towel ring by the mirror
    d.circle(400, 300, 22, None, CHROME, 6)
    d.path('M380 306 L380 400 Q400 410 420 400 L420 306 Z', ROSE, ESP, SD)
    for yy in (330, 380):
        d.line(384, yy, 416, yy, WHITE, SD)


FAR_PAPER = 74                     # the roll's width from the door
FAR_SHEET = (326, 512, 68, 74)     # where its sheet hangs, below the roll
FAR_PAPER_RECT = (306, 476, 106, 114)


def far_paper(d, state):
    """The toilet paper from the door, in one of the close view's states."""
    x, y, w, h = HOLDER
    if state != 'taken':
        # the wall over the long sheet the far view's picture has
        tiles(d, *FAR_SHEET[:2], FAR_SHEET[0] + FAR_SHEET[2], FAR_SHEET[1] + FAR_SHEET[3], 60, MINTW, MINT)
    hang = {'neat': 0, 'pulled': 140, 'long': 250, 'taken': 266}[state] * FAR_PAPER / 300.0
    note = {'neat': 'corner', 'pulled': 'more', 'long': 'out', 'taken': None}[state]
    toilet_paper(d, x + w / 2 + 8, y + 34, FAR_PAPER, hang, note, fold=state == 'neat')


def floor_tiles(d, y0, y1):
    d.rect(0, y0, VW, y1 - y0, 0, mix(LATTE, WHITE, 0.4), None)
    d.line(0, y0, VW, y0, ESP, SW)
    for k in range(0, VW + 200, 90):
        d.line(k, y0, k - (y1 - y0) * 0.5, y1, LATTE, SD)
        d.line(k - 200, y0, k + (y1 - y0) * 0.5 - 200, y1, LATTE, SD)


def washroom():
    gx, gy, gw, gh = mirror_glass_far()
    x, y, w, h = MIRROR
    return view('Roomwc', washroom_bg, 'the washroom: the toilet, the toilet paper, the mirror over the sink and '
                'the cupboard under it', [
                    drawn('bowl1', TOILET, lambda d: toilet(d, False), 'the toilet, its lid down', op='Pushbowl1'),
                    drawn('bowl2', TOILET, lambda d: toilet(d, True), 'the toilet, its lid up', op='Pushbowl2',
                          shown=False),
                    *[drawn('tip%dfar' % k, FAR_PAPER_RECT, lambda d, st=st: far_paper(d, st),
                            'the toilet paper %s, from the door' % what, follows='tip%d' % k, shown=k == 1)
                      for k, st, what in ((1, 'neat', 'folded'), (2, 'pulled', 'pulled down'),
                                          (3, 'long', 'pulled further, the note on it'))],
                    hotspot('totoiletpaper', (HOLDER[0] - 10, HOLDER[1] - 20, HOLDER[2] + 20, HOLDER[3] + 30),
                            'Pushtotoiletpaper'),
                    hotspot('toundersink', CUPBOARD, 'Pushtoundersink'),
                    drawn('dirtfar', (gx, gy, gw, gh), lambda d: smudges(d, gx, gy, gw, gh),
                          'the grime on the mirror, seen from the door', follows='dirtmini'),
                    drawn('mirroropenfar', (x - 4, y - 4, w + 8, h + 8),
                          lambda d: (mirror_frame(d, x, y, w, h), passage(d, gx, gy, gw, gh),
                                     mirror_leaf(d, gx, gy, gw, gh)),
                          'the mirror swung open on the passage, seen from the door', follows='mirroropen'),
                    hotspot('tomirror', MIRROR, 'Pushtomirror'),
                    back('Roomwc', 'Pushtowcdoor'),
                ])


# ------------------------------------------------------------------ the mirror, close

BIGMIRROR = (110, 40, 500, 640)


def big_glass():
    x, y, w, h = BIGMIRROR
    return x + 26, y + 26, w - 52, h - 52


def mirror_bg(d):
    washroom_wall(d, 0, 0, VW, 760, 720)
    x, y, w, h = BIGMIRROR
    d.rect(x + 8, y + 10, w, h, 16, mix(TILED, ESP, 0.2), None)
    mirror_frame(d, x, y, w, h)
    gx, gy, gw, gh = big_glass()
    # behind the glass, once it has swung away: the passage
    passage(d, gx, gy, gw, gh)
    # the hinges on the left of the frame
    for hy in (y + 90, y + h - 130):
        d.rect(x - 10, hy, 22, 50, 4, GOLD, ESP, SD)
    # the sink's worktop at the foot
    d.rect(0, 760, VW, 200, 0, mix(WOODL, WHITE, 0.4), None)
    d.line(0, 760, VW, 760, ESP, SW)
    d.ellipse(360, 830, 220, 44, PORCELAIN, ESP, SW)
    d.ellipse(360, 834, 184, 30, mix(SKY, WHITE, 0.45), ESP, SD)
    d.rect(330, 720, 60, 54, 10, CHROME, ESP, SW)
    d.path('M360 740 L360 700 Q360 690 350 690 L300 690', None, ESP, 18)
    d.path('M360 740 L360 700 Q360 690 350 690 L300 690', None, CHROME, 12)
    d.rect(600, 700, 50, 90, 10, MINT, ESP, SW)
    d.rect(614, 676, 22, 24, 4, CHROME, ESP, SD)
    d.rect(70, 730, 56, 70, 8, WHITE, ESP, SW)
    for k in range(3):
        d.line(86 + k * 12, 730, 80 + k * 16, 690, [ROSE, SKY, MINT][k], 6)


def mirror():
    gx, gy, gw, gh = big_glass()
    x, y, w, h = BIGMIRROR
    shine = (gx, gy, 120, gh)
    return view('Roommirror', mirror_bg, 'the mirror over the sink, close', [
        Node('mirrorAnim', BIGMIRROR, save=True, clips=['mirrorAnim'], children=[
            drawn('mirroropen', (x - 4, y - 4, w * 0.36, h + 8),
                  lambda d: mirror_leaf(d, gx, gy, gw, gh),
                  'the mirror swung open on its hinge', shown=False, save=True),
            drawn('mirrorglass', (gx, gy, gw, gh), lambda d: glass_face(d, gx, gy, gw, gh),
                  'the mirror glass', save=True),
            drawn('mirrorshine', shine,
                  lambda d: d.path(pd([(gx + 40, gy), (gx + 120, gy), (gx + 80, gy + gh), (gx, gy + gh)]),
                                   mix(WHITE, SKY, 0.15), None),
                  'a gleam sweeping over the clean glass', shown=False),
            hotspot('topiperoom', (gx + gw * 0.22, gy + gh * 0.14, gw * 0.56, gh * 0.7), 'Pushtopiperoom',
                    shown=False, save=True),
        ], note='the wiped mirror shines, then swings open on the passage to the window room'),
        drawn('dirtmini', (gx, gy, gw, gh), lambda d: smudges(d, gx, gy, gw, gh), 'the grime on the mirror',
              op='Pushdirt', save=True),
        back('Roommirror', 'PushBacktowc'),
    ])


def mirror_clips():
    gx, gy, gw, gh = big_glass()
    x, y, w, h = BIGMIRROR
    cx = x + w / 2.0
    cy = y + h / 2.0
    # positions relative to mirrorAnim's centre, y up
    glass_at = [gx + gw / 2.0 - cx, cy - (gy + gh / 2.0)]
    shine_from = [gx + 60 - cx, cy - (gy + gh / 2.0)]
    shine_to = [gx + gw - 60 - cx, cy - (gy + gh / 2.0)]
    hinge_at = [gx + gw * 0.15 / 2.0 - cx, glass_at[1]]
    return {'mirrorAnim': {'length': 2.4, 'tracks': [
        {'path': 'mirrorshine', 'prop': 'shown', 'keys': [[0, True], [0.9, False]]},
        {'path': 'mirrorshine', 'prop': 'pos', 'keys': [[0, shine_from], [0.9, shine_to]]},
        # the glass turns on its left hinge: it narrows towards the hinge
        {'path': 'mirrorglass', 'prop': 'pos', 'keys': [[1.0, glass_at], [1.7, hinge_at]]},
        {'path': 'mirrorglass', 'prop': 'scale', 'keys': [[1.0, [1, 1, 1]], [1.7, [0.15, 0.94, 1]]]},
        {'path': 'mirrorglass', 'prop': 'shown', 'keys': [[0, True], [1.7, False]]},
        {'path': 'mirroropen', 'prop': 'shown', 'keys': [[0, False], [1.7, True]]},
        {'path': 'topiperoom', 'prop': 'shown', 'keys': [[0, False], [2.4, True]]},
    ]}}


# ------------------------------------------------------------------ the toilet paper, close

ROLLSHELF = (0, 259, 600, 100)     # the spare rolls' shelf: the rolls slide along it
TIPS = (150, 380, 420, 470)        # the roll on its holder, where the note hides
ROLL_SIZE = (70, 84)     # narrow enough to leave the back roll's middle free
BACKROLL_SIZE = (76, 84)


def shelf_local(px, py):
    """A shelf-local position (the rolls' moves are given in these) to view space."""
    x, y, w, h = ROLLSHELF
    return x + w / 2.0 + px, y + h / 2.0 - py


def roll_rect(px, py, size):
    cx, cy = shelf_local(px, py)
    return cx - size[0] / 2.0, cy - size[1] / 2.0, size[0], size[1]


def upright_roll(d, w, h):
    d.rect(3, 10, w - 6, h - 14, 14, PAPER, ESP, SW)
    d.ellipse(w / 2.0, 14, w / 2.0 - 3, 10, PAPER, ESP, SW)
    d.ellipse(w / 2.0, 14, w * 0.14, 4.5, CHROMED, ESP, SD)
    d.line(12, h * 0.55, w - 12, h * 0.55, PAPERD, SD)


def toiletpaper_bg(d):
    washroom_wall(d, 0, 0, VW, VH, 870)
    # the shelf's board, seen a little from above, on two brackets
    d.poly([(40, 246), (640, 246), (660, 300), (20, 300)], WOODL, ESP, SW)
    d.rect(20, 300, 640, 18, 3, WOOD, ESP, SW)
    for bx in (80, 560):
        d.path('M%s 318 L%s 370 L%s 318 Z' % (bx, bx, bx + 40), WOODD, ESP, SD)
    # the roll after the note is taken: its paper hangs long
    toilet_paper_view(d, 'taken')


def toilet_paper_view(d, state):
    x, y, w, h = TIPS
    cx, cy = x + w / 2, y + 120
    if state != 'taken':
        washroom_wall(d, x, y, x + w, y + h, 870)
    hang = {'neat': 0, 'pulled': 140, 'long': 250, 'taken': 266}[state]
    note = {'neat': 'corner', 'pulled': 'more', 'long': 'out', 'taken': None}[state]
    toilet_paper(d, cx, cy, 300, hang, note, fold=state == 'neat')


def toiletpaper():
    roll_pic = picture('roll', ROLL_SIZE[0], ROLL_SIZE[1], lambda d: upright_roll(d, *ROLL_SIZE),
                       'a spare roll of toilet paper standing on the shelf')
    back_pic = picture('rollback', BACKROLL_SIZE[0], BACKROLL_SIZE[1], lambda d: upright_roll(d, *BACKROLL_SIZE),
                       'a spare roll at the back of the shelf')
    shelf = Node('rollshelf', ROLLSHELF, children=[
        Node('roll3', roll_rect(-64, 93, BACKROLL_SIZE), picture=back_pic, op='Pushroll3'),
        Node('roll2', roll_rect(-4, 54, ROLL_SIZE), picture=roll_pic),
        Node('roll1', roll_rect(-104, 54, ROLL_SIZE), picture=roll_pic, op='Pushroll1'),
    ], note='spare rolls: two of them slide along the shelf')
    return view('Roomtoiletpaper', toiletpaper_bg, 'the toilet paper, close: spare rolls on a shelf, the roll on '
                'its holder', [
                    shelf,
                    drawn('tip1', TIPS, lambda d: toilet_paper_view(d, 'neat'),
                          'the roll, neatly folded: a scrap of paper peeks from its core', op='Pushtip1', save=True),
                    drawn('tip2', TIPS, lambda d: toilet_paper_view(d, 'pulled'),
                          'the paper pulled down: a crumpled note shows between the layers', op='Pushtip2',
                          shown=False, save=True),
                    drawn('tip3', TIPS, lambda d: toilet_paper_view(d, 'long'),
                          'the paper pulled further: the crumpled note lies on it', op='Pushtip3', shown=False,
                          save=True),
                    back('Roomtoiletpaper', 'PushBacktowc'),
                ])


# ------------------------------------------------------------------ under the sink, close

BUCKET = (70, 470, 250, 300)
CLOTH = (80, 420, 230, 170)
CLEANER = (420, 470, 230, 320)


def undersink_bg(d):
    d.rect(0, 0, VW, VH, 0, mix(WOODD, ESP, 0.25), None)
    d.rect(40, 40, 640, 760, 8, mix(WOOD, ESP, 0.18), ESP, SW)
    for x in range(80, 680, 70):
        d.line(x, 44, x, 796, mix(WOOD, ESP, 0.28), SD)
    # the sink's underside and its trap
    d.path('M240 40 Q360 150 480 40 Z', PORCELAIN, ESP, SW)
    d.rect(344, 110, 32, 90, 6, CHROME, ESP, SW)
    d.path('M360 200 L360 260 Q360 320 420 320 Q480 320 480 260 L480 230 L640 230', None, ESP, 30)
    d.path('M360 200 L360 260 Q360 320 420 320 Q480 320 480 260 L480 230 L640 230', None, CHROME, 22)
    d.rect(640, 214, 40, 32, 4, CHROMED, ESP, SD)
    # the floor of the cupboard and its open doors
    d.rect(40, 770, 640, 30, 0, mix(WOOD, ESP, 0.3), ESP, SD)
    d.path(pd([(0, 0), (40, 40), (40, 800), (0, 900)]), WOODL, ESP, SW)
    d.path(pd([(VW, 0), (680, 40), (680, 800), (VW, 900)]), WOODL, ESP, SW)
    d.rect(0, 800, VW, 160, 0, mix(LATTE, WHITE, 0.4), None)
    d.line(0, 800, VW, 800, ESP, SW)
    # the bucket, and a sponge beside the cleaner
    x, y, w, h = BUCKET
    d.ellipse(x + w / 2, y + h, w * 0.42, 14, mix(WOOD, ESP, 0.35), None)
    d.path(pd([(x, y + 20), (x + w, y + 20), (x + w - 30, y + h), (x + 30, y + h)]), SKY, ESP, SW)
    d.ellipse(x + w / 2, y + 20, w / 2, 22, mix(SKY, ESP, 0.3), ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(x + 10), f(y + 24), f(x + w / 2), f(y - 120), f(x + w - 10), f(y + 24)),
           None, ESP, 6)
    d.rect(x + w / 2 - 40, y + 120, 80, 40, 8, mix(SKY, WHITE, 0.4), ESP, SD)
    d.rect(560, 720, 90, 50, 10, GOLD, ESP, SW)
    d.rect(560, 720, 90, 18, 8, MINT, ESP, SD)


def undersink():
    return view('Roomundersink', undersink_bg, 'under the sink, close: the trap, a bucket with a cloth, a spray '
                'cleaner', [
                    drawn('getcloth', CLOTH, lambda d: item(d, items.cloth, 195, 500, 210, rot=-6),
                          'a cloth hung over the bucket', op='Pushgetcloth', save=True),
                    drawn('getcleaner', CLEANER, lambda d: (shadow(d, 535, 768, 80, 12),
                                                            item(d, items.cleaner, 535, 640, 300)),
                          'a spray cleaner', op='Pushgetcleaner', save=True),
                    back('Roomundersink', 'PushBacktowc'),
                ])


# ------------------------------------------------------------------ the safe's door (in Roomsafe)

# The door of the safe in the second wall room's safe view: that view draws
# the safe's body and its empty inside, and leaves the opening to the door.
# The door is hinged at the opening's left edge and, open, lies against the
# wall left of the safe (x 20 to the hinge).
SAFEDOOR = wallroom2.SAFE_DOOR
OPEN_LEAF_X = 20
# The knock spots as the crumpled note numbers them: 1 top left, 2 top right,
# 3 at the foot in the middle (fractions of the door).
KNOCKS = {1: (0.26, 0.26), 2: (0.74, 0.26), 3: (0.5, 0.72)}
KNOCK_SIZE = 110
# The glass lock's answer as its dial values: spade 0, heart 1, diamond 2, club 3.
GLASS_ANSWER = (0, 2, 2, 2, 1, 3)


def knock_spot(d, cx, cy):
    d.circle(cx, cy, 38, SAFEL, ESP, SW)
    d.circle(cx, cy, 27, None, SAFED, SD)
    d.circle(cx - 9, cy - 9, 7, WHITE, None)


def safe_closed(d):
    x, y, w, h = SAFEDOOR
    d.rect(x, y, w, h, 12, SAFE, ESP, SW)
    d.rect(x + 16, y + 16, w - 32, h - 32, 8, None, SAFED, SD)
    # the handle on the right; the hinges are the safe's, on the left
    d.rect(x + w - 44, y + h / 2 - 56, 22, 112, 9, CHROME, ESP, SW)


def safe_open(d):
    x, y, w, h = SAFEDOOR
    # the back wall inside, painted cream, with the suits in a row on it
    d.rect(x + 22, y + 22, w - 44, h * 0.55 - 28, 6, mix(CREAM, SAFEL, 0.3), ESP, SD)
    step = (w - 80) / 6.0
    for k, v in enumerate(GLASS_ANSWER):
        sx = x + 40 + step * (k + 0.5)
        dials.suit(d, v, sx, y + 22 + (h * 0.55 - 28) / 2 - 6, step * 0.46, SD)
    # the door swung right round on its hinge: its inner face, towards us
    lx = OPEN_LEAF_X
    d.path(pd([(x, y), (lx, y - 14), (lx, y + h + 14), (x, y + h)]), SAFE, ESP, SW)
    d.path(pd([(x - 14, y + 22), (lx + 14, y + 12), (lx + 14, y + h - 12), (x - 14, y + h - 22)]), None, SAFED, SD)
    # the bolts that held it shut
    for by in (y + h * 0.25, y + h * 0.5, y + h * 0.75):
        d.rect(lx + 8, by - 9, 34, 18, 6, CHROME, ESP, SD)


def safe_door():
    x, y, w, h = SAFEDOOR
    spots = []
    for n, (fx, fy) in KNOCKS.items():
        cx, cy = x + w * fx, y + h * fy
        r = (cx - KNOCK_SIZE / 2.0, cy - KNOCK_SIZE / 2.0, KNOCK_SIZE, KNOCK_SIZE)
        spots.append(drawn('knock%d' % n, r, lambda d, cx=cx, cy=cy: knock_spot(d, cx, cy),
                           'a round plate on the safe door: knock here', op='Pushknock%d' % n, save=True))
    lx = OPEN_LEAF_X
    return [
        drawn('safedoor1', SAFEDOOR, safe_closed, 'the safe door, shut', save=True),
        drawn('safedoor2', (lx, y - 16, x + w - lx, h + 32), safe_open,
              'the safe open: six card suits painted inside', shown=False, save=True),
        *spots,
    ]


# The safe as the second wall room's far view shows it: its door over the
# far drawing's door, three plates on it, and the safe standing open once
# it has been knocked open.
F_SAFE = wallroom2.F_SAFE


def far_door_rect():
    x, y, w, h = F_SAFE
    return x + 12, y + 12, w - 24, h - 38


def far_closed(d):
    x, y, w, h = far_door_rect()
    d.rect(x, y, w, h, 8, SAFE, ESP, SW)
    d.rect(x + 8, y + 8, w - 16, h - 16, 5, None, SAFED, SD)
    for fx, fy in KNOCKS.values():
        d.circle(x + w * fx, y + h * fy, 15, SAFEL, ESP, SD)
    d.rect(x + w - 22, y + h / 2 - 24, 10, 48, 4, CHROME, ESP, SD)


def far_open(d):
    x, y, w, h = far_door_rect()
    d.rect(x, y, w, h, 8, mix(NIGHTD, SAFED, 0.3), ESP, SW)
    d.rect(x + 10, y + 10, w - 20, h * 0.55 - 12, 4, mix(CREAM, SAFEL, 0.3), ESP, SD)
    step = (w - 30) / 6.0
    for k, v in enumerate(GLASS_ANSWER):
        dials.suit(d, v, x + 15 + step * (k + 0.5), y + 10 + (h * 0.55 - 12) / 2 - 3, step * 0.42, 1.5)
    d.line(x + 10, y + h * 0.62, x + w - 10, y + h * 0.62, SAFED, SD)
    # the door swung open to the left, past the safe's edge
    lx = 4
    d.path(pd([(x, y), (lx, y - 8), (lx, y + h + 8), (x, y + h)]), SAFE, ESP, SW)


def safe_far():
    return [
        drawn('safefar1', far_door_rect(), far_closed, 'the safe door, shut, seen across the room',
              follows='safedoor1'),
        drawn('safefar2', (0, F_SAFE[1], F_SAFE[0] + F_SAFE[2], F_SAFE[3]), far_open,
              'the safe standing open, seen across the room', follows='safedoor2', shown=False),
    ]


def views():
    return [washroom(), mirror(), toiletpaper(), undersink()]


def clips():
    return mirror_clips()
