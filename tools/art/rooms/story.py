"""The opening story: its second and third pictures, the light that circles
in the palm, and the panel with its three captions."""

from base import *  # noqa: F401,F403
import tables

S = 600
FRAME = '#5B3A29'


def framed(d, fill=NIGHT):
    d.rect(6, 6, S - 12, S - 12, 28, fill, ESP, 6)


def floor_band(d, top, col):
    """The floor from `top` down to the frame, its lower corners rounded as the frame's are."""
    d.rect(6, top, S - 12, S - 6 - top, 28, col, None)
    d.rect(6, top, S - 12, 40, 0, col, None)


def border(d):
    d.rect(6, 6, S - 12, S - 12, 28, None, ESP, 6)


def open2(d):
    """Asleep at the corner table: the café dark, the moon at the window, three tables set behind."""
    framed(d, mix(NIGHT, LATTE, 0.25))
    floor_band(d, 380, mix(NIGHT, FLOOR, 0.45))
    d.line(6, 380, S - 6, 380, ESP, SW)
    # the window with the moon
    d.rect(60, 70, 170, 200, 6, mix(WOOD, NIGHT, 0.3), ESP, SW)
    d.rect(74, 84, 142, 172, 2, NIGHT, ESP, SD)
    d.path(crescent_d(170, 130, 26), CREAM, ESP, SD)
    for x, y in ((96, 110), (120, 200), (190, 220)):
        d.circle(x, y, 2.5, CREAM, None)
    d.line(145, 84, 145, 256, mix(WOOD, NIGHT, 0.3), 8)
    d.line(74, 170, 216, 170, mix(WOOD, NIGHT, 0.3), 8)
    # moonlight on the floor
    d.path('M80 390 L230 390 L300 560 L40 560 Z', mix(NIGHT, CREAM, 0.3), None)
    # three tables set in the dark, far away
    for k, x in enumerate((330, 420, 510)):
        d.ellipse(x, 300, 34, 9, mix(WOOD, NIGHT, 0.4), ESP, SD)
        d.line(x, 309, x, 360, ESP, SD)
        d.ellipse(x, 362, 16, 4, ESP, None)
        d.ellipse(x - 6, 296, 10, 3, WHITE, None)
        d.circle(x + 14, 286, 9, [ROSE, MINT, SKY][k], ESP, 1.5)
    # the corner table and you, asleep on your arms
    d.ellipse(300, 470, 200, 40, mix(WOOD, NIGHT, 0.15), ESP, SW)
    d.rect(290, 508, 20, 80, 4, mix(WOODD, NIGHT, 0.2), ESP, SW)
    d.path('M170 470 Q170 420 220 410 L380 410 Q430 420 430 470 Z', ROSE, ESP, SW)
    d.path('M190 440 Q250 428 300 436', None, mix(ROSE, ESP, 0.2), SD)
    d.circle(300, 372, 58, '#6B4330', ESP, SW)
    d.path('M246 360 Q250 320 300 314 Q350 320 354 360 Q330 344 300 346 Q270 344 246 360 Z', '#55352A', ESP, SD)
    d.path('M270 390 Q280 398 290 390', None, ESP, SD)
    d.path('M310 390 Q320 398 330 390', None, ESP, SD)
    d.ellipse(300, 420, 64, 18, ROSE, ESP, SW)
    # a cup and the sleep
    d.path('M420 440 L456 440 L452 466 L424 466 Z', WHITE, ESP, SD)
    d.path('M456 446 Q468 450 454 460', None, ESP, SD)
    for k, (x, y, s) in enumerate(((380, 280, 14), (410, 240, 18), (446, 196, 22))):
        d.pline([(x - s / 2, y - s / 2), (x + s / 2, y - s / 2), (x - s / 2, y + s / 2), (x + s / 2, y + s / 2)],
                CREAM, 4)
    border(d)


def open3(d):
    """Your hand held open, the three tables waiting in the dark behind it."""
    framed(d)
    floor_band(d, 400, mix(NIGHT, FLOOR, 0.3))
    for k, x in enumerate((130, 300, 470)):
        d.path(tables.arch_path(x, 110, 150, 400), mix(WARM, NIGHT, 0.55), ESP, SD)
        d.ellipse(x, 440, 60, 14, mix(WOOD, NIGHT, 0.4), ESP, SD)
        d.line(x, 454, x, 520, ESP, SW)
        d.circle(x + 30, 426, 9, [ROSE, MINT, SKY][k], ESP, 1.5)
    # the hand, palm up, from the bottom
    d.path('M210 600 L230 500 Q180 470 160 420 Q150 396 168 392 Q186 390 200 414 L226 446 '
           'L214 320 Q212 298 232 296 Q252 296 254 318 L266 420 L268 300 Q268 278 290 278 Q312 278 312 300 '
           'L312 420 L326 312 Q328 292 348 294 Q368 296 366 318 L354 430 L378 344 Q384 326 402 330 '
           'Q420 336 414 356 L388 470 Q380 520 360 540 L370 600 Z', SKIN, ESP, SW * 1.6)
    d.path('M250 520 Q300 500 350 520', None, mix(SKIN, ESP, 0.25), SD)
    # rays round the light above the palm (the circle of light is its own picture)
    for k in range(16):
        a = math.radians(k * 22.5)
        d.line(290 + 124 * math.cos(a), 150 + 124 * math.sin(a), 290 + 146 * math.cos(a),
               150 + 146 * math.sin(a), mix(NIGHT, WARM, 0.6), 5)
    border(d)


def palmcircle(d):
    c = 120
    # the ring and its sparkles stay inside the picture (a sparkle cut by its edge looks like a square)
    d.circle(c, c, 100, None, GOLD, 8)
    d.circle(c, c, 88, None, mix(GOLD, WHITE, 0.5), 3)
    for k in range(12):
        a = math.radians(k * 30)
        x, y = c + 100 * math.cos(a), c + 100 * math.sin(a)
        if k % 3 == 0:
            sparkle(d, x, y, 15, mix(GOLD, WHITE, 0.45))
        else:
            d.circle(x, y, 5, WARM, None)
    d.circle(c, c, 62, mix(WARM, WHITE, 0.5), ESP, SW)
    # a tiny steaming cup in the middle of the light
    d.path('M96 112 L144 112 L140 148 Q120 156 100 148 Z', WHITE, ESP, SW)
    d.path('M144 120 Q160 124 142 138', None, ESP, SW)
    d.ellipse(120, 112, 24, 6, '#A9714B', ESP, SD)
    for k in (-10, 8):
        d.path('M%s 100 Q%s 90 %s 80 Q%s 70 %s 62' % (120 + k, 112 + k, 120 + k, 128 + k, 120 + k), None, ESP, SD)


CAPTIONS = [
    ('After closing time, you dozed off at the corner table of a little café.',
     '閉店後、あなたは\u200b小さな\u200bカフェの\u200b隅の\u200b席で、うとうとと\u200b眠ってしまいました。'),
    ('When you woke, the lights were low and every door was locked. Three tables were still set, waiting for '
     'their orders.',
     '目を\u200b覚ますと\u200b明かりは\u200b落ち、扉にはすべて\u200b鍵が。三つの\u200bテーブルだけが、注文を\u200b待つように\u200b整えられています。'),
    ('A warm light circled in your palm, as if the café were asking a favour: serve its tables, and it will show '
     'you the way home.',
     '手のひらに、あたたかな\u200b光の\u200b輪。まるで\u200bカフェのお願いのよう。テーブルに\u200b料理を\u200b出してくれたら、帰り道を\u200b教えてあげる、と。'),
]
CREAMTXT = '#F3E7D3'


def caption(name, k, pos):
    en, jp = CAPTIONS[k]
    return {'name': name, 'pos': pos, 'size': [620, 220],
            'text': {'text': en, 'color': CREAMTXT, 'size': 34},
            'behaviours': [{'name': 'LocalizeText', 'm_text_en': en, 'm_text_jp': jp}, {'name': 'OpenText'}]}


def band(name, pos):
    """Covers the caption before it: the panel's own colour."""
    return {'name': name, 'pos': pos, 'size': [720, 300], 'image': {'color': '#2E3A59'}}


def write_panel():
    picture('open2', S, S, open2, 'the opening story, 2: asleep at the corner table', 'story')
    picture('open3', S, S, open3, 'the opening story, 3: a light in your palm, the tables waiting', 'story')
    picture('palmcircle', 240, 240, palmcircle, 'the circle of light that turns in the palm', 'story')
    doc = {
        'note': 'The opening story, a panel over the game at the first '
                'start. Each picture brings its own caption, which fades in; the later ones cover the earlier.',
        'clips': {'palmcircle': {'length': 2, 'tracks': [
            {'path': 'circle', 'prop': 'shown', 'keys': [[0, True]]},
            {'path': 'circle', 'prop': 'scale', 'keys': [[0, [0.2, 0.2, 1]], [1, [1, 1, 1]]]},
            {'path': 'circle', 'prop': 'angle', 'keys': [[0, 0], [2, 180]]},
            {'path': 'circle', 'prop': 'alpha', 'keys': [[0, 0], [0.6, 1]]},
        ]}},
        'objects': [{
            'name': 'openPanel', 'blocks': True, 'size': [720, 1280], 'image': {'color': '#2E3A59'},
            'behaviours': [{'name': 'OpenBtn'}],
            'children': [
                {'name': 'open1', 'pos': [0, 200], 'size': [600, 600], 'image': {'picture': 'story/open1'}},
                caption('Opentext', 0, [0, -250]),
                {'name': 'open2', 'shown': False, 'pos': [0, 200], 'size': [600, 600],
                 'image': {'picture': 'story/open2'},
                 'children': [band('band2', [0, -450]), caption('caption2', 1, [0, -450])]},
                {'name': 'open3', 'shown': False, 'pos': [0, 200], 'size': [600, 600],
                 'image': {'picture': 'story/open3'}, 'clips': ['palmcircle'],
                 'children': [{'name': 'circle', 'shown': False, 'pos': [-10, 150], 'size': [240, 240],
                               'image': {'picture': 'story/palmcircle'}},
                              band('band3', [0, -450]), caption('caption3', 2, [0, -450])]},
                {'name': 'openBtn', 'pos': [0, -470], 'size': [120, 120], 'image': {'picture': 'ui/next'},
                 'button': {'op': 'PushopenBtn'}},
                {'name': 'openBtn2', 'shown': False, 'pos': [0, -470], 'size': [120, 120],
                 'image': {'picture': 'ui/next'}, 'button': {'op': 'PushopenBtn2'}},
            ]}],
    }
    datafile.write_scene('KALDERUNE', '90_opening.json', doc, GENERATOR)
