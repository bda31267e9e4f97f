"""The counter wall (Room3) and the views it leads to: the yellow wall's fruit
poster, the counter with its juicer and cake cabinet, the pound cake, the
lake and the hill above it, the kitchen door and the washroom door."""
from base import *  # noqa: F401,F403
import kitchen as dial_kitchen  # tools/art/panels/kitchen.py: the kitchen lock's dial pictures
import food

# ------------------------------------------------------------------ Room3, the counter wall

CAB_MINI = (430, 560, 150, 130)   # the cake cabinet, seen from the hall
COUNTER_JARS = (ROSE, SUNSET, MINT, LEMON)


def mini_poster(d, x, y, w, h):
    d.rect(x, y, w, h, 4, WHITE, ESP, SW)
    d.rect(x + 6, y + 6, w - 12, h - 12, 2, None, ROSE, SD)
    r = w / 14.0
    for k, name in enumerate(food.PARADE):
        cx = x + w * (0.2 + 0.2 * (k % 4))
        cy = y + h * (0.32 if k < 4 else 0.7)
        food.FRUITS[name](d, cx, cy, r)


def juicer(d, x, y, w, h, small=False):
    """The fruit juicer on the counter: a mint machine with a spout."""
    d.rect(x, y, w, h, w * 0.08, MINT, ESP, SW)
    d.rect(x + w * 0.06, y + h * 0.1, w * 0.88, h * 0.46, w * 0.05, mix(MINT, WHITE, 0.55), ESP, SD)
    # the spout the juice runs from (no display: the fruits' bounce shows each press) and the drip tray
    d.path(pd([(x + w * 0.43, y + h * 0.6), (x + w * 0.57, y + h * 0.6), (x + w * 0.53, y + h * 0.72),
               (x + w * 0.47, y + h * 0.72)]), SILVER, ESP, SD)
    d.rect(x + w * 0.475, y + h * 0.72, w * 0.05, h * 0.05, 2, SILVERD, ESP, SD)
    d.path(drop_d(x + w * 0.5, y + h * 0.79, h * 0.035), SUNSET, ESP, SD)
    d.rect(x + w * 0.36, y + h * 0.84, w * 0.28, h * 0.1, 4, SILVERD, ESP, SD)
    if small:
        r = w * 0.07
        for k, name in enumerate(('orange', 'lemon', 'grape', 'pink')):
            food.FRUITS[name](d, x + w * (0.2 + 0.2 * k), y + h * 0.34, r)


def cabinet_closed(d, x, y, w, h):
    d.rect(x, y, w, h, 8, WOODD, ESP, SW)
    d.rect(x + 8, y + 8, w / 2 - 10, h - 16, 6, WOOD, ESP, SW)
    d.rect(x + w / 2 + 2, y + 8, w / 2 - 10, h - 16, 6, WOOD, ESP, SW)
    for dx in (w * 0.25, w * 0.75):
        d.rect(x + dx - w * 0.16, y + h * 0.18, w * 0.32, h * 0.64, 4, None, WOODL, SD)
    d.circle(x + w / 2 - 10, y + h / 2, max(4, w * 0.03), GOLD, ESP, SD)
    d.circle(x + w / 2 + 10, y + h / 2, max(4, w * 0.03), GOLD, ESP, SD)
    sub(d, lambda e: e.path(heart_d(0, 0, 1), ROSE, ESP, 0.1), x + w / 2, y + h * 0.2, max(6, w * 0.05))


def cabinet_open(d, x, y, w, h, cake=True):
    """The cabinet with its doors swung out and the pound cake inside."""
    d.rect(x, y, w, h, 8, WOODD, ESP, SW)
    d.rect(x + 8, y + 8, w - 16, h - 16, 4, mix(WOODD, ESP, 0.55), ESP, SW)
    d.rect(x + 8, y + h * 0.72, w - 16, h * 0.1, 0, WOODD, ESP, SD)
    d.path(pd([(x - w * 0.12, y + 4), (x + 6, y + 8), (x + 6, y + h - 8), (x - w * 0.12, y + h - 4)]), WOOD, ESP, SW)
    d.path(pd([(x + w * 1.12, y + 4), (x + w - 6, y + 8), (x + w - 6, y + h - 8), (x + w * 1.12, y + h - 4)]), WOOD,
           ESP, SW)
    if cake:
        food.white_plate(d, x + w / 2, y + h * 0.7, w * 0.3, h * 0.07)
        food.pound_loaf(d, x + w / 2, y + h * 0.54, w * 0.42, h * 0.3)


def room3_bg(d):
    hall_wall(d, 70, 640)
    pendant(d, 470, 70, 30, SUNSET)
    # the yellow wall section with its poster
    d.rect(0, 70, 196, 570, 0, YELLOWWALL, None)
    for y in range(100, 600, 40):
        for x in range(14, 196, 40):
            d.circle(x + (y // 40 % 2) * 20, y, 3, YELLOWWALLD, None)
    d.line(196, 70, 196, 640, ESP, SW)
    d.line(0, 640, 196, 640, ESP, SW)
    d.rect(24, 166, 148, 196, 4, WOOD, ESP, SW)
    mini_poster(d, 34, 176, 128, 176)
    plant(d, 98, 640, 120, ROSE)
    # the washroom door's frame; its leaf, lock and knob are the close view's
    # drawings made small, objects that follow the close view
    d.rect(206, 240, 124, 400, 6, WOODD, ESP, SW)
    d.rect(216, 250, 104, 390, 4, mix(ESP, WOODD, 0.4), ESP, SW)
    # the back of the counter: shelves of cups, and the kitchen door
    d.rect(340, 190, 124, 290, 4, WOOD, ESP, SW)
    for y in (260, 340, 420):
        d.rect(344, y, 116, 10, 0, WOODD, ESP, SD)
    # the counter's four jars on the top shelf, as over the punch bowl close by
    for k, col in enumerate(COUNTER_JARS):
        x = 356 + k * 28
        d.rect(x - 11, 228, 22, 30, 5, GLASS, ESP, SD)
        d.rect(x - 8, 238, 16, 18, 4, col, None)
        d.rect(x - 12, 224, 24, 7, 3, WOOD, ESP, 1.5)
    for k, y in enumerate((340, 420)):
        for j in range(3):
            x = 360 + j * 38
            col = [ROSE, SKY, MINT][(k + j) % 3]
            d.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x - 12), f(y - 30), f(x + 12), f(y - 30), f(x + 10), f(y),
                                                      f(x - 10), f(y)), col, ESP, SD)
    kitchen_far_lamp(d, False)
    # the kitchen door's frame; the door itself, its padlock and its knob are
    # the close view's drawings made small, objects that follow the close view
    fx, fy, fw, fh = far_kitchen((KDOOR[0], KDOOR[1], KDOOR[2], KDOOR[3]))
    d.rect(fx - 10, fy - 10, fw + 20, fh + 10, 6, WOODD, ESP, SW)
    # the counter
    d.rect(330, 472, 390, 30, 6, WOODL, ESP, SW)
    d.rect(338, 502, 382, 250, 0, WOOD, ESP, SW)
    for x in (348, 600):
        d.rect(x, 520, 100 if x == 600 else 70, 210, 6, None, WOODD, SD)
    d.rect(338, 740, 382, 14, 0, WOODD, ESP, SD)
    cabinet_closed(d, *CAB_MINI)
    juicer(d, 470, 400, 130, 74, True)


FAR_KITCHEN_SCALE = 132.0 / 420   # the kitchen door close by, as the counter wall shows it


def far_kitchen(rect):
    """A rectangle of the kitchen door's close view, where the counter wall shows it."""
    x, y, w, h = rect
    s = FAR_KITCHEN_SCALE
    return (486 + (x - KDOOR[0]) * s, 486 - KDOOR[3] * s + (y - KDOOR[1]) * s, w * s, h * s)


def far_kitchen_drawn(name, rect, draw, comment, follows):
    """The counter wall's small copy of a drawing of the kitchen door's close view."""
    fx, fy, _, _ = far_kitchen(KDOOR)
    s = FAR_KITCHEN_SCALE
    return drawn(name, far_kitchen(rect), lambda d: sub(d, draw, fx - KDOOR[0] * s, fy - KDOOR[1] * s, s), comment,
                 follows=follows)


def kitchen_knob(d):
    x, y, w, h = KDOOR
    d.circle(x + w - 70, y + 500, 30, GOLD, ESP, SW)
    d.circle(x + w - 78, y + 492, 8, mix(GOLD, WHITE, 0.5), None)


def kitchen_far_lamp(d, lit):
    """The sign over the kitchen door and the pink lamp beside it, as the counter wall shows them."""
    if lit:
        d.rect(472, 112, 162, 62, 14, mix(ROSE, WHITE, 0.55), None)
    kitchen_sign(d, 480, 120, 146, 46, lit, SD)
    pink_lamp(d, 660, 70, 0.5, lit, cone=False)


FAR_CAKE = (CAB_MINI[0] + 8, CAB_MINI[1] + 8, CAB_MINI[2] - 16, CAB_MINI[3] - 16)


def far_cake(d, cut):
    x, y, w, h = CAB_MINI
    food.white_plate(d, x + w / 2, y + h * 0.7, w * 0.3, h * 0.07)
    if cut:
        food.pound_cut(d, x + w / 2, y + h * 0.54, w * 0.46, h * 0.3, False)
    else:
        food.pound_loaf(d, x + w / 2, y + h * 0.54, w * 0.42, h * 0.3)


def room3():
    return view('Room3', room3_bg, 'the café hall, counter wall: the yellow wall, the washroom door, the counter '
                'and the kitchen door behind it', [
                    *far_wc_objects(),
                    drawn('minipunch1', (340, 390, 120, 100), lambda d: food.punch_bowl(d, 398, 476, 92),
                          'the punch bowl with its ladle', save=True),
                    drawn('minipunch2', (340, 390, 120, 100), lambda d: food.punch_bowl(d, 398, 476, 92, False),
                          'the punch bowl without its ladle', shown=False, save=True),
                    far_kitchen_drawn('room3kitchenopen', KDOOR, kitchen_door_open, 'the kitchen door open, from afar',
                                      'kitchendoor2'),
                    far_kitchen_drawn('room3kitchendoor', KDOOR, kitchen_door_shut, 'the kitchen door shut, from afar',
                                      'kitchendoor1'),
                    Node('room3kitchenlock', far_kitchen(KLOCK), picture='locks/padlock_closed', follows='kitchenlock'),
                    far_kitchen_drawn('room3kitchenknob', KKNOB, kitchen_knob, 'the kitchen door knob, from afar',
                                      'kitchenknob'),
                    drawn('minicounter1', CAB_MINI, lambda d: cabinet_closed(d, *CAB_MINI),
                          'the cake cabinet, closed', save=True),
                    drawn('minicounter2', (CAB_MINI[0] - 20, CAB_MINI[1], CAB_MINI[2] + 40, CAB_MINI[3]),
                          lambda d: cabinet_open(d, *CAB_MINI, cake=False), 'the cake cabinet, open', shown=False,
                          save=True, children=[
                              drawn('room3cake', FAR_CAKE, lambda d: far_cake(d, False), 'the pound cake, from afar',
                                    follows='cakeinside'),
                              drawn('room3cakecut', FAR_CAKE, lambda d: far_cake(d, True),
                                    'the pound cake, cut, from afar', follows='poundcutmini')]),
                    hotspot('toyellow', (8, 150, 186, 480), 'Pushtoyellow'),
                    hotspot('towcdoor', (206, 240, 124, 400), 'Pushtowcdoor'),
                    hotspot('tocounter', (336, 380, 384, 380), 'Pushtocounter'),
                    drawn('pinklightmini', (400, 70, 300, 110), lambda d: kitchen_far_lamp(d, True),
                          'the pink lamp lit and the sign over the kitchen door', shown=False, save=True),
                    hotspot('tokitchendoor', (476, 110, 152, 280), 'Pushtokitchendoor'),
                    *turns('Room3', 'Pushtoroom2', 'Pushtoroom4'),
                ])


# ------------------------------------------------------------------ the yellow wall and its poster

POSTER = (70, 150, 580, 640)


def yellow_bg(d):
    d.rect(0, 0, VW, VH, 0, YELLOWWALL, None)
    for y in range(20, 880, 60):
        for x in range(20, VW, 60):
            d.circle(x + (y // 60 % 2) * 30, y, 4, YELLOWWALLD, None)
    floor(d, 880)
    x, y, w, h = POSTER
    d.rect(x + 8, y + 10, w, h, 6, YELLOWWALLD, None)
    d.rect(x, y, w, h, 6, WOOD, ESP, SW)
    d.rect(x + 14, y + 14, w - 28, h - 28, 2, WHITE, ESP, SD)
    d.rect(x + 26, y + 26, w - 52, h - 52, 2, None, ROSE, SD)
    d.circle(x + w / 2, y - 10, 8, TOMATO, ESP, SD)
    # eight fruits marching in two rows, numbered, the rows joined by an arrow
    r = 46
    for k, name in enumerate(food.PARADE):
        col = k % 4
        cx = x + 100 + col * 127
        cy = y + (250 if k < 4 else 480)
        food.marching(d, name, cx, cy, r, k)
        digits(d, str(k + 1), cx, cy + 84, 30, 4.5, ESP)
        if col < 3:
            lib.straight_arrow(d, cx + 58, cy + 100, cx + 72, 3, 9, LATTE)
    d.path('M%s %s C%s %s %s %s %s %s' % (f(x + 500), f(y + 380), f(x + 480), f(y + 410), f(x + 120), f(y + 380),
                                        f(x + 96), f(y + 404)), None, LATTE, 4)
    d.poly([(x + 88, y + 414), (x + 90, y + 394), (x + 106, y + 404)], LATTE, LATTE, 2)


def yellow():
    x, y, w, h = POSTER
    return view('Roomyellow', yellow_bg, 'the yellow wall: the poster of the fruit parade', [
        words('paradetitle', (x + 40, y + 40, w - 80, 70), 'FRUIT PARADE', 'フルーツの行進', 40, ROSE_TEXT),
        back('Roomyellow', 'PushBacktoroom3'),
    ])


# ------------------------------------------------------------------ the counter, close

JUICER = (300, 120, 390, 330)
FRUIT_BTNS = [('orangeAnim', 'orange', 'PushOrangef'), ('lemonAnim', 'lemon', 'PushLemon'),
              ('grapeAnim', 'grape', 'PushGrape'), ('pinkAnim', 'pink', 'PushPinkf')]
CABINET = (210, 540, 300, 270)
CAKE = (270, 600, 180, 150)


def counter_bg(d):
    d.rect(0, 0, VW, 420, 0, WALL, None)
    for x in range(18, VW, 48):
        d.rect(x, 0, 12, 420, 0, WALLD, None)
    # a shelf with jars over the punch
    d.rect(20, 100, 250, 14, 3, WOOD, ESP, SW)
    for k, col in enumerate(COUNTER_JARS):
        x = 44 + k * 58
        d.rect(x - 20, 48, 40, 52, 8, GLASS, ESP, SW)
        d.rect(x - 16, 66, 32, 30, 6, col, None)
        d.rect(x - 22, 40, 44, 12, 4, WOOD, ESP, SD)
    # the counter top and its front
    d.rect(0, 420, VW, 50, 0, WOODL, ESP, SW)
    d.line(0, 446, VW, 446, WOOD, SD)
    d.rect(0, 470, VW, 490, 0, WOOD, None)
    d.line(0, 470, VW, 470, ESP, SW)
    d.rect(30, 520, 150, 300, 8, None, WOODD, SW)
    d.rect(540, 520, 150, 300, 8, None, WOODD, SW)
    d.rect(0, 840, VW, 24, 0, WOODD, ESP, SD)
    # the juicer
    x, y, w, h = JUICER
    juicer(d, x, y, w, h)
    d.rect(x + w * 0.3, y - 40, w * 0.4, 44, 10, mix(MINT, WHITE, 0.3), ESP, SW)
    for k in range(4):
        bx = x + w * (0.16 + 0.225 * k)
        d.circle(bx, y + h * 0.33, 44, WHITE, ESP, SW)
        d.circle(bx, y + h * 0.33, 38, None, mix(MINT, WHITE, 0.3), SD)
    d.rect(x + w * 0.36, y + h * 0.96, w * 0.28, 20, 6, GLASS, ESP, SD)
    # the cabinet's inside, behind its doors
    x, y, w, h = CABINET
    d.rect(x, y, w, h, 8, WOODD, ESP, SW)
    d.rect(x + 8, y + 8, w - 16, h - 16, 4, mix(WOODD, ESP, 0.55), ESP, SW)
    d.rect(x + 8, y + h * 0.72, w - 16, h * 0.1, 0, WOODD, ESP, SD)


def counter():
    x, y, w, h = JUICER
    btns = []
    for k, (name, fruit, op) in enumerate(FRUIT_BTNS):
        bx = x + w * (0.16 + 0.225 * k)
        by = y + h * 0.33
        btns.append(drawn(name, (bx - 48, by - 48, 96, 96), lambda d, fr=fruit, bx=bx, by=by:
                          food.FRUITS[fr](d, bx, by + 6, 31 if fr != 'lemon' else 27),
                          'the %s button of the juicer' % fruit, op=op, clips=[name]))
    cx, cy, cw, ch = CABINET
    return view('Roomcounter', counter_bg, 'the counter, close: the punch bowl, the fruit juicer, the cake cabinet', [
        drawn('punch1', (30, 180, 260, 250), lambda d: food.punch_bowl(d, 160, 420, 220),
              'the punch bowl with the ladle', op='Pushpunch1', save=True),
        drawn('punch2', (30, 180, 260, 250), lambda d: food.punch_bowl(d, 160, 420, 220, False),
              'the punch bowl, its ladle taken', shown=False, save=True),
        *btns,
        Node('poundAnim', (cx - 40, cy, cw + 80, ch), clips=['poundAnim'], children=[
            drawn('cabinetdoor', CABINET, lambda d: cabinet_closed(d, *CABINET), 'the cake cabinet, closed',
                  save=True),
            drawn('cabinetopen', (cx - 40, cy, cw + 80, ch), lambda d: cabinet_open(d, *CABINET, cake=False),
                  'the cake cabinet, its doors open', shown=False, save=True),
            drawn('cakeinside', CAKE, lambda d: (food.white_plate(d, cx + cw / 2, cy + ch * 0.7, cw * 0.3, ch * 0.07),
                                                 food.pound_loaf(d, cx + cw / 2, cy + ch * 0.54, cw * 0.42, ch * 0.3)),
                  'the pound cake in the cabinet', shown=False, save=True),
            hotspot('topound', (cx, cy, cw, ch), 'Pushtopound', shown=False, save=True),
        ], note='opened by the fruit sequence: the clip swings the doors and makes the cake reachable'),
        drawn('poundcutmini', CAKE, lambda d: (food.white_plate(d, cx + cw / 2, cy + ch * 0.7, cw * 0.3, ch * 0.07),
                                               food.pound_cut(d, cx + cw / 2, cy + ch * 0.54, cw * 0.46, ch * 0.3,
                                                              False)),
              'the pound cake, cut', shown=False, save=True),
        back('Roomcounter', 'PushBacktoroom3'),
    ])


def counter_clips():
    bounce = {'length': 0.45, 'tracks': [{'path': '', 'prop': 'scale', 'keys': [
        [0, [1, 1, 1]], [0.12, [1.25, 0.85, 1]], [0.26, [0.9, 1.15, 1]], [0.45, [1, 1, 1]]]}]}
    clips = {name: bounce for name, _, _ in FRUIT_BTNS}
    clips['poundAnim'] = {'length': 1.2, 'tracks': [
        {'path': 'cabinetdoor', 'prop': 'scale', 'keys': [[0, [1, 1, 1]], [0.35, [0.2, 1, 1]]]},
        {'path': 'cabinetdoor', 'prop': 'shown', 'keys': [[0, True], [0.35, False]]},
        {'path': 'cabinetopen', 'prop': 'shown', 'keys': [[0, False], [0.35, True]]},
        {'path': 'cakeinside', 'prop': 'shown', 'keys': [[0, False], [0.5, True]]},
        {'path': 'cakeinside', 'prop': 'scale', 'keys': [[0, [0.4, 0.4, 1]], [0.5, [0.4, 0.4, 1]],
                                                         [0.8, [1.1, 1.1, 1]], [1.0, [1, 1, 1]]]},
        {'path': 'topound', 'prop': 'shown', 'keys': [[0, False], [1.2, True]]},
    ]}
    return clips


# ------------------------------------------------------------------ the pound cake

LOAF = (360, 470, 400, 230)


def pound_bg(d):
    d.rect(0, 0, VW, VH, 0, WOODL, None)
    for y in range(40, VH, 60):
        d.line(0, y, VW, y + 20, WOOD, SD)
    d.rect(70, 250, 580, 420, 30, WOODD, None)
    d.rect(60, 240, 580, 420, 30, WOOD, ESP, SW)
    d.circle(600, 450, 16, WOODL, ESP, SD)
    for y in (300, 360, 580, 620):
        d.line(100, y, 560, y + 6, WOODD, SD)
    d.ellipse(360, 600, 230, 24, WOODD, None)


def pound():
    cx, cy, w, h = LOAF
    return view('Roompound', pound_bg, 'the pound cake on its board', [
        drawn('poundcake1', (cx - w / 2 - 10, cy - h, w + 20, h * 1.6), lambda d: food.pound_loaf(d, cx, cy, w, h),
              'the pound cake, whole', op='Pushpoundcake1', save=True),
        drawn('poundcake2', (cx - w / 2 - 30, cy - h, w + 60, h * 1.6), lambda d: food.pound_cut(d, cx, cy, w, h),
              'the pound cake cut open: a lake in its heart', op='Pushpoundcake2', shown=False, save=True),
        back('Roompound', 'Pushtocounter'),
    ])


# ------------------------------------------------------------------ the lake and the hill above it

MOON = (400, 430, 64)


def lake_bg(d):
    d.rect(0, 0, VW, VH, 0, NIGHT, None)
    for k, y in enumerate(range(60, 720, 70)):
        d.path('M%s %s Q%s %s %s %s' % (f(40 + (k * 97) % 300), f(y), f(140 + (k * 97) % 300), f(y - 10),
                                         f(240 + (k * 97) % 300), f(y)), None, NIGHTL, SD)
    # the moonlight's path on the water
    for k in range(8):
        y = 520 + k * 26
        hw = 30 + k * 10
        d.line(MOON[0] - hw, y, MOON[0] + hw, y, mix(NIGHTL, CREAM, 0.35), 5)
    # reeds and lily pads at the sides
    for x, h in ((30, 260), (60, 200), (90, 300), (640, 240), (675, 300), (700, 200)):
        d.path('M%s %s Q%s %s %s %s' % (f(x), f(740), f(x - 10), f(740 - h * 0.6), f(x + 6), f(740 - h)), None,
               ESP, 9)
        d.path('M%s %s Q%s %s %s %s' % (f(x), f(740), f(x - 10), f(740 - h * 0.6), f(x + 6), f(740 - h)), None,
               MINTD, 5)
        d.ellipse(x + 6, 740 - h + 30, 7, 26, mix(WOODD, ESP, 0.3), ESP, SD)
    for x, y, r in ((170, 300, 36), (560, 250, 30), (230, 620, 40)):
        d.path('M%s %s A%s %s 0 1 1 %s %s L%s %s Z' % (f(x + r * 0.7), f(y - r * 0.25), f(r), f(r * 0.45),
                                                    f(x + r * 0.7), f(y + r * 0.2), f(x), f(y)),
               MINTD, ESP, SW)
    d.circle(176, 290, 10, ROSE, ESP, SD)
    # the pier
    d.rect(0, 740, VW, 220, 0, WOOD, ESP, SW)
    for y in (790, 840, 890):
        d.line(0, y, VW, y, WOODD, SD)
    for x in range(60, VW, 130):
        d.circle(x, 765, 4, WOODD, None)
        d.circle(x + 40, 815, 4, WOODD, None)
    d.rect(20, 690, 30, 120, 6, WOODD, ESP, SW)
    d.rect(670, 690, 30, 120, 6, WOODD, ESP, SW)


def lake_moon(d):
    x, y, r = MOON
    d.ellipse(x, y, r * 1.5, r * 0.6, mix(NIGHTL, CREAM, 0.25), None)
    d.circle(x, y, r, WHITE, ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.5), f(y - r * 0.4), f(x - r * 0.2), f(y - r * 0.7), f(x + r * 0.2),
                                     f(y - r * 0.62)), None, mix(WHITE, SKY, 0.5), SW)
    d.circle(x + r * 0.3, y + r * 0.2, r * 0.12, mix(WHITE, SKY, 0.4), None)
    for k in range(3):
        yy = y + r * (0.35 + k * 0.2)
        d.line(x - r * (0.9 - k * 0.2), yy, x + r * (0.9 - k * 0.2), yy, mix(NIGHTL, CREAM, 0.3), 4)


def ladle_pic(d, full):
    item(d, items.ladle, 60, 80, 130)
    if full:
        d.circle(47, 104, 26, WHITE, ESP, SW)
        d.path('M38 86 Q44 78 52 82', None, ESP, SD)


def lake():
    x, y, r = MOON
    ladle_empty = picture('lake_ladle', 120, 160, lambda d: ladle_pic(d, False), 'the ladle over the lake')
    picture('lake_ladle_full', 120, 160, lambda d: ladle_pic(d, True), 'the ladle with the moon in it')
    ball = (290, 720, 150, 140)
    return view('Roomlake', lake_bg, 'the lake inside the cake: the moon floats on the water, round and white', [
        drawn('lakemoon1', (x - r * 1.6, y - r - 6, r * 3.2, r * 2 + 12), lake_moon, 'the moon on the water',
              save=True),
        hotspot('getmozz', (x - 100, y - 90, 200, 180), 'Pushgetmozz', save=True),
        Node('mozzAnim', (200, 100, 400, 800), save=True, clips=['mozzAnim'], children=[
            Node('mozzladle', (x - 60, y - 200, 120, 160), picture=ladle_empty, shown=False),
            drawn('getmozz2', ball, lambda d: (d.ellipse(365, 842, 64, 13, WOODD, None),
                                               item(d, items.mozz, 365, 796, 118), sparkle(d, 420, 744, 14)),
                  'the mozzarella, scooped from the lake', op='Pushgetmozz2', shown=False, save=True),
        ], note='the ladle dips into the lake and lifts the moon out: it is the mozzarella'),
        up('Roomlake', 'Pushtolakeup'),
        back('Roomlake', 'Pushtopound'),
    ])


def lake_clips():
    x, y, r = MOON
    # positions of the ladle, relative to mozzAnim's centre (400, 500)
    def rel(px, py):
        return [px - 400, 500 - py]
    return {'mozzAnim': {'length': 1.8, 'tracks': [
        {'path': 'mozzladle', 'prop': 'shown', 'keys': [[0, True], [1.4, False]]},
        {'path': 'mozzladle', 'prop': 'pos', 'keys': [[0, rel(x + 40, y - 260)], [0.5, rel(x + 16, y - 20)],
                                                      [0.8, rel(x + 16, y - 14)], [1.3, rel(380, 690)]]},
        {'path': 'mozzladle', 'prop': 'angle', 'keys': [[0, 0], [0.5, 10], [0.8, -5], [1.3, 0]]},
        {'path': 'mozzladle', 'prop': 'picture', 'keys': [[0, 'rooms/lake_ladle'], [0.65, 'rooms/lake_ladle_full']]},
        {'path': 'getmozz2', 'prop': 'shown', 'keys': [[0, False], [1.35, True]]},
        {'path': 'getmozz2', 'prop': 'scale', 'keys': [[0, [0.3, 0.3, 1]], [1.35, [0.3, 0.3, 1]],
                                                       [1.6, [1.15, 1.15, 1]], [1.8, [1, 1, 1]]]},
    ]}}


def lakeup_bg(d):
    d.rect(0, 0, VW, VH, 0, NIGHT, None)
    for k in range(40):
        x = (k * 173) % VW
        y = 20 + (k * 97) % 480
        if k % 5 == 0:
            sparkle(d, x, y, 7, CREAM)
        else:
            d.circle(x, y, 2.4, CREAM, None)
    d.circle(520, 190, 96, mix(CREAM, NIGHT, 0.6), None)
    d.circle(520, 190, 78, CREAM, ESP, SW)
    d.circle(490, 170, 12, mix(CREAM, LATTE, 0.4), None)
    d.circle(548, 214, 16, mix(CREAM, LATTE, 0.4), None)
    d.circle(540, 150, 7, mix(CREAM, LATTE, 0.4), None)
    # far hills, the lake's far side, the near hill
    d.path('M0 560 Q160 470 330 540 Q480 600 720 500 L720 640 L0 640 Z', mix(NIGHT, MINTD, 0.35), ESP, SW)
    d.rect(0, 600, VW, 90, 0, NIGHTL, None)
    d.line(0, 600, VW, 600, ESP, SW)
    for k in range(5):
        d.line(480 + k * 8, 616 + k * 14, 560 - k * 8, 616 + k * 14, mix(NIGHTL, CREAM, 0.4), 4)
    d.path('M0 690 Q200 650 380 680 Q560 710 720 670 L720 960 L0 960 Z', mix(MINTD, NIGHT, 0.35), ESP, SW)
    for k in range(24):
        x = 20 + (k * 61) % 690
        y = 720 + (k * 43) % 200
        d.path('M%s %s L%s %s L%s %s' % (f(x - 6), f(y), f(x), f(y - 14), f(x + 6), f(y)), None, MINTD, SD)
    # a willow on the left
    d.path('M120 700 Q110 560 150 470 Q160 440 140 420', None, ESP, 20)
    d.path('M120 700 Q110 560 150 470 Q160 440 140 420', None, WOODD, 14)
    for k in range(9):
        x = 60 + k * 22
        d.path('M%s %s Q%s %s %s %s' % (f(140), f(420), f(x - 10), f(460), f(x), f(560 + (k % 3) * 30)), None,
               mix(MINTD, NIGHT, 0.2), 8)
    d.ellipse(140, 410, 110, 60, mix(MINTD, NIGHT, 0.3), ESP, SW)
    # the flat stone where the basil set lies
    d.ellipse(400, 800, 150, 46, mix(SILVERD, NIGHT, 0.3), ESP, SW)
    d.ellipse(396, 790, 136, 34, mix(SILVER, NIGHT, 0.25), None)


def lakeup():
    return view('Roomlakeup', lakeup_bg, 'the hill above the lake: the full moon, a willow, a stone', [
        drawn('getbasil', (300, 630, 200, 190), lambda d: (item(d, items.basilset, 400, 720, 170),
                                                           sparkle(d, 470, 650, 12)),
              'the basil set lying on the stone', op='Pushgetbasil', save=True),
        back('Roomlakeup', 'Pushpoundcake2'),
    ])


# ------------------------------------------------------------------ the kitchen door and the washroom door

def plaque(d, cx, cy, w, h):
    d.rect(cx - w / 2, cy - h / 2, w, h, 10, CREAM, ESP, SW)
    d.rect(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, 6, None, LATTE, SD)


# The kitchen door's view also holds the hall's ceiling-cord spot: a pink lamp
# without its cord, which lights the sign over the door once the cord is hung.
KDOOR = (150, 214, 420, 646)           # the door leaf
KLOCK = (KDOOR[0] + KDOOR[2] - 124, KDOOR[1] + 300, 110, 138)   # its padlock
KKNOB = (KDOOR[0] + KDOOR[2] - 120, KDOOR[1] + 450, 100, 100)   # its knob
KSIGN = (84, 72, 440, 112)             # the sign over the door
PINK = (640, 56)                       # where the pink lamp hangs from the ceiling
KITCHEN_CLUE = [7, 4, 17, 14, 6, 14, 5]  # the kitchen lock's pictures, as the lit sign shows them


def pink_lamp(d, x, top, s, lit, cone=True):
    """The pink lamp on its short stem; lit, it throws a cone of light to the left."""
    if lit and not cone:
        d.ellipse(x, top + 78 * s, 40 * s, 30 * s, mix(ROSE, WHITE, 0.55), None)
    if lit and cone:
        d.path('M%s %s L%s %s L%s %s Z' % (f(x - 20 * s), f(top + 70 * s), f(x - 560 * s), f(top + 40 * s),
                                          f(x - 520 * s), f(top + 118 * s)), mix(ROSE, WHITE, 0.55), None)
    d.line(x, top, x, top + 30 * s, ESP, SD)
    d.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x - 16 * s), f(top + 30 * s), f(x + 16 * s), f(top + 30 * s),
                                             f(x + 44 * s), f(top + 74 * s), f(x - 44 * s), f(top + 74 * s)),
           ROSE, ESP, SW)
    d.ellipse(x, top + 78 * s, 14 * s, 8 * s, mix(ROSE, WHITE, 0.7) if lit else mix(ROSE, ESP, 0.3), ESP, SD)


def kitchen_sign(d, x, y, w, h, lit, line=SW):
    """The sign over the kitchen door; lit by the pink lamp it shows seven pictures."""
    d.rect(x, y, w, h, 12, WOOD, ESP, line)
    inner = (x + 10, y + 10, w - 20, h - 20)
    d.rect(*inner, 8, mix(ROSE, WHITE, 0.72) if lit else mix(NIGHT, LATTE, 0.35), ESP, max(1, line * 0.7))
    if not lit:
        d.path('M%s %s L%s %s' % (f(x + 30), f(y + h - 24), f(x + 80), f(y + 24)), None, mix(NIGHT, WHITE, 0.5),
               max(1, line))
        return
    n = len(KITCHEN_CLUE)
    cell = (w - 28) / float(n)
    size = min(cell - 4, h - 24)
    for k, v in enumerate(KITCHEN_CLUE):
        cx = x + 14 + cell * (k + 0.5)
        kitchen_tile(d, v, cx - size / 2, y + h / 2 - size / 2, size)


def kitchen_tile(d, v, x, y, size):
    s = size / 100.0
    d.raw('<g transform="translate(%s %s) scale(%s)">' % (f(x), f(y), '%.4f' % s))
    d.out.extend(dial_kitchen.tile(v).out)
    d.raw('</g>')


def kitchendoor_bg(d):
    d.rect(0, 0, VW, VH, 0, WALL, None)
    for x in range(10, VW, 48):
        d.rect(x, 0, 14, 860, 0, WALLD, None)
    d.rect(0, 0, VW, 56, 0, WOODD, None)
    d.line(0, 56, VW, 56, ESP, SW)
    floor(d, 860)
    x, y, w, h = KDOOR
    d.rect(x - 22, y - 22, w + 44, h + 22, 8, WOODD, ESP, SW)
    # the pink lamp has no cord: it stays dark beside an empty socket, the same
    # white socket as the one the floor lamp in the first wall room is plugged into
    pink_lamp(d, PINK[0], PINK[1], 1.0, False)
    pink_socket(d)


PINK_SOCKET = (684, 196)                # the socket on the wall under the pink lamp


def pink_socket(d):
    cx, cy = PINK_SOCKET
    d.rect(cx - 24, cy - 29, 48, 58, 6, WHITE, ESP, SW)
    for dx in (-8, 8):
        d.rect(cx + dx - 2.5, cy - 10, 5, 15, 2, ESP, None)


def pink_cord(d):
    """The floor lamp's white cord hung from the pink lamp's stem into the socket under it."""
    lx, ly = PINK
    cx, cy = PINK_SOCKET
    # from the stem, round the shade's right side, down into the socket
    p = 'M%s %s C%s %s %s %s %s %s' % (f(lx + 2), f(ly + 18), f(lx + 62), f(ly + 14), f(cx + 30), f(cy - 50),
                                       f(cx), f(cy - 14))
    d.path(p, None, ESP, 12)
    d.path(p, None, WHITE, 7)
    d.rect(cx - 13, cy - 16, 26, 26, 4, WHITE, ESP, SD)
    d.circle(cx, cy - 3, 3, ESP, None)


def kitchen_door_shut(d):
    x, y, w, h = KDOOR
    d.rect(x, y, w, h, 6, MINT, ESP, SW)
    d.rect(x + 26, y + 300, w - 52, h - 330, 8, None, MINTD, SW)
    cx = x + w / 2
    d.circle(cx, y + 120, 74, SILVER, ESP, SW)
    d.circle(cx, y + 120, 60, NIGHT, ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - 34), f(y + 90), f(cx - 20), f(y + 80), f(cx - 8), f(y + 100)), None,
           mix(NIGHT, WHITE, 0.3), 5)
    d.rect(x + 10, y + h - 20, w - 20, 20, 0, SILVERD, ESP, SD)
    plaque(d, cx, y + 245, 220, 56)
    # the lock plate the padlock hangs from, and the knob's rose
    d.rect(x + w - 89, y + 290, 40, 50, 6, SILVER, ESP, SD)
    d.circle(x + w - 70, y + 500, 40, SILVER, ESP, SD)


def kitchen_door_open(d):
    x, y, w, h = KDOOR
    # the kitchen beyond: mint tiles, a warm light, the sink's taps far away
    d.rect(x, y, w, h, 4, mix(MINT, WHITE, 0.55), ESP, SW)
    for yy in range(int(y) + 40, int(y + h - 160), 40):
        d.line(x, yy, x + w, yy, mix(MINT, WHITE, 0.25), SD)
    d.rect(x, y + h - 160, w, 160, 0, FLOOR, ESP, SD)
    d.ellipse(x + w / 2, y + 80, 120, 40, mix(WARM, WHITE, 0.4), None)
    for k, col in enumerate((SKY, SUNSET, mix(CREAM, GOLD, 0.4))):
        tx = x + 110 + k * 100
        d.rect(tx - 20, y + 300, 40, 16, 4, SILVER, ESP, SD)
        d.rect(tx - 6, y + 316, 12, 30, 3, SILVER, ESP, SD)
        d.rect(tx - 24, y + 306, 48, 10, 4, col, ESP, SD)
    d.rect(x + 40, y + 380, w - 80, 110, 4, WOODL, ESP, SW)
    # the door leaf swung into the kitchen, edge-on at the left
    d.path(pd([(x, y), (x + 64, y + 30), (x + 64, y + h - 30), (x, y + h)]), MINT, ESP, SW)


def kitchendoor():
    x, y, w, h = KDOOR
    sx, sy, sw_, sh = KSIGN
    lx, ly = PINK
    return view('Roomkitchendoor', kitchendoor_bg, 'the kitchen door, close: a mint door with a porthole; over it '
                'a sign and a dark pink lamp', [
                    drawn('kitchendoor2', KDOOR, kitchen_door_open, 'the kitchen door, open: the kitchen beyond',
                          shown=False),
                    hotspot('tokitchen', (x + 64, y, w - 64, h), 'Pushtokitchen', shown=False),
                    drawn('kitchendoor1', KDOOR, kitchen_door_shut, 'the kitchen door, shut', children=[
                        words('kitchensign', (x + w / 2 - 110, y + 220, 220, 50), 'KITCHEN', 'キッチン', 30, ESP),
                    ]),
                    Node('kitchenlock', KLOCK, picture='locks/padlock_closed', op='Pushkitchenlock', save=True),
                    drawn('kitchenknob', KKNOB, kitchen_knob, 'the kitchen door knob', op='Pushkitchenknob'),
                    drawn('ceilingcord', (0, 56, VW, 200), lambda d: (pink_lamp(d, lx, ly, 1.0, True), pink_cord(d)),
                          'the cord hung at the ceiling: the pink lamp lit', shown=False, save=True),
                    drawn('sign2', KSIGN, lambda d: kitchen_sign(d, sx, sy, sw_, sh, False), 'the sign, dark',
                          save=True),
                    drawn('sign3', KSIGN, lambda d: kitchen_sign(d, sx, sy, sw_, sh, True),
                          'the sign lit pink: seven pictures', shown=False, save=True),
                    hotspot('setcord', (lx - 70, ly, 150, 190), 'Pushsetcord', save=True),
                    hotspot('takecord', (lx - 40, ly + 60, 120, 170), 'Pushtakecord', shown=False, save=True),
                    back('Roomkitchendoor', 'PushBacktoroom3'),
                ])


WCDOOR = (192, 62, 336, 798)      # the washroom door's leaf in its close view
WCKNOB = (446, 520, 80, 80)
WCLOCK = (420, 380, 110, 110)
WCDOOR_FAR = (216, 250, 104, 390)  # the same leaf as the counter wall shows it


def wcdoor_bg(d):
    d.rect(0, 0, VW, VH, 0, WALL, None)
    for x in range(10, VW, 48):
        d.rect(x, 0, 14, 860, 0, WALLD, None)
    floor(d, 860)
    d.rect(170, 40, 380, 820, 8, WOODD, ESP, SW)
    # behind the leaf: the dark of the doorway
    d.rect(192, 62, 336, 798, 4, mix(ESP, WOODD, 0.4), ESP, SW)


def wc_leaf(d):
    """The washroom door shut: a pale blue leaf with two panels and its pictogram plate."""
    x, y, w, h = WCDOOR
    d.rect(x, y, w, h, 6, mix(SKY, WHITE, 0.45), ESP, SW)
    d.rect(226, 380, 268, 200, 10, None, mix(SKY, ESP, 0.2), SW)
    d.rect(226, 610, 268, 210, 10, None, mix(SKY, ESP, 0.2), SW)
    d.circle(360, 200, 90, WHITE, ESP, SW)
    for sx, col in ((-34, SKY), (34, ROSE)):
        d.circle(360 + sx, 160, 16, col, ESP, SD)
        if col == SKY:
            d.rect(360 + sx - 16, 182, 32, 60, 8, col, ESP, SD)
        else:
            d.path('M%s 182 L%s 182 L%s 244 L%s 244 Z' % (f(360 + sx - 10), f(360 + sx + 10), f(360 + sx + 22),
                                                           f(360 + sx - 22)), col, ESP, SD)
    d.line(360, 140, 360, 260, LATTE, SD)
    # the plate the lock sits on, and the knob's rose
    d.rect(WCLOCK[0] + 10, WCLOCK[1] + 10, WCLOCK[2] - 20, WCLOCK[3] - 20, 12, SILVER, ESP, SD)
    d.circle(WCKNOB[0] + 40, WCKNOB[1] + 40, 40, SILVER, ESP, SD)


# The washroom as the open door shows it, laid out as its own view has it: the
# mirror in its wooden frame over the sink and its cupboard, the towel ring
# beside it, sky tiles over a mint band, the pale diagonal floor.
WC_MIRROR = (WCDOOR[0] + 150, WCDOOR[1] + 100, 150, 214)
WC_FLOOR = WCDOOR[1] + WCDOOR[3] - 190


def wc_open(d):
    """The washroom door open: the washroom beyond, the leaf swung in."""
    import washroom as wr
    x, y, w, h = WCDOOR
    wr.washroom_wall(d, x, y, x + w, WC_FLOOR, y + 440)
    d.rect(x, WC_FLOOR, w, y + h - WC_FLOOR, 0, mix(LATTE, WHITE, 0.4), None)
    d.line(x, WC_FLOOR, x + w, WC_FLOOR, ESP, SW)
    for k in range(-2, 6):
        # diagonal floor joints, kept inside the doorway
        x0, x1 = x + k * 90, x + k * 90 + 95
        if x0 < x:
            x0, ya = x, WC_FLOOR + (y + h - WC_FLOOR) * (x - x0) / 95.0
        else:
            ya = WC_FLOOR
        if x1 > x + w:
            x1, yb = x + w, WC_FLOOR + (y + h - WC_FLOOR) * (x + w - (x + k * 90)) / 95.0
        else:
            yb = y + h
        if x0 < x1:
            d.line(x0, ya, x1, yb, LATTE, SD)
    d.rect(x, y, w, h, 4, None, ESP, SW)
    # the sink on its cupboard
    vx, vy, vw = x + 128, y + 470, 196
    d.rect(vx, vy, vw, 34, 6, mix(WOODL, WHITE, 0.4), ESP, SW)
    d.rect(vx + 8, vy + 34, vw - 16, WC_FLOOR - vy - 40, 5, WOOD, ESP, SW)
    for dx in (0, (vw - 16) / 2):
        d.rect(vx + 14 + dx, vy + 42, (vw - 16) / 2 - 12, WC_FLOOR - vy - 56, 5, WOODL, ESP, SD)
    for dx in (-14, 6):
        d.rect(vx + vw / 2 + dx, vy + 80, 8, 30, 4, GOLD, ESP, SD)
    d.ellipse(vx + vw / 2, vy + 8, 70, 14, WHITE, ESP, SD)
    d.ellipse(vx + vw / 2, vy + 9, 56, 8, mix(SKY, WHITE, 0.45), None)
    d.rect(vx + vw / 2 - 5, vy - 34, 10, 36, 4, SILVER, ESP, SD)
    d.rect(vx + vw / 2 - 24, vy - 38, 28, 10, 4, SILVER, ESP, SD)
    d.rect(vx + vw - 36, vy - 40, 22, 40, 5, MINT, ESP, SD)
    # the mirror over it, its glass clean under the followers of its grime and its opening
    mx, my, mw, mh = WC_MIRROR
    wr.mirror_frame(d, mx, my, mw, mh, SD)
    wr.glass_face(d, *wc_mirror_glass(), False)
    # the towel ring by the mirror
    d.circle(x + 110, y + 230, 16, None, SILVER, 5)
    d.path('M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (f(x + 96), f(y + 236), f(x + 96), f(y + 310), f(x + 110),
                                                 f(y + 318), f(x + 124), f(y + 310), f(x + 124), f(y + 236)),
           ROSE, ESP, SD)
    # the leaf swung into the washroom, edge-on at the left
    d.path(pd([(x, y), (x + 70, y + 34), (x + 70, y + h - 34), (x, y + h)]), mix(SKY, WHITE, 0.45), ESP, SW)


def wc_mirror_glass():
    mx, my, mw, mh = WC_MIRROR
    return mx + 10, my + 10, mw - 20, mh - 20


def wc_mirror_dirt(d):
    import washroom as wr
    wr.smudges(d, *wc_mirror_glass())


def wc_mirror_open(d):
    import washroom as wr
    mx, my, mw, mh = WC_MIRROR
    wr.mirror_frame(d, mx, my, mw, mh, SD)
    wr.passage(d, *wc_mirror_glass())
    wr.mirror_leaf(d, *wc_mirror_glass())


def wc_mirror_followers(prefix, place, draw):
    """The mirror beyond the open door as the washroom has it: grimy, then wiped, then open."""
    mx, my, mw, mh = WC_MIRROR
    return [
        drawn(prefix + 'dirt', place(wc_mirror_glass()), draw(wc_mirror_dirt),
              'the grime on the washroom mirror, through the open door', follows='dirtmini'),
        drawn(prefix + 'mirroropen', place((mx - 4, my - 4, mw + 8, mh + 8)), draw(wc_mirror_open),
              'the washroom mirror swung open, through the open door', follows='mirroropen', shown=False),
    ]


def wc_knob(d):
    x, y, w, h = WCKNOB
    d.circle(x + 40, y + 40, 28, GOLD, ESP, SW)
    d.circle(x + 32, y + 32, 8, mix(GOLD, WHITE, 0.5), None)


def wc_lock(d):
    """The washroom lock: a round brass dial on its plate, its pointer upright."""
    x, y, w, h = WCLOCK
    cx, cy = x + w / 2, y + h / 2
    d.circle(cx, cy, 42, GOLD, ESP, SW)
    d.circle(cx, cy, 32, mix(GOLD, WHITE, 0.35), ESP, SD)
    d.path('M%s %s L%s %s L%s %s Z' % (f(cx), f(cy - 36), f(cx + 7), f(cy - 18), f(cx - 7), f(cy - 18)), ESP, ESP,
           SD)
    d.circle(cx, cy, 9, CREAM, ESP, SD)


def far_wc(draw):
    """A drawing of the washroom door's close view, squeezed onto the door the counter wall shows."""
    x, y, w, h = WCDOOR
    fx, fy, fw, fh = WCDOOR_FAR

    def squeezed(d):
        d.raw('<g transform="translate(%s %s) scale(%s %s) translate(%s %s)">' % (
            f(fx), f(fy), '%.4f' % (fw / w), '%.4f' % (fh / h), f(-x), f(-y)))
        draw(d)
        d.raw('</g>')
    return squeezed


def far_wc_rect(rect):
    x, y, w, h = WCDOOR
    fx, fy, fw, fh = WCDOOR_FAR
    rx, ry, rw, rh = rect
    return (fx + (rx - x) * fw / w, fy + (ry - y) * fh / h, rw * fw / w, rh * fh / h)


def far_wc_objects():
    """The counter wall's small copies of the washroom door, its lock and its knob."""
    return [
        drawn('room3wcdoor2', WCDOOR_FAR, far_wc(wc_open), 'the washroom door open, from afar', follows='wcdoor2',
              children=wc_mirror_followers('room3wc', far_wc_rect, far_wc)),
        drawn('room3wcdoor1', WCDOOR_FAR, far_wc(wc_leaf), 'the washroom door shut, from afar', follows='wcdoor1'),
        drawn('room3wclock', far_wc_rect(WCLOCK), far_wc(wc_lock), 'the washroom lock, from afar', follows='wclock'),
        drawn('room3wcknob', far_wc_rect(WCKNOB), far_wc(wc_knob), 'the washroom door knob, from afar',
              follows='wcknob'),
    ]


def wcdoor():
    x, y, w, h = WCDOOR
    return view('Roomwcdoor', wcdoor_bg, 'the washroom door, close', [
        drawn('wcdoor2', WCDOOR, wc_open, 'the washroom door open: the washroom beyond', shown=False, save=True,
              children=wc_mirror_followers('wcdoor', lambda r: r, lambda draw: draw)),
        hotspot('towc', (x + 70, y, w - 70, h), 'Pushtowc', shown=False, save=True),
        drawn('wcdoor1', WCDOOR, wc_leaf, 'the washroom door shut', save=True, children=[
            words('wcsign', (250, 300, 220, 50), 'RESTROOM', 'お手洗い', 28, ESP),
        ]),
        drawn('wclock', WCLOCK, wc_lock, 'the washroom lock: a round brass dial', op='Pushwclock', save=True),
        drawn('wcknob', WCKNOB, wc_knob, 'the washroom door knob', op='Pushwcknob', save=True),
        back('Roomwcdoor', 'PushBacktoroom3'),
    ])


def views():
    return [room3(), yellow(), counter(), pound(), lake(), lakeup(), kitchendoor(), wcdoor()]


def clips():
    c = counter_clips()
    c.update(lake_clips())
    return c
