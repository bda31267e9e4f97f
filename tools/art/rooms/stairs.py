"""After the ending: the stairs behind the weather door, the balcony at their
top and its last table; and the small framed picture beside the weather door
that shows where the door leads now (the boutique, the stairs, the balcony).

Every landing of the stairs is one template: two flights going up, the left
one turning left and the right one turning right, and the landing's number
on a brass plate between them, so that a player who took a wrong turn sees
the 1 again. The top landing opens onto the balcony."""
from base import *  # noqa: F401,F403
import docs
import weathers as W

STAIRWALL = mix(CREAM, LATTE, 0.18)
STAIRWALLD = mix(CREAM, LATTE, 0.42)
STEP = WOODL
STEPD = mix(WOOD, ESP, 0.15)
RAIL = mix(WOOD, ESP, 0.35)

# the two flights' openings, the same on every landing (view space)
LEFT_FLIGHT = (30, 190, 250, 540)
RIGHT_FLIGHT = (440, 190, 250, 540)

# (landing, its left way, its right way)
LANDINGS = [(n, 'PushLstair%d' % n, 'PushRstair%d' % n) for n in range(1, 6)]


# ------------------------------------------------------------------ a landing

def stair_walls(d):
    d.rect(0, 0, VW, 70, 0, WOODD, None)
    d.rect(0, 60, VW, 10, 0, WOOD, None)
    d.line(0, 70, VW, 70, ESP, SW)
    d.rect(0, 70, VW, 660, 0, STAIRWALL, None)
    for x in range(24, VW, 56):
        d.rect(x, 70, 10, 660, 0, mix(STAIRWALL, STAIRWALLD, 0.45), None)
    d.rect(0, 600, VW, 130, 0, WOOD, None)
    d.line(0, 600, VW, 600, ESP, SW)
    d.rect(0, 592, VW, 12, 0, WOODL, ESP, SD)
    floor(d, 730)


def flight(d, rect, turn):
    """A flight of stairs seen from its foot, going up into the wall and
    turning `turn` (-1 left, +1 right) out of sight at its top."""
    x, y, w, h = rect
    top, bottom = y, y + h
    d.rect(x, top, w, h, 18, mix(STAIRWALLD, ESP, 0.35), ESP, SW)
    # the wall the flight turns along at its top, lit from the landing above
    if turn < 0:
        d.path(pd([(x + 8, top + 18), (x + w * 0.62, top + 18), (x + w * 0.62, top + 150), (x + 8, top + 200)]),
               mix(WARM, STAIRWALL, 0.4), ESP, SD)
    else:
        d.path(pd([(x + w - 8, top + 18), (x + w * 0.38, top + 18), (x + w * 0.38, top + 150),
                   (x + w - 8, top + 200)]), mix(WARM, STAIRWALL, 0.4), ESP, SD)
    # the steps, narrowing as they go up and away, bending the way they turn
    n = 9
    for k in range(n):
        t0, t1 = k / float(n), (k + 1) / float(n)
        y0 = bottom - t0 * (h - 150)
        y1 = bottom - t1 * (h - 150)
        i0, i1 = 10 + t0 * w * 0.22, 10 + t1 * w * 0.22
        s0, s1 = turn * t0 * t0 * w * 0.3, turn * t1 * t1 * w * 0.3
        ps = [(x + i0 + s0, y0), (x + w - i0 + s0, y0), (x + w - i1 + s1, y1), (x + i1 + s1, y1)]
        ps = [(min(max(px, x + 6), x + w - 6), py) for px, py in ps]
        d.poly(ps, STEP if k % 2 == 0 else mix(STEP, STEPD, 0.5), ESP, SD)
    # the handrail on the outer side
    if turn < 0:
        d.path('M%s %s Q%s %s %s %s' % (f(x + w - 14), f(bottom - 20), f(x + w - 30), f(top + 230),
                                         f(x + w * 0.3), f(top + 170)), None, RAIL, 10)
        posts = [(x + w - 18 - k * 6, bottom - 40 - k * 70) for k in range(5)]
    else:
        d.path('M%s %s Q%s %s %s %s' % (f(x + 14), f(bottom - 20), f(x + 30), f(top + 230), f(x + w * 0.7),
                                         f(top + 170)), None, RAIL, 10)
        posts = [(x + 18 + k * 6, bottom - 40 - k * 70) for k in range(5)]
    for px, py in posts:
        d.line(px, py, px, py + 60, RAIL, 5)
    d.rect(x, top, w, h, 18, None, ESP, SW)
    # an arrow over the opening, bending the same way
    cx = x + w / 2
    k = turn
    d.rect(cx - 56, top - 92, 112, 76, 14, WHITE, ESP, SW)
    d.path('M%s %s L%s %s Q%s %s %s %s' % (f(cx - 26 * k), f(top - 28), f(cx - 26 * k), f(top - 54),
                                          f(cx - 26 * k), f(top - 68), f(cx + 8 * k), f(top - 68)), None, ESP, 7)
    d.poly([(cx + 6 * k, top - 82), (cx + 32 * k, top - 68), (cx + 6 * k, top - 54)], ESP, ESP, SD)


def plate(d, cx, cy, label):
    """The landing's brass plate: its number, or a star at the top."""
    d.circle(cx, cy, 54, GOLD, ESP, SW)
    d.circle(cx, cy, 44, None, mix(GOLD, ESP, 0.35), SD)
    if label == 'star':
        d.poly(star_pts(cx, cy, 30, 13), WHITE, ESP, SD)
    else:
        digits(d, label, cx, cy - 26, 52, 7, ESP)


def wall_lamp(d, cx, y):
    d.ellipse(cx, y + 40, 70, 36, mix(WARM, STAIRWALL, 0.55), None)
    d.rect(cx - 8, y - 10, 16, 26, 4, RAIL, ESP, SD)
    d.path(pd([(cx - 30, y + 14), (cx + 30, y + 14), (cx + 20, y + 54), (cx - 20, y + 54)]), WARM, ESP, SW)


def little_window(d, x, y, w, h):
    d.rect(x - 8, y - 8, w + 16, h + 16, 8, WOOD, ESP, SW)
    d.rect(x, y, w, h, 4, NIGHT, ESP, SW)
    for k in range(5):
        d.circle(x + 14 + (k * 29) % (w - 24), y + 14 + (k * 23) % (h - 30), 2.4, CREAM, None)
    d.path(crescent_d(x + w * 0.7, y + h * 0.32, 12), CREAM, ESP, SD)
    d.line(x + w / 2, y, x + w / 2, y + h, WOOD, 6)
    d.line(x + w / 2, y, x + w / 2, y + h, ESP, SD)


def landing_bg(n):
    def draw(d):
        stair_walls(d)
        flight(d, LEFT_FLIGHT, -1)
        flight(d, RIGHT_FLIGHT, +1)
        wall_lamp(d, 360, 90)
        plate(d, 360, 250, str(n))
        little_window(d, 310, 350, 100, 130)
        # a runner on the landing's floor, leading to both flights
        d.path(pd([(250, 960), (470, 960), (430, 740), (290, 740)]), mix(ROSE, ESP, 0.15), ESP, SW)
        d.path(pd([(270, 960), (450, 960), (414, 750), (306, 750)]), None, mix(ROSE, WHITE, 0.4), SD)
        if n == 1:
            # the foot of the stairs: a mat with the weather door's weathers
            d.ellipse(360, 800, 150, 44, mix(NIGHT, SKY, 0.4), ESP, SW)
            for i, kind in enumerate(('sunny', 'rainy', 'snowy', 'windy')):
                W.icon(d, kind, 270 + i * 60, 800, 18)
    return draw


def landing(n, lop, rop):
    name = 'Roomstair%d' % n
    pic = picture(name.lower(), VW, VH, landing_bg(n),
                  'landing %d of the stairs: a flight up to the left, a flight up to the right' % n, 'rooms/stairs')
    children = [
        hotspot(name.lower() + 'lway', LEFT_FLIGHT, lop),
        hotspot(name.lower() + 'rway', RIGHT_FLIGHT, rop),
        *turns(name, lop, rop),
    ]
    if n == 1:
        children.append(back(name, 'Pushtoweatherdoor'))
    return Node(name, (0, 0, VW, VH), picture=pic, shown=False, children=children, pos=[0, 88])


# ------------------------------------------------------------------ the top landing

BALCONYDOOR = (200, 150, 320, 600)


def night_sky(d, x, y, w, h, stars=14):
    d.rect(x, y, w, h, 0, NIGHT, None)
    for k in range(stars):
        d.circle(x + 16 + (k * 97) % max(1, w - 32), y + 14 + (k * 43) % max(1, int(h * 0.55)), 2.4, CREAM, None)


def top_bg(d):
    stair_walls(d)
    # the last steps come up from below, the glass door ahead
    for k in range(3):
        d.rect(40 + k * 20, 880 - k * 50, 640 - k * 40, 50, 0, STEP if k % 2 == 0 else mix(STEP, STEPD, 0.5), ESP,
               SD)
    x, y, w, h = BALCONYDOOR
    d.rect(x - 24, y - 24, w + 48, h + 24, 10, WOOD, ESP, SW)
    night_sky(d, x, y, w, h)
    d.path(crescent_d(x + w * 0.72, y + 80, 30), CREAM, ESP, SD)
    # the balcony beyond: string lights, its railing, a little table
    d.path('M%s %s Q%s %s %s %s' % (f(x), f(y + 150), f(x + w / 2), f(y + 270), f(x + w), f(y + 150)), None,
           CREAM, SD)
    for k in range(7):
        t = (k + 0.5) / 7.0
        lx = x + w * t
        ly = y + 150 + 120 * 2 * t * (1 - t)
        d.circle(lx, ly + 8, 7, (GOLD, ROSE, MINT)[k % 3], ESP, 1.5)
    d.rect(x, y + h - 200, w, 200, 0, mix(LATTE, ESP, 0.25), None)
    d.rect(x, y + h - 290, w, 14, 4, WOODL, ESP, SD)
    for k in range(9):
        d.line(x + 18 + k * 36, y + h - 276, x + 18 + k * 36, y + h - 200, WOODL, 6)
    round_table(d, x + w / 2, y + h - 150, 80, 22, 90, mix(ROSE, WHITE, 0.4))
    # the glass and its frame over everything seen through it
    d.rect(x, y, w, h, 4, None, ESP, SW)
    d.line(x + w / 2, y, x + w / 2, y + h, GOLD, 8)
    d.line(x + w / 2, y, x + w / 2, y + h, ESP, SD)
    d.line(x + 30, y + 40, x + 90, y + 150, WHITE, 6)
    d.circle(x + w / 2 - 20, y + h / 2 + 40, 9, GOLD, ESP, SD)
    d.circle(x + w / 2 + 20, y + h / 2 + 40, 9, GOLD, ESP, SD)
    plate(d, 620, 250, 'star')
    wall_lamp(d, 100, 150)


def top():
    pic = picture('roomstair6', VW, VH, top_bg, 'the top of the stairs: a glass door onto the balcony',
                  'rooms/stairs')
    return Node('Roomstair6', (0, 0, VW, VH), picture=pic, shown=False, pos=[0, 88], children=[
        hotspot('tobalcony', BALCONYDOOR, 'Pushtobalcony'),
        back('Roomstair6', 'Pushtoweatherdoor'),
    ])


# ------------------------------------------------------------------ the cakes and the drinks

CHOC = mix(ESP, LATTE, 0.25)
CREAMY = '#FFF6E6'
STRAWBERRY = mix(ROSE, TOMATO, 0.45)


def cake_slice(d, cx, base, s, kind, bitten):
    """A slice of cake on its side, its point to the left: chocolate or strawberry."""
    w, h = 150 * s, 90 * s
    body, layer = (CHOC, mix(CHOC, WHITE, 0.55)) if kind == 'choc' else (mix(PASTA, WHITE, 0.3), CREAMY)
    x0 = cx - w / 2
    if bitten:
        # the point is gone: a bitten, scalloped edge
        bx = x0 + w * 0.42
        d.path('M%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(bx), f(base), f(x0 + w), f(base), f(x0 + w), f(base - h), f(bx + w * 0.04), f(base - h * 0.8),
            f(bx - w * 0.1), f(base - h * 0.55), f(bx + w * 0.02), f(base - h * 0.36), f(bx - w * 0.1),
            f(base - h * 0.16), f(bx), f(base)), body, ESP, SW)
        d.line(bx + 2, base - h * 0.45, x0 + w - 4, base - h * 0.45, layer, 6 * s + 2)
        top_x, top_y = bx + w * 0.04, base - h * 0.8
    else:
        d.poly([(x0, base), (x0 + w, base), (x0 + w, base - h), (x0 + w * 0.18, base - h * 0.62)], body, ESP, SW)
        d.line(x0 + w * 0.1, base - h * 0.42, x0 + w - 4, base - h * 0.42, layer, 6 * s + 2)
        top_x, top_y = x0 + w * 0.18, base - h * 0.62
    # the icing on top and what sits on it
    d.path(pd([(top_x, top_y), (x0 + w, base - h), (x0 + w, base - h - 12 * s), (top_x, top_y - 10 * s)]),
           mix(CHOC, ESP, 0.3) if kind == 'choc' else WHITE, ESP, SD)
    tx, ty = x0 + w * 0.8, base - h - 10 * s
    if kind == 'choc':
        d.circle(tx, ty - 8 * s, 12 * s, TOMATO, ESP, SD)
        d.line(tx, ty - 20 * s, tx + 4 * s, ty - 34 * s, BASIL, SD)
    else:
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(tx - 14 * s), f(ty), f(tx), f(ty - 36 * s), f(tx + 14 * s), f(ty), f(tx), f(ty + 8 * s),
            f(tx - 14 * s), f(ty)), STRAWBERRY, ESP, SD)


def cake_plate(d, cx, cy, s):
    d.ellipse(cx, cy + 6 * s, 110 * s, 30 * s, mix(LATTE, ESP, 0.2), None)
    d.ellipse(cx, cy, 110 * s, 30 * s, WHITE, ESP, SW)
    d.ellipse(cx, cy, 80 * s, 20 * s, None, mix(SKY, WHITE, 0.4), SD)


def crumbs(d, cx, cy, s, col):
    for dx, dy in ((-30, -4), (-8, 6), (20, -2), (38, 4)):
        d.circle(cx + dx * s, cy + dy * s, 3 * s + 1, col, ESP, 1)


def mug(d, cx, base, s, full):
    """A mug of cocoa with a heart in its foam, or the empty mug."""
    w, h = 96 * s, 100 * s
    x0 = cx - w / 2
    handle = 'M%s %s Q%s %s %s %s' % (f(x0 + w - 4), f(base - h * 0.78), f(x0 + w + 40 * s), f(base - h * 0.6),
                                     f(x0 + w - 4), f(base - h * 0.28))
    d.path(handle, None, ESP, 12 * s + 6)
    d.path(handle, None, MINT, 12 * s)
    d.rect(x0, base - h, w, h, 16 * s, MINT, ESP, SW)
    d.ellipse(cx, base - h, w / 2, 14 * s, mix(CHOC, WHITE, 0.5) if full else mix(MINTD, ESP, 0.4), ESP, SW)
    if full:
        d.path(heart_d(cx, base - h, 5 * s), WHITE, None)
        for k in (-1, 1):
            d.path('M%s %s Q%s %s %s %s' % (f(cx + k * 14 * s), f(base - h - 20 * s), f(cx + k * 24 * s),
                                             f(base - h - 40 * s), f(cx + k * 12 * s), f(base - h - 60 * s)),
                   None, WHITE, SD + 1)


def tall_glass(d, cx, base, s, full):
    """A tall glass of the sunset drink, orange under rose, with a straw; or the empty glass."""
    w, h = 80 * s, 150 * s
    ps = [(cx - w / 2, base - h), (cx + w / 2, base - h), (cx + w * 0.4, base), (cx - w * 0.4, base)]
    d.poly(ps, GLASS, None)
    if full:
        d.poly([(cx - w * 0.47, base - h * 0.85), (cx + w * 0.47, base - h * 0.85), (cx + w * 0.44, base - h * 0.45),
                (cx - w * 0.44, base - h * 0.45)], ROSE, None)
        d.poly([(cx - w * 0.44, base - h * 0.45), (cx + w * 0.44, base - h * 0.45), (cx + w * 0.4, base - 4),
                (cx - w * 0.4, base - 4)], SUNSET, None)
        d.line(cx + w * 0.1, base - h * 0.7, cx + w * 0.42, base - h - 40 * s, ROSE, 8 * s + 2)
        d.circle(cx - w * 0.2, base - h * 0.3, 4 * s, WHITE, None)
        d.circle(cx + w * 0.15, base - h * 0.55, 3 * s, WHITE, None)
    else:
        d.poly([(cx - w * 0.41, base - 16 * s), (cx + w * 0.41, base - 16 * s), (cx + w * 0.4, base - 4),
                (cx - w * 0.4, base - 4)], mix(SUNSET, GLASS, 0.5), None)
        d.line(cx + w * 0.05, base - 10 * s, cx + w * 0.5, base - h - 30 * s, ROSE, 8 * s + 2)
    d.poly(ps, None, ESP, SW)
    d.line(cx - w * 0.3, base - h * 0.9, cx - w * 0.26, base - h * 0.2, WHITE, 5 * s + 1)


# ------------------------------------------------------------------ the balcony

TABLE_B = (360, 640)      # the balcony table's top centre (view space)
BAL_SCALE = 0.36          # the things on the balcony table, at this size of their close view
BALTABLE = (170, 520, 380, 300)

# where each thing stands on the balcony table (centre x, base y) and on the last table
ON_BALCONY = {'cake1': (300, 650), 'cakea': (430, 650), 'dr1': (245, 628), 'dr3': (480, 630)}
CAKE1_AT, CAKEA_AT = (215, 640), (505, 640)
DR1_AT, DR3_AT = (150, 470), (575, 470)


def rooftops(d, y):
    xs = [(0, 90, 70), (90, 70, 110), (160, 110, 60), (270, 80, 95), (350, 120, 50), (470, 70, 120), (540, 100, 75),
          (640, 80, 100)]
    for x, w, h in xs:
        d.rect(x, y - h, w, h + 40, 0, mix(NIGHT, ESP, 0.35), None)
        for k in range(2):
            d.rect(x + 14 + k * (w - 40) * 0.8, y - h + 20, 14, 18, 2, WARM, None)
    d.line(0, y + 40, VW, y + 40, ESP, SW)


def balcony_bg(d):
    night_sky(d, 0, 0, VW, 560, 24)
    d.path(crescent_d(590, 110, 44), CREAM, ESP, SW)
    rooftops(d, 480)
    # string lights from the wall to a post
    d.path('M0 90 Q360 230 720 110', None, CREAM, SD)
    for k in range(11):
        t = (k + 0.5) / 11.0
        x = 720 * t
        y = (1 - t) * (1 - t) * 90 + 2 * (1 - t) * t * 230 + t * t * 110
        d.circle(x, y + 14, 9, (GOLD, ROSE, MINT, SKY)[k % 4], ESP, SD)
    # the balcony's floor and railing
    d.rect(0, 560, VW, 400, 0, mix(LATTE, ESP, 0.22), None)
    for y in range(600, 960, 44):
        d.line(0, y, VW, y, mix(LATTE, ESP, 0.4), SD)
    d.rect(0, 430, VW, 16, 4, WOODL, ESP, SW)
    for x in range(20, VW, 46):
        d.line(x, 446, x, 560, WOODL, 8)
    d.line(0, 560, VW, 560, ESP, SW)
    plant(d, 70, 900, 150, ROSE)
    plant(d, 655, 900, 130, MINT)
    # two chairs and the table between them
    chair(d, 150, 700, 1, mix(SKY, ESP, 0.1))
    chair(d, 570, 700, -1, mix(ROSE, ESP, 0.1))
    round_table(d, TABLE_B[0], TABLE_B[1], 170, 48, 170, mix(ROSE, WHITE, 0.45))
    for key in ('cake1', 'cakea'):
        cx, base = ON_BALCONY[key]
        cake_plate(d, cx, base - 2, BAL_SCALE * 0.9)
    # the candle between the cakes, as the last table shows it close by
    s, cx, base = BAL_SCALE, 365, 626
    d.ellipse(cx, base, 40 * s, 12 * s, mix(GOLD, ESP, 0.2), ESP, SD)
    d.ellipse(cx, base - 90 * s, 46 * s, 40 * s, mix(WARM, WHITE, 0.45), None)
    d.rect(cx - 14 * s, base - 60 * s, 28 * s, 60 * s, 2, CREAMY, ESP, SD)
    d.line(cx, base - 60 * s, cx, base - 70 * s, ESP, 1.5)
    d.path(drop_d(cx, base - 86 * s, 20 * s), WARM, ESP, 1.5)
    d.path(drop_d(cx, base - 78 * s, 9 * s), SUNSET, None)


def balcony():
    s = BAL_SCALE

    def at(key, w, h):
        cx, base = ON_BALCONY[key]
        return (cx - w / 2, base - h, w, h + 8)

    c1, ca, d1, d3 = (ON_BALCONY[k] for k in ('cake1', 'cakea', 'dr1', 'dr3'))
    return Node('Roombalcony', (0, 0, VW, VH), picture=picture(
        'roombalcony', VW, VH, balcony_bg, 'the balcony at night: string lights, rooftops, a table for two',
        'rooms/stairs'), shown=False, pos=[0, 88], children=[
        drawn('dr1mini', at('dr1', 70, 62), lambda d: mug(d, d1[0], d1[1], s, True),
              'the cocoa on the balcony table', save=True),
        drawn('dr2mini', at('dr1', 70, 62), lambda d: mug(d, d1[0], d1[1], s, False),
              'the empty mug on the balcony table', save=True, shown=False),
        drawn('dr3mini', at('dr3', 56, 80), lambda d: tall_glass(d, d3[0], d3[1], s, True),
              'the sunset drink on the balcony table', save=True),
        drawn('dr4mini', at('dr3', 56, 80), lambda d: tall_glass(d, d3[0], d3[1], s, False),
              'the empty glass on the balcony table', save=True, shown=False),
        drawn('cake1mini', at('cake1', 70, 54), lambda d: cake_slice(d, c1[0], c1[1], s, 'choc', False),
              'the chocolate cake on the balcony table', save=True),
        drawn('cakeamini', at('cakea', 70, 54), lambda d: cake_slice(d, ca[0], ca[1], s, 'berry', False),
              'the strawberry cake on the balcony table', save=True),
        hotspot('tolasttable', BALTABLE, 'Pushtolasttable'),
        back('Roombalcony', 'Pushtostair6'),
    ])


# ------------------------------------------------------------------ the last table

NOTE = (270, 700, 180, 130)


def lasttable_bg(d):
    night_sky(d, 0, 0, VW, 300, 12)
    d.path(crescent_d(610, 80, 36), CREAM, ESP, SW)
    rooftops(d, 250)
    d.rect(0, 170, VW, 14, 4, WOODL, ESP, SW)
    for x in range(20, VW, 46):
        d.line(x, 184, x, 300, WOODL, 8)
    d.rect(0, 290, VW, 670, 0, mix(LATTE, ESP, 0.22), ESP, SW)
    # the table top, close
    d.ellipse(360, 640, 380, 250, mix(ROSE, ESP, 0.15), ESP, SW)
    d.ellipse(360, 620, 370, 240, mix(ROSE, WHITE, 0.45), ESP, SW)
    for k in range(12):
        a = k * math.pi / 6
        d.circle(360 + 330 * math.cos(a), 620 + 210 * math.sin(a), 9, None, WHITE, SD)
    # a candle in the middle
    d.ellipse(360, 560, 40, 12, mix(GOLD, ESP, 0.2), ESP, SD)
    d.rect(346, 500, 28, 60, 6, CREAMY, ESP, SW)
    d.ellipse(360, 470, 46, 40, mix(WARM, WHITE, 0.45), None)
    d.line(360, 500, 360, 490, ESP, SD)
    d.path(drop_d(360, 474, 20), WARM, ESP, SD)
    d.path(drop_d(360, 482, 9), SUNSET, None)
    cake_plate(d, CAKE1_AT[0], CAKE1_AT[1], 1)
    cake_plate(d, CAKEA_AT[0], CAKEA_AT[1], 1)
    crumbs(d, CAKE1_AT[0] - 20, CAKE1_AT[1] + 2, 1, mix(CHOC, WHITE, 0.2))
    crumbs(d, CAKEA_AT[0] - 20, CAKEA_AT[1] + 2, 1, mix(PASTA, ESP, 0.1))
    for cx, base in (DR1_AT, DR3_AT):
        d.ellipse(cx, base + 4, 64, 16, mix(WHITE, LATTE, 0.3), ESP, SD)


def note_card(d):
    x, y, w, h = NOTE
    d.path(pd([(x + 12, y + 16), (x + w - 6, y + 6), (x + w - 12, y + h - 10), (x + 6, y + h - 4)]),
           mix(CREAM, LATTE, 0.4), None)
    d.path(pd([(x + 6, y + 8), (x + w - 12, y), (x + w - 18, y + h - 16), (x, y + h - 10)]), '#FFFDF7', ESP, SW)
    d.line(x + 4, y + h * 0.45, x + w - 14, y + h * 0.4, mix(CREAM, LATTE, 0.6), SD)
    items.bird(d, x + w * 0.34, y + h * 0.62, 16, SD)
    d.path(heart_d(x + w * 0.7, y + h * 0.62, 2.6), ROSE, ESP, SD)


def lasttable():
    c1, ca, d1, d3 = CAKE1_AT, CAKEA_AT, DR1_AT, DR3_AT

    def cake_rect(at):
        return (at[0] - 90, at[1] - 150, 190, 160)

    mug_rect = (d1[0] - 70, d1[1] - 200, 170, 210)
    glass_rect = (d3[0] - 62, d3[1] - 250, 124, 258)
    return Node('Roomlasttable', (0, 0, VW, VH), picture=picture(
        'roomlasttable', VW, VH, lasttable_bg, 'the last table, close: two cakes, two drinks, a candle, a note',
        'rooms/stairs'), shown=False, pos=[0, 88], children=[
        drawn('cake1', cake_rect(c1), lambda d: cake_slice(d, c1[0] + 10, c1[1] - 6, 1, 'choc', False),
              'a slice of chocolate cake', op='Pushcake1', save=True),
        drawn('cake2', cake_rect(c1), lambda d: cake_slice(d, c1[0] + 10, c1[1] - 6, 1, 'choc', True),
              'the chocolate cake, bitten', op='Pushcake2', save=True, shown=False),
        drawn('cakea', cake_rect(ca), lambda d: cake_slice(d, ca[0] + 10, ca[1] - 6, 1, 'berry', False),
              'a slice of strawberry cake', op='Pushcakea', save=True),
        drawn('cakeb', cake_rect(ca), lambda d: cake_slice(d, ca[0] + 10, ca[1] - 6, 1, 'berry', True),
              'the strawberry cake, bitten', op='Pushcakeb', save=True, shown=False),
        drawn('dr1', mug_rect, lambda d: mug(d, d1[0], d1[1], 1.2, True), 'a mug of cocoa', op='Pushdr1', save=True),
        drawn('dr2', mug_rect, lambda d: mug(d, d1[0], d1[1], 1.2, False), 'the mug, empty', save=True,
              shown=False),
        drawn('dr3', glass_rect, lambda d: tall_glass(d, d3[0], d3[1], 1.2, True), 'a tall sunset drink',
              op='Pushdr3', save=True),
        drawn('dr4', glass_rect, lambda d: tall_glass(d, d3[0], d3[1], 1.2, False), 'the tall glass, empty',
              save=True, shown=False),
        drawn('hadfun', NOTE, note_card, 'a folded note with a little bird', op='Pushhadfun'),
        back('Roomlasttable', 'Pushtobalcony'),
    ])


def note_paper(d):
    w, h = 560, 760
    d.rect(14, 18, w - 20, h - 24, 12, mix(CREAM, LATTE, 0.5), None)
    d.rect(6, 6, w - 20, h - 24, 12, '#FFFDF7', ESP, SW * 1.6)
    d.rect(24, 24, w - 56, h - 60, 8, None, MINT, SD)
    items.bird(d, 90, 80, 26, SW)
    d.path(heart_d(w - 90, 78, 16), ROSE, ESP, SW)
    for k in range(5):
        d.circle(190 + k * 45, 80, 6, (GOLD, ROSE, MINT, SKY, GOLD)[k], ESP, SD)


class ReturnButton(docs.CardNode):
    """The way back to the title, at the foot of the note."""

    def __init__(self):
        super().__init__('backoreality', 380, 88, 'title/button_plain', (0, -292), 'Pushbackoreality')
        self.children = [docs.TextNode('label', 340, 56, (0, 4), 'Back to the title', 'タイトルへ\u200b戻る', 30,
                                       ESP, 'center')]


def hadfun_closeup():
    paper = picture('hadfun', 560, 760, note_paper, 'the note on the last table: cream paper, a bird and a heart',
                    'docs')
    return docs.closeup('hadfunBig', (paper, 560, 760), 'Pushhadfunclose', [
        docs.TextNode('writing', 470, 470, (0, 36),
                      'Dear friend,\n\nYou served every table, found every key and climbed all the way up here. '
                      'The café has never had a guest like you.\n\nThe cakes and the drinks are yours: tonight '
                      'everything is on the house. Stay as long as you like, and come back any night.\n\n'
                      'Thank you for playing with us.\n— the owner and the little bird',
                      '親愛なる\u200bお友だちへ\n\nすべての\u200bテーブルに\u200b料理を\u200b出し、すべての\u200b鍵を\u200b見つけて、'
                      'ここまで\u200b上ってきてくれましたね。こんな\u200bお客さまは\u200bはじめてです。\n\n'
                      'ケーキと\u200b飲み物は\u200bあなたの\u200bために。今夜は\u200bぜんぶ\u200bお店の\u200bおごりです。'
                      'ゆっくりして、また\u200bいつでも\u200b来てくださいね。\n\n'
                      'いっしょに\u200b遊んでくれて\u200bありがとう。\n— 店主と\u200b小鳥より',
                      24, ESP, 'left'),
        ReturnButton(),
    ], card_pos=(0, 20), close_pos=(262, 390))


# ------------------------------------------------------------------ where the weather door leads

WAYPIC = (588, 120, 116, 146)
# the same picture in the first wall room's far view, right of the door
WAYPIC_FAR = (546, 160, 96, 121)


def way_frame(inner, rect=WAYPIC):
    def draw(d):
        x, y, w, h = rect
        k = w / WAYPIC[2]
        d.line(x + w / 2, y + 4 * k, x + 20 * k, y + 24 * k, GOLD, SD)
        d.line(x + w / 2, y + 4 * k, x + w - 20 * k, y + 24 * k, GOLD, SD)
        d.circle(x + w / 2, y + 6 * k, 5 * k, GOLD, ESP, 1.5)
        d.rect(x + 4 * k, y + 20 * k, w - 8 * k, h - 24 * k, 6 * k, WOOD, ESP, SW)
        d.rect(x + 14 * k, y + 30 * k, w - 28 * k, h - 44 * k, 3, NIGHT, ESP, SD)
        inner(d, x + 14 * k, y + 30 * k, w - 28 * k, h - 44 * k)
    return draw


def way_boutique(d, x, y, w, h):
    import weather_doors
    d.rect(x, y, w, h, 3, mix(ROSE, WHITE, 0.35), ESP, SD)
    weather_doors.boutique_icon(d, x + w / 2, y + h / 2 + 6, 30)


def way_stairs(d, x, y, w, h):
    d.rect(x, y, w, h, 3, STAIRWALL, ESP, SD)
    for k in range(5):
        d.rect(x + 4 + k * 14, y + h - 16 - k * 15, w - 8 - k * 14, 15, 0, STEP, ESP, 1.5)


def way_balcony(d, x, y, w, h):
    night_sky(d, x, y, w, h, 6)
    d.path(crescent_d(x + w * 0.72, y + 20, 9), CREAM, ESP, 1.5)
    d.rect(x, y + h - 26, w, 26, 0, mix(LATTE, ESP, 0.25), None)
    round_table(d, x + w / 2, y + h - 44, 24, 7, 26, mix(ROSE, WHITE, 0.45))
    d.rect(x, y, w, h, 3, None, ESP, SD)


def weatherdoor_ways():
    return [
        drawn('boutiquemini', WAYPIC, way_frame(way_boutique), 'beside the weather door: it leads to the boutique',
              save=True, shown=False),
        drawn('stairmini', WAYPIC, way_frame(way_stairs), 'beside the weather door: it leads up the stairs',
              save=True, shown=False),
        drawn('balmini', WAYPIC, way_frame(way_balcony), 'beside the weather door: it leads to the balcony',
              save=True, shown=False),
    ]


def weatherdoor_ways_far():
    """The first wall room's far view of the same picture: shown exactly while the close one is."""
    return [
        drawn('wall1' + name, WAYPIC_FAR, way_frame(inner, WAYPIC_FAR), 'right of the weather door, from afar: ' + what,
              follows=name, shown=False)
        for name, inner, what in [('boutiquemini', way_boutique, 'it leads to the boutique'),
                                  ('stairmini', way_stairs, 'it leads up the stairs'),
                                  ('balmini', way_balcony, 'it leads to the balcony')]
    ]


def views():
    return [*(landing(n, lop, rop) for n, lop, rop in LANDINGS), top(), balcony(), lasttable()]


def overlays():
    return [hadfun_closeup()]
