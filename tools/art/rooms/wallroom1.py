"""The first wall room behind the hall's first wall (Roomwall1): the weather
door, the left couch with the Thursday note, the right couch with the box
under a pillow and the floor lamp whose cord lights the hall's pink lamp.

The pillows move in their close views; the far view's small pillows follow
them (the same offsets, scaled by FAR), and game/areas/wallroom1.cpp moves
both by the positions below."""
from base import *  # noqa: F401,F403
import docs
import stairs

LOUNGE = mix(ROSE, CREAM, 0.78)      # the lounge's wallpaper
LOUNGED = mix(ROSE, CREAM, 0.6)
COUCHL = MINT                        # the left couch
COUCHLD = MINTD
COUCHR = mix(LATTE, ROSE, 0.35)      # the right couch
COUCHRD = mix(COUCHR, ESP, 0.25)
DOOR = mix(SKY, NIGHT, 0.35)         # the weather door
DOORD = mix(SKY, NIGHT, 0.6)
PILLOW2 = SUNSET
PILLOW3 = mix(SKY, WHITE, 0.2)

# Close couch views: each pillow's rectangle at home, and where its first tap puts it
# (positions of the centres, local to the view, y up: as the controller sets them).
P2_SIZE = (230, 170)
P2_HOME, P2_MOVED = (-26, 127), (-26, 268)
P3_SIZE = (230, 170)
P3_HOME, P3_MOVED = (0, 45), (122.5, 218)
NOTE_AT = (-26, 110)   # the Thursday note, tucked behind the striped pillow
BOX_AT = (0, 45)       # the box, under the dotted pillow

# The far view draws each couch at FAR of its close size, its seat centre at these points.
FAR = 0.3
LEFT_FAR = (135, 560)      # the left couch's close-view centre (360, 480) lands here
RIGHT_FAR = (565, 560)
LAMP_FAR = 672             # the floor lamp beside the right couch


def to_view(local):
    """A centre local to a view (y up) in view space (y down)."""
    return VW / 2.0 + local[0], VH / 2.0 - local[1]


def rect_at(local, size):
    cx, cy = to_view(local)
    return (cx - size[0] / 2.0, cy - size[1] / 2.0, size[0], size[1])


def far_local(couch_far, close_local):
    """Where a close view's point (local, y up) appears in the far view (local, y up)."""
    fx, fy = couch_far
    return (fx - VW / 2.0 + close_local[0] * FAR, VH / 2.0 - fy + close_local[1] * FAR)


# ------------------------------------------------------------------ drawings shared by far and close

def couch(d, cx, cy, s, col, cold, arm=True):
    """A two-seat couch, its seat front centred on (cx, cy), at scale s (1: the close view)."""
    def body(e):
        e.rect(-300, -250, 600, 200, 40, col, ESP, SW)          # backrest
        e.rect(-270, -236, 540, 170, 30, None, cold, SD)
        for x in (-90, 90):
            e.line(x, -236, x, -66, cold, SD)
        e.rect(-300, -70, 600, 120, 24, col, ESP, SW)           # seat
        e.line(-300, -10, 300, -10, cold, SD)
        e.line(0, -70, 0, 50, cold, SD)
        if arm:
            for x in (-340, 260):
                e.rect(x, -150, 80, 210, 30, col, ESP, SW)
                e.rect(x + 10, -140, 60, 30, 14, None, cold, SD)
        e.rect(-330, 50, 660, 40, 12, cold, ESP, SW)             # base
        for x in (-290, 270):
            e.rect(x, 90, 20, 36, 4, WOODD, ESP, SW)
    shadow(d, cx, cy + 126 * s, 330 * s, 20 * s)
    sub(d, body, cx, cy, s)


def pillow(d, cx, cy, w, h, col, pattern):
    """A plump pillow centred on (cx, cy)."""
    p = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - w / 2), f(cy - h / 2), f(cx), f(cy - h / 2 + h * 0.12), f(cx + w / 2), f(cy - h / 2),
        f(cx + w / 2 - w * 0.08), f(cy), f(cx + w / 2), f(cy + h / 2),
        f(cx), f(cy + h / 2 - h * 0.12), f(cx - w / 2), f(cy + h / 2),
        f(cx - w / 2 + w * 0.08), f(cy), f(cx - w / 2), f(cy - h / 2))
    d.path(p, col, ESP, max(1.2, SW * w / 230.0))
    lw = max(0.8, SD * w / 230.0)
    if pattern == 'stripes':
        for k in (-1, 0, 1):
            d.line(cx + k * w * 0.22, cy - h * 0.34, cx + k * w * 0.22, cy + h * 0.34, mix(col, WHITE, 0.45), lw * 3)
    else:
        for k in range(5):
            a = k * 72
            d.circle(cx + w * 0.22 * math.cos(math.radians(a)), cy + h * 0.22 * math.sin(math.radians(a)),
                     w * 0.035, WHITE, None)
        d.circle(cx, cy, w * 0.05, ROSE, None)
    d.circle(cx, cy, w * 0.025, ESP, None)


def floor_lamp(d, x, foot, top, s, lit):
    """A floor lamp: base at `foot`, shade top at `top`, x its pole."""
    if lit:
        d.ellipse(x, top + 60 * s, 120 * s, 90 * s, mix(WARM, WHITE, 0.45), None)
    d.line(x, top + 80 * s, x, foot, ESP, 8 * s + 2)
    d.line(x, top + 80 * s, x, foot, GOLD, 8 * s)
    d.ellipse(x, foot, 50 * s, 12 * s, GOLD, ESP, SW)
    d.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x - 40 * s), f(top), f(x + 40 * s), f(top), f(x + 76 * s),
                                             f(top + 90 * s), f(x - 76 * s), f(top + 90 * s)),
           mix(WARM, WHITE, 0.25) if lit else mix(CREAM, LATTE, 0.3), ESP, SW)
    d.line(x - 60 * s, top + 70 * s, x + 60 * s, top + 70 * s, ROSE, 5 * s + 1)


def lamp_cord(d, x0, y0, x1, y1, s):
    """The lamp's white cord from the pole down along the floor to its wall plug."""
    p = 'M%s %s C%s %s %s %s %s %s' % (f(x0), f(y0), f(x0 - 20 * s), f(y0 + 90 * s), f(x1 + 60 * s), f(y1 + 30 * s),
                                      f(x1), f(y1))
    d.path(p, None, ESP, 6 * s + 3)
    d.path(p, None, WHITE, 6 * s)
    d.rect(x1 - 12 * s, y1 - 16 * s, 24 * s, 26 * s, 4 * s, WHITE, ESP, SD)
    d.circle(x1, y1 - 3 * s, 3 * s, ESP, None)


def weather_signs(d, cx, cy, r):
    """Six small weathers in a ring: sun, rain, storm, snow, wind, fog."""
    for k in range(6):
        a = math.radians(-90 + k * 60)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        weather_icon(d, k, x, y, r * 0.32)


def weather_icon(d, k, x, y, s):
    """k: 0 sun, 1 rain, 2 storm, 3 snow, 4 wind, 5 fog; s the icon's half size."""
    lw = max(1.5, s / 8.0)
    if k == 0:
        d.circle(x, y, s * 0.5, SUNSET, ESP, lw)
        for j in range(8):
            a = math.radians(j * 45)
            d.line(x + s * 0.68 * math.cos(a), y + s * 0.68 * math.sin(a), x + s * 0.92 * math.cos(a),
                   y + s * 0.92 * math.sin(a), ESP, lw)
        return
    if k in (1, 2, 3, 5):
        cloud = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(x - s * 0.8), f(y), f(x - s * 0.7), f(y - s * 0.6), f(x - s * 0.1), f(y - s * 0.45),
            f(x + s * 0.4), f(y - s * 0.9), f(x + s * 0.8), f(y - s * 0.1), f(x + s * 0.9), f(y + s * 0.15),
            f(x - s * 0.8), f(y))
        d.path(cloud, WHITE if k != 2 else mix(NIGHT, WHITE, 0.55), ESP, lw)
    if k == 1:
        for j in (-1, 0, 1):
            d.path(drop_d(x + j * s * 0.4, y + s * 0.25, s * 0.045), SKY, ESP, lw * 0.6)
    elif k == 2:
        d.path(pd([(x + s * 0.1, y + s * 0.05), (x - s * 0.25, y + s * 0.5), (x, y + s * 0.5),
                   (x - s * 0.2, y + s * 0.95), (x + s * 0.35, y + s * 0.35), (x + s * 0.08, y + s * 0.35)]),
               YELLOW, ESP, lw * 0.8)
    elif k == 3:
        for j in (-1, 0, 1):
            cx, cy = x + j * s * 0.45, y + s * 0.5
            for a in (0, 60, 120):
                aa = math.radians(a)
                d.line(cx - s * 0.16 * math.cos(aa), cy - s * 0.16 * math.sin(aa), cx + s * 0.16 * math.cos(aa),
                       cy + s * 0.16 * math.sin(aa), WHITE if False else SKY, lw)
    elif k == 4:
        for j, ln in ((-0.4, 1.5), (0.05, 1.2), (0.5, 1.5)):
            d.path('M%s %s L%s %s Q%s %s %s %s' % (f(x - s * 0.85), f(y + j * s), f(x + s * (ln - 1.05)),
                                                   f(y + j * s), f(x + s * (ln - 0.75)), f(y + j * s - s * 0.3),
                                                   f(x + s * (ln - 1.0)), f(y + j * s - s * 0.35)),
                   None, ESP, lw * 1.2)
    elif k == 5:
        for j in (0.3, 0.6, 0.9):
            d.line(x - s * 0.85, y + s * j, x + s * 0.85, y + s * j, mix(NIGHT, WHITE, 0.5), lw * 1.6)


def door_closed(d, x, y, w, h, big):
    """The weather door, shut: deep blue with a round window of clouds and a ring of weathers."""
    d.rect(x, y, w, h, 10 if big else 5, DOOR, ESP, SW)
    d.rect(x + w * 0.08, y + h * 0.05, w * 0.84, h * 0.9, 8 if big else 4, None, DOORD, SD)
    cx, cy = x + w / 2.0, y + h * 0.3
    r = w * 0.3
    d.circle(cx, cy, r, mix(SKY, WHITE, 0.35), ESP, SW)
    weather_signs(d, cx, cy, r * 0.62)
    d.circle(cx, cy, r * 0.18, SUNSET, ESP, SD)
    d.rect(x + w * 0.16, y + h * 0.58, w * 0.68, h * 0.32, 8 if big else 4, None, DOORD, SD)
    # the brass lock plate with its keyhole
    kx, ky = x + w * 0.84, y + h * 0.55
    d.rect(kx - w * 0.06, ky - h * 0.05, w * 0.12, h * 0.11, 4, GOLD, ESP, SD)
    d.circle(kx, ky - h * 0.012, w * 0.018, ESP, None)
    d.rect(kx - w * 0.008, ky - h * 0.01, w * 0.016, h * 0.03, 1, ESP, None)


def door_open(d, x, y, w, h, big):
    """The weather door swung open: a misty corridor with a far door of its own."""
    d.rect(x, y, w, h, 6, mix(NIGHT, SKY, 0.4), ESP, SW)
    d.path(pd([(x, y + h), (x + w * 0.3, y + h * 0.62), (x + w * 0.7, y + h * 0.62), (x + w, y + h)]),
           mix(FLOOR, NIGHT, 0.4), ESP, SD)
    d.rect(x + w * 0.3, y + h * 0.22, w * 0.4, h * 0.4, 4, mix(SKY, WHITE, 0.5), ESP, SD)
    d.rect(x + w * 0.4, y + h * 0.3, w * 0.2, h * 0.32, 3, mix(LATTE, ROSE, 0.4), ESP, SD)
    for k in range(4):
        d.line(x + w * 0.05, y + h * (0.3 + k * 0.12), x + w * 0.95, y + h * (0.28 + k * 0.12),
               mix(WHITE, SKY, 0.3), 6 if big else 3)
    # the door leaf, swung inwards, seen edge-on at the left
    d.path(pd([(x, y), (x + w * 0.12, y + h * 0.06), (x + w * 0.12, y + h * 0.94), (x, y + h)]), DOOR, ESP, SW)


def paper_note(d, cx, cy, w, h, rot):
    with d.g('rotate(%s %s %s)' % (f(rot), f(cx), f(cy))):
        d.rect(cx - w / 2, cy - h / 2, w, h, 3, '#FFF6C8', ESP, SD)
        for k in range(3):
            d.line(cx - w * 0.34, cy - h * 0.2 + k * h * 0.2, cx + w * 0.3, cy - h * 0.2 + k * h * 0.2, LATTE,
                   max(1.5, w / 30.0))
        weather_icon(d, 1, cx + w * 0.28, cy - h * 0.3, w * 0.12)


def box_pic(d, cx, cy, size):
    item(d, items.box, cx, cy, size, max(1.2, SW * size / 150.0))


# ------------------------------------------------------------------ the far view

def lounge_wall(d, base=640, rug=False):
    d.rect(0, 0, VW, 56, 0, WOODD, None)
    d.line(0, 56, VW, 56, ESP, SW)
    d.rect(0, 56, VW, base - 56, 0, LOUNGE, None)
    for x in range(30, VW, 60):
        for y in range(100, base - 20, 70):
            d.path(heart_d(x + (y // 70 % 2) * 30, y, 5), LOUNGED, None)
    d.rect(0, base - 24, VW, 24, 0, WOOD, ESP, SW)
    floor(d, base)
    if not rug:
        return
    # a round rug
    d.ellipse(360, 780, 300, 70, mix(MINT, CREAM, 0.5), ESP, SW)
    d.ellipse(360, 780, 250, 52, None, mix(MINT, WHITE, 0.4), SD)


def wall1_bg(d):
    lounge_wall(d, rug=True)
    # the weather door in its frame
    d.rect(238, 150, 244, 490, 8, WOODD, ESP, SW)
    door_closed(d, 256, 168, 208, 472, False)
    # a sun in a frame; right of the door hangs the picture of where the door leads (objects)
    frame(d, 70, 170, 110, 130, WOOD, lambda e, x, y, w, h: weather_icon(e, 0, x + w / 2, y + h / 2, 36))
    # the couches, the lamp beside the right couch (its light and cord are objects)
    couch(d, LEFT_FAR[0], LEFT_FAR[1], FAR, COUCHL, COUCHLD)
    paper_note(d, *far_point(LEFT_FAR, NOTE_AT), 40, 30, -8)
    floor_lamp(d, LAMP_FAR, 700, 320, 0.55, False)
    couch(d, RIGHT_FAR[0], RIGHT_FAR[1], FAR, COUCHR, COUCHRD)


def far_point(couch_far, close_local):
    lx, ly = far_local(couch_far, close_local)
    return to_view((lx, ly))


def mini_places():
    """The far view's pillows at home and moved: the numbers game/areas/wallroom1.cpp moves them to."""
    return {'pillow2mini': (far_local(LEFT_FAR, P2_HOME), far_local(LEFT_FAR, P2_MOVED)),
            'pillow3mini': (far_local(RIGHT_FAR, P3_HOME), far_local(RIGHT_FAR, P3_MOVED))}


def far_pillow(name, couch_far, home, size, col, pattern):
    lx, ly = far_local(couch_far, home)
    w, h = size[0] * FAR, size[1] * FAR
    node = drawn(name, rect_at((lx, ly), (w + 6, h + 6)),
                 lambda d: pillow(d, *to_view((lx, ly)), w, h, col, pattern), 'a pillow seen from the door')
    return node


def wall1():
    return view('Roomwall1', wall1_bg, 'the first wall room: the weather door between two couches, a floor lamp', [
        drawn('minilight', (560, 260, 160, 460), lambda d: (floor_lamp(d, LAMP_FAR, 700, 320, 0.55, True),
                                                            lamp_cord(d, LAMP_FAR, 690, 600, 620, 0.55)),
              'the floor lamp lit, its cord to the wall', save=True),
        drawn('boxmini', rect_at(far_local(RIGHT_FAR, BOX_AT), (48, 48)),
              lambda d: box_pic(d, *far_point(RIGHT_FAR, BOX_AT), 42), 'the box on the right couch, from the door',
              save=True),
        far_pillow('pillow2mini', LEFT_FAR, P2_HOME, P2_SIZE, PILLOW2, 'stripes'),
        far_pillow('pillow3mini', RIGHT_FAR, P3_HOME, P3_SIZE, PILLOW3, 'dots'),
        *stairs.weatherdoor_ways_far(),
        hotspot('toweatherdoor', (238, 150, 244, 490), 'Pushtoweatherdoor'),
        hotspot('toleftcouch', (20, 440, 220, 230), 'Pushtoleftcouch'),
        hotspot('torightcouch', (476, 440, 200, 230), 'Pushtorightcouch'),
        # the floor lamp beside it leads to the same close view
        hotspot('tolampside', (596, 260, 124, 460), 'Pushtorightcouch'),
        back('Roomwall1', 'PushBacktoroom2'),
    ])


# ------------------------------------------------------------------ the weather door, close

DOOR_RECT = (170, 60, 380, 800)


def weatherdoor_bg(d):
    lounge_wall(d, 860)
    x, y, w, h = DOOR_RECT
    d.rect(x - 26, y - 26, w + 52, h + 26, 10, WOODD, ESP, SW)
    d.rect(x - 10, y - 10, w + 20, h + 10, 6, mix(NIGHT, SKY, 0.4), ESP, SW)


def weatherdoor():
    x, y, w, h = DOOR_RECT
    return view('Roomweatherdoor', weatherdoor_bg, 'the weather door, close: a ring of weathers and a keyhole', [
        drawn('weatherdoor2', DOOR_RECT, lambda d: door_open(d, x, y, w, h, True), 'the weather door, open',
              shown=False),
        hotspot('tothursday', (x + w * 0.2, y + h * 0.15, w * 0.6, h * 0.8), 'Pushtothursday', shown=False),
        drawn('weatherdoor1', DOOR_RECT, lambda d: door_closed(d, x, y, w, h, True), 'the weather door, shut',
              op='Pushweatherdoor'),
        back('Roomweatherdoor', 'PushBacktowallroom1'),
    ])


# ------------------------------------------------------------------ the couches, close

def couch_room(d, col, cold):
    lounge_wall(d, 760)
    couch(d, 360, 480, 1.0, col, cold, True)


def leftcouch_bg(d):
    couch_room(d, COUCHL, COUCHLD)
    # the Thursday note lies on the seat, under the striped pillow
    paper_note(d, *to_view(NOTE_AT), 130, 96, -8)


def leftcouch():
    return view('Roomleftcouch', leftcouch_bg, 'the left couch, close: a note under the striped pillow', [
        hotspot('thursdaynote', rect_at(NOTE_AT, (150, 116)), 'Pushthursday'),
        drawn('pillow2', rect_at(P2_HOME, P2_SIZE), lambda d: pillow(d, *to_view(P2_HOME), 220, 160, PILLOW2,
                                                                     'stripes'),
              'the striped pillow', op='Pushpillow2'),
        back('Roomleftcouch', 'PushBacktowallroom1'),
    ])


def rightcouch_bg(d):
    couch_room(d, COUCHR, COUCHRD)
    floor_lamp(d, 650, 850, 150, 1.0, False)
    wall_socket(d, 560, 740)


def wall_socket(d, cx, cy, s=1.0):
    d.rect(cx - 30 * s, cy - 36 * s, 60 * s, 72 * s, 8 * s, WHITE, ESP, SW)
    for dx in (-10, 10):
        d.rect(cx + dx * s - 3 * s, cy - 12 * s, 6 * s, 18 * s, 2 * s, ESP, None)


def close_cord(d, x0, y0, x1, y1, w):
    """The cord from the lamp's foot to the plug in the wall socket at (x1, y1)."""
    p = 'M%s %s C%s %s %s %s %s %s' % (f(x0), f(y0), f(x0 - 40), f(y0 + 40), f(x1 + 10), f(y1 + 90), f(x1), f(y1 + 14))
    d.path(p, None, ESP, w + 5)
    d.path(p, None, WHITE, w)
    d.rect(x1 - 16, y1 - 14, 32, 30, 5, WHITE, ESP, SD)
    d.circle(x1, y1, 3.5, ESP, None)


def rightcouch():
    return view('Roomrightcouch', rightcouch_bg, 'the right couch, close: the dotted pillow and the floor lamp', [
        drawn('lamplight', (500, 100, 220, 780), lambda d: floor_lamp(d, 650, 850, 150, 1.0, True),
              'the floor lamp, lit', save=True),
        drawn('cordmini', (520, 710, 150, 160), lambda d: close_cord(d, 630, 850, 560, 740, 6),
              "the lamp's cord to the wall", save=True),
        # the whole lamp, shade to cord, leads up to it; the box and the pillow lie on top
        hotspot('tolampup', (520, 110, 200, 770), 'Pushtolampup'),
        drawn('getbox', rect_at(BOX_AT, (150, 150)), lambda d: box_pic(d, *to_view(BOX_AT), 140),
              'the little wooden box', op='Pushgetbox', save=True),
        drawn('pillow3', rect_at(P3_HOME, P3_SIZE), lambda d: pillow(d, *to_view(P3_HOME), 220, 160, PILLOW3,
                                                                     'dots'),
              'the dotted pillow', op='Pushpillow3'),
        back('Roomrightcouch', 'PushBacktowallroom1'),
    ])


# ------------------------------------------------------------------ the lamp, close

def lampup_bg(d):
    lounge_wall(d, 820)
    # the shade and the pole
    d.line(360, 470, 360, 820, ESP, 26)
    d.line(360, 470, 360, 820, GOLD, 20)
    d.ellipse(360, 830, 150, 30, GOLD, ESP, SW)
    d.path('M250 130 L470 130 L580 470 L140 470 Z', mix(CREAM, LATTE, 0.3), ESP, SW)
    d.line(170, 410, 550, 410, ROSE, 14)
    d.ellipse(360, 470, 220, 26, mix(CREAM, LATTE, 0.5), ESP, SW)
    # the bulb under the shade
    d.circle(360, 500, 34, WHITE, ESP, SW)
    d.rect(340, 462, 40, 22, 4, SILVER, ESP, SD)
    # the wall socket the cord goes to
    wall_socket(d, 590, 700, 1.4)


def lamp_glow(d):
    d.ellipse(360, 520, 300, 160, mix(WARM, WHITE, 0.45), None)
    d.path('M250 130 L470 130 L580 470 L140 470 Z', mix(WARM, WHITE, 0.25), ESP, SW)
    d.line(170, 410, 550, 410, ROSE, 14)
    d.ellipse(360, 470, 220, 26, WARM, ESP, SW)
    d.circle(360, 500, 34, mix(WARM, WHITE, 0.6), ESP, SW)
    d.rect(340, 462, 40, 22, 4, SILVER, ESP, SD)
    # the pole stays in front of its own light
    d.line(360, 534, 360, 700, ESP, 26)
    d.line(360, 534, 360, 700, GOLD, 20)


def lamp_big_cord(d):
    # a loose cord of its own: a plug at each end, one in the wall, one in the lamp's foot
    close_cord(d, 392, 826, 590, 700, 10)
    d.rect(376, 806, 34, 30, 6, WHITE, ESP, SD)
    d.line(366, 814, 376, 814, ESP, SD)
    d.line(366, 828, 376, 828, ESP, SD)


def lampup():
    return view('Roomlampup', lampup_bg, 'the floor lamp, close: its shade, its bulb, its white cord', [
        drawn('biglight', (40, 110, 640, 600), lamp_glow, 'the floor lamp, lit', save=True),
        drawn('getcord', (300, 640, 340, 220), lamp_big_cord, "the lamp's white cord, plugged in", op='Pushgetcord',
              save=True),
        back('Roomlampup', 'Pushtorightcouch'),
    ])


# ------------------------------------------------------------------ the Thursday note

def thursday_paper(d):
    w, h = 520, 600
    d.rect(14, 18, w - 20, h - 24, 8, mix(CREAM, LATTE, 0.5), None)
    d.rect(6, 6, w - 20, h - 24, 8, '#FFF6C8', ESP, SW * 1.6)
    d.rect(24, 24, w - 56, h - 60, 4, None, SKY, SD)
    # a little drawing at the foot: a door under a sun and a cloud
    d.rect(220, 420, 80, 120, 6, DOOR, ESP, SW)
    d.circle(286, 486, 5, GOLD, ESP, SD)
    weather_icon(d, 0, 150, 450, 34)
    weather_icon(d, 1, 380, 450, 40)


def thursday_note():
    paper = picture('thursdaynote', 520, 600, thursday_paper, 'the Thursday note: a forecast strip at its foot',
                    'docs')
    return docs.closeup('thursdaycom', (paper, 520, 600), 'Pushthursdaycom', [
        docs.TextNode('title', 420, 60, (0, 240), 'Thursday', '木曜日', 44, ESP, 'center'),
        docs.TextNode('body', 420, 250, (0, 60),
                      "The door of weathers opens onto many more.\n\nWalk them as Thursday's forecast goes, "
                      "and you will not lose your way.",
                      '天気の扉の先には、\u200bたくさんの\u200b扉が\u200bあります。\n\n'
                      '木曜日の\u200b天気予報の\u200bとおりに\u200b進めば、\u200b迷いません。', 28, ESP, 'center'),
    ], card_pos=(0, 20), close_pos=(230, 330))


def views():
    return [wall1(), weatherdoor(), rightcouch(), lampup(), leftcouch()]


def overlays():
    return [thursday_note()]
