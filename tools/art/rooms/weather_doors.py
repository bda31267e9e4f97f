"""The weather doors behind the first wall room: the Thursday room, six
weather rooms, thirteen approach views (one door each), five dead-end rooms,
the wrong door back, and the boutique approach with its entrance and its
sign (the boutique inside is tools/art/rooms/boutique.py).

The maze's views share their art by family: every weather room is one
template (walls and window in its weather, a sign over each way naming the
weather of the door it leads to), every approach view one corridor with the
door painted in its weather, every dead end one room full of its weather."""
from base import *  # noqa: F401,F403
import weathers as W

# (room, its weather, left way, left way's door weather, right way, right way's door weather)
ROOMS = [
    ('Roomthursday', None, 'Pushtoleftorange', 'rainy', 'Pushtorightorange', 'windy'),
    ('Roomrainy', 'rainy', 'PushtorainyLD', 'foggy', 'PushtorainyRD', 'stormy'),
    ('Roomstormy', 'stormy', 'PushtostormyLD', 'sunny', 'PushtostormyRD', 'snowy'),
    ('Roomsnowy', 'snowy', 'PushtosnowyLD', 'rainy', 'PushtosnowyRD', 'snowy'),
    ('Roomrainy2', 'rainy', 'PushtorainyLD2', 'windy', 'PushtorainyRD2', 'stormy'),
    ('Roomwindy', 'windy', 'PushtowindyLD', 'sunny', 'PushtowindyRD', 'foggy'),
    ('Roomfoggy', 'foggy', 'PushtofoggyLD', 'boutique', 'PushtofoggyRD', 'boutique'),
]

# (approach view, door weather, closed, open, walk-through, opener, walk op, back op, weather beyond)
APPROACHES = [
    ('Roomtorainy', 'rainy', 'rainydoor1', 'rainydoor2', 'torainy', 'Pushrainydoor', 'Pushtorainy',
     'Pushtothursday', 'rainy'),
    ('Roomtowindy1', 'windy', 'windydoor1b', 'windydoor2b', 'towindyb', 'Pushwindydoorb', 'Pushtowindyb',
     'Pushtothursday', 'windy'),
    ('Roomtostormy', 'stormy', 'stormydoor1', 'stormydoor2', 'tostormy', 'Pushstormydoor', 'Pushtostormy',
     'Pushtorainy', 'stormy'),
    ('Roomtofoggy2', 'foggy', 'foggydoor1b', 'foggydoor2b', 'tofoggyb', 'Pushfoggydoorb', 'Pushtofoggyb',
     'Pushtorainy', 'foggy'),
    ('Roomtosnowy', 'snowy', 'snowydoor1', 'snowydoor2', 'tosnowy', 'Pushsnowydoor', 'Pushtosnowy',
     'Pushtostormy', 'snowy'),
    ('Roomtosunny', 'sunny', 'sunnydoor1', 'sunnydoor2', 'tosunny', 'Pushsunnydoor', 'Pushtosunny',
     'Pushtostormy', 'sunny'),
    ('Roomtorainy2', 'rainy', 'rainydoor1b', 'rainydoor2b', 'torainyb', 'Pushrainydoorb', 'Pushtorainyb',
     'Pushtosnowy', 'rainy'),
    ('Roomtosnowy2', 'snowy', 'snowydoor1b', 'snowydoor2b', 'tosnowyb', 'Pushsnowydoorb', 'Pushtosnowyb',
     'Pushtosnowy', 'snowy'),
    ('Roomtowindy', 'windy', 'windydoor1', 'windydoor2', 'towindy', 'Pushwindydoor', 'Pushtowindy',
     'Pushtorainyb', 'windy'),
    ('Roomtostormy2', 'stormy', 'stormydoor1b', 'stormydoor2b', 'tostormyb', 'Pushstormydoorb', 'Pushtostormyb',
     'Pushtorainyb', 'stormy'),
    ('Roomtofoggy', 'foggy', 'foggydoor1', 'foggydoor2', 'tofoggy', 'Pushfoggydoor', 'Pushtofoggy',
     'Pushtowindy', 'foggy'),
    ('Roomtosunny2', 'sunny', 'sunnydoor1b', 'sunnydoor2b', 'tosunnyb', 'Pushsunnydoorb', 'Pushtosunnyb',
     'Pushtowindy', 'sunny'),
    ('Roomtoboutique', 'boutique', 'bqdoor1', 'bqdoor2', 'tobq', 'Pushbqdoor', 'Pushtobq', 'Pushtofoggy',
     'boutique'),
]

WRONG = [('Roomwwindy', 'windy'), ('Roomwfoggy', 'foggy'), ('Roomwsunny', 'sunny'), ('Roomwsnowy', 'snowy'),
         ('Roomwstormy', 'stormy')]

BQ = mix(ROSE, WHITE, 0.35)          # the boutique's own colour
GREY = mix(SILVER, ESP, 0.35)

WALLC = {None: CREAM, 'boutique': BQ, **W.TINT}


def shared_view(name, pic, children, note=None):
    return Node(name, (0, 0, VW, VH), picture=pic, shown=False, children=children, pos=[0, 88], note=note)


def boutique_icon(d, cx, cy, s):
    """A dress on a hanger: the boutique."""
    d.path('M%s %s Q%s %s %s %s' % (f(cx - s * 0.1), f(cy - s * 0.75), f(cx), f(cy - s * 1.0), f(cx + s * 0.12),
                                    f(cy - s * 0.8)), None, ESP, SD)
    d.pline([(cx - s * 0.55, cy - s * 0.45), (cx, cy - s * 0.7), (cx + s * 0.55, cy - s * 0.45)], ESP, SD + 1)
    d.path(pd([(cx - s * 0.28, cy - s * 0.55), (cx + s * 0.28, cy - s * 0.55), (cx + s * 0.2, cy - s * 0.1),
               (cx + s * 0.6, cy + s * 0.8), (cx - s * 0.6, cy + s * 0.8), (cx - s * 0.2, cy - s * 0.1)]), ROSE,
           ESP, SW)
    d.line(cx - s * 0.24, cy - s * 0.1, cx + s * 0.24, cy - s * 0.1, WHITE, 4)


def icon(d, kind, cx, cy, s):
    if kind == 'boutique':
        boutique_icon(d, cx, cy, s)
    else:
        W.icon(d, kind, cx, cy, s)


def room_walls(d, col, kind):
    """A small room: a ceiling band, walls in the weather's colour, a floor."""
    d.rect(0, 0, VW, 90, 0, mix(col, ESP, 0.2), None)
    d.line(0, 90, VW, 90, ESP, SW)
    d.rect(0, 90, VW, 620, 0, col, None)
    for x in range(30, VW, 60):
        d.rect(x, 90, 14, 620, 0, mix(col, WHITE, 0.25), None)
    floor(d, 710)


def arch(d, x, w, col, kind):
    """A doorway out of the room with a sign over it that shows its door's weather."""
    top, bottom = 300, 720
    d.path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (f(x), f(bottom), f(x), f(top + w / 2), f(w / 2),
                                                          f(w / 2), f(x + w), f(top + w / 2), f(x + w), f(bottom)),
           mix(col, ESP, 0.55), ESP, SW)
    d.path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s' % (f(x + 14), f(bottom), f(x + 14), f(top + w / 2),
                                                        f(w / 2 - 14), f(w / 2 - 14), f(x + w - 14),
                                                        f(top + w / 2), f(x + w - 14), f(bottom)), None,
           mix(col, ESP, 0.35), SD)
    # the corridor's far door, in its weather
    dc = WALLC[kind]
    d.rect(x + w / 2 - 36, bottom - 170, 72, 150, 6, dc, ESP, SD)
    d.circle(x + w / 2 + 22, bottom - 92, 4, GOLD, ESP, 1.5)
    # the sign over the arch
    cx = x + w / 2
    d.line(cx - 40, top - 40, cx - 40, top - 8, ESP, SD)
    d.line(cx + 40, top - 40, cx + 40, top - 8, ESP, SD)
    d.rect(cx - 74, top - 150, 148, 120, 14, WHITE, ESP, SW)
    d.rect(cx - 66, top - 142, 132, 104, 10, None, dc if kind != 'snowy' else SKY, SD + 1)
    icon(d, kind, cx, top - 92, 46)


LEFT_ARCH = (40, 230)
RIGHT_ARCH = (450, 230)


def weather_room_bg(kind, left, right):
    col = WALLC[kind]

    def draw(d):
        room_walls(d, col, kind)
        # the room's own weather, through its window
        d.rect(262, 102, 196, 196, 8, WOOD, ESP, SW)
        W.sky_scene(d, kind, 276, 116, 168, 168)
        d.rect(276, 116, 168, 168, 2, None, ESP, SW)
        d.line(360, 116, 360, 284, WOOD, 8)
        d.line(276, 200, 444, 200, WOOD, 8)
        d.rect(254, 296, 212, 14, 4, WOODL, ESP, SD)
        arch(d, LEFT_ARCH[0], LEFT_ARCH[1], col, left)
        arch(d, RIGHT_ARCH[0], RIGHT_ARCH[1], col, right)
        # the weather in the room itself
        if kind == 'rainy':
            for k in range(5):
                d.ellipse(150 + k * 110, 820 + (k % 2) * 50, 50, 12, mix(SKY, WHITE, 0.3), ESP, SD)
        elif kind == 'stormy':
            d.path(pd([(340, 700), (380, 700), (366, 760), (392, 760), (346, 840), (356, 780), (330, 780)]), GOLD,
                   ESP, SD)
        elif kind == 'snowy':
            d.path('M0 800 Q180 760 360 800 Q540 840 720 790 L720 960 L0 960 Z', WHITE, ESP, SW)
        elif kind == 'windy':
            for k in range(3):
                W.gust(d, 200 + k * 60, 780 + k * 50, 200, 16, WHITE)
        elif kind == 'foggy':
            for k in range(3):
                d.rect(60 + (k % 2) * 120, 760 + k * 60, 480, 30, 15, mix(WHITE, CREAM, 0.4), None)
    return draw


def thursday_bg(d):
    room_walls(d, CREAM, None)
    arch(d, LEFT_ARCH[0], LEFT_ARCH[1], CREAM, 'rainy')
    arch(d, RIGHT_ARCH[0], RIGHT_ARCH[1], CREAM, 'windy')
    # the calendar: the week with Thursday ringed, and a little TV under it
    d.rect(270, 120, 180, 250, 8, WHITE, ESP, SW)
    d.rect(270, 120, 180, 44, 8, ROSE, ESP, SW)
    d.circle(300, 120, 6, ESP, None)
    d.circle(420, 120, 6, ESP, None)
    for k in range(7):
        x = 284 + (k % 4) * 40
        y = 184 + (k // 4) * 52
        d.rect(x, y, 32, 40, 4, mix(CREAM, WHITE, 0.5), ESP, 1.5)
    d.circle(300 + 3 * 40, 204, 24, None, ROSE, 5)
    # the TV under the week, clear of its days
    d.rect(330, 300, 60, 44, 6, CREAM, ESP, SD)
    d.rect(336, 306, 40, 32, 4, NIGHT, None)
    W.cloud(d, 356, 322, 12, WHITE)
    d.line(390, 312, 396, 312, ESP, 3)
    # the note pinned under it
    d.rect(282, 392, 156, 110, 4, '#FFF6C8', ESP, SW)
    d.circle(360, 394, 6, ROSE, ESP, SD)


def thursday():
    return shared_view('Roomthursday', picture('roomthursday', VW, VH, thursday_bg,
                                               'the Thursday room: a calendar with Thursday ringed, two ways on',
                                               'rooms/maze'), [
        words('thursdaytitle', (278, 128, 164, 30), 'THURSDAY', '木曜日', 22, WHITE),
        words('thursdaynote', (288, 402, 144, 94), "Follow\nThursday's\nforecast", '木曜日の\n天気予報の\nとおりに', 22,
              ESP),
        hotspot('toleftorange', (LEFT_ARCH[0], 150, LEFT_ARCH[1], 570), 'Pushtoleftorange'),
        hotspot('torightorange', (RIGHT_ARCH[0], 150, RIGHT_ARCH[1], 570), 'Pushtorightorange'),
        *turns('Roomthursday', 'Pushtoleftorange', 'Pushtorightorange'),
        back('Roomthursday', 'Pushtoweatherdoor'),
    ])


def weather_room(name, kind, lop, lk, rop, rk):
    pic = picture(name.lower(), VW, VH, weather_room_bg(kind, lk, rk),
                  'the %s room: a sign over each way shows its door\'s weather' % kind, 'rooms/maze')
    return shared_view(name, pic, [
        hotspot(name.lower() + 'lway', (LEFT_ARCH[0], 150, LEFT_ARCH[1], 570), lop),
        hotspot(name.lower() + 'rway', (RIGHT_ARCH[0], 150, RIGHT_ARCH[1], 570), rop),
        *turns(name, lop, rop),
    ])


# ------------------------------------------------------------------ the approach views

DOOR = (200, 180, 320, 560)


def approach_bg(kind):
    col = WALLC[kind]

    def draw(d):
        # a corridor's end: the side walls in perspective and the door's frame
        d.rect(0, 0, VW, VH, 0, mix(col, ESP, 0.15), None)
        d.path(pd([(0, 0), (140, 120), (140, 760), (0, 880)]), mix(col, WHITE, 0.2), ESP, SW)
        d.path(pd([(VW, 0), (580, 120), (580, 760), (VW, 880)]), mix(col, WHITE, 0.2), ESP, SW)
        d.rect(140, 120, 440, 640, 0, col, ESP, SW)
        d.path(pd([(0, 880), (140, 760), (580, 760), (VW, 880), (VW, VH), (0, VH)]), FLOOR, ESP, SW)
        for k in range(1, 4):
            d.line(140 - k * 35, 760 + k * 30, 580 + k * 35, 760 + k * 30, FLOORD, SD)
        x, y, w, h = DOOR
        d.rect(x - 22, y - 22, w + 44, h + 22, 8, WOOD, ESP, SW)
        d.rect(x - 6, y - 6, w + 12, h + 6, 4, mix(WOODD, ESP, 0.4), ESP, SD)
        # lamps either side
        for lx in (70, 650):
            d.rect(lx - 12, 300, 24, 40, 6, GOLD, ESP, SD)
            d.circle(lx, 296, 20, mix(WARM, WHITE, 0.4), ESP, SD)
    return draw


def door_closed(kind):
    x, y, w, h = DOOR
    col = WALLC[kind]

    def draw(d):
        d.rect(0, 0, w, h, 6, col, ESP, SW)
        d.rect(22, 250, w - 44, h - 280, 8, None, mix(col, ESP, 0.3), SD + 1)
        d.circle(w / 2, 130, 100, WHITE, ESP, SW)
        d.circle(w / 2, 130, 90, None, mix(col, ESP, 0.3) if kind != 'snowy' else SKY, SD)
        icon(d, kind, w / 2, 134, 70)
        d.circle(w - 40, h / 2 + 60, 14, GOLD, ESP, SW)
        d.rect(w - 46, h / 2 + 60, 12, 40, 4, GOLD, ESP, SD)
    return draw


def door_open(kind):
    x, y, w, h = DOOR

    def draw(d):
        # the doorway: the weather beyond, the door swung in to the left
        d.rect(0, 0, w, h, 0, ESP, None)
        if kind == 'boutique':
            d.rect(0, 0, w, h, 0, mix(NIGHT, ROSE, 0.3), None)
            for k in range(9):
                d.circle(20 + (k * 67) % (w - 40), 30 + (k * 41) % 200, 2.5, CREAM, None)
            d.path(pd([(0, h), (w * 0.2, h * 0.55), (w * 0.8, h * 0.55), (w, h)]), mix(LATTE, ESP, 0.2), None)
            d.rect(w * 0.26, h * 0.3, w * 0.48, h * 0.28, 6, BQ, ESP, SD)
            d.rect(w * 0.42, h * 0.4, w * 0.16, h * 0.18, 3, GLASS, ESP, SD)
        else:
            W.sky_scene(d, kind, 0, 0, w, h)
        d.rect(0, 0, w, h, 0, None, ESP, SW)
        d.path(pd([(0, 0), (58, 30), (58, h - 20), (0, h)]), WALLC[kind], ESP, SW)
    return draw


def door_pictures():
    kinds = ['rainy', 'stormy', 'snowy', 'windy', 'foggy', 'sunny', 'boutique']
    w, h = DOOR[2], DOOR[3]
    for k in kinds:
        picture('door_%s_closed' % k, w, h, door_closed(k), 'a maze door, closed: %s' % k, 'rooms/maze')
        picture('door_%s_open' % k, w, h, door_open(k), 'a maze door, open onto %s' % k, 'rooms/maze')
        picture('approach_%s' % k, VW, VH, approach_bg(k), 'a corridor ending in a %s door' % k, 'rooms/maze')


def approach(name, kind, closed, opened, walk, opener, walk_op, back_op, beyond):
    return shared_view(name, 'rooms/maze/approach_%s' % kind, [
        Node(closed, DOOR, picture='rooms/maze/door_%s_closed' % kind, op=opener),
        Node(opened, DOOR, picture='rooms/maze/door_%s_open' % beyond, shown=False),
        hotspot(walk, DOOR, walk_op, shown=False),
        back(name, back_op),
    ])


# ------------------------------------------------------------------ the dead ends and the wrong door

WRONGBTN = (250, 330, 220, 410)


def wrong_room_bg(kind):
    def draw(d):
        W.sky_scene(d, kind, 0, 0, VW, 760)
        d.rect(0, 740, VW, 220, 0, {'snowy': WHITE, 'sunny': mix(GOLD, LATTE, 0.4)}.get(kind, mix(GREY, LATTE, 0.4)),
               ESP, SW)
        # a big version of the weather, filling the room
        if kind != 'sunny':
            icon(d, kind, 360, 160, 100)
        # the one door out, grey with a spiral
        x, y, w, h = WRONGBTN
        d.rect(x - 16, y - 16, w + 32, h + 16, 8, mix(GREY, ESP, 0.3), ESP, SW)
        d.rect(x, y, w, h, 4, GREY, ESP, SW)
        spiral(d, x + w / 2, y + 140, 60)
        d.circle(x + w - 30, y + h / 2 + 40, 10, SILVER, ESP, SD)
    return draw


def spiral(d, cx, cy, r):
    p = 'M%s %s' % (f(cx), f(cy))
    for k in range(1, 60):
        a = k * 0.35
        rr = r * k / 60.0
        p += ' L%s %s' % (f(cx + rr * math.cos(a)), f(cy + rr * math.sin(a)))
    d.path(p, None, WHITE, 8)


def wrong_room(name, kind):
    pic = picture(name.lower(), VW, VH, wrong_room_bg(kind), 'a dead end full of %s weather, one grey door' % kind,
                  'rooms/maze')
    return shared_view(name, pic, [hotspot(name.lower() + 'door', WRONGBTN, 'Pushtowrongdoor')])


def wrongdoor_bg(d):
    d.rect(0, 0, VW, VH, 0, mix(GREY, NIGHT, 0.3), None)
    for k in range(8):
        d.circle(360, 440, 500 - k * 55, None, mix(GREY, WHITE, 0.1 + 0.05 * k), 10)
    d.path(pd([(0, 740), (VW, 740), (VW, VH), (0, VH)]), mix(GREY, ESP, 0.3), ESP, SW)
    x, y, w, h = DOOR
    d.rect(x - 22, y - 22, w + 44, h + 22, 8, mix(GREY, ESP, 0.4), ESP, SW)


def wrongdoor_closed(d):
    w, h = DOOR[2], DOOR[3]
    d.rect(0, 0, w, h, 6, GREY, ESP, SW)
    spiral(d, w / 2, 150, 90)
    d.circle(w - 40, h / 2 + 60, 14, SILVER, ESP, SW)


def wrongdoor_open(d):
    w, h = DOOR[2], DOOR[3]
    d.rect(0, 0, w, h, 0, CREAM, None)
    for x in range(10, int(w), 40):
        d.rect(x, 0, 12, h, 0, mix(CREAM, LATTE, 0.25), None)
    # the Thursday room's calendar seen through the door
    d.rect(w / 2 - 60, 120, 120, 130, 6, WHITE, ESP, SD)
    d.rect(w / 2 - 60, 120, 120, 30, 6, ROSE, ESP, SD)
    d.rect(0, h - 120, w, 120, 0, FLOOR, ESP, SD)
    d.rect(0, 0, w, h, 0, None, ESP, SW)
    d.path(pd([(0, 0), (58, 30), (58, h - 20), (0, h)]), GREY, ESP, SW)


def wrongdoor():
    return shared_view('Roomwrongdoor', picture('roomwrongdoor', VW, VH, wrongdoor_bg,
                                                'the wrong door: grey, with a spiral, the one way out',
                                                'rooms/maze'), [
        Node('wrongdoor1', DOOR, picture=picture('wrongdoor1', DOOR[2], DOOR[3], wrongdoor_closed,
                                                 'the wrong door, closed', 'rooms/maze'), op='Pushwrongdoor1'),
        Node('wrongdoor2', DOOR, picture=picture('wrongdoor2', DOOR[2], DOOR[3], wrongdoor_open,
                                                 'the wrong door, open onto the Thursday room', 'rooms/maze'),
             shown=False),
        hotspot('backtothursday', DOOR, 'Pushbacktothursday', shown=False),
    ])


# ------------------------------------------------------------------ the boutique approach

def sign_pic(d, x, y, w, h, line=SW):
    """The alfredo sign as it hangs at the boutique (its word is a text of the scene)."""
    e = D(True, line, SD)
    items.alfredo_sign(e, x, y, w, h, True, word=False)
    d.out.extend(e.out)


BQSTAIRS = (200, 560, 320, 330)
ALFMIC2 = (306, 196, 108, 100)


def bq_bg(d):
    d.rect(0, 0, VW, VH, 0, NIGHT, None)
    for k in range(20):
        d.circle(20 + (k * 137) % 680, 20 + (k * 61) % 200, 2.4, CREAM, None)
    d.path(crescent_d(620, 80, 30), CREAM, ESP, SD)
    # the boutique up on its terrace: a pink shop front with a striped awning
    d.rect(150, 150, 420, 330, 6, BQ, ESP, SW)
    for k in range(7):
        d.path(pd([(150 + k * 60, 150), (210 + k * 60, 150), (210 + k * 60, 190), (150 + k * 60, 190)]),
               WHITE if k % 2 else ROSE, ESP, SD)
    # the entrance as its view shows it, smaller: a dress in each dark window, the gold glass door between
    for wx in (178, 420):
        d.rect(wx, 310, 122, 150, 4, mix(NIGHT, SKY, 0.3), ESP, SD)
        boutique_icon(d, wx + 61, 385, 30)
    d.rect(300, 310, 120, 170, 4, WOOD, ESP, SD)
    d.rect(310, 320, 100, 160, 3, GOLD, ESP, SD)
    d.rect(318, 328, 84, 144, 3, mix(GLASS, SKY, 0.4), ESP, 1.5)
    d.line(330, 344, 352, 380, WHITE, 4)
    d.rect(390, 384, 6, 36, 3, GOLD, ESP, 1.5)
    d.rect(130, 480, 460, 30, 4, WOOD, ESP, SW)
    d.rect(290, 476, 140, 10, 3, ROSE, ESP, 1.5)
    # the stairs down to the player
    for k in range(8):
        y = 510 + k * 45
        inset = 60 - k * 12
        d.rect(200 - (60 - inset), y, 320 + 2 * (60 - inset), 45, 2, mix(LATTE, WHITE, 0.2 * (k % 2)), ESP, SW)
    d.rect(0, 860, VW, 100, 0, mix(NIGHT, ESP, 0.3), ESP, SW)
    # lamp posts
    for lx in (80, 640):
        d.rect(lx - 6, 300, 12, 560, 3, ESP, None)
        d.circle(lx, 290, 26, mix(WARM, WHITE, 0.3), ESP, SW)


def bq():
    return shared_view('Roombq', picture('roombq', VW, VH, bq_bg, 'below the boutique: stairs up to a pink shop',
                                         'rooms/maze'), [
        drawn('alfmic2', ALFMIC2, lambda d: sign_pic(d, ALFMIC2[0] + 6, ALFMIC2[1] + 40, 96, 56, SD),
              'the alfredo sign, small, over the boutique', shown=False, save=True),
        hotspot('toboutiqueup', BQSTAIRS, 'Pushtoboutiqueup'),
        up('Roombq', 'Pushtoboutiqueup'),
        back('Roombq', 'Pushtoweatherdoor'),
    ])


GLASSDOOR = (240, 300, 240, 520)
ALFMINI = (270, 60, 180, 170)


def bqent_bg(d):
    d.rect(0, 0, VW, VH, 0, BQ, None)
    for x in range(0, VW, 80):
        d.rect(x, 0, 40, 60, 0, WHITE, None)
    d.line(0, 60, VW, 60, ESP, SW)
    # shop windows with dresses either side of the glass door
    for wx in (40, 500):
        d.rect(wx, 300, 180, 360, 6, mix(NIGHT, SKY, 0.3), ESP, SW)
        boutique_icon(d, wx + 90, 470, 70)
    x, y, w, h = GLASSDOOR
    d.rect(x - 20, y - 20, w + 40, h + 20, 6, WOOD, ESP, SW)
    d.rect(0, 820, VW, 140, 0, mix(LATTE, ESP, 0.2), ESP, SW)
    d.rect(x - 40, 820, w + 80, 24, 4, ROSE, ESP, SD)
    # the empty hook over the door where the sign hangs
    d.circle(360, 70, 8, GOLD, ESP, SD)


def glassdoor_closed(d):
    w, h = GLASSDOOR[2], GLASSDOOR[3]
    d.rect(0, 0, w, h, 4, GOLD, ESP, SW)
    d.rect(18, 18, w - 36, h - 36, 4, mix(GLASS, SKY, 0.4), ESP, SD)
    d.line(40, 60, 100, 160, WHITE, 8)
    d.line(60, 200, 90, 250, WHITE, 5)
    d.rect(w - 40, h / 2 - 50, 14, 100, 6, GOLD, ESP, SD)


def glassdoor_open(d):
    w, h = GLASSDOOR[2], GLASSDOOR[3]
    d.rect(0, 0, w, h, 0, mix(WARM, WHITE, 0.4), None)
    d.rect(0, h * 0.7, w, h * 0.3, 0, mix(ROSE, WHITE, 0.5), None)
    boutique_icon(d, w / 2 + 20, h * 0.45, 60)
    d.rect(0, 0, w, h, 0, None, ESP, SW)
    d.path(pd([(0, 0), (50, 26), (50, h - 20), (0, h)]), mix(GLASS, SKY, 0.4), ESP, SW)


def bqent():
    return shared_view('Roombqent', picture('roombqent', VW, VH, bqent_bg,
                                            "the boutique's entrance: a glass door, the sign above", 'rooms/maze'), [
        drawn('alfmini', ALFMINI, lambda d: sign_pic(d, ALFMINI[0] + 10, ALFMINI[1] + 60, 160, 100),
              'the alfredo sign over the door', save=True, children=[
                  words('alfword2', (ALFMINI[0] + 30, ALFMINI[1] + 66, 120, 24), 'ALFREDO', 'アルフレッド', 18, ESP)]),
        hotspot('tobqsign', ALFMINI, 'Pushtobqsign'),
        Node('bgdoor1', GLASSDOOR, picture=picture('bgdoor1', GLASSDOOR[2], GLASSDOOR[3], glassdoor_closed,
                                                   'the glass door, closed', 'rooms/maze'), op='Pushbgdoor'),
        Node('bgdoor2', GLASSDOOR, picture=picture('bgdoor2', GLASSDOOR[2], GLASSDOOR[3], glassdoor_open,
                                                   'the glass door, open onto the lit shop', 'rooms/maze'),
             shown=False),
        hotspot('enterbq', GLASSDOOR, 'Pushenterbq', shown=False),
        back('Roombqent', 'Pushbacktobq'),
    ])


SIGN = (140, 200, 440, 420)


def bqsign_bg(d):
    d.rect(0, 0, VW, VH, 0, BQ, None)
    for x in range(0, VW, 80):
        d.rect(x, 0, 40, 90, 0, WHITE, None)
    d.line(0, 90, VW, 90, ESP, SW)
    d.rect(320, 90, 80, 20, 4, WOOD, ESP, SD)
    d.circle(360, 120, 12, GOLD, ESP, SW)


def bqsign():
    return shared_view('Roombqsign', picture('roombqsign', VW, VH, bqsign_bg, "the boutique's sign, close",
                                             'rooms/maze'), [
        drawn('alfmic', SIGN, lambda d: sign_pic(d, SIGN[0] + 20, SIGN[1] + 130, 400, 280, SW),
              'the alfredo sign, close', save=True, children=[
                  words('alfword', (SIGN[0] + 60, SIGN[1] + 150, 320, 54), 'ALFREDO', 'アルフレッド', 40, ESP)]),
        hotspot('getalfsign', SIGN, 'Pushgetalf', save=True),
        back('Roombqsign', 'Pushtoboutiqueup'),
    ])


def views():
    door_pictures()
    nodes = [thursday()]
    for name, kind, lop, lk, rop, rk in ROOMS[1:]:
        nodes.append(weather_room(name, kind, lop, lk, rop, rk))
    for a in APPROACHES:
        nodes.append(approach(*a))
    for name, kind in WRONG:
        nodes.append(wrong_room(name, kind))
    nodes += [wrongdoor(), bq(), bqent(), bqsign()]
    return nodes
