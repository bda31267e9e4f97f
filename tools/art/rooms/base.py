"""The pieces every view of the café is built from.

A view is drawn in its own space of 720 x 960 (x right, y down, the SVG way).
Its background is one picture; the things that change are objects over it,
each drawn in the same view space and cropped to its rectangle, so that an
object always sits exactly where the background expects it. Hot spots are
objects with a rectangle and a button and no picture. The scene files are
written from the same rectangles: a child's position is its centre relative
to its parent's centre, y up.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
sys.path.insert(0, os.path.join(HERE, '..', 'items'))
sys.path.insert(0, os.path.join(HERE, '..', 'panels'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'scene'))

from lib import *  # noqa: E402,F401,F403  palette, D, shape helpers, stroke font
import lib  # noqa: E402
import objects as items  # noqa: E402  the inventory's own item drawings
from common import (mix, RED, YELLOW, GREEN, BLUE, PURPLE, LEAF, PEACH, BERRY, BERRYD, MATCHA,  # noqa: E402,F401
                    PASSION, PASSIOND, PULP, SKIN, ESPD)
import dials  # noqa: E402  the dial pictures: the clues use the very same roses and packs
import datafile  # noqa: E402  owner marker, compact JSON, atomic writes

GENERATOR = 'tools/art/rooms/make_rooms.py'
ART = datafile.out('art')

VW, VH = 720, 960
SW, SD = 3, 2  # outline and detail line widths

# colours of the café beyond the item palette
WALL = CREAM
WALLD = mix(CREAM, LATTE, 0.28)    # wallpaper stripes, shadows on the wall
WOOD = LATTE
WOODD = mix(LATTE, ESP, 0.3)       # darker wood, shadows under furniture
WOODL = mix(LATTE, WHITE, 0.35)
FLOOR = mix(LATTE, ESP, 0.12)
FLOORD = mix(LATTE, ESP, 0.32)
NIGHTL = mix(NIGHT, SKY, 0.28)     # lit night sky, moonlit water
NIGHTD = mix(NIGHT, '#000000', 0.25)
WARM = '#F8D58A'                   # lamp light
LEMON = YELLOW
ORANGE = SUNSET
GRAPE = '#8B5FB8'
GRAPED = '#6A4391'
PINKF = ROSE                       # the pink fruit: a peach in rose pink
ROSE_TEXT = mix(ROSE, ESP, 0.55)   # rose for writing on white or cream: over 4.5:1
YELLOWWALL = '#F5D97A'
YELLOWWALLD = mix('#F5D97A', LATTE, 0.35)


def new():
    return D(True, SW, SD)


HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'


def svg_doc(w, h, body, comment, dx=0, dy=0):
    inner = '\n'.join(body)
    if dx or dy:
        inner = '<g transform="translate(%s %s)">\n%s\n</g>' % (f(-dx), f(-dy), inner)
    return (HEAD % (f(w), f(h), f(w), f(h)) + '<!-- %s -->\n' % comment +
            '<g stroke-linejoin="round" stroke-linecap="round">\n' + inner + '\n</g>\n</svg>\n')


WRITTEN = []


def write_svg(picture, w, h, d, comment, dx=0, dy=0):
    datafile.write_svg(os.path.join(ART, picture + '.svg'), svg_doc(w, h, d.out, comment, dx, dy), GENERATOR)
    WRITTEN.append(picture)
    return picture


def item(d, fn, cx, cy, size, line=SW, rot=0):
    """One of the inventory's item drawings (100 x 100 space) at size, centred."""
    s = size / 100.0
    sub = D(True, line / s, SD / s)
    fn(sub)
    d.raw('<g transform="translate(%s %s) rotate(%s) scale(%s) translate(-50 -50)">' %
          (f(cx), f(cy), f(rot), '%.4f' % s))
    d.out.extend(sub.out)
    d.raw('</g>')


def sub(d, fn, x, y, s, rot=0):
    """Draws fn(d) (in its own space) translated, turned and scaled."""
    d.raw('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(x), f(y), f(rot), '%.4f' % s))
    inner = D(True, SW / s, SD / s)
    fn(inner)
    d.out.extend(inner.out)
    d.raw('</g>')


# ------------------------------------------------------------------ scene nodes

class Node:
    """One scene object. rect is (x, y, w, h) in the view's space."""

    def __init__(self, name, rect=None, picture=None, color=None, op=None, shown=True, save=False,
                 blocks=False, clips=None, text=None, behaviours=None, children=None, scale=None, note=None,
                 arg=None, pos=None, follows=None):
        self.name, self.rect, self.picture, self.color, self.op = name, rect, picture, color, op
        self.shown, self.save, self.blocks, self.clips = shown, save, blocks, clips
        self.text, self.behaviours, self.children = text, behaviours, children or []
        self.scale, self.note, self.arg, self.pos = scale, note, arg, pos
        self.follows = follows  # shown exactly while that object is (a far view's copy of a close view's thing)

    def centre(self):
        x, y, w, h = self.rect
        return x + w / 2.0, y + h / 2.0

    def json(self, parent_centre):
        o = {'name': self.name}
        if not self.shown:
            o['shown'] = False
        if self.save:
            o['save'] = True
        if self.follows:
            o['follows'] = self.follows
        if self.blocks:
            o['blocks'] = True
        if self.pos is not None:
            o['pos'] = self.pos
        elif self.rect is not None:
            cx, cy = self.centre()
            o['pos'] = [num(cx - parent_centre[0]), num(parent_centre[1] - cy)]
        if self.scale is not None:
            o['scale'] = self.scale
        if self.rect is not None:
            o['size'] = [num(self.rect[2]), num(self.rect[3])]
        if self.picture or self.color:
            img = {}
            if self.picture:
                img['picture'] = self.picture
            if self.color:
                img['color'] = self.color
            o['image'] = img
        if self.text:
            o['text'] = self.text
        if self.op:
            o['button'] = {'op': self.op}
            if self.arg:
                o['button']['arg'] = self.arg
        if self.clips:
            o['clips'] = self.clips
        if self.behaviours:
            o['behaviours'] = self.behaviours
        if self.note:
            o['note'] = self.note
        if self.children:
            c = self.centre() if self.rect else parent_centre
            o['children'] = [ch.json(c) for ch in self.children]
        return o


def num(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


def hotspot(name, rect, op, shown=True, save=False, note=None):
    return Node(name, rect, op=op, shown=shown, save=save, note=note)


def words(name, rect, en, jp, size=30, color=ESP, align='center', shown=True, fade=False):
    """A text the game shows in the player's language."""
    beh = [{'name': 'LocalizeText', 'm_text_en': en, 'm_text_jp': jp}]
    if fade:
        beh.append({'name': 'OpenText'})
    return Node(name, rect, text={'text': en, 'size': size, 'color': color, 'align': align}, behaviours=beh,
                shown=shown)


def drawn(name, rect, draw, comment, folder='rooms', **kw):
    """An object whose picture is drawn in view space and cropped to its rectangle."""
    d = new()
    draw(d)
    x, y, w, h = rect
    pic = write_svg('%s/%s' % (folder, name), w, h, d, comment, x, y)
    return Node(name, rect, picture=pic, **kw)


def picture(name, w, h, draw, comment, folder='rooms'):
    """A picture drawn in its own space of w x h."""
    d = new()
    draw(d)
    return write_svg('%s/%s' % (folder, name), w, h, d, comment)


def view(name, bg_draw, comment, children, shown=False, note=None):
    d = new()
    bg_draw(d)
    pic = write_svg('rooms/%s' % name.lower(), VW, VH, d, comment)
    return Node(name, (0, 0, VW, VH), picture=pic, shown=shown, children=children, pos=[0, 88], note=note)


def write_scene(file, note, nodes, clips=None, parent=None):
    doc = {'note': note}
    if parent:
        doc['parent'] = parent
    if clips:
        doc['clips'] = clips
    # Top-level objects: a view's own rectangle is the canvas space of 720 x 960 centred at (0, 88);
    # overlays give their pos themselves.
    doc['objects'] = [n.json((VW / 2.0, VH / 2.0)) for n in nodes]
    datafile.write_scene('KALDERUNE', file, doc, GENERATOR)


# ------------------------------------------------------------------ the way around

ARROW_LEFT = (4, 420, 96, 120)
ARROW_RIGHT = (620, 420, 96, 120)
ARROW_BACK = (280, 868, 160, 88)
ARROW_UP = (290, 6, 140, 88)


def arrow_pictures():
    # every way around is at least 88 px on its shorter side: a finger finds it
    def side(d, left):
        cx, cy = 48, 60
        d.circle(cx, cy, 42, WHITE, ESP, SW)
        d.circle(cx, cy, 35, None, mix(WHITE, LATTE, 0.5), SD)
        k = -1 if left else 1
        d.pline([(cx - 9 * k, cy - 18), (cx + 9 * k, cy), (cx - 9 * k, cy + 18)], ESP, 8)

    def back(d):
        d.rect(4, 8, 152, 72, 36, WHITE, ESP, SW)
        d.rect(11, 15, 138, 58, 29, None, mix(WHITE, LATTE, 0.5), SD)
        d.pline([(60, 34), (80, 54), (100, 34)], ESP, 8)

    def up(d):
        d.rect(4, 8, 132, 72, 36, WHITE, ESP, SW)
        d.rect(11, 15, 118, 58, 29, None, mix(WHITE, LATTE, 0.5), SD)
        d.pline([(50, 54), (70, 34), (90, 54)], ESP, 8)

    picture('ui_left', 96, 120, lambda d: side(d, True), 'turn left: a round cream button with a chevron')
    picture('ui_right', 96, 120, lambda d: side(d, False), 'turn right: a round cream button with a chevron')
    picture('ui_back', 160, 88, back, 'back: a cream pill with a downward chevron, at the foot of close views')
    picture('ui_up', 140, 88, up, 'look up: a cream pill with an upward chevron')


def turns(view_name, left_op, right_op):
    """The turn arrows of a wall view, always at the same places."""
    return [Node(view_name.lower() + 'left', ARROW_LEFT, picture='rooms/ui_left', op=left_op),
            Node(view_name.lower() + 'right', ARROW_RIGHT, picture='rooms/ui_right', op=right_op)]


def back(view_name, op):
    return Node(view_name.lower() + 'back', ARROW_BACK, picture='rooms/ui_back', op=op)


def up(view_name, op):
    return Node(view_name.lower() + 'up', ARROW_UP, picture='rooms/ui_up', op=op)


# ------------------------------------------------------------------ painting helpers

def hall_wall(d, top=70, base=620, floor_to=VH, stripes=True, wain=True):
    """The café hall's wall: a latte ceiling band, cream striped wallpaper, a
    wooden wainscot and a plank floor."""
    d.rect(0, 0, VW, top, 0, WOODD, None)
    d.rect(0, top - 10, VW, 10, 0, WOOD, None)
    d.line(0, top, VW, top, ESP, SW)
    d.rect(0, top, VW, base - top, 0, WALL, None)
    if stripes:
        for x in range(18, VW, 48):
            d.rect(x, top, 12, base - top, 0, WALLD, None)
        for x in range(42, VW, 96):
            for y in range(top + 40, base - 120, 90):
                d.circle(x, y, 3, mix(WALLD, LATTE, 0.4), None)
    if wain:
        wt = base - 130
        d.rect(0, wt, VW, 130, 0, WOOD, None)
        d.line(0, wt, VW, wt, ESP, SW)
        d.rect(0, wt - 8, VW, 12, 0, WOODL, ESP, SD)
        for x in range(14, VW, 120):
            d.rect(x, wt + 20, 96, 90, 8, None, WOODD, SD)
    floor(d, base, floor_to)


def floor(d, y0, y1=VH):
    d.rect(0, y0, VW, y1 - y0, 0, FLOOR, None)
    d.line(0, y0, VW, y0, ESP, SW)
    d.rect(0, y0, VW, 10, 0, FLOORD, None)
    y = y0 + 38
    row = 0
    while y < y1:
        d.line(0, y, VW, y, FLOORD, SD)
        off = 0 if row % 2 == 0 else 90
        for x in range(off, VW, 180):
            d.line(x, y - 38 if y - 38 > y0 + 10 else y0 + 10, x, y, FLOORD, SD)
        y += 38 + row * 4
        row += 1


def shadow(d, cx, cy, rx, ry, col=None):
    d.ellipse(cx, cy, rx, ry, col or FLOORD, None)


def pendant(d, x, top, length, col=ROSE, glow=True):
    """A hanging café lamp."""
    d.line(x, top, x, top + length, ESP, SD)
    y = top + length
    if glow:
        d.ellipse(x, y + 40, 46, 22, mix(WARM, WALL, 0.55), None)
    d.path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(x - 10), f(y), f(x - 12), f(y + 14), f(x - 30), f(y + 28), f(x + 30), f(y + 28), f(x + 12), f(y + 14),
        f(x + 10), f(y)), col, ESP, SW)
    d.ellipse(x, y + 30, 12, 6, WARM, ESP, SD)


def round_table(d, cx, ty, rx, ry, leg, cloth=None):
    """A small round café table: top ellipse at ty, one leg down `leg` px."""
    shadow(d, cx, ty + leg + 6, rx * 0.7, 10)
    d.rect(cx - 7, ty, 14, leg, 3, WOODD, ESP, SW)
    d.ellipse(cx, ty + leg, rx * 0.45, 9, WOODD, ESP, SW)
    d.ellipse(cx, ty + 8, rx, ry, WOODD, ESP, SW)
    d.ellipse(cx, ty, rx, ry, cloth or WOOD, ESP, SW)
    if not cloth:
        d.path('M%s %s Q%s %s %s %s' % (f(cx - rx * 0.6), f(ty - ry * 0.2), f(cx), f(ty - ry * 0.55),
                                         f(cx + rx * 0.55), f(ty - ry * 0.3)), None, WOODL, SD)


def chair(d, cx, seat_y, facing=1, col=None):
    """A bistro chair seen from the front-side."""
    col = col or mix(ROSE, ESP, 0.1)
    w = 54
    shadow(d, cx, seat_y + 92, 38, 8)
    for dx in (-w / 2 + 6, w / 2 - 6):
        d.line(cx + dx, seat_y + 6, cx + dx * 1.15, seat_y + 90, ESP, 5)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - w / 2 + 4), f(seat_y), f(cx - w / 2 - 2), f(seat_y - 60),
                                     f(cx), f(seat_y - 70)), None, ESP, 5)
    d.path('M%s %s Q%s %s %s %s' % (f(cx + w / 2 - 4), f(seat_y), f(cx + w / 2 + 2), f(seat_y - 60),
                                     f(cx), f(seat_y - 70)), None, ESP, 5)
    d.rect(cx - w / 2 + 6, seat_y - 58, w - 12, 26, 10, col, ESP, SW)
    d.ellipse(cx, seat_y + 4, w / 2 + 4, 10, col, ESP, SW)


def plant(d, cx, base_y, h=160, pot=ROSE):
    d.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(cx - 34), f(base_y - 70), f(cx + 34), f(base_y - 70),
                                             f(cx + 26), f(base_y), f(cx - 26), f(base_y)), pot, ESP, SW)
    d.rect(cx - 38, base_y - 80, 76, 14, 4, mix(pot, ESP, 0.15), ESP, SW)
    for ang, ln in ((-120, h * 0.75), (-95, h), (-70, h * 0.8), (-140, h * 0.55), (-45, h * 0.6)):
        leaf(d, cx, base_y - 78, ln * 0.6, ln * 0.16, ang, BASIL, MINT, SW)


def frame(d, x, y, w, h, col=WOOD, inner=None, mat=WHITE):
    d.rect(x, y, w, h, 4, col, ESP, SW)
    d.rect(x + 10, y + 10, w - 20, h - 20, 2, mat, ESP, SD)
    if inner:
        inner(d, x + 10, y + 10, w - 20, h - 20)


def night_window(d, x, y, w, h, moon=True, stars=True):
    d.rect(x - 8, y - 8, w + 16, h + 16, 6, WOOD, ESP, SW)
    d.rect(x, y, w, h, 2, NIGHT, ESP, SW)
    if stars:
        for k in range(7):
            sx = x + 12 + (k * 37) % max(1, w - 24)
            sy = y + 14 + (k * 53) % max(1, h // 2)
            d.circle(sx, sy, 2.2, CREAM, None)
    if moon:
        d.path(crescent_d(x + w * 0.7, y + h * 0.28, min(w, h) * 0.13), CREAM, ESP, SD)
    d.line(x + w / 2, y, x + w / 2, y + h, WOOD, 8)
    d.line(x, y + h / 2, x + w, y + h / 2, WOOD, 8)
    d.line(x + w / 2, y, x + w / 2, y + h, ESP, SD)
    d.rect(x - 14, y + h + 6, w + 28, 12, 4, WOODL, ESP, SW)


def digits(d, s, cx, top, h, w=None, color=ESP):
    lib.text(d, s, cx, top, h, w or max(2.0, h / 6.0), color, 'middle')


def rose_flower(d, cx, cy, r, col, mark=None):
    """The rose of the rose lock's dials, r its outer radius; `mark` its second cue."""
    dials.rose_flower(d, cx, cy, r, col, SW * 0.8, SD * 0.8, mark)


ROSES = [c for _, c in dials.ROSE_COLOURS]
ROSE_ANSWER = (1, 2, 6, 5)   # the rose lock's answer as dial values: pink, red, blue, green
ROSE_PLATE = [ROSES[v] for v in ROSE_ANSWER]


def answer_rose(d, cx, cy, r, value):
    """A rose of the lock's answer, with the mark its dial value carries."""
    rose_flower(d, cx, cy, r, ROSES[value], dials.ROSE_MARKS[value])


def tea_pack(d, i, x, y, s):
    """The tea pack of dial value i (its picture is 110 x 150) at top-left x, y, scaled s."""
    inner = dials.tea_pack(i)
    d.raw('<g transform="translate(%s %s) scale(%s)">' % (f(x), f(y), '%.4f' % s))
    d.out.extend(inner.out)
    d.raw('</g>')


def sparkle(d, cx, cy, r, col=GOLD):
    d.path(sparkle_d(cx, cy, r), col, ESP, SD)
