"""The papers of this stretch: the letter, the first order, the caprese
recipe and the tea packs' cards. Their writing is text in the player's
language over a drawn paper."""
from base import *  # noqa: F401,F403

DIM = '#2E3A59B3'   # the veil under every close-up


def closeup(name, card, close_op, children, card_pos=(0, 20), close_pos=(262, 380)):
    """A close-up over the views: a veil, its card, its texts, its close button."""
    pic, w, h = card
    return Node(name, (0, 0, VW, VH), shown=False, blocks=True, pos=[0, 88], color=DIM, children=[
        CardNode('card', w, h, pic, card_pos), *children,
        CardNode('close', 96, 96, 'ui/close', close_pos, close_op)])


class CardNode(Node):
    """A node placed by its centre in the close-up (y up), not by a view rectangle."""

    def __init__(self, name, w, h, pic, pos, op=None):
        super().__init__(name, None, picture=pic, op=op, pos=list(pos))
        self.w, self.h = w, h

    def json(self, parent_centre):
        o = super().json(parent_centre)
        o = {k: o[k] for k in ('name', 'pos')} | {'size': [self.w, self.h]} | {
            k: v for k, v in o.items() if k not in ('name', 'pos')}
        return o


class TextNode(Node):
    def __init__(self, name, w, h, pos, en, jp, size=30, color=ESP, align='left'):
        super().__init__(name, None, pos=list(pos), text={'text': en, 'size': size, 'color': color, 'align': align},
                         behaviours=[{'name': 'LocalizeText', 'm_text_en': en, 'm_text_jp': jp}])
        self.w, self.h = w, h

    def json(self, parent_centre):
        o = super().json(parent_centre)
        return {k: o[k] for k in ('name', 'pos')} | {'size': [self.w, self.h]} | {
            k: v for k, v in o.items() if k not in ('name', 'pos')}


# ------------------------------------------------------------------ papers

def letter_paper(d):
    w, h = 560, 720
    d.rect(14, 18, w - 20, h - 24, 10, mix(CREAM, LATTE, 0.5), None)
    d.rect(6, 6, w - 20, h - 24, 10, '#FFFDF7', ESP, SW * 1.6)
    d.rect(24, 24, w - 56, h - 60, 6, None, ROSE, SD)
    d.circle(w - 80, 70, 26, ROSE, ESP, SW)
    sub(d, lambda e: e.path(heart_d(0, 0, 1), WHITE, None), w - 80, 68, 12)
    d.path('M60 80 Q90 50 120 80 Q150 110 180 80', None, MINT, SW)


def order_paper(d):
    w, h = 420, 560
    teeth = ''.join(' l-15 15 l-15 -15' for _ in range(13))
    d.path('M20 20 h380 v505' + teeth + ' z', '#FFFDF7', ESP, SW * 1.6)
    d.rect(20, 20, 380, 70, 0, MINT, ESP, SW * 1.6)
    d.circle(210, 20, 12, LATTE, ESP, SW)
    for y in range(210, 470, 46):
        d.line(50, y, 370, y, mix(CREAM, LATTE, 0.4), SD)
    # a stamp with the table's number
    d.circle(336, 474, 38, None, ROSE, SW * 1.6)
    digits(d, '1', 336, 456, 36, 5, ROSE)
    item(d, items.tomato, 90, 480, 56, SD)
    item(d, items.mozz, 160, 486, 48, SD)
    item(d, items.basil, 230, 480, 56, SD)


def recipe_paper(d):
    w, h = 580, 736
    d.rect(14, 18, w - 20, h - 24, 16, mix(CREAM, LATTE, 0.5), None)
    d.rect(6, 6, w - 20, h - 24, 16, WHITE, ESP, SW * 1.6)
    d.rect(24, 24, w - 56, h - 60, 10, None, TOMATO, SD)
    for k in range(0, w - 40, 40):
        d.rect(24 + k, 24, 20, 12, 0, mix(TOMATO, WHITE, 0.6), None)
    # the picture of the dish: slices in a ring with basil
    import food
    food.white_plate(d, 290, 274, 104)
    food.caprese_tomato(d, 290, 274, 58)
    food.caprese_mozz(d, 290, 274, 58)
    food.caprese_basil(d, 290, 274, 58)


def tea_card(d):
    w, h = 540, 696
    d.rect(14, 18, w - 20, h - 24, 30, mix(CREAM, LATTE, 0.5), None)
    d.rect(6, 6, w - 20, h - 24, 30, CREAM, ESP, SW * 1.6)
    d.rect(24, 24, w - 56, h - 60, 20, None, LATTE, SD)


TEAS = [
    ('peach', 'Peach tea', 'ピーチティー', 'Sweet and soft, like a summer evening.', '夏の\u200b夕暮れのように、甘くてやさしい\u200b香り。'),
    ('coffee', 'Coffee', 'コーヒー', 'Dark roasted beans: the first taste this café ever served.',
     '深煎りの\u200b豆。この\u200bカフェのはじまりの\u200b味。'),
    ('blueberry', 'Blueberry tea', 'ブルーベリーティー', 'Tart little berries, picked at dawn.', '夜明けに\u200b摘んだ、甘ずっぱい\u200bベリー。'),
    ('matchalatte', 'Matcha latte', '抹茶ラテ', 'Green tea whisked into warm milk.', 'あたたかい\u200bミルクで\u200b点てた\u200b抹茶。'),
    ('passion', 'Passion fruit tea', 'パッションフルーツティー', 'Bright and sunny, for a brave day.',
     '明るくて\u200b晴れやか。勇気がほしい\u200b日に。'),
]


def closeups():
    recipe = picture('recipe', 580, 736, recipe_paper, 'the caprese recipe card', 'docs')
    card = picture('teacard', 540, 696, tea_card, 'the card under a tea pack\'s close-up', 'docs')
    nodes = [closeup('capreserecipeBig', (recipe, 580, 736), 'Pushcapreserecipeclose', [
        TextNode('title', 460, 60, (0, 304), 'Caprese', 'カプレーゼ', 44, mix(TOMATO, ESP, 0.35), 'center'),
        TextNode('steps', 480, 300, (0, -160),
                 'For table 1\n\n1. Slice a ripe tomato.\n2. Slice fresh mozzarella.\n3. Add fresh basil.\n\n'
                 'Set them on the plate at table 1, one at a time.',
                 '1番テーブルへ\n\n1. 熟した\u200bトマトを\u200bスライス。\n2. 新鮮な\u200bモッツァレラを\u200bスライス。\n'
                 '3. バジルを\u200b添えて。\n\n'
                 '1番テーブルのお皿に、ひとつずつ\u200b並べましょう。', 24, ESP, 'left'),
    ], card_pos=(0, 20), close_pos=(262, 380))]
    for i, (name, en, jp, note_en, note_jp) in enumerate(TEAS):
        nodes.append(closeup(name + 'packBig', (card, 540, 696), 'Push%spackclose' % name, [
            CardNode('pack', 242, 330, 'locks/tea/%d' % i, (0, 110)),
            TextNode('name', 460, 60, (0, -110), en, jp, 38, ESP, 'center'),
            TextNode('note', 440, 120, (0, -210), note_en, note_jp, 28, ESP, 'center'),
        ], card_pos=(0, 20), close_pos=(242, 340)))
    return nodes


def documents():
    letter = picture('letter', 560, 720, letter_paper, 'the owner\'s letter: cream paper with a rose seal', 'docs')
    order = picture('order', 420, 560, order_paper, 'the order slip of table 1', 'docs')
    return [
        closeup('letterBig', (letter, 560, 720), 'Pushitemclose', [
            TextNode('writing', 440, 560, (0, 0),
                     'Welcome, dear guest.\n\nThe café has closed for the night, but three tables still wait for '
                     'their orders. Serve each table what it asked for, and the walls will open the way home.\n\n'
                     'Something sweet is waiting for you on the little table by the door. It is on the house.\n\n'
                     '— the owner',
                     'ようこそ、お客さま。\n\n今夜はもう\u200b閉店ですが、三つの\u200bテーブルがまだ\u200b注文を\u200b待っています。'
                     'それぞれの\u200bテーブルに\u200b注文の\u200b品を\u200b出せば、壁が\u200b帰り道を\u200b開いてくれるでしょう。\n\n'
                     '入口のそばの\u200b小さな\u200bテーブルに、甘いものを\u200b用意しました。どうぞ\u200b召し上がれ。\n\n— 店主より',
                     28, ESP, 'left'),
        ], card_pos=(0, 20), close_pos=(262, 380)),
        closeup('order1Big', (order, 420, 560), 'Pushorder1close', [
            TextNode('writing', 340, 360, (0, 10),
                     'ORDER · TABLE 1\n\nCaprese\n\n· tomato, sliced\n· mozzarella, sliced\n· basil',
                     'ご注文 ・ 1番テーブル\n\nカプレーゼ\n\n・薄切りトマト\n・薄切りモッツァレラ\n・バジル',
                     30, ESP, 'left'),
        ], card_pos=(0, 20), close_pos=(200, 296)),
    ]
