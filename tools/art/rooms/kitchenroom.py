"""The kitchen behind the kitchen door (Roomkitchen): the sink with its three
taps, the cork board with the three recipe notes, the cabinet, the five tea
jars and the doorway to the side kitchen; the close views of the sink (the
drink and dish stations), the cabinet and the teas, with their close-ups.

The sink's counter stands behind a high tiled ledge in the far view, so
what stands on it is only seen in the sink's close view; what hangs on the
taps shows in both."""
from base import *  # noqa: F401,F403
import docs

TILE = mix(MINT, WHITE, 0.55)
TILED = mix(MINT, WHITE, 0.25)
STEELK = SILVER
STEELKD = SILVERD
SODAC = SKY                     # the soda tap's colour
SUNSETC = SUNSET                # the sunset tap's colour
SAUCEC = mix(CREAM, GOLD, 0.4)  # the third tap, the alfredo sauce

# The sink's close view: the two glass places, the dish place and the taps above them.
PLACE1_X, PLACE2_X, DISH_X = 130, 320, 540
COUNTER_Y = 600                 # the counter top the glasses and the dish stand on
GLASS_SIZE = 150
TAP_Y = 250                     # the taps' spouts
TEAS = [(name, i) for i, (name, *_rest) in enumerate(docs.TEAS)]
JARS = [3, 0, 0, 4, 2]          # the tea pack in jar 1..5 (peach 0, coffee 1, blueberry 2, matcha latte 3, passion 4)
TEA_OP = {0: 'Pushpeach', 2: 'Pushblueberry', 3: 'Pushmatcha', 4: 'Pushpassion'}


def tiles(d, x0, y0, x1, y1, size=48):
    d.rect(x0, y0, x1 - x0, y1 - y0, 0, TILE, None)
    for x in range(int(x0), int(x1), size):
        d.line(x, y0, x, y1, TILED, SD)
    for y in range(int(y0), int(y1), size):
        d.line(x0, y, x1, y, TILED, SD)


def kitchen_wall(d, base):
    d.rect(0, 0, VW, 56, 0, WOODD, None)
    d.line(0, 56, VW, 56, ESP, SW)
    tiles(d, 0, 56, VW, base)
    floor(d, base)


def tap(d, x, y, col, s=1.0, handle=True):
    """A wall tap whose spout ends at (x, y)."""
    d.rect(x - 40 * s, y - 110 * s, 80 * s, 30 * s, 8 * s, STEELK, ESP, SW)          # wall plate
    d.path('M%s %s L%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s L%s %s Z' % (
        f(x - 14 * s), f(y - 82 * s), f(x - 14 * s), f(y - 40 * s), f(x - 14 * s), f(y - 20 * s), f(x - 6 * s),
        f(y - 14 * s), f(x - 6 * s), f(y), f(x + 6 * s), f(y), f(x + 14 * s), f(y - 20 * s), f(x + 14 * s),
        f(y - 40 * s), f(x + 14 * s), f(y - 82 * s)), STEELK, ESP, SW)
    if handle:
        d.rect(x - 46 * s, y - 74 * s, 92 * s, 22 * s, 10 * s, col, ESP, SW)
        d.circle(x, y - 63 * s, 9 * s, mix(col, WHITE, 0.4), ESP, SD)


def note_paper(d, x, y, w, h, tape, rot, icon=None):
    with d.g('rotate(%s %s %s)' % (f(rot), f(x + w / 2), f(y + h / 2))):
        d.rect(x, y, w, h, 3, WHITE, ESP, SD)
        d.rect(x + w * 0.3, y - 6, w * 0.4, 14, 2, tape, ESP, 1.5)
        if icon:
            icon(d, x + w / 2, y + h * 0.6, w * 0.5)
        for k in range(2):
            d.line(x + w * 0.18, y + h * (0.22 + 0.12 * k), x + w * 0.82, y + h * (0.22 + 0.12 * k), LATTE, SD)


def glass_icon(col):
    def draw(d, cx, cy, s):
        d.path(pd([(cx - s * 0.3, cy - s * 0.4), (cx + s * 0.3, cy - s * 0.4), (cx + s * 0.22, cy + s * 0.4),
                   (cx - s * 0.22, cy + s * 0.4)]), col, ESP, SD)
    return draw


def dish_icon(d, cx, cy, s):
    d.ellipse(cx, cy, s * 0.45, s * 0.2, WHITE, ESP, SD)
    d.ellipse(cx, cy - s * 0.02, s * 0.28, s * 0.1, SAUCE, ESP, 1.5)


def pipe_icon(d, cx, cy, s):
    d.path('M%s %s L%s %s L%s %s' % (f(cx - s * 0.4), f(cy - s * 0.3), f(cx), f(cy - s * 0.3), f(cx),
                                     f(cy + s * 0.35)), None, ESP, s * 0.22)
    d.path('M%s %s L%s %s L%s %s' % (f(cx - s * 0.4), f(cy - s * 0.3), f(cx), f(cy - s * 0.3), f(cx),
                                     f(cy + s * 0.35)), None, SUNSET, s * 0.14)


def jar(d, cx, base, w, h, pack, number):
    """A glass jar of tea with its pack's picture as its label and its number on the lid."""
    d.rect(cx - w / 2, base - h, w, h, w * 0.16, mix(GLASS, WHITE, 0.3), ESP, SW)
    d.rect(cx - w / 2 - 4, base - h - h * 0.16, w + 8, h * 0.18, 6, WOOD, ESP, SW)
    digits(d, str(number), cx, base - h - h * 0.14, h * 0.13, max(2.2, h / 40.0), ESP)
    s = w * 0.8 / 110.0
    tea_pack(d, pack, cx - 55 * s, base - h * 0.86, s)


def far_jar(d, cx, base, w, h):
    """A jar as the far view shows it: the tea inside and a plain lid; its number and its
    label are read only from close by, where looking at them is what the box's lock waits for."""
    d.rect(cx - w / 2, base - h, w, h, w * 0.16, mix(GLASS, WHITE, 0.3), ESP, SW)
    d.rect(cx - w / 2 + 3, base - h * 0.55, w - 6, h * 0.55 - 3, w * 0.12, mix(LATTE, WOOD, 0.3), None)
    d.rect(cx - w / 2 - 4, base - h - h * 0.16, w + 8, h * 0.18, 6, WOOD, ESP, SW)


# ------------------------------------------------------------------ the far view

SINK_FAR = (20, 250, 320, 470)     # the sink nook: taps, tiled ledge
BOARD = (356, 120, 180, 190)
CABI_FAR = (356, 470, 180, 300)
TEASHELF = (556, 140, 150, 190)
DOORWAY = (566, 380, 144, 400)


def sink_far_taps(d):
    for x, col in ((80, SODAC), (170, SUNSETC)):
        tap(d, x, 420, col, 0.6)
    tap(d, 266, 420, SAUCEC, 0.6, handle=False)   # the third tap gets its handle with the sign


def kitchen_bg(d):
    kitchen_wall(d, 780)
    # the sink nook: a window over the taps, a high tiled ledge in front of the counter
    x, y, w, h = SINK_FAR
    night_window(d, 60, 110, 220, 130, moon=True, stars=True)
    sink_far_taps(d)
    d.rect(x, 470, w, 310, 4, WOODL, ESP, SW)
    tiles(d, x + 10, 480, x + w - 10, 770, 36)
    d.rect(x + 10, 480, w - 20, 290, 2, None, ESP, SD)
    d.rect(x - 6, 456, w + 12, 20, 6, STEELK, ESP, SW)
    # the cork board (its notes are objects)
    bx, by, bw, bh = BOARD
    d.rect(bx, by, bw, bh, 6, WOOD, ESP, SW)
    d.rect(bx + 10, by + 10, bw - 20, bh - 20, 3, '#D8B48A', ESP, SD)
    # the cabinet
    cx, cy, cw, ch = CABI_FAR
    shadow(d, cx + cw / 2, cy + ch + 6, cw * 0.6, 10)
    d.rect(cx, cy, cw, ch, 6, mix(ROSE, WHITE, 0.3), ESP, SW)
    d.rect(cx + 10, cy + 10, cw - 20, ch - 20, 4, None, mix(ROSE, ESP, 0.2), SD)
    d.rect(cx + cw - 36, cy + ch / 2 - 24, 12, 48, 5, GOLD, ESP, SD)
    # the tea shelf and its five jars
    tx, ty, tw, th = TEASHELF
    d.rect(tx, ty + th - 16, tw, 16, 3, WOOD, ESP, SW)
    for k in range(len(JARS)):
        far_jar(d, tx + 16 + k * 29.5, ty + th - 16, 26, 60 if k % 2 == 0 else 70)
    # the doorway into the side kitchen
    ox, oy, ow, oh = DOORWAY
    d.rect(ox - 10, oy - 10, ow + 20, oh + 10, 6, WOODD, ESP, SW)
    d.rect(ox, oy, ow, oh, 4, mix(WARM, CREAM, 0.4), ESP, SW)
    d.rect(ox + 30, oy + 60, 60, 80, 4, mix(SKY, WHITE, 0.3), ESP, SD)
    d.path(pd([(ox, oy + oh), (ox + 30, oy + oh - 70), (ox + ow, oy + oh - 70), (ox + ow, oy + oh)]),
           mix(FLOOR, WARM, 0.3), ESP, SD)
    pendant(d, 440, 56, 20, SUNSET, glow=True)


def kitchen_clue_notes():
    bx, by, bw, bh = BOARD
    notes = [('alfredbtn', 'Pushalfredbtn', bx + 14, by + 24, ROSE, dish_icon, -5),
             ('sodabtn', 'Pushsodabtn', bx + 64, by + 20, SKY, glass_icon(SUNSET), 4),
             ('pipebtn', 'Pushpipebtn', bx + 116, by + 26, MINT, pipe_icon, -3)]
    nodes = []
    for name, op, x, y, tape, icon, rot in notes:
        nodes.append(drawn(name, (x - 8, y - 10, 66, 150),
                           lambda d, x=x, y=y, tape=tape, icon=icon, rot=rot: note_paper(d, x, y, 50, 130, tape, rot,
                                                                                          icon),
                           'a recipe note on the cork board', op=op))
    return nodes


def alfredo_on_tap(d, x, y, s, word=True):
    """The alfredo sign hung on the third tap's plate."""
    sub(d, lambda e: items.alfredo_sign(e, 0, 0, 80, 58, True, word), x - 40 * s, y, s)


def kitchen():
    return view('Roomkitchen', kitchen_bg, 'the kitchen: the sink nook, the recipe board, the cabinet, the teas and '
                'the doorway to the side kitchen', [
                    drawn('alfredomini', (216, 300, 104, 100),
                          lambda d: (d.rect(266 - 28, 420 - 44, 56, 14, 6, SAUCEC, ESP, SD),
                                     alfredo_on_tap(d, 266, 318, 0.9, word=False)),
                          'the alfredo sign on the third tap, from the door (too small for its word, in either language)',
                          shown=False, save=True),
                    hotspot('tosink', (20, 290, 320, 480), 'Pushtosink'),
                    *kitchen_clue_notes(),
                    hotspot('tocabi', CABI_FAR, 'Pushtocabi'),
                    hotspot('toteas', (TEASHELF[0] - 6, TEASHELF[1] + 40, TEASHELF[2] + 12, TEASHELF[3] - 30),
                            'Pushtoteas'),
                    hotspot('tosidekitchen', DOORWAY, 'PushBacktosidekitchen'),
                    back('Roomkitchen', 'Pushtokitchendoor'),
                    *recipe_notes(),
                ])


# ------------------------------------------------------------------ the recipe notes

def recipe_note_paper(tape, icon):
    def draw(d):
        w, h = 520, 640
        d.rect(14, 18, w - 20, h - 24, 8, mix(CREAM, LATTE, 0.5), None)
        d.rect(6, 6, w - 20, h - 24, 8, WHITE, ESP, SW * 1.6)
        d.rect(w / 2 - 80, 0, 160, 30, 4, tape, ESP, SW)
        icon(d)
    return draw


def plus(d, x, y):
    d.line(x - 12, y, x + 12, y, ESP, SW * 1.4)
    d.line(x, y - 12, x, y + 12, ESP, SW * 1.4)


def alfredo_picture(d):
    # a dish, ravioli and the sauce, in either order
    item(d, items.dish, 120, 500, 120, SD)
    plus(d, 200, 500)
    item(d, items.ravioli, 270, 500, 90, SD)
    plus(d, 335, 500)
    item(d, items.saucedish, 420, 500, 120, SD)


def soda_picture(d):
    # soda, sunset liquid and a tear make the drink
    item(d, items.sodaglass, 90, 490, 90, SD)
    plus(d, 150, 490)
    item(d, items.sunsetglass, 210, 490, 90, SD)
    plus(d, 270, 490)
    item(d, items.tears, 325, 490, 80, SD)
    d.line(375, 482, 400, 482, ESP, SW * 1.4)
    d.line(375, 498, 400, 498, ESP, SW * 1.4)
    item(d, items.sunsetwithyou, 450, 480, 110, SD)


def pipe_picture(d):
    # the sun setting over a horizon ...
    for k in range(5):
        a = math.radians(180 + 22 + k * 34)
        d.line(400 + 80 * math.cos(a), 470 + 80 * math.sin(a), 400 + 100 * math.cos(a), 470 + 100 * math.sin(a),
               SUNSET, 7)
    d.path('M330 470 A70 70 0 0 1 470 470 Z', SUNSET, ESP, SW)
    d.line(300, 470, 500, 470, ESP, SW)
    # ... and the pipe that comes down to the tap, which drips only then
    d.path('M60 380 L200 380 L200 500', None, ESP, 30)
    d.path('M60 380 L200 380 L200 500', None, SILVER, 22)
    tap(d, 200, 560, SUNSETC, 0.8)
    d.path(drop_d(200, 590, 10), SUNSET, ESP, SD)


RECIPES = [
    ('alfredcom', 'Pushalfredcom', ROSE, alfredo_picture, 'Alfredo ravioli',
     'アルフレッドラビオリ',
     'For table 2.\nA dish, ravioli and alfredo sauce from the third tap, in either order: '
     'the ravioli onto the dish, or the sauce first.',
     '2番テーブルへ。\nお皿に、\u200bラビオリと\u200b三つ目の\u200b蛇口の\u200bアルフレッドソース。\u200b'
     '順番は\u200bどちらからでも。'),
    ('sodacom', 'Pushsodacom', SKY, soda_picture, 'Sunset with you',
     'サンセット・ウィズ・ユー',
     'For table 3.\nOne glass: soda, sunset liquid and a single tear, in any order.',
     '3番テーブルへ。\nグラスひとつに、\u200bソーダと\u200bサンセットの\u200b液と\u200b涙を\u200bひとしずく。\u200b'
     '順番は\u200b自由。'),
    ('pipecom', 'Pushpipecom', MINT, pipe_picture, 'The sunset tap',
     'サンセットの蛇口',
     'Its pipe comes down from the window room. It only flows at sunset.',
     'この管は\u200b窓の部屋から\u200bつながっています。\u200b流れるのは\u200b夕焼けの\u200bときだけ。'),
]


def recipe_notes():
    nodes = []
    for name, close_op, tape, pic_fn, title_en, title_jp, body_en, body_jp in RECIPES:
        pic = picture(name, 520, 640, recipe_note_paper(tape, pic_fn), 'a recipe note of the kitchen', 'docs')
        note = docs.closeup(name, (pic, 520, 640), close_op, [
            docs.TextNode('title', 460, 60, (0, 240), title_en, title_jp, 34, ESP, 'center'),
            docs.TextNode('body', 440, 220, (0, 80), body_en, body_jp, 26, ESP, 'left'),
        ], card_pos=(0, 20), close_pos=(230, 340))
        note.pos = [0, 0]
        nodes.append(note)
    return nodes


# ------------------------------------------------------------------ the sink, close

def sink_bg(d):
    kitchen_wall(d, 860)
    # the counter and its basin
    d.rect(0, COUNTER_Y, VW, 30, 4, STEELK, ESP, SW)
    d.rect(0, COUNTER_Y + 30, VW, 230, 0, WOODL, ESP, SW)
    for x in (20, 250, 480):
        d.rect(x, COUNTER_Y + 50, 210, 190, 8, None, WOODD, SD)
    d.ellipse(420, COUNTER_Y + 8, 50, 10, STEELKD, ESP, SD)
    # the three taps
    tap(d, PLACE1_X, TAP_Y, SODAC)
    tap(d, PLACE2_X, TAP_Y, SUNSETC)
    tap(d, DISH_X, TAP_Y, SAUCEC, handle=False)
    # the pictures above the taps say what they give: bubbles and a setting sun
    for k in range(4):
        d.circle(PLACE1_X - 30 + k * 20, 100 + (k % 2) * 14, 8 - k, WHITE, ESP, SD)
    d.path('M%s 120 A36 36 0 0 1 %s 120 Z' % (f(PLACE2_X - 36), f(PLACE2_X + 36)), SUNSETC, ESP, SW)
    d.line(PLACE2_X - 50, 120, PLACE2_X + 50, 120, ESP, SW)
    # the bare hook of the third tap, where a sign could hang
    d.path('M%s %s q0 14 10 14' % (f(DISH_X), f(TAP_Y - 140)), None, ESP, SW)
    d.circle(DISH_X, TAP_Y - 146, 5, GOLD, ESP, SD)
    # coasters for the glasses, a mat for the dish
    for x in (PLACE1_X, PLACE2_X):
        d.ellipse(x, COUNTER_Y - 2, 66, 12, mix(CREAM, LATTE, 0.3), ESP, SD)
    d.ellipse(DISH_X, COUNTER_Y - 2, 130, 18, mix(ROSE, WHITE, 0.5), ESP, SD)


def glass_at(name, x, fn, comment, op=None):
    cy = COUNTER_Y - GLASS_SIZE / 2 + 8
    return drawn(name, (x - GLASS_SIZE / 2, cy - GLASS_SIZE / 2, GLASS_SIZE, GLASS_SIZE),
                 lambda d: item(d, fn, x, cy, GLASS_SIZE), comment, shown=False, save=True, op=op)


def glass_spot(name, x, op, shown=False):
    cy = COUNTER_Y - GLASS_SIZE / 2 + 8
    return hotspot(name, (x - GLASS_SIZE / 2, cy - GLASS_SIZE / 2, GLASS_SIZE, GLASS_SIZE), op, shown=shown,
                   save=True)


DISH_SIZE = 240


def dish_at(name, fn, comment):
    cy = COUNTER_Y - 40
    return drawn(name, (DISH_X - DISH_SIZE / 2, cy - DISH_SIZE / 2, DISH_SIZE, DISH_SIZE),
                 lambda d: item(d, fn, DISH_X, cy, DISH_SIZE), comment, shown=False, save=True)


def dish_spot(name, op, shown=False):
    cy = COUNTER_Y - 40
    return hotspot(name, (DISH_X - 130, cy - 70, 260, 140), op, shown=shown, save=True)


def stream(d, x, y0, y1, col, w=14):
    d.rect(x - w / 2 - SD, y0, w + 2 * SD, y1 - y0, w / 2, ESP, None)
    d.rect(x - w / 2, y0, w, y1 - y0, w / 2, col, None)
    for k in range(3):
        d.circle(x + (k - 1) * w * 0.9, y1 - 4, w * 0.4, col, ESP, SD)


def tap_anim(name, x, stream_col, drops=False):
    """The clip carrier under a tap: its stream (and a few dry drops) that the clips show."""
    y0, y1 = TAP_Y + 4, COUNTER_Y - 60
    kids = [drawn(name + 'stream', (x - 40, y0, 80, y1 - y0 + 20), lambda d: stream(d, x, y0, y1, stream_col),
                  'the tap pouring', shown=False)]
    if drops:
        kids.append(drawn(name + 'drops', (x - 30, y0, 60, 90),
                          lambda d: [d.path(drop_d(x + dx, y0 + dy, 8), stream_col, ESP, SD)
                                     for dx, dy in ((-6, 24), (6, 56))],
                          'two dry drops: the tap gives nothing yet', shown=False))
    return Node(name, (x - 40, y0, 80, y1 - y0 + 20), children=kids,
                clips=[name, name + '2'] if drops else [name])


def alfredo_pourer(d):
    # the third tap now has its sign and a cream handle; the clip tilts the sign and pours the sauce
    d.rect(DISH_X - 46, TAP_Y - 74, 92, 22, 10, SAUCEC, ESP, SW)
    d.circle(DISH_X, TAP_Y - 63, 9, WHITE, ESP, SD)
    alfredo_on_tap(d, DISH_X, TAP_Y - 132, 1.4, word=False)


# the sign's word, read in the player's language: on the card's top band, drawn at (DISH_X - 56, TAP_Y - 132)
ALFWORD3 = (DISH_X - 50, TAP_Y - 122, 100, 18)


def sink_nodes():
    y0 = TAP_Y - 130
    return [
        # place 1, under the soda tap
        glass_spot('setglass1', PLACE1_X, 'Pushsetglass1', shown=True),
        glass_at('sinkglass', PLACE1_X, items.glass_empty, 'an empty glass under the soda tap'),
        glass_at('sinktearsglass', PLACE1_X, items.tearsglass, 'the glass with tears, under the soda tap'),
        glass_at('sinksunsetglass', PLACE1_X, items.sunsetglass, 'the sunset glass, under the soda tap'),
        glass_at('sinktearssunsetglass', PLACE1_X, items.tearssunset, 'tears and sunset, under the soda tap'),
        glass_at('sinksodaglass', PLACE1_X, items.sodaglass, 'a glass of soda'),
        glass_at('sinksodatearsglass', PLACE1_X, items.sodatears, 'soda with tears'),
        glass_at('sinksodasunsetglass', PLACE1_X, items.sodasunset, 'soda over sunset liquid'),
        glass_at('sinksunsetwithyou', PLACE1_X, items.sunsetwithyou, 'the finished drink'),
        glass_spot('getsodaglass', PLACE1_X, 'Pushgetsodaglass'),
        glass_spot('getsodatears', PLACE1_X, 'Pushgetsodatears'),
        glass_spot('getsodasunset', PLACE1_X, 'Pushgetsodasunset'),
        glass_spot('getsunsetwu', PLACE1_X, 'Pushgetsunsetwu'),
        # place 2, under the sunset tap
        glass_spot('setglass2', PLACE2_X, 'Pushsetglass2', shown=True),
        glass_at('sinkglass2', PLACE2_X, items.glass_empty, 'an empty glass under the sunset tap'),
        glass_at('sinktearsglass2', PLACE2_X, items.tearsglass, 'the glass with tears, under the sunset tap'),
        glass_at('sinksodaglass2', PLACE2_X, items.sodaglass, 'the soda glass, under the sunset tap'),
        glass_at('sinksodatearsglass2', PLACE2_X, items.sodatears, 'soda and tears, under the sunset tap'),
        glass_at('sinksunsetglass2', PLACE2_X, items.sunsetglass, 'a glass of sunset liquid'),
        glass_at('sinktearssunsetglass2', PLACE2_X, items.tearssunset, 'tears and sunset liquid'),
        glass_at('sinksodasunsetglass2', PLACE2_X, items.sodasunset, 'soda and sunset liquid'),
        glass_at('sinksunsetwithyou2', PLACE2_X, items.sunsetwithyou, 'the finished drink'),
        glass_spot('getsunsetglass2', PLACE2_X, 'Pushgetsunsetglass2'),
        glass_spot('gettearssunset', PLACE2_X, 'Pushgettearssunset'),
        glass_spot('getsodasunset2', PLACE2_X, 'Pushgetsodasunset2'),
        glass_spot('getsunsetwu2', PLACE2_X, 'Pushgetsunsetwu2'),
        # the taps and their streams
        tap_anim('sodaAnim', PLACE1_X, SODA),
        tap_anim('sunsetAnim', PLACE2_X, SUNSETC, drops=True),
        hotspot('sodatap', (PLACE1_X - 60, TAP_Y - 120, 120, 130), 'Pushsoda1'),
        hotspot('sunsettap', (PLACE2_X - 60, TAP_Y - 120, 120, 130), 'Pushsunset1'),
        # the dish station
        dish_spot('setdish', 'Pushsetdish', shown=True),
        dish_at('sinkdish', items.dish, 'the plain dish under the third tap'),
        dish_at('sinksauce', items.saucedish, 'alfredo sauce on the dish'),
        dish_at('sinkravidish', items.ravidish, 'the ravioli dish under the third tap'),
        dish_at('sinkcompdish', items.compdish, 'alfredo ravioli, complete'),
        dish_spot('getsaucedish', 'Pushgetsaucedish'),
        dish_spot('getcompdish', 'Pushgetcompdish'),
        hotspot('setalfredo', (DISH_X - 70, y0 - 50, 140, 130), 'Pushsetalfredo', save=True),
        Node('alfredoAnim', (DISH_X - 80, y0 - 40, 160, 400), shown=False, save=True, clips=['alfredoAnim'],
             children=[
                 drawn('alfredosign', (DISH_X - 80, y0 - 40, 160, 180), alfredo_pourer, 'the third tap with its sign',
                       children=[words('alfword3', ALFWORD3, 'ALFREDO', 'アルフレッド', 14, ESP)]),
                 drawn('saucestream', (DISH_X - 40, TAP_Y + 4, 80, COUNTER_Y - TAP_Y - 40),
                       lambda d: stream(d, DISH_X, TAP_Y + 4, COUNTER_Y - 70, SAUCE, 18), 'the sauce pouring',
                       shown=False),
                 hotspot('alfredo1', (DISH_X - 70, y0 - 40, 140, 260), 'Pushalfredo1'),
             ]),
        back('Roomsink', 'PushBacktokitchen'),
    ]


def sink():
    return view('Roomsink', sink_bg, 'the sink, close: the soda tap, the sunset tap and the third tap, '
                'two coasters and a dish mat', sink_nodes())


def sink_clips():
    pour = {'length': 1.0, 'tracks': [{'path': 'sodaAnimstream', 'prop': 'shown',
                                       'keys': [[0, True], [1.0, False]]}]}
    sunset = {'length': 1.0, 'tracks': [{'path': 'sunsetAnimstream', 'prop': 'shown',
                                         'keys': [[0, True], [1.0, False]]}]}
    cough = {'length': 0.6, 'tracks': [{'path': 'sunsetAnimdrops', 'prop': 'shown',
                                        'keys': [[0, True], [0.6, False]]}]}
    sauce = {'length': 1.2, 'tracks': [
        {'path': 'saucestream', 'prop': 'shown', 'keys': [[0, False], [0.2, True], [1.2, False]]},
        {'path': 'alfredosign', 'prop': 'angle', 'keys': [[0, 0], [0.2, -8], [1.0, -8], [1.2, 0]]},
    ]}
    return {'sodaAnim': pour, 'sunsetAnim': sunset, 'sunsetAnim2': cough, 'alfredoAnim': sauce}


# ------------------------------------------------------------------ the cabinet, close

CABI = (120, 120, 480, 700)


def cabi_bg(d):
    kitchen_wall(d, 860)
    x, y, w, h = CABI
    shadow(d, x + w / 2, y + h + 14, w * 0.6, 16)
    d.rect(x - 14, y - 14, w + 28, h + 28, 8, mix(ROSE, WHITE, 0.3), ESP, SW)
    # inside: the sunset pipe coming down through the shelves, pots and a sieve
    d.rect(x, y, w, h, 4, mix(ESP, WOODD, 0.4), ESP, SW)
    for yy in (y + 250, y + 480):
        d.rect(x, yy, w, 14, 0, WOOD, ESP, SD)
    d.path('M%s %s L%s %s L%s %s' % (f(x + w - 70), f(y), f(x + w - 70), f(y + 600), f(x + w - 160), f(y + 600)),
           None, ESP, 30)
    d.path('M%s %s L%s %s L%s %s' % (f(x + w - 70), f(y), f(x + w - 70), f(y + 600), f(x + w - 160), f(y + 600)),
           None, mix(SUNSET, SILVER, 0.5), 22)
    d.rect(x + 60, y + 170, 140, 80, 10, SILVER, ESP, SW)
    d.rect(x + 40, y + 186, 20, 14, 4, ESP, None)
    d.rect(x + 200, y + 186, 20, 14, 4, ESP, None)
    d.ellipse(x + 130, y + 440, 80, 30, SILVERD, ESP, SW)
    d.path('M%s %s A80 40 0 0 0 %s %s Z' % (f(x + 50), f(y + 440), f(x + 210), f(y + 440)), SILVER, ESP, SW)
    d.line(x + 210, y + 430, x + 290, y + 400, ESP, 8)
    for k in range(3):
        d.circle(x + 80 + k * 70, y + 640, 26, [ROSE, MINT, SKY][k], ESP, SW)


def cabi_door(d):
    x, y, w, h = CABI
    d.rect(x, y, w, h, 4, mix(ROSE, WHITE, 0.3), ESP, SW)
    d.rect(x + 30, y + 30, w - 60, h - 60, 6, None, mix(ROSE, ESP, 0.2), SW)
    d.rect(x + 60, y + 60, w - 120, h - 120, 4, None, mix(ROSE, WHITE, 0.6), SD)
    d.rect(x + w - 70, y + h / 2 - 50, 22, 100, 10, GOLD, ESP, SW)


def cabi_open(d):
    x, y, w, h = CABI
    # the door swung open towards the left, seen edge-on
    d.path(pd([(x - 100, y - 20), (x, y), (x, y + h), (x - 100, y + h + 20)]), mix(ROSE, WHITE, 0.3), ESP, SW)
    d.rect(x - 84, y + h / 2 - 40, 14, 80, 6, GOLD, ESP, SD)


def cabi():
    return view('Roomcabi', cabi_bg, 'the cabinet, close: a rose door; inside, the pipe, a pot and a pan', [
        drawn('cabidoor2', (0, CABI[1] - 30, CABI[0] + 10, CABI[3] + 60), cabi_open, 'the cabinet door, open',
              shown=False),
        drawn('cabidoor1', CABI, cabi_door, 'the cabinet door, shut', op='Pushcabidoor1'),
        back('Roomcabi', 'PushBacktokitchen'),
    ])


# ------------------------------------------------------------------ the teas, close

JAR_W, JAR_H, JAR_BASE = 118, 250, 560


def jar_x(k):
    return 84 + k * 138


def teas_bg(d):
    kitchen_wall(d, 860)
    d.rect(30, JAR_BASE, 660, 30, 4, WOOD, ESP, SW)
    for x in (70, 650):
        d.path(pd([(x - 10, JAR_BASE + 30), (x + 10, JAR_BASE + 30), (x, JAR_BASE + 100)]), WOODD, ESP, SW)
    for k, pack in enumerate(JARS):
        jar(d, jar_x(k), JAR_BASE, JAR_W, JAR_H, pack, k + 1)


def tea_closeups():
    card = 'docs/teacard'  # drawn with the tea packs' close-ups
    nodes = []
    for name, en, jp, note_en, note_jp in docs.TEAS:
        i = [t[0] for t in docs.TEAS].index(name)
        if i not in TEA_OP:
            continue
        short = {'matchalatte': 'matcha'}.get(name, name)
        node = docs.closeup(short + 'Big', (card, 540, 696), TEA_OP[i] + 'close', [
            docs.CardNode('pack', 242, 330, 'locks/tea/%d' % i, (0, 110)),
            docs.TextNode('name', 460, 60, (0, -110), en, jp, 38, ESP, 'center'),
            docs.TextNode('note', 440, 120, (0, -210), note_en, note_jp, 28, ESP, 'center'),
        ], card_pos=(0, 20), close_pos=(242, 340))
        node.pos = [0, 0]
        nodes.append(node)
    return nodes


def teas():
    return view('Roomteas', teas_bg, 'the teas, close: five numbered jars, each labelled with its tea pack', [
        *[hotspot('jar%d' % (k + 1), (jar_x(k) - JAR_W / 2 - 6, JAR_BASE - JAR_H - 50, JAR_W + 12, JAR_H + 56),
                  TEA_OP[pack]) for k, pack in enumerate(JARS)],
        back('Roomteas', 'PushBacktokitchen'),
        *tea_closeups(),
    ])


def views():
    return [kitchen(), sink(), cabi(), teas()]


def clips():
    return sink_clips()
