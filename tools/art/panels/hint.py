"""The hint book: its top bar button, the open book, its advert cover and its buttons."""
from common import *

COVER = ROSE
COVERD = mix(ROSE, ESP, 0.2)


def closed_book(d, x, y, w, h, sw):
    """A small closed book seen from the front, top-left at (x, y)."""
    d.rect(x + w * 0.12, y + h * 0.06, w, h, w * 0.12, CREAM, ESP, sw)
    d.rect(x, y, w, h, w * 0.12, COVER, ESP, sw)
    d.rect(x, y, w * 0.24, h, w * 0.1, COVERD, ESP, sw)
    d.line(x + w * 0.45, y + h * 0.3, x + w * 0.85, y + h * 0.3, CREAM, sw * 0.8)
    d.line(x + w * 0.45, y + h * 0.45, x + w * 0.75, y + h * 0.45, CREAM, sw * 0.8)


def bulb(d, cx, cy, r, sw, rays=True):
    """A lit light bulb, its glass centred at (cx, cy)."""
    if rays:
        for a in (-150, -110, -70, -30):
            t = math.radians(a)
            d.line(cx + r * 1.35 * math.cos(t), cy + r * 1.35 * math.sin(t), cx + r * 1.8 * math.cos(t),
                   cy + r * 1.8 * math.sin(t), SUNSET, sw * 0.9)
    d.path('M%s %s A%s %s 0 1 1 %s %s L%s %s L%s %s Z' % (
        f(cx - r * 0.45), f(cy + r * 1.05), f(r), f(r), f(cx + r * 0.45), f(cy + r * 1.05),
        f(cx + r * 0.42), f(cy + r * 1.3), f(cx - r * 0.42), f(cy + r * 1.3)), YELLOW, ESP, sw)
    d.rect(cx - r * 0.48, cy + r * 1.3, r * 0.96, r * 0.55, r * 0.15, SILVER, ESP, sw * 0.8)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.5), f(cy - r * 0.2), f(cx - r * 0.45), f(cy - r * 0.6),
                                    f(cx - r * 0.1), f(cy - r * 0.7)), None, WHITE, sw * 0.9)


def hint_button():
    d = new(2.5, 1.6)
    round_button(d, 64)
    closed_book(d, 12, 26, 24, 26, 2.4)
    bulb(d, 44, 22, 8.5, 2.4)
    return d


# ---------------------------------------------------------------- the open book
def book():
    # the game's text goes in x 60..620, y 140..840: nothing is drawn there
    d = new(5, 3)
    # the latte cover around the pages
    d.rect(14, 18, 652, 944, 30, LATTE, ESP, 5)
    d.rect(22, 26, 636, 928, 24, None, mix(LATTE, WHITE, 0.3), 3)
    # the pages below, their edges showing at the right and the foot
    for k in (2, 1):
        d.rect(40, 34, 610 + 6 * k, 912 + 6 * k, 14, mix(CREAM, LATTE, 0.15 * k), ESP, 2.5)
    # the open page
    d.path('M56 34 L634 34 Q644 34 644 44 L644 930 Q644 940 634 940 L56 940 Z', CREAM, ESP, 4)
    # the page on the left, curling up into the gutter
    d.path('M56 34 Q26 30 24 52 L24 922 Q26 944 56 940 Z', mix(CREAM, LATTE, 0.2), ESP, 4)
    d.path('M40 44 Q34 40 34 56 L34 918 Q34 934 42 932', None, CREAM, 4)
    d.rect(56, 36, 10, 902, 0, mix(CREAM, LATTE, 0.35), None)
    # a small ornament in each corner of the page (outside the text area)
    for x, y, sx, sy in ((72, 66, 1, 1), (612, 66, -1, 1), (72, 906, 1, -1), (612, 906, -1, -1)):
        d.path('M%s %s L%s %s L%s %s' % (f(x), f(y + sy * 40), f(x), f(y), f(x + sx * 40), f(y)), None, LATTE, 3)
        d.circle(x + sx * 10, y + sy * 10, 4, ROSE, None)
    # the ribbon laid over the top margin
    d.path('M536 10 L572 10 L572 124 L554 110 L536 124 Z', ROSE, ESP, 3.5)
    d.line(548, 14, 548, 104, mix(ROSE, WHITE, 0.4), 3)
    return d


def cover():
    d = new(5, 3)
    # page edges showing at the right and the foot of the closed book
    d.rect(30, 30, 630, 936, 24, CREAM, ESP, 4)
    d.line(646, 60, 646, 940, LATTE, 2)
    d.line(60, 954, 640, 954, LATTE, 2)
    # the cloth cover
    d.rect(14, 14, 634, 940, 28, COVER, ESP, 5)
    d.rect(14, 14, 86, 940, 24, LATTE, ESP, 5)
    for y in (120, 850):
        d.line(24, y, 90, y, WOODD, 4)
    stitches(d, rounded_rect_pts(124, 48, 494, 872, 26), 14, 10, CREAM, 3)
    # the big question mark
    question_mark(d, 372, 380, 380, 56, CREAM, ESP)
    # "watch a short advert": a little TV playing
    cx, cy = 372, 760
    d.line(cx - 12, cy - 72, cx - 44, cy - 106, ESP, 5)
    d.line(cx + 12, cy - 72, cx + 44, cy - 106, ESP, 5)
    d.circle(cx - 44, cy - 106, 7, SUNSET, ESP, 3)
    d.circle(cx + 44, cy - 106, 7, SUNSET, ESP, 3)
    d.rect(cx - 100, cy - 72, 200, 140, 24, CREAM, ESP, 5)
    d.rect(cx - 82, cy - 56, 140, 108, 14, SKY, ESP, 4)
    d.poly([(cx - 34, cy - 28), (cx - 34, cy + 24), (cx + 12, cy - 2)], CREAM, ESP, 4)
    d.circle(cx + 80, cy - 30, 7, ROSE, ESP, 3)
    d.circle(cx + 80, cy, 7, MINT, ESP, 3)
    d.line(cx - 60, cy + 68, cx - 72, cy + 88, ESP, 5)
    d.line(cx + 60, cy + 68, cx + 72, cy + 88, ESP, 5)
    for sx, sy, r in ((cx - 150, cy - 60, 16), (cx + 150, cy + 40, 12)):
        d.path(sparkle_d(sx, sy, r), GOLD, ESP, 3)
    return d


# ---------------------------------------------------------------- buttons
def turn_button(right):
    def fn():
        d = new(5, 3)
        d.circle(48, 48, 43, CREAM, ESP, 5)
        k = 1 if right else -1
        tip = 48 + 22 * k
        d.path('M%s 48 L%s 48' % (f(48 - 22 * k), f(tip - 8 * k)), None, ESP, 10)
        d.poly([(tip, 48), (tip - 20 * k, 30), (tip - 20 * k, 66)], ESP, ESP, 6)
        return d
    return fn


def close_button():
    d = new(4, 2.5)
    d.circle(40, 40, 36, ROSE, ESP, 5)
    for a, b in (((26, 26), (54, 54)), ((54, 26), (26, 54))):
        d.line(a[0], a[1], b[0], b[1], ESP, 15)
    for a, b in (((26, 26), (54, 54)), ((54, 26), (26, 54))):
        d.line(a[0], a[1], b[0], b[1], CREAM, 8)
    return d


def page_number_frame():
    d = new(3, 2)
    d.rect(4, 6, 152, 48, 24, CREAM, ESP, 3)
    d.rect(10, 12, 140, 36, 18, None, LATTE, 2)
    d.circle(20, 30, 3.5, ROSE, None)
    d.circle(140, 30, 3.5, ROSE, None)
    return d


PICTURES = [
    ('hint/hint_button.svg', 64, 64, hint_button, 'top bar: the hint book button'),
    ('hint/book.svg', 680, 980, book, 'the open hint book; the text area stays plain'),
    ('hint/cover.svg', 680, 980, cover, 'the closed hint book: watch a short advert to open'),
    ('hint/prev.svg', 96, 96, turn_button(False), 'hint book: previous page'),
    ('hint/next.svg', 96, 96, turn_button(True), 'hint book: next page'),
    ('hint/close.svg', 80, 80, close_button, 'hint book: close'),
    ('hint/page_number_frame.svg', 160, 60, page_number_frame, 'hint book: page number label'),
]
