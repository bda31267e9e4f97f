"""The café hall's entrance wall (Room1) and its close views."""
from base import *  # noqa: F401,F403


# ------------------------------------------------------------------ shared drawings

def cupcake(d, cx, base, bitten=False):
    """A cupcake standing on `base`: rose pleated wrapper, cream swirl, cherry."""
    bw, tw, wh = 214, 256, 118
    top = base - wh
    d.path(pd([(cx - tw / 2, top), (cx + tw / 2, top), (cx + bw / 2, base), (cx - bw / 2, base)]), ROSE, ESP, SW)
    for k in range(1, 8):
        t = k / 8.0
        xt = cx - tw / 2 + tw * t
        xb = cx - bw / 2 + bw * t
        d.line(xt, top + 4, xb, base - 3, mix(ROSE, ESP, 0.25), SD)
    d.rect(cx - tw / 2 - 6, top - 8, tw + 12, 16, 8, mix(ROSE, WHITE, 0.3), ESP, SW)
    # the sponge dome and the cream swirl
    sponge = '#E2A85A'
    d.path('M%s %s C%s %s %s %s %s %s Z' % (f(cx - tw / 2 + 4), f(top - 6), f(cx - tw / 2), f(top - 70),
                                          f(cx + tw / 2), f(top - 70), f(cx + tw / 2 - 4), f(top - 6)),
           sponge, ESP, SW)
    layers = [(0, 112, 28), (-28, 92, 26), (-54, 66, 24), (-76, 38, 20)]
    if bitten:
        layers = layers[:1]
    for dy, half, th in layers:
        y = top - 26 + dy
        d.path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
            f(cx - half), f(y + th / 2), f(cx - half - 6), f(y - th), f(cx), f(y - th * 1.1),
            f(cx + half + 6), f(y - th * 0.2), f(cx + half + 2), f(y + th), f(cx), f(y + th * 1.2),
            f(cx - half), f(y + th / 2)), WHITE, ESP, SW)
        d.path('M%s %s Q%s %s %s %s' % (f(cx - half * 0.6), f(y), f(cx), f(y - th * 0.5), f(cx + half * 0.5),
                                         f(y - th * 0.1)), None, mix(WHITE, SKY, 0.5), SD)
    # sprinkles
    for sx, sy, a, col in () if bitten else ((-50, -40, 30, SKY), (30, -30, -20, GOLD), (-10, -62, 70, MINT), (56, -52, 10, SKY),
                           (-70, -20, -40, GOLD), (10, -90, 30, ROSE), (70, -20, 60, MINT)):
        x, y = cx + sx, top + sy - 10
        dx, dy = 7 * math.cos(math.radians(a)), 7 * math.sin(math.radians(a))
        d.line(x - dx, y - dy, x + dx, y + dy, ESP, 7)
        d.line(x - dx, y - dy, x + dx, y + dy, col, 4)
    if bitten:
        # the top of the swirl is bitten off: an arc of tooth marks over the sponge
        y0 = top - 52
        marks = [(cx - 92, y0 + 14), (cx - 60, y0 - 6), (cx - 24, y0 - 14), (cx + 14, y0 - 12), (cx + 50, y0 - 2),
                 (cx + 86, y0 + 16)]
        p = 'M%s %s' % (f(cx - 104), f(y0 + 34))
        for (x1, y1) in marks:
            p += ' Q%s %s %s %s' % (f(x1 - 10), f(y1 - 16), f(x1 + 8), f(y1))
        p += ' L%s %s Q%s %s %s %s Z' % (f(cx + 106), f(y0 + 34), f(cx), f(y0 + 60), f(cx - 104), f(y0 + 34))
        d.path(p, sponge, ESP, SW)
        d.path('M%s %s Q%s %s %s %s' % (f(cx - 96), f(y0 + 34), f(cx), f(y0 + 14), f(cx + 98), f(y0 + 34)),
               None, WHITE, 8)
        for px, py in ((-50, 8), (-10, 2), (30, 10), (62, 16), (-74, 20), (6, 20)):
            d.circle(cx + px, y0 + py, 3, mix(sponge, ESP, 0.35), None)
    else:
        d.line(cx + 4, top - 136, cx + 16, top - 160, ESP, SW)
        d.circle(cx, top - 126, 16, TOMATO, ESP, SW)
        d.circle(cx - 5, top - 131, 4, WHITE, None)


def cappuccino(d, cx, cy, r):
    """A cappuccino from above on its saucer, a rose drawn in the foam."""
    d.circle(cx + 4, cy + 6, r * 1.02, WOODD, None)
    d.circle(cx, cy, r, WHITE, ESP, SW)
    d.circle(cx, cy, r * 0.82, None, mix(WHITE, SKY, 0.6), SD)
    # handle
    d.path('M%s %s C%s %s %s %s %s %s' % (f(cx + r * 0.55), f(cy - r * 0.42), f(cx + r * 0.95), f(cy - r * 0.7),
                                        f(cx + r * 1.05), f(cy - r * 0.2), f(cx + r * 0.66), f(cy - r * 0.1)),
           None, ESP, SW * 3)
    d.path('M%s %s C%s %s %s %s %s %s' % (f(cx + r * 0.55), f(cy - r * 0.42), f(cx + r * 0.95), f(cy - r * 0.7),
                                        f(cx + r * 1.05), f(cy - r * 0.2), f(cx + r * 0.66), f(cy - r * 0.1)),
           None, WHITE, SW * 1.6)
    d.circle(cx, cy, r * 0.62, WHITE, ESP, SW)
    d.circle(cx, cy, r * 0.54, '#A9714B', ESP, SD)
    d.circle(cx, cy, r * 0.44, '#E9D3B4', None)
    # a heart drawn in the foam
    sub(d, lambda e: e.path(heart_d(0, 0, 1), WHITE, '#A9714B', 0.08), cx, cy + r * 0.04, r * 0.26)


def rose_plate(d, cx, cy, r):
    """The plate under the cupcake: four roses in a row, pink, red, blue, green."""
    d.circle(cx + 6, cy + 8, r, mix(CREAM, LATTE, 0.6), None)
    d.circle(cx, cy, r, WHITE, ESP, SW)
    d.circle(cx, cy, r * 0.78, None, SKY, 6)
    d.circle(cx, cy, r * 0.72, GLASS, ESP, SD)
    for k, v in enumerate(ROSE_ANSWER):
        answer_rose(d, cx + (k - 1.5) * 50, cy, 24, v)


# ------------------------------------------------------------------ Room1, the entrance wall

FAR_CUP = (146, 558, 68, 56)   # the cupcake on the cup table, seen from the entrance wall


def room1_bg(d):
    hall_wall(d, 70, 640)
    pendant(d, 150, 70, 40, ROSE)
    pendant(d, 570, 70, 40, MINT)
    # the night window over the cup table
    night_window(d, 88, 190, 124, 150)
    # the entrance door
    d.rect(238, 160, 244, 480, 6, WOODD, ESP, SW)
    d.rect(256, 178, 208, 462, 4, WOOD, ESP, SW)
    d.rect(276, 200, 168, 206, 6, NIGHT, ESP, SW)
    for sx, sy in ((300, 226), (420, 240), (350, 262), (396, 214)):
        d.circle(sx, sy, 2.2, CREAM, None)
    d.path(crescent_d(410, 250, 15), CREAM, ESP, SD)
    d.path('M276 380 Q330 350 380 372 Q420 388 444 370 L444 406 L276 406 Z', NIGHTL, None)
    d.rect(276, 200, 168, 206, 6, None, ESP, SW)
    # the closed sign hangs in the glass (its word is a text of the scene)
    d.line(330, 206, 306, 262, ESP, SD)
    d.line(390, 206, 414, 262, ESP, SD)
    d.circle(360, 206, 4, GOLD, ESP, SD)
    d.rect(292, 262, 136, 50, 8, CREAM, ESP, SW)
    d.rect(298, 268, 124, 38, 5, None, ROSE, SD)
    for y in (430, 530):
        d.rect(282, y, 156, 80, 6, None, WOODD, SD)
    d.rect(428, 420, 22, 54, 6, GOLD, ESP, SW)
    d.rect(412, 440, 26, 10, 4, GOLD, ESP, SD)
    d.circle(360, 168, 10, GOLD, ESP, SD)
    # door mat
    d.rect(262, 650, 196, 40, 12, ROSE, ESP, SW)
    d.rect(272, 658, 176, 24, 8, None, mix(ROSE, WHITE, 0.4), SD)
    # the cork board with the letter
    d.rect(494, 232, 152, 196, 6, WOOD, ESP, SW)
    d.rect(506, 244, 128, 172, 3, '#D8B48A', ESP, SD)
    for k in range(18):
        d.circle(512 + (k * 41) % 118, 252 + (k * 67) % 156, 1.8, WOODD, None)
    d.path('M518 262 L578 256 L582 320 L522 326 Z', WHITE, ESP, SD)
    d.line(528, 276, 570, 272, LATTE, SD)
    d.line(530, 290, 566, 286, LATTE, SD)
    d.circle(550, 262, 4, SKY, ESP, SD)
    d.rect(540, 318, 84, 60, 4, CREAM, ESP, SW)
    d.path('M540 318 L582 350 L624 318', None, ESP, SD)
    d.circle(582, 350, 7, ROSE, ESP, SD)
    d.rect(598, 262, 26, 34, 2, '#F6E27A', ESP, SD)
    d.circle(611, 266, 3, TOMATO, ESP, 1.5)
    # the cup table
    round_table(d, 150, 606, 86, 22, 150, CREAM)
    d.path('M64 606 Q64 640 80 652 L220 652 Q236 640 236 606', mix(CREAM, ROSE, 0.25), ESP, SW)
    for x in range(76, 230, 22):
        d.line(x, 626, x + 6, 650, ROSE, SD)
    d.ellipse(150, 606, 86, 22, CREAM, ESP, SW)
    d.ellipse(118, 598, 20, 8, WOODD, None)
    d.path('M102 574 L134 574 L130 596 Q118 602 106 596 Z', WHITE, ESP, SD)
    d.path('M134 580 Q146 582 140 592', None, ESP, SD)
    # the cupcake's plate: its roses show once the cupcake is eaten (the cupcake is an object)
    d.ellipse(180, 602, 30, 9, WHITE, ESP, SD)
    for k, col in enumerate(ROSE_PLATE):
        d.circle(168 + k * 8, 601, 3.2, col, ESP, 1)
    # a plant by the cork board
    plant(d, 574, 760, 150, MINT)


def far_cupcake(d, bitten):
    d.ellipse(180, 602, 30, 9, WHITE, ESP, SD)   # it covers the plate's roses
    d.path('M168 596 L192 596 L188 580 L172 580 Z', ROSE, ESP, SD)
    if bitten:
        d.path('M171 581 Q174 572 180 575 Q186 571 189 581 Z', WHITE, ESP, SD)
    else:
        d.ellipse(180, 574, 14, 9, WHITE, ESP, SD)
        d.circle(180, 566, 4, TOMATO, ESP, 1.5)


def room1(texts):
    return view('Room1', room1_bg, 'the café hall, entrance wall: the locked door, the cork board, the cup table', [
        drawn('room1cup1', FAR_CUP, lambda d: far_cupcake(d, False), 'the cupcake on the cup table, from afar',
              follows='cup1'),
        drawn('room1cup2', FAR_CUP, lambda d: far_cupcake(d, True), 'the bitten cupcake, from afar', follows='cup2'),
        hotspot('toentrance', (244, 160, 232, 480), 'Pushtoentrance'),
        hotspot('toletter', (486, 224, 168, 212), 'Pushtoletter'),
        hotspot('toroom1table', (58, 540, 188, 230), 'Pushtoroom1table'),
        words('closedsign', (296, 266, 128, 42), 'CLOSED', '閉店', 24, ESP),
        *turns('Room1', 'Pushtoroom4', 'Pushtoroom2'),
    ], shown=True)


# ------------------------------------------------------------------ the entrance door, close

def entrance_bg(d):
    d.rect(0, 0, VW, VH, 0, WALL, None)
    for x in range(10, VW, 48):
        d.rect(x, 0, 14, 860, 0, WALLD, None)
    floor(d, 860)
    d.rect(130, 24, 460, 836, 8, WOODD, ESP, SW)
    d.rect(156, 50, 408, 810, 6, WOOD, ESP, SW)
    # glass with the night street
    d.rect(196, 96, 328, 390, 10, NIGHT, ESP, SW)
    for k in range(14):
        d.circle(214 + (k * 71) % 296, 112 + (k * 43) % 150, 2.4, CREAM, None)
    d.path(crescent_d(452, 160, 30), CREAM, ESP, SD)
    d.path('M196 420 Q260 380 330 404 Q400 428 470 396 Q500 384 524 392 L524 486 L196 486 Z', NIGHTL, None)
    d.rect(196, 96, 328, 390, 10, None, ESP, SW)
    d.line(212, 112, 252, 150, mix(NIGHT, WHITE, 0.25), 5)
    d.line(226, 108, 290, 168, mix(NIGHT, WHITE, 0.2), 3)
    # the sign on its strings
    d.circle(360, 112, 6, GOLD, ESP, SD)
    d.line(360, 112, 282, 208, ESP, SD)
    d.line(360, 112, 438, 208, ESP, SD)
    d.rect(250, 206, 220, 96, 12, CREAM, ESP, SW)
    d.rect(260, 216, 200, 76, 8, None, ROSE, SD)
    # lower panels
    for y in (540, 690):
        d.rect(200, y, 320, 130, 8, None, WOODD, SW)
        d.rect(212, y + 12, 296, 106, 6, None, WOODL, SD)
    # lever handle and lock plate
    d.rect(492, 470, 40, 120, 10, GOLD, ESP, SW)
    d.path('M512 500 L468 500 Q456 500 456 512 Q456 520 468 520 L512 520 Z', GOLD, ESP, SW)
    d.circle(512, 560, 7, ESP, None)
    d.rect(509, 560, 6, 16, 2, ESP, None)
    # the door bell
    d.line(560, 24, 560, 60, ESP, SD)
    d.path('M544 92 Q544 60 560 60 Q576 60 576 92 Z', GOLD, ESP, SW)
    d.circle(560, 96, 5, GOLD, ESP, SD)


def entrance():
    return view('Roomentrance', entrance_bg, 'the entrance door, close: locked for the night', [
        hotspot('doorknob', (156, 50, 408, 810), 'Doorlock', note='the whole door: it only rattles'),
        words('closedsign2', (262, 218, 196, 72), 'CLOSED', '閉店', 48, ESP),
        back('Roomentrance', 'PushBacktoroom1'),
    ])


# ------------------------------------------------------------------ the cork board, close

def letter_bg(d):
    d.rect(0, 0, VW, VH, 0, WALL, None)
    for x in range(10, VW, 48):
        d.rect(x, 0, 14, VH, 0, WALLD, None)
    d.rect(60, 90, 600, 720, 10, WOOD, ESP, SW)
    d.rect(84, 114, 552, 672, 4, '#D8B48A', ESP, SW)
    for k in range(90):
        d.circle(96 + (k * 97) % 528, 126 + (k * 61) % 648, 2.6, mix('#D8B48A', ESP, 0.25), None)
    # a photo of the café front
    with d.g('rotate(-6 210 270)'):
        d.rect(126, 160, 168, 200, 4, WHITE, ESP, SW)
        d.rect(138, 172, 144, 140, 2, NIGHT, ESP, SD)
        d.path('M150 312 L150 236 L210 196 L270 236 L270 312 Z', LATTE, ESP, SD)
        d.path('M146 238 L210 194 L274 238', None, ROSE, 6)
        d.rect(166, 254, 30, 30, 2, SUNSET, ESP, SD)
        d.rect(222, 260, 30, 52, 2, ESP, None)
        d.circle(258, 190, 8, CREAM, None)
    d.circle(208, 160, 9, ROSE, ESP, SD)
    # today's special: a note with a tomato and basil (the words are a text of the scene)
    with d.g('rotate(4 520 240)'):
        d.rect(420, 150, 200, 190, 4, '#FFF6C8', ESP, SW)
        item(d, items.tomato, 470, 290, 54)
        item(d, items.mozz, 522, 296, 44)
        item(d, items.basil, 572, 290, 50)
    d.circle(520, 152, 9, SKY, ESP, SD)
    # a little drawing of the tables, pinned at the bottom right
    with d.g('rotate(-3 540 660)'):
        d.rect(460, 580, 160, 150, 4, WHITE, ESP, SW)
        for k, x in enumerate((495, 540, 585)):
            d.ellipse(x, 680, 18, 6, LATTE, ESP, SD)
            d.line(x, 686, x, 712, ESP, SD)
            digits(d, str(k + 1), x, 646, 18, 2.6, ROSE)
    d.circle(540, 584, 8, MINT, ESP, SD)
    # the letter: an opened envelope with its sheet
    with d.g('rotate(-2 310 560)'):
        d.rect(170, 440, 280, 250, 6, '#F6E9D6', ESP, SW)
        d.path('M170 440 L310 548 L450 440', None, ESP, SD)
        d.path('M196 380 L424 380 L424 600 L196 600 Z', WHITE, ESP, SW)
        for y in range(412, 580, 26):
            d.line(220, y, 400 - (y % 3) * 18, y, LATTE, 4)
        d.path('M170 520 L310 610 L450 520 L450 690 L170 690 Z', CREAM, ESP, SW)
        d.circle(310, 606, 20, ROSE, ESP, SW)
        sub(d, lambda e: e.path(heart_d(0, 0, 1), WHITE, None), 310, 604, 9)
    d.circle(310, 388, 10, GOLD, ESP, SD)


def letter_view():
    return view('Roomletter', letter_bg, 'the cork board by the door, close: the letter, a photo, the special', [
        hotspot('getletter', (160, 370, 300, 330), 'Pushletter'),
        words('specialnote', (430, 158, 180, 90), "Today's special:\ncaprese", '本日のおすすめ\nカプレーゼ', 24, ESP),
        back('Roomletter', 'PushBacktoroom1'),
    ])


# ------------------------------------------------------------------ the cup table, close

def table1_bg(d):
    d.rect(0, 0, VW, VH, 0, FLOOR, None)
    for y in range(30, VH, 44):
        d.line(0, y, VW, y, FLOORD, SD)
    d.circle(372, 488, 352, WOODD, None)
    d.circle(360, 476, 348, CREAM, ESP, SW)
    d.circle(360, 476, 316, None, ROSE, 10)
    for k in range(36):
        a = math.radians(k * 10)
        d.circle(360 + 332 * math.cos(a), 476 + 332 * math.sin(a), 5, ROSE, None)
    # a sugar pot and a spoon
    d.circle(214, 230, 46, WHITE, ESP, SW)
    d.circle(214, 230, 32, mix(WHITE, SKY, 0.4), ESP, SD)
    for sx, sy in ((204, 222), (222, 236), (212, 244), (228, 220)):
        d.rect(sx - 6, sy - 6, 12, 12, 2, WHITE, ESP, 1.5)
    with d.g('rotate(30 250 700)'):
        d.ellipse(250, 640, 16, 24, SILVER, ESP, SW)
        d.rect(244, 664, 12, 110, 6, SILVER, ESP, SW)
    # a folded paper napkin under the cappuccino's spot
    d.path('M120 470 L250 400 L330 540 L200 610 Z', mix(MINT, WHITE, 0.5), ESP, SD)
    # the plate with its four roses (the cupcake hides them)
    rose_plate(d, 470, 560, 142)


def table1():
    return view('Room1table', table1_bg, 'the cup table, close: the cupcake on its rose plate and a cappuccino', [
        drawn('cup1', (330, 280, 280, 340), lambda d: cupcake(d, 470, 604), 'the cupcake, whole',
              op='Pushcup1', save=True),
        drawn('cup2', (330, 280, 280, 340), lambda d: cupcake(d, 470, 604, True), 'the cupcake after one bite',
              op='Pushcup2', shown=False, save=True),
        Node('cuptino', (144, 421, 150, 150), picture=picture('cuptino', 150, 150,
                                                              lambda d: cappuccino(d, 70, 80, 62),
                                                              'a cappuccino from above, a rose in the foam'),
             op='Pushcuptino'),
        back('Room1table', 'PushBacktoroom1'),
    ])


def views():
    return [room1(None), entrance(), letter_view(), table1()]
