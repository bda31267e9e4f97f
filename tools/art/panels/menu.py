"""The settings menu: its top bar button, the menu card, the music, sound and
how-to-play buttons, and the how-to-play card (pictures only; the game writes the lines)."""
from common import *


def gear_d(cx, cy, r_out, r_in, n, hole=None):
    """A gear with n square-ish teeth (a closed path, with an optional round hole)."""
    ps = []
    step = 2 * math.pi / n
    for k in range(n):
        a = k * step
        for da, r in ((-0.3, r_in), (-0.2, r_out), (0.2, r_out), (0.3, r_in)):
            t = a + da * step
            ps.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    out = pd(ps)
    if hole:
        out += ' ' + ring_d(cx, cy, hole)
    return out


def settings_button():
    d = new(2.5, 1.6)
    round_button(d, 64)
    d.path(gear_d(32, 32, 19, 14.5, 8, 6), ESP, ESP, 2.4, True)
    return d


def panel():
    d = new(5, 3)
    card(d, 600, 760)
    # a light band: its espresso heading reads at well over 4.5:1
    d.path('M8 124 L8 48 Q8 8 48 8 L552 8 Q592 8 592 48 L592 124 Z', mix(LATTE, WHITE, 0.3), ESP, 6)
    d.line(11, 124, 589, 124, ESP, 5)
    stitches(d, [(30, 108), (570, 108)], 12, 9, LATTE, 3, closed=False)
    d.rect(8, 8, 584, 744, 40, None, ESP, 6)
    return d


# ---------------------------------------------------------------- switch buttons (120 x 120)
def note(d, col):
    """Two beamed eighth notes."""
    d.path('M52 78 L52 34 L88 26 L88 70', None, col, 7)
    d.path('M52 34 L88 26 L88 38 L52 46 Z', col, col, 4)
    for x, y in ((43, 80), (79, 72)):
        with d.g('rotate(-20 %s %s)' % (x, y)):
            d.ellipse(x, y, 12, 9, col, col, 2)


def speaker(d, col, waves=True):
    with d.g('translate(4.5 4.5) scale(1.75)'):
        d.path('M14 26 h8 l10 -9 v30 l-10 -9 h-8 z', col, col, 3)
        if waves:
            d.path('M38 24 q6 8 0 16', None, col, 3.5)
            d.path('M43 19 q11 13 0 26', None, col, 3.5)


def slash(d):
    d.line(30, 30, 90, 90, ESP, 16)
    d.line(30, 30, 90, 90, ROSE, 9)


def switch_button(kind, on):
    def fn():
        d = new(5, 3)
        big_button(d, 120, CREAM if on else GREYLATTE)
        col = ESP if on else GREYNOTE
        if kind == 'music':
            note(d, col)
        else:
            speaker(d, col, on)
        if not on:
            slash(d)
        return d
    return fn


def howto_button():
    d = new(5, 3)
    big_button(d, 120)
    question_mark(d, 60, 58, 66, 12)
    return d


# ---------------------------------------------------------------- how-to-play card (640 x 980)
# top of each illustrated row; each row is 200 tall, its picture at x 28..304,
# the game's line of text at x 320..620
ROWS = [138, 346, 554, 762]


def mini_screen(d, x, y, w, h, floor=True):
    d.rect(x, y, w, h, 14, CREAM, ESP, 3.5)
    if floor:
        fy = y + h * 0.68
        d.path('M%s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
            f(x + 1.75), f(fy), f(x + w - 1.75), f(fy), f(x + w - 1.75), f(y + h - 14), f(x + w - 1.75), f(y + h - 1.75),
            f(x + w - 14), f(y + h - 1.75), f(x + 14), f(y + h - 1.75), f(x + 1.75), f(y + h - 1.75), f(x + 1.75),
            f(y + h - 14)), LATTE, None)
        d.line(x + 1.75, fy, x + w - 1.75, fy, ESP, 2.5)
        d.rect(x, y, w, h, 14, None, ESP, 3.5)


def turn_arrow(d, cx, cy, right, r=19, col=ESP):
    d.circle(cx, cy, r, WHITE, ESP, 3)
    k = 1 if right else -1
    d.pline([(cx - 5 * k, cy - 9), (cx + 5 * k, cy), (cx - 5 * k, cy + 9)], col, 5)


def slot(d, x, y, s=58, selected=False):
    d.rect(x, y, s, s, 10, CREAM, LATTE, 3)
    if selected:
        d.rect(x - 4, y - 4, s + 8, s + 8, 13, None, ROSE, 6)


def small_key(d, cx, cy, s=1.0):
    with d.g('translate(%s %s) scale(%s) rotate(-40)' % (f(cx), f(cy), f(s))):
        d.circle(-12, 0, 9, GOLD, ESP, 3)
        d.circle(-12, 0, 3.5, CREAM, ESP, 2)
        d.path('M-3 -3 L18 -3 L18 3 L14 3 L14 9 L9 9 L9 3 L-3 3 Z', GOLD, ESP, 3)


def small_cup(d, cx, cy, s=1.0):
    with d.g('translate(%s %s) scale(%s)' % (f(cx), f(cy), f(s))):
        d.path('M14 -6 Q24 -6 22 2 Q20 8 12 7', None, ESP, 3)
        d.path('M-16 -12 L16 -12 L13 8 Q12 13 6 13 L-6 13 Q-12 13 -13 8 Z', WHITE, ESP, 3)
        d.line(-15, -4, 15, -4, ROSE, 4)
        d.ellipse(0, -12, 16, 4, mix(ESP, LATTE, 0.2), ESP, 2.5)
        d.path('M-4 -20 Q-8 -26 -4 -32 M5 -20 Q1 -26 5 -32', None, LATTE, 2.5)


def small_box(d, cx, cy, s=1.0):
    with d.g('translate(%s %s) scale(%s)' % (f(cx), f(cy), f(s))):
        d.rect(-30, -20, 60, 40, 5, LATTE, ESP, 3)
        d.path('M-30 -20 L-26 -30 L26 -30 L30 -20 Z', mix(LATTE, WHITE, 0.25), ESP, 3)
        d.rect(-8, -12, 16, 16, 3, GOLD, ESP, 2.5)
        d.circle(0, -6, 2.5, ESP, None)
        d.line(0, -5, 0, 0, ESP, 2.5)


def howto_panel():
    d = new(4, 2.5)
    card(d, 640, 980)
    d.path('M8 116 L8 48 Q8 8 48 8 L592 8 Q632 8 632 48 L632 116 Z', LATTE, ESP, 6)
    d.line(11, 116, 629, 116, ESP, 5)
    question_mark(d, 320, 62, 64, 11, CREAM, ESP)
    d.rect(8, 8, 624, 964, 40, None, ESP, 6)
    for y in ROWS[1:]:
        d.line(40, y - 4, 600, y - 4, mix(LATTE, CREAM, 0.4), 3)
    # 1: tap the arrow at a screen edge to turn around
    y = ROWS[0]
    mini_screen(d, 40, y + 16, 250, 150)
    d.rect(130, y + 42, 56, 70, 4, SKY, ESP, 3)
    d.line(158, y + 42, 158, y + 112, ESP, 2.5)
    d.line(130, y + 77, 186, y + 77, ESP, 2.5)
    turn_arrow(d, 66, y + 80, False)
    turn_arrow(d, 264, y + 80, True, col=LATTE)
    d.path('M120 %s Q165 %s 210 %s' % (y + 30, y + 4, y + 30), None, ROSE, 4)
    d.poly([(100, y + 34), (122, y + 22), (120, y + 40)], ROSE, ROSE, 3)
    tap_rings(d, 66, y + 80, 26)
    hand(d, 68, y + 94, -18, 0.6)
    # 2: tap a thing to look closer or take it
    y = ROWS[1]
    mini_screen(d, 40, y + 16, 250, 150)
    d.ellipse(165, y + 122, 70, 14, LATTE, ESP, 3)
    d.rect(159, y + 134, 12, 28, 2, WOODD, ESP, 3)
    small_cup(d, 165, y + 98, 1.1)
    tap_rings(d, 165, y + 96, 26)
    hand(d, 168, y + 100, -18, 0.62)
    # 3: double-tap an item to look at it
    y = ROWS[2]
    for k in range(3):
        slot(d, 34 + 58 * k, y + 50, 52)
    small_key(d, 118, y + 76, 0.9)
    tap_rings(d, 118, y + 72, 20, 2)
    hand(d, 120, y + 82, -18, 0.6)
    d.path('M204 %s L222 %s' % (y + 76, y + 76), None, ROSE, 4)
    d.poly([(232, y + 76), (220, y + 67), (220, y + 85)], ROSE, ROSE, 3)
    d.rect(238, y + 40, 66, 72, 12, CREAM, ESP, 3.5)
    small_key(d, 271, y + 76, 1.3)
    # 4: pick an item, then tap a thing in the room to use it
    y = ROWS[3]
    slot(d, 44, y + 58, 58, True)
    small_key(d, 73, y + 87, 1.0)
    mini_screen(d, 130, y + 16, 160, 150)
    small_box(d, 210, y + 104, 1.0)
    for k in range(2):
        d.circle(112 + 9 * k, y + 87, 3.5, ROSE, None)
    tap_rings(d, 210, y + 94, 22)
    hand(d, 212, y + 98, -18, 0.62)
    return d


PICTURES = [
    ('menu/settings_button.svg', 64, 64, settings_button, 'top bar: the settings button'),
    ('menu/panel.svg', 600, 760, panel, 'settings menu card; rows drawn by the game'),
    ('menu/music_on.svg', 120, 120, switch_button('music', True), 'music on'),
    ('menu/music_off.svg', 120, 120, switch_button('music', False), 'music off'),
    ('menu/sound_on.svg', 120, 120, switch_button('sound', True), 'sound on'),
    ('menu/sound_off.svg', 120, 120, switch_button('sound', False), 'sound off'),
    ('menu/howto_button.svg', 120, 120, howto_button, 'how to play'),
    ('menu/howto_panel.svg', 640, 980, howto_panel, 'how to play: four illustrated rows, text by the game'),
]
