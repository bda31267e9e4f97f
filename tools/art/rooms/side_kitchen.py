"""The side kitchen beside the kitchen (Roomsidekitchen): the dish case, the
recipe board with the second order, the cake under its dome and, up in the
ceiling, the TV that comes down once the ring hangs on four nails; the TV's
six channels; the box's close-up with its tea lock and the ring inside."""
from base import *  # noqa: F401,F403
import docs
import weathers as W

TILE = mix(MINT, WHITE, 0.55)
TILED = mix(MINT, WHITE, 0.25)
STEEL = SILVER
STEELD = mix(SILVER, ESP, 0.25)

# ------------------------------------------------------------------ shared drawings


def tiles(d, x0, y0, x1, y1, step=48):
    d.rect(x0, y0, x1 - x0, y1 - y0, 0, TILE, None)
    for x in range(int(x0), int(x1) + 1, step):
        d.line(x, y0, x, y1, TILED, SD)
    for y in range(int(y0), int(y1) + 1, step):
        d.line(x0, y, x1, y, TILED, SD)


def plate(d, cx, cy, r, rim=ROSE):
    d.ellipse(cx, cy, r, r * 0.32, WHITE, ESP, SW)
    d.ellipse(cx, cy, r * 0.7, r * 0.2, None, rim, SD)


def plate_stack(d, cx, bottom, r, n, rim=SKY):
    for k in range(n):
        plate(d, cx, bottom - k * 9, r, rim)


def tv_body(d, x, y, w, h, screen=NIGHT):
    """The TV seen from the front: a cream case, a screen, a side panel."""
    d.rect(x, y, w, h, 26, CREAM, ESP, SW)
    d.rect(x + 14, y + 14, w - 28, h - 28, 18, None, LATTE, SD)
    sx, sy, sw, sh = tv_screen(x, y, w, h)
    d.rect(sx - 6, sy - 6, sw + 12, sh + 12, 16, ESP, None)
    d.rect(sx, sy, sw, sh, 12, screen, ESP, SD)
    # the side panel: a speaker grille above the channel button
    px = sx + sw + 18
    pw = x + w - px - 18
    for k in range(6):
        d.line(px + 8, y + 40 + k * 14, px + pw - 8, y + 40 + k * 14, LATTE, 4)
    # feet
    d.rect(x + w * 0.18, y + h - 4, 40, 18, 6, WOODD, ESP, SD)
    d.rect(x + w * 0.82 - 40, y + h - 4, 40, 18, 6, WOODD, ESP, SD)


def tv_screen(x, y, w, h):
    return x + 30, y + 30, w * 0.72, h - 60


def ceiling_planks(d, x0, y0, x1, y1):
    d.rect(x0, y0, x1 - x0, y1 - y0, 0, WOODL, None)
    for x in range(int(x0) + 60, int(x1), 90):
        d.line(x, y0, x, y1, WOOD, SD)


def hatch(d, x, y, w, h):
    """The ceiling's hatch where the TV is folded away."""
    d.rect(x - 10, y - 10, w + 20, h + 20, 8, WOOD, ESP, SW)
    d.rect(x, y, w, h, 4, mix(WOODD, ESP, 0.3), ESP, SW)
    d.rect(x + 16, y + 16, w - 32, h - 32, 4, CREAM, ESP, SD)
    d.rect(x + 30, y + 30, w - 60, h - 60, 10, mix(NIGHT, CREAM, 0.2), ESP, SD)


def ring_pic(d, cx, cy, r):
    d.circle(cx, cy, r, None, ESP, r * 0.42 + 2 * SD)
    d.circle(cx, cy, r, None, GOLD, r * 0.42)
    d.poly([(cx - r * 0.4, cy - r * 1.25), (cx, cy - r * 1.6), (cx + r * 0.4, cy - r * 1.25), (cx, cy - r * 0.95)],
           SKY, ESP, SD)


# ------------------------------------------------------------------ the side kitchen

DISHCASE = (36, 250, 230, 470)
BOARD = (300, 300, 180, 200)
CAKE = (504, 470, 190, 190)
TVUP = (470, 70, 230, 44)         # the hatch, seen from below the ceiling
TVHANG = (486, 112, 200, 160)     # the TV let down on its ring


def sidekitchen_bg(d):
    ceiling_planks(d, 0, 0, VW, 120)
    d.line(0, 120, VW, 120, ESP, SW)
    tiles(d, 0, 120, VW, 700)
    # the work top along the wall
    d.rect(0, 660, VW, 40, 0, STEEL, ESP, SW)
    d.rect(0, 700, VW, 120, 0, WOOD, ESP, SW)
    for x in range(20, VW, 180):
        d.rect(x, 716, 160, 90, 8, None, WOODD, SD)
        d.rect(x + 66, 730, 28, 8, 4, STEELD, ESP, SD)
    floor(d, 820)
    # the dish case: a tall cupboard with glass doors
    x, y, w, h = DISHCASE
    d.rect(x, y, w, h, 8, WOOD, ESP, SW)
    d.rect(x + 14, y + 14, w - 28, h - 28, 4, mix(GLASS, SKY, 0.25), ESP, SD)
    # what the open case shows close by: four cups on top, two stacks of plates, three bowls
    top, middle, bottom = y + 140, y + 270, y + 400
    for sy in (top, middle, bottom):
        d.rect(x + 14, sy, w - 28, 10, 0, WOODD, ESP, SD)
    inner = w - 28
    for k, col in enumerate((ROSE, SKY, MINT, SUNSET)):
        cx = x + 14 + inner * (k + 0.5) / 4
        cup = 'M%s %s L%s %s L%s %s L%s %s Z' % (f(cx - 15), f(top - 34), f(cx + 15), f(top - 34), f(cx + 11),
                                                 f(top - 2), f(cx - 11), f(top - 2))
        d.path(cup, WHITE, ESP, SD)
        d.rect(cx - 14, top - 28, 28, 7, 0, col, None)
        d.path(cup, None, ESP, SD)
        d.path('M%s %s Q%s %s %s %s' % (f(cx + 14), f(top - 28), f(cx + 25), f(top - 22), f(cx + 12),
                                         f(top - 10)), None, ESP, SD)
    plate_stack(d, x + 60, middle - 8, 36, 5, SKY)
    plate_stack(d, x + w - 60, middle - 8, 36, 4, MINT)
    for k in range(3):
        cx = x + 14 + inner * (k + 0.5) / 3
        d.path('M%s %s A26 22 0 0 0 %s %s Z' % (f(cx - 26), f(bottom - 26), f(cx + 26), f(bottom - 26)), WHITE,
               ESP, SD)
        d.ellipse(cx, bottom - 26, 26, 6, mix(WHITE, SKY, 0.3), ESP, SD)
    d.line(x + w / 2, y + 14, x + w / 2, y + h - 14, ESP, SW)
    d.rect(x + w / 2 - 22, y + h / 2, 12, 36, 4, GOLD, ESP, SD)
    d.rect(x + w / 2 + 10, y + h / 2, 12, 36, 4, GOLD, ESP, SD)
    d.line(x + 30, y + 30, x + 70, y + 90, WHITE, 5)
    # the recipe board: cork, a recipe card and the order slip
    x, y, w, h = BOARD
    d.rect(x, y, w, h, 6, WOOD, ESP, SW)
    d.rect(x + 12, y + 12, w - 24, h - 24, 3, '#D8B48A', ESP, SD)
    with d.g('rotate(-5 %s %s)' % (f(x + 60), f(y + 90))):
        d.rect(x + 22, y + 28, 76, 100, 3, WHITE, ESP, SD)
        d.line(x + 32, y + 100, x + 86, y + 100, LATTE, SD)
        d.line(x + 32, y + 112, x + 80, y + 112, LATTE, SD)
        d.rect(x + 36, y + 56, 48, 24, 5, WHITE, ESP, SD)
        for k in range(3):
            d.circle(x + 46 + k * 14, y + 54, 5, TOMATO, ESP, 1.5)
    d.circle(x + 58, y + 30, 5, ROSE, ESP, 1.5)
    with d.g('rotate(6 %s %s)' % (f(x + 130), f(y + 110))):
        d.rect(x + 100, y + 50, 64, 120, 2, '#FFFDF7', ESP, SD)
        d.rect(x + 100, y + 50, 64, 16, 0, MINT, ESP, SD)
        for k in range(4):
            d.line(x + 108, y + 86 + k * 18, x + 156, y + 86 + k * 18, LATTE, SD)
    d.circle(x + 132, y + 52, 5, SKY, ESP, 1.5)
    # the cake under its glass dome on a stand
    x, y, w, h = CAKE
    cx = x + w / 2
    d.ellipse(cx, y + h - 8, 80, 12, WOODD, None)
    d.rect(cx - 10, y + h - 46, 20, 40, 4, WHITE, ESP, SD)
    d.ellipse(cx, y + h - 48, 82, 14, WHITE, ESP, SW)
    d.rect(cx - 52, y + h - 110, 104, 58, 10, mix(CREAM, WHITE, 0.4), ESP, SW)
    d.rect(cx - 52, y + h - 110, 104, 16, 8, WHITE, ESP, SD)
    # the six strawberries of its close view
    for k in range(6):
        d.circle(cx - 40 + k * 16, y + h - 114, 7, TOMATO, ESP, SD)
    d.path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s' % (
        f(cx - 76), f(y + h - 50), f(cx - 76), f(y + 70), f(76), f(60), f(cx + 76), f(y + 70), f(cx + 76),
        f(y + h - 50)), None, ESP, SW)
    d.rect(cx - 52, y + h - 110, 104, 58, 10, None, ESP, SD)
    d.circle(cx, y + 6, 10, GOLD, ESP, SD)
    d.line(cx - 52, y + 60, cx - 62, y + 120, WHITE, 6)
    # the little sink under its tap
    d.rect(300, 540, 180, 110, 8, STEEL, ESP, SW)
    d.rect(312, 552, 156, 86, 6, mix(STEEL, WHITE, 0.5), ESP, SD)
    d.path('M380 540 L380 500 Q380 484 396 484 L420 484', None, ESP, 10)
    d.path('M380 540 L380 500 Q380 484 396 484 L420 484', None, STEEL, 6)


def miniceiling_pic(d):
    x, y, w, h = TVUP
    d.rect(x - 6, y - 6, w + 12, h + 12, 6, WOOD, ESP, SW)
    d.rect(x, y, w, h, 4, mix(WOODD, ESP, 0.3), ESP, SD)
    for k, nx in enumerate((x + 14, x + w - 14)):
        d.circle(nx, y + h / 2, 5, STEELD, ESP, 1.5)


def hangtv_pic(d):
    x, y, w, h = TVHANG
    d.rect(TVUP[0] - 6, TVUP[1] - 6, TVUP[2] + 12, TVUP[3] + 12, 6, WOOD, ESP, SW)
    d.rect(TVUP[0], TVUP[1], TVUP[2], TVUP[3], 4, mix(WOODD, ESP, 0.3), ESP, SD)
    cx = x + w / 2
    for dx in (-70, 70):
        d.line(cx + dx, TVUP[1] + TVUP[3], cx + dx * 0.6, y + 22, ESP, SD)
    d.circle(cx, TVUP[1] + TVUP[3] + 4, 8, None, GOLD, 5)
    tv_body(d, x, y + 20, w, h - 20)


def sidekitchen():
    return view('Roomsidekitchen', sidekitchen_bg, 'the side kitchen: the dish case, the recipe board, the cake '
                'under its dome, and the TV folded into the ceiling', [
                    drawn('miniceiling', TVUP, miniceiling_pic, 'the ceiling hatch with the TV folded away',
                          save=True),
                    drawn('hangtvmini', (TVHANG[0] - 30, TVUP[1] - 8, TVHANG[2] + 60, TVHANG[3] + 52), hangtv_pic,
                          'the TV let down from the ceiling', shown=False, save=True),
                    hotspot('toceiling', (0, 0, VW, 200), 'Pushtoceiling', save=True),
                    hotspot('totv', (TVHANG[0] - 20, TVUP[1] - 8, TVHANG[2] + 40, TVHANG[3] + 40), 'Pushtotv',
                            shown=False, save=True),
                    hotspot('todishcase', DISHCASE, 'Pushtodishcase'),
                    hotspot('torecipe', BOARD, 'Pushtorecipe'),
                    hotspot('tocake', (CAKE[0], CAKE[1] + 40, CAKE[2], CAKE[3] - 40), 'Pushtocake'),
                    back('Roomsidekitchen', 'Pushtokitchen'),
                ])


# ------------------------------------------------------------------ the dish case, close

DISH = (250, 456, 220, 150)


def dishcase_bg(d):
    d.rect(0, 0, VW, VH, 0, WOOD, ESP, SW)
    d.rect(30, 30, 660, 800, 8, mix(GLASS, SKY, 0.2), ESP, SW)
    for y in (260, 600):
        d.rect(30, y, 660, 18, 0, WOODD, ESP, SW)
    # the top shelf: cups and stacked saucers
    for k, col in enumerate((ROSE, SKY, MINT, SUNSET)):
        cx = 110 + k * 160
        d.path('M%s 170 L%s 170 L%s 252 L%s 252 Z' % (cx - 46, cx + 46, cx + 36, cx - 36), WHITE, ESP, SW)
        d.rect(cx - 44, 186, 88, 18, 0, col, None)
        d.path('M%s 170 L%s 170 L%s 252 L%s 252 Z' % (cx - 46, cx + 46, cx + 36, cx - 36), None, ESP, SW)
        d.path('M%s 188 Q%s 200 %s 236' % (cx + 44, cx + 74, cx + 38), None, ESP, SW)
    # the middle shelf: stacks of blue-rimmed plates either side of the one plain dish
    plate_stack(d, 130, 590, 90, 6, SKY)
    plate_stack(d, 590, 590, 90, 5, MINT)
    # the bottom shelf: bowls
    for k in range(3):
        cx = 160 + k * 200
        d.path('M%s 760 A70 56 0 0 0 %s 760 Z' % (cx - 70, cx + 70), WHITE, ESP, SW)
        d.ellipse(cx, 760, 70, 14, mix(WHITE, SKY, 0.3), ESP, SD)
    # the glass doors, folded open at the sides
    d.path('M30 30 L0 60 L0 820 L30 830 Z', mix(GLASS, WHITE, 0.4), ESP, SW)
    d.path('M690 30 L720 60 L720 820 L690 830 Z', mix(GLASS, WHITE, 0.4), ESP, SW)
    d.rect(0, 830, VW, 130, 0, WOODD, ESP, SW)


def dish_pic(d):
    item(d, items.dish, 360, 536, 200, SW)


def dishcase():
    return view('Roomdishcase', dishcase_bg, 'the dish case, open: cups, stacks of plates and one plain dish', [
        drawn('getdish', DISH, dish_pic, 'the plain dish on the middle shelf', op='Pushgetdish', save=True),
        back('Roomdishcase', 'PushBacktosidekitchen'),
    ])


# ------------------------------------------------------------------ the recipe board, close

ORDER = (380, 150, 270, 380)
CARD = (70, 120, 280, 400)


def recipe_bg(d):
    d.rect(0, 0, VW, VH, 0, TILE, None)
    tiles(d, 0, 0, VW, VH, 64)
    d.rect(40, 60, 640, 760, 10, WOOD, ESP, SW)
    d.rect(64, 84, 592, 712, 4, '#D8B48A', ESP, SW)
    for k in range(80):
        d.circle(76 + (k * 97) % 568, 96 + (k * 61) % 688, 2.6, mix('#D8B48A', ESP, 0.25), None)
    # the strawberry cake's recipe card: the cake of the stand, drawn
    x, y, w, h = CARD
    with d.g('rotate(-4 %s %s)' % (f(x + w / 2), f(y + h / 2))):
        d.rect(x, y, w, h, 6, WHITE, ESP, SW)
        d.rect(x + 10, y + 10, w - 20, h - 20, 4, None, ROSE, SD)
        cx = x + w / 2
        d.rect(cx - 90, y + 150, 180, 90, 12, mix(CREAM, WHITE, 0.4), ESP, SW)
        d.rect(cx - 90, y + 150, 180, 24, 10, WHITE, ESP, SD)
        for k in range(5):
            d.circle(cx - 72 + k * 36, y + 144, 13, TOMATO, ESP, SD)
            leaf(d, cx - 72 + k * 36, y + 130, 12, 6, -90, BASIL, MINT, 1.5)
        d.ellipse(cx, y + 246, 110, 14, WHITE, ESP, SD)
        for k in range(4):
            d.line(x + 34, y + 290 + k * 22, x + w - 40 - (k % 2) * 40, y + 290 + k * 22, LATTE, 4)
    d.circle(CARD[0] + CARD[2] / 2, CARD[1] + 6, 10, ROSE, ESP, SD)
    # a photo of the café's staff party
    with d.g('rotate(5 200 680)'):
        d.rect(110, 590, 190, 170, 4, WHITE, ESP, SW)
        d.rect(122, 602, 166, 120, 2, SKY, ESP, SD)
        for k, col in enumerate((ROSE, MINT, SUNSET)):
            d.circle(160 + k * 45, 660, 16, SKIN, ESP, SD)
            d.path('M%s 722 Q%s 680 %s 722 Z' % (140 + k * 45, 160 + k * 45, 180 + k * 45), col, ESP, SD)
    d.circle(205, 592, 8, MINT, ESP, SD)


def order2_pic(d):
    x, y, w, h = ORDER
    with d.g('rotate(3 %s %s)' % (f(x + w / 2), f(y + h / 2))):
        d.rect(x + 8, y + 10, w, h, 0, mix(CREAM, LATTE, 0.5), None)
        d.rect(x, y, w, h, 0, '#FFFDF7', ESP, SW)
        d.rect(x, y, w, 50, 0, MINT, ESP, SW)
        for k in range(6):
            d.line(x + 24, y + 90 + k * 40, x + w - 24, y + 90 + k * 40, mix(CREAM, LATTE, 0.5), SD)
        # the writing of the close-up, too small to read: the order, the dish, then the P.S. on four lines
        for k, words_at in enumerate(((0.0, 0.3, 0.36, 0.7), (0.0, 0.42, 0.48, 0.8), (0.0, 0.12, 0.18, 0.55,
                                      0.61, 1.0), (0.0, 0.4, 0.46, 0.7, 0.76, 1.0), (0.0, 0.3, 0.36, 0.8),
                                      (0.0, 0.25))):
            scribble(d, x + 30, x + w - 30, y + 80 + k * 40, words_at)
        d.circle(x + w - 60, y + h - 60, 32, None, ROSE, SW * 1.4)
        digits(d, '2', x + w - 60, y + h - 76, 32, 5, ROSE)
        item(d, items.ravioli, x + 70, y + h - 64, 70, SD)
    d.circle(x + w / 2, y + 8, 10, SKY, ESP, SD)


def scribble(d, x0, x1, base, words_at):
    """A line of handwriting seen from afar: each word a little wave from
    one fraction of the line's width to the next."""
    ink = mix(ESP, WHITE, 0.25)
    for a, b in zip(words_at[::2], words_at[1::2]):
        xa, xb = x0 + (x1 - x0) * a, x0 + (x1 - x0) * b
        steps = max(2, int((xb - xa) / 9))
        pts = ['M%s %s' % (f(xa), f(base))]
        for k in range(steps):
            xm, xe = xa + (xb - xa) * (k + 0.5) / steps, xa + (xb - xa) * (k + 1) / steps
            pts.append('Q%s %s %s %s' % (f(xm), f(base - 9 if k % 2 == 0 else base + 3), f(xe), f(base)))
        d.path(' '.join(pts), None, ink, 3)


def order2_paper(d):
    w, h = 420, 560
    teeth = ''.join(' l-15 15 l-15 -15' for _ in range(13))
    d.path('M20 20 h380 v505' + teeth + ' z', '#FFFDF7', ESP, SW * 1.6)
    d.rect(20, 20, 380, 70, 0, MINT, ESP, SW * 1.6)
    d.circle(210, 20, 12, LATTE, ESP, SW)
    for y in range(150, 470, 46):
        d.line(50, y, 370, y, mix(CREAM, LATTE, 0.4), SD)
    d.circle(336, 474, 38, None, ROSE, SW * 1.6)
    digits(d, '2', 336, 456, 36, 5, ROSE)
    # a sketch in the margin: a ring over four nails, and a TV below
    for k, (nx, ny) in enumerate(((70, 420), (120, 420), (70, 455), (120, 455))):
        d.circle(nx, ny, 5, STEELD, ESP, 1.5)
    d.circle(95, 437, 24, None, GOLD, 5)
    d.line(95, 462, 95, 478, ESP, SD)
    d.rect(70, 478, 50, 34, 5, CREAM, ESP, SD)
    d.rect(76, 484, 30, 22, 3, NIGHT, None)


def recipe():
    words_en = ('ORDER · TABLE 2\n\nRavioli in alfredo sauce\n\n'
                'P.S. The TV is folded up in the ceiling. Hang the ring on all four nails and it will come down.')
    words_jp = ('ご注文・2番\u200bテーブル\n\nラビオリの\u200bアルフレッド\u200bソース\n\n'
                '追伸　テレビは\u200b天井に\u200bしまってあります。\u200b四本の\u200b釘に\u200b指輪を\u200bかければ、'
                '\u200b下りてきます。')
    return view('Roomrecipe', recipe_bg, 'the recipe board, close: a cake recipe, a photo and the second order', [
        drawn('order2', (ORDER[0] - 20, ORDER[1] - 14, ORDER[2] + 40, ORDER[3] + 40), order2_pic,
              'the order slip of table 2, pinned', op='Pushorder2'),
        words('caketitle', (CARD[0] + 20, CARD[1] + 36, CARD[2] - 40, 60), 'Strawberry cake', 'いちごの\u200bケーキ',
              28, TOMATO),
        back('Roomrecipe', 'PushBacktosidekitchen'),
    ]), (words_en, words_jp)


def order2_closeup(texts):
    en, jp = texts
    paper = picture('order2', 420, 560, order2_paper, 'the order slip of table 2, a ring and a TV in the margin',
                    'docs')
    return docs.closeup('order2Big', (paper, 420, 560), 'Pushorder2close', [
        docs.TextNode('writing', 330, 310, (0, 50), en, jp, 24, ESP, 'left'),
    ], card_pos=(0, 20), close_pos=(200, 296))


# ------------------------------------------------------------------ the cake, close


def cake_bg(d):
    tiles(d, 0, 0, VW, 620, 64)
    d.rect(0, 600, VW, 40, 0, STEEL, ESP, SW)
    d.rect(0, 640, VW, 320, 0, WOOD, ESP, SW)
    cx = 360
    d.ellipse(cx, 600, 230, 26, WOODD, None)
    d.rect(cx - 24, 500, 48, 100, 8, WHITE, ESP, SW)
    d.ellipse(cx, 590, 120, 18, WHITE, ESP, SW)
    d.ellipse(cx, 500, 240, 36, WHITE, ESP, SW)
    # the cake: two sponge layers and cream, strawberries on top
    d.rect(cx - 170, 330, 340, 160, 26, mix(CREAM, WHITE, 0.5), ESP, SW)
    d.rect(cx - 170, 400, 340, 20, 0, mix(ROSE, WHITE, 0.3), ESP, SD)
    d.rect(cx - 170, 330, 340, 40, 20, WHITE, ESP, SW)
    for k in range(7):
        x = cx - 150 + k * 50
        d.path('M%s 370 Q%s 396 %s 370' % (x - 20, x, x + 20), WHITE, ESP, SD)
    for k in range(6):
        x = cx - 125 + k * 50
        d.path(heart_d(x, 318, 26), TOMATO, ESP, SW)
        leaf(d, x, 300, 18, 8, -90, BASIL, MINT, SD)
        d.circle(x - 6, 322, 2, GOLD, None)
        d.circle(x + 6, 330, 2, GOLD, None)
    # the glass dome over it, lifted a little
    d.path('M%s 500 L%s 260 A240 190 0 0 1 %s 260 L%s 500' % (cx - 240, cx - 240, cx + 240, cx + 240), None,
           ESP, SW)
    d.path('M%s 480 L%s 270 A216 170 0 0 1 %s 230' % (cx - 210, cx - 210, cx - 60), None, WHITE, 8)
    d.circle(cx, 62, 22, GOLD, ESP, SW)


def cake():
    return view('Roomcake', cake_bg, 'the strawberry cake under its glass dome', [
        back('Roomcake', 'PushBacktosidekitchen'),
    ])


# ------------------------------------------------------------------ the ceiling, close

HATCH = (170, 250, 380, 300)
NAILS = [(150, 230), (570, 230), (150, 570), (570, 570)]   # nail 1 top left, 2 top right, 3, 4
NAIL_BOX = 110
PULL = (310, 560, 100, 200)


def ceiling_bg(d):
    ceiling_planks(d, 0, 0, VW, VH)
    d.rect(0, 0, VW, 40, 0, WOOD, ESP, SW)
    d.rect(0, 920, VW, 40, 0, TILE, ESP, SW)
    # the ceiling lamp, off to the side
    d.circle(110, 820, 50, mix(WARM, WHITE, 0.3), ESP, SW)
    d.circle(110, 820, 30, WARM, ESP, SD)
    hatch(d, *HATCH)
    # the TV's folded hinges at the hatch's edge
    x, y, w, h = HATCH
    for hx in (x + 60, x + w - 60):
        d.rect(hx - 20, y + h + 6, 40, 14, 4, STEELD, ESP, SD)


def nail(d, cx, cy):
    """A nail driven part way into the ceiling plank, its shank standing
    out with room for a ring and its flat head at the end."""
    d.ellipse(cx, cy - 34, 12, 5, mix(WOODD, ESP, 0.4), None)
    d.path(pd([(cx - 7, cy - 34), (cx + 7, cy - 34), (cx + 6, cy + 14), (cx - 6, cy + 14)]), STEEL, ESP, SD)
    d.line(cx - 2, cy - 30, cx - 2, cy + 10, WHITE, 3)
    d.ellipse(cx, cy + 18, 22, 8, STEELD, ESP, SD)
    d.ellipse(cx, cy + 15, 22, 8, STEEL, ESP, SD)
    d.ellipse(cx - 7, cy + 13, 7, 3, WHITE, None)


def nail_pic(cx, cy):
    def draw(d):
        d.ellipse(cx + 8, cy + 28, 24, 8, mix(WOODL, ESP, 0.3), None)
        nail(d, cx, cy)
    return draw


def ring_on_nail(cx, cy):
    def draw(d):
        d.circle(cx, cy + 34, 26, None, ESP, 12 + 2 * SD)
        d.circle(cx, cy + 34, 26, None, GOLD, 12)
        nail(d, cx, cy)
    return draw


def pull_pic(d):
    x, y, w, h = PULL
    cx = x + w / 2
    d.line(cx, y, cx, y + 120, ESP, 6)
    d.line(cx, y, cx, y + 120, ROSE, 3)
    d.circle(cx, y + 150, 30, None, ESP, 18)
    d.circle(cx, y + 150, 30, None, ROSE, 12)


def nail_clip(k):
    return {'length': 0.5, 'tracks': [
        {'path': '', 'prop': 'angle', 'keys': [[0, 0], [0.1, 14], [0.25, -10], [0.4, 4], [0.5, 0]]},
        {'path': 'ringon%d' % k, 'prop': 'shown', 'keys': [[0, True]]},
    ]}


def ceiling():
    nails = []
    for k, (cx, cy) in enumerate(NAILS, 1):
        rect = (cx - NAIL_BOX / 2, cy - NAIL_BOX / 2, NAIL_BOX, NAIL_BOX)
        nails.append(drawn('nail%d' % k, rect, nail_pic(cx, cy), 'nail %d in the ceiling' % k, op='Pushnail%d' % k,
                           clips=['nail%dAnim' % k], children=[
                               drawn('ringon%d' % k, (cx - 45, cy - 25, 90, 100), ring_on_nail(cx, cy),
                                     'the ring hung on nail %d' % k, shown=False, save=True)]))
    return view('Roomceiling', ceiling_bg, 'the ceiling, looking up: the TV folded in its hatch, four nails around',
                [
                    *nails,
                    drawn('gettv', PULL, pull_pic, 'the TV\'s pull ring, come down once the ring holds all four nails',
                          op='Pushgettv', shown=False, save=True),
                    back('Roomceiling', 'PushBacktosidekitchen'),
                ])


# ------------------------------------------------------------------ the TV, close

TV = (70, 220, 580, 460)
SCREEN = tuple(int(v) for v in tv_screen(*TV))
CHBTN = (TV[0] + 462, TV[1] + 250, 96, 120)
KEY = (262, 150, 196, 84)


def tv_bg(d):
    tiles(d, 0, 0, VW, 760)
    d.rect(0, 740, VW, 40, 0, STEEL, ESP, SW)
    d.rect(0, 780, VW, 180, 0, WOOD, ESP, SW)
    # the TV hangs on two cords from the ring above
    x, y, w, h = TV
    for dx in (120, w - 120):
        d.line(x + w / 2, 0, x + dx, y, ESP, SD + 1)
    tv_body(d, *TV)


def channel_pics():
    sx, sy, sw, sh = SCREEN

    def screen(fn):
        def draw(d):
            with d.g(''):
                fn(d, sx, sy, sw, sh)
            d.rect(sx, sy, sw, sh, 12, None, ESP, SD)
        return draw

    def noise(d, x, y, w, h):
        d.rect(x, y, w, h, 12, mix(NIGHT, SILVER, 0.5), None)
        for k in range(420):
            px = x + 6 + (k * 73) % (w - 16)
            py = y + 6 + (k * 151) % (h - 16)
            col = (WHITE, SILVER, mix(NIGHT, SILVER, 0.2), ESP)[(k * 7) % 4]
            d.rect(px, py, 10, 6, 0, col, None)
        for yy in range(int(y) + 20, int(y + h), 46):
            d.rect(x + 4, yy, w - 8, 6, 0, mix(WHITE, SILVER, 0.5), None)

    def cat(d, x, y, w, h):
        d.rect(x, y, w, h, 12, mix(ROSE, WHITE, 0.6), None)
        cx, cy = x + w / 2, y + h * 0.58
        d.ellipse(cx, y + h + 10, 140, 90, SUNSET, ESP, SW)
        for sgn in (-1, 1):
            d.path(pd([(cx + sgn * 40, cy - 70), (cx + sgn * 96, cy - 128), (cx + sgn * 104, cy - 40)]), SUNSET, ESP,
                   SW)
        d.circle(cx, cy - 20, 88, SUNSET, ESP, SW)
        for sgn in (-1, 1):
            d.ellipse(cx + sgn * 34, cy - 36, 11, 16, ESP, None)
            d.circle(cx + sgn * 30, cy - 42, 4, WHITE, None)
            for k in (-1, 0, 1):
                d.line(cx + sgn * 46, cy + 2 + k * 10, cx + sgn * 100, cy - 4 + k * 16, ESP, SD)
        d.path('M%s %s L%s %s L%s %s Z' % (f(cx - 9), f(cy - 6), f(cx + 9), f(cy - 6), f(cx), f(cy + 4)), ROSE, ESP,
               SD)
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (f(cx - 18), f(cy + 14), f(cx - 9), f(cy + 24), f(cx), f(cy + 6),
                                                     f(cx + 9), f(cy + 24), f(cx + 18), f(cy + 14)), None, ESP, SD)
        d.path(heart_d(x + 50, y + 50, 22), ROSE, ESP, SD)
        d.path(heart_d(x + w - 50, y + 60, 16), ROSE, ESP, SD)

    def house(d, x, y, w, h):
        d.rect(x, y, w, h, 12, mix(SKY, WHITE, 0.2), None)
        d.rect(x, y + h * 0.74, w, h * 0.26, 0, MINT, None)
        cx = x + w / 2
        d.rect(cx - 100, y + h * 0.38, 200, h * 0.4, 0, CREAM, ESP, SW)
        d.path(pd([(cx - 126, y + h * 0.4), (cx, y + h * 0.12), (cx + 126, y + h * 0.4)]), ROSE, ESP, SW)
        d.rect(cx - 24, y + h * 0.56, 48, h * 0.22, 4, WOOD, ESP, SD)
        for dx in (-70, 46):
            d.rect(cx + dx, y + h * 0.46, 26, 26, 2, mix(SKY, WHITE, 0.4), ESP, SD)
        plant(d, x + 54, y + h * 0.86, 60, ROSE)
        W.sun(d, x + w - 50, y + 46, 20)

    def weather(d, x, y, w, h):
        d.rect(x, y, w, h, 12, mix(SKY, NIGHT, 0.15), None)
        d.rect(x, y, w, 66, 12, NIGHT, None)
        d.rect(x, y + 54, w, 12, 0, NIGHT, None)
        cw, ch = (w - 36) / 3, (h - 96) / 2
        for k, kind in enumerate(THURSDAY):
            cx = x + 12 + (k % 3) * (cw + 6) + cw / 2
            top = y + 76 + (k // 3) * (ch + 6)
            d.rect(cx - cw / 2, top, cw, ch, 12, mix(WHITE, SKY, 0.35), ESP, SD)
            W.icon(d, kind, cx, top + ch * 0.44, ch * 0.34)
            d.circle(cx - cw / 2 + 20, top + 20, 14, NIGHT, None)
            digits(d, str(k + 1), cx - cw / 2 + 20, top + 11, 18, 3, WHITE)

    def shopping(d, x, y, w, h):
        d.rect(x, y, w, h, 12, mix(GOLD, WHITE, 0.5), None)
        for k in range(8):
            d.path(sparkle_d(x + 30 + (k * 67) % (w - 60), y + 30 + (k * 43) % (h - 60), 10), WHITE, ESP, SD)
        cx, cy = x + w / 2, y + h * 0.56
        d.ellipse(cx, cy + 80, 120, 16, mix(GOLD, ESP, 0.3), None)
        d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(cx - 90), f(cy + 80), f(cx - 110), f(cy - 40), f(cx),
                                                       f(cy - 60), f(cx + 110), f(cy - 40), f(cx + 90), f(cy + 80)),
               MINT, ESP, SW)
        d.path('M%s %s Q%s %s %s %s' % (f(cx + 96), f(cy - 10), f(cx + 150), f(cy - 30), f(cx + 160), f(cy - 80)),
               None, ESP, 12)
        d.path('M%s %s Q%s %s %s %s' % (f(cx + 96), f(cy - 10), f(cx + 150), f(cy - 30), f(cx + 160), f(cy - 80)),
               None, MINT, 6)
        d.ellipse(cx, cy - 58, 50, 12, mix(MINT, ESP, 0.15), ESP, SD)
        d.circle(cx, cy - 74, 12, GOLD, ESP, SD)
        d.path(heart_d(cx, cy + 4, 40), WHITE, ESP, SD)

    def sunset(d, x, y, w, h):
        d.rect(x, y, w, h, 12, mix(SUNSET, ROSE, 0.35), None)
        d.rect(x, y, w, h * 0.35, 12, mix(SUNSET, NIGHT, 0.3), None)
        d.rect(x, y + h * 0.62, w, h * 0.38, 0, mix(NIGHT, SKY, 0.4), None)
        cx = x + w / 2
        d.path('M%s %s A80 80 0 0 1 %s %s Z' % (f(cx - 80), f(y + h * 0.62), f(cx + 80), f(y + h * 0.62)), GOLD, ESP,
               SW)
        for k in range(4):
            yy = y + h * 0.68 + k * 18
            d.line(cx - 70 + k * 14, yy, cx + 70 - k * 14, yy, GOLD, 5)
        d.rect(x + 20, y + 16, w - 40, 64, 12, mix(NIGHT, SUNSET, 0.2), None)

    return [('noizech', noise, 'noise'), ('catnetworkch', cat, 'the cat network: a ginger cat'),
            ('housech', house, 'the house channel: a little house in a garden'),
            ('weatherch', weather, "the weather channel: Thursday's six forecasts in order"),
            ('shoppingch', shopping, 'the shopping channel: a mint teapot'),
            ('sunsetch', sunset, 'the sunset channel: the sun going down over the sea')], screen


THURSDAY = ['rainy', 'stormy', 'snowy', 'rainy', 'windy', 'foggy']


def ch_button(d):
    x, y, w, h = CHBTN
    d.rect(x, y, w, h, 18, ROSE, ESP, SW)
    d.rect(x + 8, y + 8, w - 16, h - 16, 14, None, mix(ROSE, WHITE, 0.5), SD)
    cx, cy = x + w / 2, y + h / 2
    d.path(pd([(cx - 20, cy - 26), (cx + 22, cy), (cx - 20, cy + 26)]), WHITE, ESP, SD)


def key_pic(d):
    item(d, items.weatherkey, 360, 184, 140, SW, 24)


def tv():
    pics, screen = channel_pics()
    sx, sy, sw, sh = SCREEN
    chans = []
    for name, fn, comment in pics:
        kids = []
        if name == 'weatherch':
            kids.append(words('weathertitle', (sx + 10, sy + 8, sw - 20, 50), "Thursday's forecast",
                              '木曜日の\u200b天気予報', 30, WHITE))
        if name == 'sunsetch':
            kids.append(words('sunsettitle', (sx + 20, sy + 16, sw - 40, 64), 'Sunset today 06:13',
                              '本日の\u200b日の入り 06:13', 32, WHITE))
        chans.append(drawn(name, SCREEN, screen(fn), comment, shown=name == 'noizech', children=kids))
    buttons = [Node('ch%d' % k, CHBTN, picture='rooms/tv_chbutton', op='Pushch%d' % k, shown=k == 1)
               for k in range(1, 7)]
    picture('tv_chbutton', CHBTN[2], CHBTN[3], lambda d: (d.raw('<g transform="translate(%s %s)">' % (
        f(-CHBTN[0]), f(-CHBTN[1]))), ch_button(d), d.raw('</g>')), "the TV's next-channel button")
    return view('Roomtv', tv_bg, 'the TV let down from the ceiling: six channels, a key on its top', [
        *chans,
        *buttons,
        drawn('getweatherkey', KEY, key_pic, 'the weather key lying on top of the TV', op='Pushgetweatherkey',
              save=True),
        back('Roomtv', 'PushBacktosidekitchen'),
    ])


# ------------------------------------------------------------------ the box's close-up

def open_box(d):
    """The box with its lid up and the ring on a cushion inside (in the card's 560 x 560 space)."""
    d.rect(8, 8, 544, 544, 40, CREAM, ESP, 6)
    s = 5.6
    with d.g('scale(%s)' % s):
        e = D(True, 6 / s, 3.6 / s)
        e.path('M16 8 L84 8 L88 38 L12 38 Z', LATTE)
        e.path('M22 12 L78 12 L80 34 L20 34 Z', mix(ROSE, WHITE, 0.3), ESP, 'd')
        e.rect(12, 46, 76, 42, 3, LATTE)
        e.path('M12 46 L20 38 L80 38 L88 46 Z', mix(ROSE, ESP, 0.2))
        e.ellipse(50, 44, 22, 5, mix(ROSE, WHITE, 0.2), ESP, 'd')
        e.rect(20, 56, 60, 24, 3, CREAM)
        for i in range(5):
            x = 24.5 + i * 11
            e.rect(x, 60, 7, 16, 1.5, WHITE, ESP, 'd')
        for x in (12, 80):
            e.rect(x, 80, 8, 8, 1, GOLD, ESP, 'd')
        d.out.extend(e.out)
    # the ring on its cushion
    ring_pic(d, 280, 196, 44)
    d.path(sparkle_d(350, 120, 22), WHITE, ESP, SD)


def box_pictures():
    """The open box of the box's close-up (tools/scene/make_inventory.py places it over the card)."""
    picture('box_open', 560, 560, open_box, 'the box opened: the ring on its cushion', 'rooms')


def views():
    rec, order_texts = recipe()
    return [sidekitchen(), dishcase(), rec, cake(), ceiling(), tv()], order2_closeup(order_texts)


def clips():
    return {'nail%dAnim' % k: nail_clip(k) for k in range(1, 5)}
