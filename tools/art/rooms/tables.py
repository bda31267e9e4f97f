"""The tables wall (Room2): three walls of the hall, three tables and their
close views; and the overlay that plays when a table is served."""
from base import *  # noqa: F401,F403
import food

COLS = (160, 360, 560)       # the tables and the walls above them
ARCH_W, ARCH_TOP, ARCH_BASE = 150, 170, 640
TABLE_Y = 708
# Through the opened walls: the first wall room, the second (still to come), the way out to the ending.
WALL_OPS = ('Pushtowallroom1', 'Pushtowallroom2', 'PushtoWallroom3')
TABLE_MATS = (ROSE, MINT, SKY)   # the placemats of tables 1, 2 and 3


def arch_path(cx, w=ARCH_W, top=ARCH_TOP, base=ARCH_BASE):
    r = w / 2.0
    return 'M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
        f(cx - r), f(base), f(cx - r), f(top + r), f(r), f(r), f(cx + r), f(top + r), f(cx + r), f(base))


def closed_wall(d, k):
    """Wall k of the hall before its table is served: a papered arch with a
    number plaque and a little framed picture of what the table wants."""
    cx = COLS[k]
    d.path(arch_path(cx, ARCH_W + 16, ARCH_TOP - 8), WOOD, ESP, SW)
    d.path(arch_path(cx), mix(ROSE, WALL, 0.72), ESP, SW)
    for x in range(int(cx - 60), int(cx + 70), 30):
        d.line(x, ARCH_TOP + 70, x, ARCH_BASE - 4, mix(ROSE, WALL, 0.55), 6)
    d.path(arch_path(cx), None, ESP, SW)
    # the number plaque
    d.circle(cx, ARCH_TOP + 44, 24, GOLD, ESP, SW)
    digits(d, str(k + 1), cx, ARCH_TOP + 33, 22, 3.4, ESP)
    # the little picture: tomato (caprese), a ravioli (the pasta), a glass (the drink)
    d.rect(cx - 44, ARCH_TOP + 110, 88, 96, 4, WOOD, ESP, SW)
    d.rect(cx - 34, ARCH_TOP + 120, 68, 76, 2, WHITE, ESP, SD)
    fn = [items.tomato, items.ravioli, items.sunsetwithyou][k]
    item(d, fn, cx, ARCH_TOP + 158, 58, SD)
    # skirting
    d.rect(cx - ARCH_W / 2, ARCH_BASE - 28, ARCH_W, 28, 0, WOOD, ESP, SW)


def open_wall(d, k):
    """The same arch opened: a warm-lit passage behind it."""
    cx = COLS[k]
    d.path(arch_path(cx, ARCH_W + 16, ARCH_TOP - 8), WOOD, ESP, SW)
    d.path(arch_path(cx), NIGHTD, ESP, SW)
    d.path(arch_path(cx, ARCH_W - 40, ARCH_TOP + 60, ARCH_BASE - 70), mix(WARM, NIGHT, 0.35), None)
    d.path(arch_path(cx, ARCH_W - 72, ARCH_TOP + 96, ARCH_BASE - 90), mix(WARM, WHITE, 0.3), None)
    d.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(cx - ARCH_W / 2 + 4), f(ARCH_BASE), f(cx - 36), f(ARCH_BASE - 70),
                                             f(cx + 36), f(ARCH_BASE - 70), f(cx + ARCH_W / 2 - 4), f(ARCH_BASE)),
           mix(FLOOR, NIGHT, 0.35), ESP, SD)
    for t in (0.3, 0.6):
        y = ARCH_BASE - 70 * (1 - t)
        hw = 36 + (ARCH_W / 2 - 40) * t
        d.line(cx - hw, y, cx + hw, y, mix(FLOORD, NIGHT, 0.3), SD)
    d.path(arch_path(cx), None, ESP, SW)
    for sx, sy, r in ((cx - 50, ARCH_TOP + 40, 10), (cx + 52, ARCH_TOP + 90, 7), (cx + 40, ARCH_BASE - 120, 8)):
        sparkle(d, sx, sy, r)


def table_far(d, k):
    cx = COLS[k]
    food_col = [ROSE, MINT, SKY][k]
    chair(d, cx - 62, TABLE_Y - 2, 1, food_col)
    round_table(d, cx, TABLE_Y, 88, 24, 118, None)
    # the number flag on the table
    d.line(cx + 58, TABLE_Y - 4, cx + 58, TABLE_Y - 44, ESP, SD)
    d.rect(cx + 58, TABLE_Y - 58, 30, 24, 3, WHITE, ESP, SD)
    digits(d, str(k + 1), cx + 73, TABLE_Y - 53, 14, 2.4, ESP)


def room2_bg(d):
    hall_wall(d, 70, 640)
    for k, x in enumerate(COLS):
        pendant(d, x, 70, 24, [ROSE, MINT, SUNSET][k])
    for k in range(3):
        open_wall(d, k)   # what the walls hide: wall objects cover them until served
    for k in range(3):
        table_far(d, k)
    # each table's placemat as its close view shows it; tables 1 and 2 have their plates
    for k, col in enumerate(TABLE_MATS):
        d.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(COLS[k] - 60), f(TABLE_Y + 4), f(COLS[k] + 44), f(TABLE_Y + 4),
                                                 f(COLS[k] + 34), f(TABLE_Y - 14), f(COLS[k] - 50), f(TABLE_Y - 14)),
               col, ESP, SD)
    food.white_plate(d, COLS[0] - 10, TABLE_Y - 4, 40, 11)
    food.white_plate(d, COLS[1] - 8, TABLE_Y - 4, 30, 9)
    d.ellipse(COLS[2] - 8, TABLE_Y - 5, 20, 6, None, mix(SKY, WHITE, 0.45), SD)


def mic(name, k, draw, comment):
    cx = COLS[k]
    return drawn(name, (cx - 70, TABLE_Y - 50, 140, 60), draw, comment, shown=False, save=True)


def room2():
    cx0 = COLS[0] - 10
    y0 = TABLE_Y - 6
    return view('Room2', room2_bg, 'the café hall, tables wall: three walls over three tables', [
        *[drawn('wall%d' % (k + 1), (COLS[k] - ARCH_W / 2 - 10, ARCH_TOP - 16, ARCH_W + 20, ARCH_BASE - ARCH_TOP + 16),
                lambda d, k=k: closed_wall(d, k), 'wall %d of the hall, closed' % (k + 1), save=True)
          for k in range(3)],
        *[drawn('toWallroom%d' % (k + 1), (COLS[k] - ARCH_W / 2 - 10, ARCH_TOP - 16, ARCH_W + 20,
                                           ARCH_BASE - ARCH_TOP + 16),
                lambda d, k=k: open_wall(d, k), 'wall %d opened: the passage behind it' % (k + 1), shown=False,
                save=True, op=WALL_OPS[k], note=None if WALL_OPS[k] else 'its button comes with the room behind the wall')
          for k in range(3)],
        *[hotspot('totable%d' % (k + 1), (COLS[k] - 96, TABLE_Y - 70, 192, 196), 'Pushtotable%d' % (k + 1))
          for k in range(3)],
        mic('mictomato', 0, lambda d: [food.tomato_slice(d, cx0 + x, y0 + y, 9) for x, y in ((-20, 0), (8, -5), (22, 3))],
            'sliced tomato on table 1, seen from afar'),
        mic('micmozz', 0, lambda d: [food.mozz_slice(d, cx0 + x, y0 + y, 8) for x, y in ((-6, -4), (14, 4))],
            'sliced mozzarella on table 1, seen from afar'),
        mic('micbasil', 0, lambda d: [leaf(d, cx0 + x, y0 + y, 16, 6, a, BASIL, None, SD)
                                      for x, y, a in ((-8, -8, -60), (4, -10, -120), (-2, 4, 20))],
            'basil on table 1, seen from afar'),
        mic('micravi', 1, lambda d: food.ravioli_dish(d, COLS[1] - 8, TABLE_Y - 14, 64), 'the ravioli on table 2'),
        mic('micdrink', 2, lambda d: food.drink_glass(d, COLS[2] - 8, TABLE_Y + 2, 54), 'the drink on table 3'),
        *turns('Room2', 'Pushtoroom1', 'Pushtoroom3'),
    ])


# ------------------------------------------------------------------ the tables, close

def table_top(d, k):
    """Table k from above: wood, a placemat, the number stand."""
    d.rect(0, 0, VW, VH, 0, FLOOR, None)
    for y in range(30, VH, 44):
        d.line(0, y, VW, y, FLOORD, SD)
    d.circle(372, 472, 352, WOODD, None)
    d.circle(360, 460, 348, WOOD, ESP, SW)
    for r in (300, 230, 150):
        d.circle(360, 460, r, None, mix(WOOD, WOODD, 0.4), SD)
    d.path('M120 300 Q200 250 260 280', None, WOODL, SW)
    # the number stand
    d.rect(586, 150, 80, 60, 8, WHITE, ESP, SW)
    d.rect(616, 210, 20, 20, 0, WOODD, ESP, SD)
    digits(d, str(k + 1), 626, 164, 34, 4.5, ESP)


def placemat(d, cx, cy, w, h, col):
    d.rect(cx - w / 2 + 6, cy - h / 2 + 8, w, h, 24, WOODD, None)
    d.rect(cx - w / 2, cy - h / 2, w, h, 24, col, ESP, SW)
    d.rect(cx - w / 2 + 14, cy - h / 2 + 14, w - 28, h - 28, 16, None, mix(col, WHITE, 0.45), SD)
    # knife and fork beside the plate
    d.rect(cx - w / 2 + 30, cy - 80, 12, 160, 6, SILVER, ESP, SW)
    for dx in (-6, 0, 6):
        d.line(cx + w / 2 - 36 + dx, cy - 84, cx + w / 2 - 36 + dx, cy - 50, ESP, SD)
    d.rect(cx + w / 2 - 43, cy - 56, 14, 140, 6, SILVER, ESP, SW)


PLATE1 = (360, 520, 150)   # the caprese's plate on table 1


def table1_bg(d):
    table_top(d, 0)
    placemat(d, 360, 520, 500, 380, TABLE_MATS[0])
    food.white_plate(d, *PLATE1)
    # the order slip in its clip stand
    d.rect(104, 150, 150, 190, 4, WHITE, ESP, SW)
    for y in range(186, 320, 26):
        d.line(124, y, 232 - (y % 4) * 10, y, LATTE, 4)
    d.rect(160, 140, 40, 22, 4, SILVER, ESP, SW)
    d.rect(150, 340, 60, 18, 4, WOODD, ESP, SW)


def table1_view():
    cx, cy, r = PLATE1
    rect = (cx - r - 10, cy - r - 10, 2 * r + 20, 2 * r + 20)
    return view('Roomtable1', table1_bg, 'table 1 from above: a plate waits on its placemat; the order slip', [
        hotspot('setfood', (110, 330, 500, 380), 'Pushsetfood', save=True),
        drawn('tomatodish', rect, lambda d: food.caprese_tomato(d, cx, cy, r * 0.56), 'sliced tomato on the plate',
              shown=False, save=True),
        drawn('mozzdish', rect, lambda d: food.caprese_mozz(d, cx, cy, r * 0.56), 'sliced mozzarella on the plate',
              shown=False, save=True),
        drawn('basildish', rect, lambda d: food.caprese_basil(d, cx, cy, r * 0.56), 'basil on the plate',
              shown=False, save=True),
        hotspot('order1', (94, 130, 170, 240), 'Pushorder1'),
        back('Roomtable1', 'PushBacktoroom2'),
    ])


def table2_bg(d):
    table_top(d, 1)
    placemat(d, 360, 730, 460, 260, TABLE_MATS[1])
    food.white_plate(d, 360, 730, 100)
    # the menu booklet lies open above the placemat (its pages are objects)
    d.rect(166, 68, 408, 500, 10, WOODD, None)


def table2_view(pages):
    return view('Roomtable2', table2_bg, 'table 2 from above: the menu booklet and an empty placemat', [
        hotspot('setfood2', (130, 600, 460, 260), 'Pushsetfood2', save=True),
        drawn('alfredoravioli', (240, 620, 240, 220), lambda d: food.ravioli_dish(d, 360, 730, 210),
              'the alfredo ravioli served on table 2', shown=False, save=True),
        *pages,
        back('Roomtable2', 'PushBacktoroom2'),
    ])


def table3_bg(d):
    table_top(d, 2)
    placemat(d, 360, 520, 460, 340, TABLE_MATS[2])
    d.circle(360, 520, 90, None, mix(SKY, WHITE, 0.45), SW)
    # a little vase of roses and a folded napkin
    d.circle(170, 250, 62, mix(SKY, WHITE, 0.3), ESP, SW)
    d.circle(170, 250, 50, None, SKY, SD)
    for k, (x, y, col) in enumerate(((145, 232, ROSE), (195, 238, WHITE), (158, 278, SUNSET), (196, 276, ROSE))):
        rose_flower(d, x, y, 22, col)
    d.path('M390 200 L490 172 L516 262 L416 290 Z', WHITE, ESP, SW)
    d.line(404, 248, 502, 220, mix(WHITE, SKY, 0.5), SD)


def table3_view():
    return view('Roomtable3', table3_bg, 'table 3 from above: a candle, roses, an empty placemat', [
        hotspot('setfood3', (130, 350, 460, 340), 'Pushsetfood3', save=True),
        drawn('thesunsetwithyou', (270, 360, 180, 260), lambda d: food.drink_glass(d, 360, 600, 230),
              'the drink served on table 3', shown=False, save=True),
        back('Roomtable3', 'PushBacktoroom2'),
    ])


# ------------------------------------------------------------------ the serving overlay

def served_pictures():
    def glow(d):
        for r, col in ((280, mix(WARM, WHITE, 0.6)), (210, mix(WARM, WHITE, 0.3)), (140, WARM)):
            d.circle(300, 300, r, col, None)

    def ring(d):
        for k in range(12):
            a = math.radians(k * 30)
            sparkle(d, 300 + 250 * math.cos(a), 300 + 250 * math.sin(a), 22 if k % 2 else 14,
                    GOLD if k % 3 else ROSE)

    def heart(d):
        d.path(heart_d(60, 64, 50), ROSE, ESP, SW)
        d.path('M34 40 Q40 28 52 30', None, WHITE, SW)

    def arch(d):
        d.circle(80, 80, 74, WHITE, ESP, SW)
        d.path(arch_path(80, 70, 34, 124), NIGHTD, ESP, SW)
        d.path(arch_path(80, 40, 60, 124), WARM, None)
        d.path(arch_path(80, 70, 34, 124), None, ESP, SW)
        sparkle(d, 128, 40, 14)
        sparkle(d, 30, 52, 9)
    return {'glow': picture('served_glow', 600, 600, glow, 'the warm glow over a served table'),
            'ring': picture('served_ring', 600, 600, ring, 'a ring of sparkles'),
            'heart': picture('served_heart', 120, 120, heart, 'a heart rising from the dish'),
            'arch': picture('served_arch', 160, 160, arch, 'a wall of the hall opens: a lit arch')}


def table_anim():
    p = served_pictures()
    return Node('Table1Anim', None, shown=False, blocks=True, pos=[0, 88], children=[
        Node('servedglow', (60, 180, 600, 600), picture=p['glow'], color='#FFFFFF00'),
        Node('servedring', (60, 180, 600, 600), picture=p['ring'], color='#FFFFFF00'),
        Node('servedheart', (300, 420, 120, 120), picture=p['heart'], color='#FFFFFF00'),
        Node('servedarch', (280, 100, 160, 160), picture=p['arch'], color='#FFFFFF00'),
    ], clips=['table1Anim', 'wall2Anim', 'wall3Anim'],
        note='one overlay for all three tables: the dish glows and a lit arch tells that a wall has opened')


def served_clip(length, tint):
    """The serving clip: glow, sparkles, a heart rising, then the lit arch."""
    t = length
    return {'length': t, 'tracks': [
        {'path': 'servedglow', 'prop': 'color', 'keys': [[0, tint + '00'], [0.4, tint + '99'], [t * 0.7, tint + '70'],
                                                         [t, tint + '00']]},
        {'path': 'servedglow', 'prop': 'scale', 'keys': [[0, [0.5, 0.5, 1]], [0.5, [1.05, 1.05, 1]], [t, [1, 1, 1]]]},
        {'path': 'servedring', 'prop': 'alpha', 'keys': [[0, 0], [0.3, 1], [t * 0.8, 1], [t, 0]]},
        {'path': 'servedring', 'prop': 'angle', 'keys': [[0, 0], [t, 60]]},
        {'path': 'servedring', 'prop': 'scale', 'keys': [[0, [0.6, 0.6, 1]], [0.6, [1, 1, 1]], [t, [1.1, 1.1, 1]]]},
        {'path': 'servedheart', 'prop': 'alpha', 'keys': [[0, 0], [0.3, 1], [t * 0.6, 1], [t * 0.8, 0], [t, 0]]},
        {'path': 'servedheart', 'prop': 'pos', 'keys': [[0, [0, -40]], [t * 0.8, [0, 140]], [t, [0, 140]]]},
        {'path': 'servedarch', 'prop': 'alpha', 'keys': [[0, 0], [t * 0.45, 0], [t * 0.6, 1], [t, 1]]},
        {'path': 'servedarch', 'prop': 'scale', 'keys': [[0, [0.3, 0.3, 1]], [t * 0.45, [0.3, 0.3, 1]],
                                                         [t * 0.62, [1.15, 1.15, 1]], [t * 0.72, [1, 1, 1]],
                                                         [t, [1, 1, 1]]]},
    ]}


def clips():
    return {'table1Anim': served_clip(3, '#F8D58A'), 'wall2Anim': served_clip(3, '#F3E7D3'),
            'wall3Anim': served_clip(2, '#F29E4C')}


# ------------------------------------------------------------------ the menu booklet on table 2

PAGE = (156, 56, 408, 500)

BOOKLET = [
    # (title en, title jp, text en, text jp)
    ("Tonight's Menu", '今夜のメニュー', 'Tap to open', 'タップしてひらく'),
    ('Caprese', 'カプレーゼ',
     'Sliced tomato, sliced mozzarella and fresh basil, side by side on one plate.\n\nFor table 1. The recipe '
     'card stands on our bookshelf.',
     'スライスした\u200bトマトと\u200bモッツァレラ、そして\u200b摘みたての\u200bバジルをひと皿に\u200b並べて。\n\n1番テーブルへ。レシピカードは\u200b本棚に\u200b立ててあります。'),
    ('Pound cake', 'パウンドケーキ',
     'Baked every morning and kept in the cabinet under the counter.\n\nThe cabinet opens for guests who know the '
     'fruit parade by heart. Cut the cake, and look inside.',
     '毎朝焼いて、カウンター下の\u200b戸棚にしまってあります。\n\n戸棚が\u200b開くのは、フルーツの\u200b行進をおぼえたお客さまだけ。ケーキを\u200b切ったら、中をのぞいてみて。'),
    ('Moon mozzarella', '月のモッツァレラ',
     'On clear nights the moon floats on our lake, round and white as fresh mozzarella.\n\nScoop it gently with a '
     'ladle. Our punch bowl has one.',
     '晴れた\u200b夜、湖には\u200bモッツァレラのように\u200b白くて\u200b丸い\u200b月が\u200b浮かびます。\n\nおたまでそっとすくって。おたまは\u200bポンチの\u200bボウルの\u200b中に。'),
    ('Napkins', 'ナプキン',
     'Every napkin of ours carries a little drawing.\n\nThe faces on it like to be visited in their own order.',
     '当店の\u200bナプキンには、小さな\u200b絵が\u200b描いてあります。\n\nそこに\u200b並ぶ\u200b顔たちは、決まった\u200b順番で\u200b会いに\u200bきて\u200bほしいのです。'),
    ('Tables 2 and 3', '2番と3番のテーブル',
     'Alfredo ravioli in a creamy sauce, and "Sunset with you", a drink to share.\n\nSome dishes need a little '
     'journey before they reach the table.',
     'クリームソースの\u200bアルフレッドラビオリと、ふたりで\u200b分けあう\u200bドリンク「サンセット・ウィズ・ユー」。\n\n'
     'テーブルに\u200b届くまで、ちょっとした\u200b旅が\u200b必要な\u200b料理もあります。'),
]


def booklet_pictures():
    def cover(d):
        x, y, w, h = 0, 0, PAGE[2], PAGE[3]
        d.rect(x + 4, y + 4, w - 8, h - 8, 14, ROSE, ESP, SW)
        d.rect(x + 18, y + 18, w - 36, h - 36, 10, None, mix(ROSE, WHITE, 0.5), SD)
        d.rect(x + 4, y + 4, 26, h - 8, 8, mix(ROSE, ESP, 0.2), ESP, SW)
        d.circle(w / 2 + 10, 250, 86, CREAM, ESP, SW)
        hallcup = lambda e: None
        # a cup with steam on the cover
        cx, cy = w / 2 + 10, 262
        d.path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
            f(cx - 44), f(cy - 30), f(cx + 44), f(cy - 30), f(cx + 42), f(cy + 30), f(cx + 10), f(cy + 34),
            f(cx - 10), f(cy + 34), f(cx - 42), f(cy + 30), f(cx - 44), f(cy - 30)), WHITE, ESP, SW)
        d.path('M%s %s Q%s %s %s %s' % (f(cx + 44), f(cy - 18), f(cx + 68), f(cy - 10), f(cx + 40), f(cy + 14)),
               None, ESP, SW)
        d.ellipse(cx, cy + 38, 60, 10, WHITE, ESP, SW)
        d.ellipse(cx, cy - 30, 44, 9, '#A9714B', ESP, SW)
        for k in (-20, 0, 20):
            d.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (f(cx + k), f(cy - 46), f(cx + k - 10), f(cy - 62),
                                                      f(cx + k), f(cy - 78), f(cx + k + 10), f(cy - 92),
                                                      f(cx + k), f(cy - 108)), None, WHITE, SW)
        for k in range(5):
            sparkle(d, 60 + k * 60, 360 + (k % 2) * 14, 8, GOLD)

    def page(d):
        w, h = PAGE[2], PAGE[3]
        d.rect(4, 4, w - 8, h - 8, 10, WHITE, ESP, SW)
        d.rect(16, 16, w - 32, h - 32, 6, None, mix(ROSE, WHITE, 0.55), SD)
        d.line(30, 74, w - 30, 74, ROSE, SD)

    def turn(d, right):
        d.circle(44, 44, 36, CREAM, ESP, SW)
        k = 1 if right else -1
        d.pline([(44 - 8 * k, 28), (44 + 8 * k, 44), (44 - 8 * k, 60)], ESP, 6)
    return {'cover': picture('gb_cover', PAGE[2], PAGE[3], cover, 'the menu booklet, its cover'),
            'page': picture('gb_page', PAGE[2], PAGE[3], page, 'a page of the menu booklet'),
            'next': picture('gb_next', 88, 88, lambda d: turn(d, True), 'turn the page forward'),
            'prev': picture('gb_prev', 88, 88, lambda d: turn(d, False), 'turn the page back')}


def booklet():
    p = booklet_pictures()
    x, y, w, h = PAGE
    pages = []
    # the ways between the pages: page k's back and forward buttons
    backs = {2: 'Pushtogb1', 3: 'Pushtogb2', 4: 'Pushtogb3', 5: 'Pushtogb4', 6: 'PushGB6'}
    fwds = {2: 'Pushtogb3', 3: 'Pushtogb4', 4: 'Pushtogb5', 5: 'Pushtogb6'}
    for k, (te, tj, be, bj) in enumerate(BOOKLET, start=1):
        ch = []
        if k == 1:
            ch.append(words('gbtitle1', (x + 40, y + 40, w - 60, 80), te, tj, 38, NIGHT))
            ch.append(words('gbtext1', (x + 40, y + h - 90, w - 60, 40), be, bj, 22, NIGHT))
            node = Node('GB1', PAGE, picture=p['cover'], op='PushGB1', children=ch)
        else:
            ch.append(words('gbtitle%d' % k, (x + 24, y + 24, w - 48, 48), te, tj, 30, ROSE_TEXT))
            ch.append(words('gbtext%d' % k, (x + 30, y + 100, w - 60, h - 204), be, bj, 22, ESP, 'left'))
            ch.append(Node('gbprev%d' % k, (x + 8, y + h - 96, 88, 88), picture=p['prev'], op=backs[k]))
            if k in fwds:
                ch.append(Node('gbnext%d' % k, (x + w - 96, y + h - 96, 88, 88), picture=p['next'], op=fwds[k]))
            ch.append(words('gbnum%d' % k, (x + w / 2 - 40, y + h - 70, 80, 36), '%d / 6' % k, '%d / 6' % k, 22,
                            mix(LATTE, ESP, 0.6)))
            node = Node('GB%d' % k, PAGE, picture=p['page'], shown=False, children=ch)
        pages.append(node)
    return pages


def views():
    return [room2(), table1_view(), table2_view(booklet()), table3_view()]
