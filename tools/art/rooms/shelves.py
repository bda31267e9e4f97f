"""The shelves wall (Room4): the left shelf with the rose box, the bookshelf
with the caprese recipe, the face art and the tea shelf; and the close-ups
of the recipe and the five tea packs."""
from base import *  # noqa: F401,F403
import clues
import food

# ------------------------------------------------------------------ shared drawings

FACE_MINI = (500, 112, 124, 124)   # the face art's canvas seen from the hall


def face_canvas(d, x, y, w, h, tomato=False, smile=False):
    """The face art's canvas: the napkin's plain face, big, on rose paper."""
    d.rect(x, y, w, h, 4, mix(ROSE, WHITE, 0.7), ESP, SW)
    r = w * 0.34
    cx, cy = x + w / 2, y + h * 0.52
    clues.face(d, cx, cy, r, 3 if smile else 0)
    if tomato:
        item(d, items.tomato, cx + r * 0.5, cy + r * 0.28, r * 0.62, SD)


def rose_box_front(d, x, y, w, h):
    """The wooden box's front (the lid and the lock are objects)."""
    d.rect(x, y, w, h, 8, WOOD, ESP, SW)
    for k in range(1, 4):
        d.line(x + 12, y + h * k / 4.0, x + w - 12, y + h * k / 4.0 + 4, WOODD, SD)
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        d.rect(cx - 16, cy - 16, 32, 32, 4, GOLD, ESP, SD)
    # the hasp the padlock hangs on
    d.rect(x + w / 2 - 18, y - 6, 36, 60, 6, GOLD, ESP, SW)
    d.circle(x + w / 2, y + 40, 8, WOODD, ESP, SD)


def rose_lock_pic(d, cx, top, w):
    """The rose padlock as it hangs on the box: a silver shackle and a wide brass
    plate with four round windows, as on its panel."""
    h = w * 0.48
    y = top + w * 0.32
    d.path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s' % (
        f(cx - w * 0.3), f(y + 8), f(cx - w * 0.3), f(top + w * 0.22), f(w * 0.3), f(w * 0.2),
        f(cx + w * 0.3), f(top + w * 0.22), f(cx + w * 0.3), f(y + 8)), None, ESP, 20)
    d.path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s' % (
        f(cx - w * 0.3), f(y + 8), f(cx - w * 0.3), f(top + w * 0.22), f(w * 0.3), f(w * 0.2),
        f(cx + w * 0.3), f(top + w * 0.22), f(cx + w * 0.3), f(y + 8)), None, SILVER, 13)
    d.rect(cx - w / 2, y, w, h, h * 0.3, GOLD, ESP, SW)
    d.rect(cx - w / 2 + 8, y + 8, w - 16, h - 16, h * 0.24, None, mix(GOLD, WHITE, 0.4), SD)
    for k in range(4):
        wx = cx + (k - 1.5) * w * 0.21
        d.circle(wx, y + h / 2, w * 0.085, mix(WOODD, ESP, 0.5), ESP, SD)
        rose_flower(d, wx, y + h / 2, w * 0.06, WHITE)


# ------------------------------------------------------------------ Room4, the shelves wall

def room4_bg(d):
    hall_wall(d, 70, 640)
    pendant(d, 340, 70, 30, MINT)
    # the left shelf: an open cupboard, the rose box on its middle shelf
    d.rect(18, 150, 196, 490, 6, WOODD, ESP, SW)
    d.rect(30, 162, 172, 466, 4, mix(WOODD, ESP, 0.35), ESP, SD)
    for y in (270, 420, 600):
        d.rect(30, y, 172, 14, 0, WOOD, ESP, SD)
    for k, col in enumerate((ROSE, SKY, LEMON)):
        d.rect(46 + k * 52, 214, 40, 56, 8, GLASS, ESP, SD)
        d.rect(50 + k * 52, 232, 32, 34, 6, col, None)
    # the box, open as the left shelf shows it once its lid is lifted: the raised
    # lid behind, the dark inside; the closed lid, the padlock and the knife
    # are objects that follow the close view
    d.path(pd([(76, 352), (184, 352), (176, 300), (84, 300)]), WOODL, ESP, SD)
    rose_flower(d, 130, 324, 9, ROSE)
    d.path(pd([(66, 362), (194, 362), (184, 348), (76, 348)]), mix(WOODD, ESP, 0.6), ESP, SD)
    d.rect(66, 360, 128, 60, 4, WOOD, ESP, SW)
    for cx, cy in ((66, 360), (194, 360), (66, 420), (194, 420)):
        d.rect(cx - 6, cy - 6, 12, 12, 2, GOLD, ESP, 1.5)
    d.rect(124, 358, 12, 20, 3, GOLD, ESP, 1.5)
    plant(d, 150, 600, 70, MINT)
    # the bookshelf
    d.rect(226, 120, 240, 520, 6, WOOD, ESP, SW)
    d.rect(240, 134, 212, 492, 4, WOODD, ESP, SD)
    cols = [ROSE, SKY, MINT, SUNSET, LATTE, NIGHT, CREAM, GRAPE]
    for s, y in enumerate((250, 370, 490, 610)):
        d.rect(240, y, 212, 14, 0, WOOD, ESP, SD)
        x = 246
        k = s * 3
        while x < 440:
            bw = 14 + (k * 7) % 12
            bh = 80 + (k * 13) % 30
            if s == 1 and 330 < x < 400:
                x += 8
                k += 1
                continue
            d.rect(x, y - bh, bw, bh, 2, cols[k % len(cols)], ESP, SD)
            x += bw + 2
            k += 1
    # the recipe card on the second shelf
    d.rect(330, 300, 56, 68, 3, WHITE, ESP, SD)
    d.circle(346, 320, 7, TOMATO, ESP, 1.5)
    d.circle(366, 326, 6, WHITE, ESP, 1.5)
    d.line(340, 346, 378, 346, LATTE, SD)
    # the face art
    d.rect(488, 100, 148, 148, 6, GOLD, ESP, SW)
    face_canvas(d, *FACE_MINI)
    # the tea shelf with its five packs
    d.rect(474, 396, 170, 14, 3, WOOD, ESP, SW)
    d.path('M484 410 L504 430 L504 410 Z', WOODD, ESP, SD)
    d.path('M634 410 L614 430 L614 410 Z', WOODD, ESP, SD)
    for i in range(5):
        tea_pack(d, i, 478 + i * 33, 351, 0.3)


FAR_LID = (62, 292, 136, 72)      # the box's closed lid and the shelf behind where it stands raised
FAR_LOCK = (102, 360, 56, 50)     # the rose padlock on the box
FAR_KNIFE = (86, 338, 88, 24)     # the knife lying in the open box


def far_lid(d):
    d.rect(62, 292, 136, 60, 0, mix(WOODD, ESP, 0.35), None)
    d.path(pd([(70, 362), (190, 362), (180, 340), (80, 340)]), WOOD, ESP, SD)
    d.line(66, 361, 194, 361, ESP, SW)


def far_lock(d):
    d.path('M116 384 L116 372 A14 12 0 0 1 144 372 L144 384', None, SILVER, 5)
    d.rect(108, 382, 44, 24, 6, GOLD, ESP, SD)
    for k in range(4):
        d.circle(116 + k * 9.5, 394, 3, mix(WOODD, ESP, 0.5), None)


def room4():
    return view('Room4', room4_bg, 'the café hall, shelves wall: the left shelf, the bookshelf, the face art, the '
                'tea shelf', [
                    drawn('room4knife', FAR_KNIFE, lambda d: item(d, items.knife, 130, 350, 40, SD, -10),
                          'the knife in the open box, from afar', follows='getknife'),
                    drawn('room4lid', FAR_LID, far_lid, 'the box lid, closed, from afar', follows='boxlid'),
                    drawn('room4lock', FAR_LOCK, far_lock, 'the rose padlock on the box, from afar',
                          follows='roselock'),
                    drawn('faceartmini1', FACE_MINI, lambda d: face_canvas(d, *FACE_MINI, tomato=True, smile=True),
                          'the face art, complete: a tomato on its cheek', shown=False, save=True),
                    drawn('faceartmini2', FACE_MINI, lambda d: face_canvas(d, *FACE_MINI, smile=True),
                          'the face art, smiling, the tomato taken', shown=False, save=True),
                    hotspot('toleftshelf', (18, 150, 196, 490), 'Pushtoleftshelf'),
                    hotspot('tobookshelf', (226, 120, 240, 520), 'Pushtobookshelf'),
                    hotspot('tofaceart', (480, 92, 164, 164), 'Pushtofaceart'),
                    hotspot('toteashelf', (470, 330, 178, 92), 'Pushtoteashelf'),
                    *turns('Room4', 'Pushtoroom3', 'Pushtoroom1'),
                ])


# ------------------------------------------------------------------ the left shelf and its box

BOX = (150, 470, 420, 200)      # the box's front
LID = (140, 180, 440, 300)      # the closed lid with the shelf behind the raised lid


def shelf_back(d, x0, y0, x1, y1):
    d.rect(x0, y0, x1 - x0, y1 - y0, 0, mix(WOODD, ESP, 0.35), None)
    for x in range(int(x0) + 30, int(x1), 90):
        d.line(x, y0, x, y1, mix(WOODD, ESP, 0.5), SD)


def leftshelf_bg(d):
    d.rect(0, 0, VW, VH, 0, WOODD, ESP, SW)
    d.rect(30, 30, 660, 760, 6, mix(WOODD, ESP, 0.35), ESP, SW)
    shelf_back(d, 33, 33, 687, 787)
    d.rect(30, 670, 660, 40, 0, WOOD, ESP, SW)
    d.rect(30, 30, 660, 26, 0, WOOD, ESP, SW)
    d.rect(0, 790, VW, 170, 0, WOOD, ESP, SW)
    d.ellipse(360, 676, 240, 16, mix(WOODD, ESP, 0.5), None)
    # jars at the sides
    for k, (x, col) in enumerate(((70, ROSE), (620, SKY))):
        d.rect(x - 34, 560, 68, 110, 12, GLASS, ESP, SW)
        d.rect(x - 28, 600, 56, 64, 8, col, None)
        d.rect(x - 38, 548, 76, 18, 6, WOOD, ESP, SD)
    # the raised lid behind the box (seen once the lid is lifted) and the box's inside
    d.path(pd([(160, 400), (560, 400), (540, 200), (180, 200)]), WOODL, ESP, SW)
    d.path(pd([(180, 220), (540, 220), (552, 380), (168, 380)]), None, WOOD, SD)
    rose_flower(d, 360, 300, 48, ROSE)
    d.path(pd([(150, 470), (570, 470), (540, 400), (180, 400)]), mix(WOODD, ESP, 0.6), ESP, SW)
    d.path(pd([(168, 466), (552, 466), (530, 410), (190, 410)]), mix(ROSE, ESP, 0.3), None)
    # the box's front
    rose_box_front(d, *BOX)


def lid_pic(d):
    x, y, w, h = LID
    # the shelf's back where the raised lid will stand
    shelf_back(d, x, y, x + w, y + h)
    # the lid, closed: its top slab and its front edge
    d.path(pd([(146, 478), (574, 478), (546, 392), (174, 392)]), WOOD, ESP, SW)
    d.path(pd([(190, 460), (530, 460), (512, 404), (208, 404)]), None, WOODL, SD)
    rose_flower(d, 360, 432, 22, ROSE)
    d.rect(144, 452, 432, 28, 6, WOOD, ESP, SW)


def knife_pic(d):
    item(d, items.knife, 360, 436, 190, SW, 30)


def leftshelf():
    bx, by, bw, bh = BOX
    return view('Roomleftshelf', leftshelf_bg, 'the left shelf, close: a wooden box, locked with the rose padlock', [
        drawn('getknife', (250, 396, 220, 80), knife_pic, 'the knife in the open box', shown=False, save=True),
        hotspot('getknifebtn', (170, 380, 380, 110), 'Pushgetknife', shown=False, save=True),
        # the lid's picture also paints the shelf where the raised lid will stand; it opens from the lid
        # and from the box's body
        drawn('boxlid', LID, lid_pic, 'the box lid, closed', save=True, children=[
            hotspot('boxlidbtn', (BOX[0] - 4, LID[1] + 204, BOX[2] + 8, 60), 'Pushboxlid'),
            hotspot('boxbodybtn', (BOX[0], BOX[1] - 20, BOX[2], BOX[3] + 20), 'Pushboxlid')]),
        drawn('roselock', (bx + bw / 2 - 95, by - 30, 190, 180), lambda d: rose_lock_pic(d, bx + bw / 2, by - 28, 180),
              'the rose padlock, closed', op='Pushroselock', save=True),
        back('Roomleftshelf', 'PushBacktoroom4'),
    ])


# ------------------------------------------------------------------ the bookshelf and the recipe

def bookshelf_bg(d):
    d.rect(0, 0, VW, VH, 0, WOOD, ESP, SW)
    d.rect(34, 30, 652, 820, 4, WOODD, ESP, SW)
    cols = [ROSE, SKY, MINT, SUNSET, LATTE, NIGHT, CREAM, GRAPE, LEMON, BASIL]
    k = 0
    for s, y in enumerate((230, 450, 670, 850)):
        d.rect(34, y, 652, 22, 0, WOOD, ESP, SW)
        x = 44
        while x < 676:
            bw = 30 + (k * 11) % 22
            bh = 130 + (k * 17) % 44
            if s == 1 and 250 < x < 470:
                x = 470
                continue
            if x + bw > 676:
                break
            tilt = (k % 9 == 4)
            col = cols[k % len(cols)]
            if tilt:
                # it leans on its lower corner by the gap, so nothing of it dips through the plank
                with d.g('rotate(-10 %s %s)' % (f(x + bw), f(y))):
                    d.rect(x, y - bh, bw, bh, 3, col, ESP, SW)
                x += bw + 22
            else:
                d.rect(x, y - bh, bw, bh, 3, col, ESP, SW)
                d.line(x + 5, y - bh + 18, x + bw - 5, y - bh + 18, mix(col, WHITE, 0.5), SD)
                d.line(x + 5, y - 22, x + bw - 5, y - 22, mix(col, WHITE, 0.5), SD)
                x += bw + 3
            k += 1
    # the recipe card on its little easel, middle shelf
    d.path(pd([(300, 450), (340, 270), (380, 450)]), None, WOODD, 8)
    d.rect(262, 262, 196, 176, 6, WHITE, ESP, SW)
    d.rect(272, 272, 176, 156, 4, None, ROSE, SD)
    item(d, items.tomato, 310, 330, 50)
    item(d, items.mozz, 360, 336, 44)
    item(d, items.basil, 410, 330, 50)
    for y in (380, 400, 418):
        d.line(290, y, 430, y, LATTE, 4)
    # a small cactus and a clock on the shelves
    d.rect(560, 150, 50, 80, 8, ROSE, ESP, SW)
    d.rect(574, 100, 22, 56, 10, BASIL, ESP, SW)


def bookshelf():
    return view('Roombookshelf', bookshelf_bg, 'the bookshelf, close: the caprese recipe card on its easel', [
        hotspot('capreserecipe', (250, 250, 220, 200), 'Pushcapreserecipe'),
        back('Roombookshelf', 'PushBacktoroom4'),
    ])


# ------------------------------------------------------------------ the tea shelf

PACKS = ['peach', 'coffee', 'blueberry', 'matchalatte', 'passion']


def teashelf_bg(d):
    d.rect(0, 0, VW, VH, 0, WALL, None)
    for x in range(18, VW, 48):
        d.rect(x, 0, 12, VH, 0, WALLD, None)
    for y in (300, 560, 820):
        d.rect(20, y, 680, 24, 4, WOOD, ESP, SW)
        d.path('M60 %d L90 %d L90 %d Z' % (y + 24, y + 54, y + 24), WOODD, ESP, SD)
        d.path('M660 %d L630 %d L630 %d Z' % (y + 24, y + 54, y + 24), WOODD, ESP, SD)
    # cups and a teapot on the top shelf
    for k, col in enumerate((ROSE, MINT, SKY)):
        x = 120 + k * 110
        d.path('M%s 250 L%s 250 L%s 296 L%s 296 Z' % (x - 36, x + 36, x + 28, x - 28), WHITE, ESP, SW)
        d.rect(x - 36, 258, 72, 14, 0, col, None)
        d.path('M%s 250 L%s 250 L%s 296 L%s 296 Z' % (x - 36, x + 36, x + 28, x - 28), None, ESP, SW)
        d.path('M%s 260 Q%s 268 %s 286' % (x + 36, x + 52, x + 30), None, ESP, SW)
    d.path('M480 296 Q470 230 540 226 Q610 230 600 296 Z', ROSE, ESP, SW)
    d.path('M600 250 Q640 240 650 210', None, ESP, 8)
    d.path('M600 250 Q640 240 650 210', None, ROSE, 4)
    d.path('M482 250 Q450 250 462 280', None, ESP, SW)
    d.ellipse(540, 224, 30, 8, mix(ROSE, ESP, 0.15), ESP, SD)
    d.circle(540, 212, 8, GOLD, ESP, SD)
    # jars on the bottom shelf
    for k, col in enumerate((LEMON, BERRY, SUNSET, MINT)):
        x = 130 + k * 150
        d.rect(x - 44, 700, 88, 120, 14, GLASS, ESP, SW)
        d.rect(x - 36, 740, 72, 74, 10, col, None)
        d.rect(x - 48, 686, 96, 20, 6, WOOD, ESP, SD)


def teashelf():
    packs = []
    for i, name in enumerate(PACKS):
        x = 34 + i * 134
        packs.append(Node(name + 'pack', (x, 396, 118, 164), picture='locks/tea/%d' % i,
                          op='Push%spack' % name))
    return view('Roomteashelf', teashelf_bg, 'the tea shelf, close: five tea packs in a row', [
        *packs,
        back('Roomteashelf', 'PushBacktoroom4'),
    ])


# ------------------------------------------------------------------ the face art

CANVAS = (170, 90, 380, 380)
FACE_BTNS = [('F1', 1), ('F2', 2), ('F3', 3), ('F4', 4)]


def faceart_bg(d):
    d.rect(0, 0, VW, VH, 0, WALL, None)
    for x in range(18, VW, 48):
        d.rect(x, 0, 12, VH, 0, WALLD, None)
    x, y, w, h = CANVAS
    d.rect(x - 34, y - 34, w + 68, h + 68, 8, GOLD, ESP, SW)
    d.rect(x - 20, y - 20, w + 40, h + 40, 4, mix(GOLD, ESP, 0.2), ESP, SD)
    d.circle(x + w / 2, y - 60, 8, ESP, None)
    d.line(x + w / 2, y - 60, x - 10, y - 34, ESP, SD)
    d.line(x + w / 2, y - 60, x + w + 10, y - 34, ESP, SD)
    # the panel of the four face buttons
    d.rect(70, 590, 580, 200, 24, WOOD, ESP, SW)
    d.rect(84, 604, 552, 172, 18, None, WOODL, SD)


def face_smile(d, cx, cy, r):
    """The open smile of the completed face, over its plain mouth."""
    my = cy + r * 0.45
    d.ellipse(cx, my + r * 0.08, r * 0.36, r * 0.2, mix(ROSE, WHITE, 0.7), None)
    d.rect(cx - r * 0.42, my - r * 0.06, r * 0.84, r * 0.3, r * 0.1, WHITE, None)
    d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - r * 0.38), f(my - r * 0.04), f(cx), f(my + r * 0.04), f(cx + r * 0.38), f(my - r * 0.04),
        f(cx), f(my + r * 0.55), f(cx - r * 0.38), f(my - r * 0.04)), ROSE, ESP, 4.5)


def face_button(d, k, cx, cy):
    d.circle(cx, cy, 62, CREAM, ESP, SW)
    d.circle(cx, cy, 54, None, LATTE, SD)
    clues.face(d, cx, cy + 2, 34, k)


def faceart():
    x, y, w, h = CANVAS
    r = w * 0.34
    fcx, fcy = x + w / 2, y + h * 0.52
    cheek = (fcx + r * 0.52 - 54, fcy + r * 0.28 - 54, 108, 108)
    mouth = (fcx - r * 0.5, fcy + r * 0.3, r, r * 0.55)
    btns = []
    for k, (name, mark) in enumerate(FACE_BTNS):
        bx = 145 + k * 143
        btns.append(drawn('face' + name, (bx - 64, 626, 128, 128), lambda d, m=mark, bx=bx: face_button(d, m, bx, 690),
                          'the face button %s' % name, op='Push' + name))
    return view('Roomfaceart', faceart_bg, 'the face art, close: a face in a gold frame and four face buttons', [
        drawn('faceart', CANVAS, lambda d: face_canvas(d, *CANVAS), 'the face art\'s canvas', clips=[
            'faceAnim', 'faceAnim2', 'faceAnim3'], children=[
            drawn('facejoy', mouth, lambda d: face_smile(d, fcx, fcy, r), 'the face\'s happy smile', shown=False,
                  save=True),
            drawn('cheek', cheek, lambda d: item(d, items.tomato, fcx + r * 0.52, fcy + r * 0.28, 100, SW),
                  'a ripe tomato for a cheek', shown=False, save=True),
            hotspot('gettomato', cheek, 'Pushgettomato', shown=False, save=True),
        ]),
        Node('facebtns', (70, 590, 580, 200), save=True, children=btns),
        back('Roomfaceart', 'PushBacktoroom4'),
    ])


def faceart_clips():
    return {
        'faceAnim': {'length': 0.4, 'tracks': [{'path': '', 'prop': 'scale', 'keys': [
            [0, [1, 1, 1]], [0.12, [1.05, 0.95, 1]], [0.26, [0.97, 1.03, 1]], [0.4, [1, 1, 1]]]}]},
        # the canvas shakes inside its frame: small turns, never past the frame's inner edge
        'faceAnim2': {'length': 0.4, 'tracks': [{'path': '', 'prop': 'angle', 'keys': [
            [0, 0], [0.1, 2.5], [0.22, -2], [0.32, 1], [0.4, 0]]}]},
        'faceAnim3': {'length': 1.4, 'tracks': [
            {'path': '', 'prop': 'angle', 'keys': [[0, 0], [0.15, -2.5], [0.3, 2.5], [0.45, -1.5], [0.6, 0]]},
            {'path': '', 'prop': 'scale', 'keys': [[0, [1, 1, 1]], [0.3, [1.02, 1.02, 1]], [0.6, [1, 1, 1]]]},
            {'path': 'facejoy', 'prop': 'shown', 'keys': [[0, False], [0.45, True]]},
            {'path': 'cheek', 'prop': 'shown', 'keys': [[0, False], [0.6, True]]},
            {'path': 'cheek', 'prop': 'scale', 'keys': [[0, [0.2, 0.2, 1]], [0.6, [0.2, 0.2, 1]],
                                                       [0.95, [1.25, 1.25, 1]], [1.2, [1, 1, 1]]]},
            {'path': 'gettomato', 'prop': 'shown', 'keys': [[0, False], [1.4, True]]},
        ]},
    }


def views():
    return [room4(), bookshelf(), teashelf(), faceart(), leftshelf()]


def clips():
    return faceart_clips()
