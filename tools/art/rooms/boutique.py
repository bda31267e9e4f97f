"""The boutique inside (Roombqin) and its close views: the mannequin in the
tee with its face (Roomtee), the tee's print (Roomteeup), the bag at its feet
(Roombag), the vanity (Roombottle) with its four bottles (Roombottleup) and
the ring box (Roomringbox), and the decor box (Roomdecor); over them the
decor lock's panel, the bottles' close-ups, the lips' close-up and the eye
mask's inside.

The clues: the tee's print is the bag lock's six shapes in the answer's
order; the memo (tools/art/items/clues.py) draws the decor buttons' symbols
in their order; the smiling lips show the twelve teeth of the teeth lock in
its dials' order (tools/scene/make_locks.py), upper row then lower row,
each left to right."""
from base import *  # noqa: F401,F403
import clues
from common import LEATHER, LEATHERD, LIP, MOUTH, GUM

BQ = mix(ROSE, WHITE, 0.35)          # the boutique's own colour, as at its entrance
BQWALL = mix(BQ, WHITE, 0.4)
BQWALLD = mix(BQ, WHITE, 0.15)
VELVET = mix(NIGHT, ROSE, 0.35)
BRASS = GOLD
BRASSD = mix(GOLD, ESP, 0.35)
MANNE = mix(CREAM, WHITE, 0.35)      # the mannequin's smooth face
MANNED = mix(CREAM, LATTE, 0.45)
TEE = mix(MINT, WHITE, 0.45)         # the tee

# the bag lock's answer, dial 1 first, as the dials' pictures: circle, moon, triangle, heart, star, square
BAG_ANSWER = (0, 5, 1, 4, 3, 2)
# the teeth lock's answer in its dials' order: TA, then TB 1..10, then TC (0 white, 1 gold, 2 gap)
TEETH_ANSWER = (1, 0, 0, 2, 0, 0, 2, 1, 1, 0, 0, 0)
DECOR_SYMBOLS = {1: 'star', 2: 'crescent', 3: 'heart', 4: 'leaf'}


def bq_room(d, floor_y=760):
    d.rect(0, 0, VW, VH, 0, BQWALL, None)
    for x in range(24, VW, 64):
        d.rect(x, 60, 10, floor_y - 60, 0, BQWALLD, None)
    d.rect(0, 0, VW, 60, 0, ROSE, ESP, SW)
    for x in range(0, VW, 60):
        d.path('M%s 60 Q%s 84 %s 60' % (x, x + 30, x + 60), WHITE, ESP, SD)
    floor(d, floor_y)


def embed(d, inner, x, y, s):
    """Draws a picture drawn in its own space (a dial's, a tooth's) at x, y scaled s."""
    d.raw('<g transform="translate(%s %s) scale(%s)">' % (f(x), f(y), '%.4f' % s))
    d.out.extend(inner.out)
    d.raw('</g>')


def bag_shape(d, i, cx, cy, r, col=ESP):
    """One of the bag lock's six shapes, as its dial draws it, without the tile."""
    if i == 0:
        d.circle(cx, cy, r * 0.9, col, ESP, SD)
    elif i == 1:
        d.poly([(cx, cy - r), (cx + r * 1.05, cy + r * 0.9), (cx - r * 1.05, cy + r * 0.9)], col, ESP, SD)
    elif i == 2:
        d.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, 2, col, ESP, SD)
    elif i == 3:
        d.poly(star_pts(cx, cy + r * 0.08, r * 1.1, r * 0.46), col, ESP, SD)
    elif i == 4:
        d.path(heart_d(cx, cy + r * 0.06, r), col, ESP, SD)
    else:
        d.path(crescent_d(cx + r * 0.18, cy, r), col, ESP, SD)


# ------------------------------------------------------------------ the mannequin

def mannequin_head(d, cx, cy, r):
    d.ellipse(cx, cy, r * 0.86, r, MANNE, ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.55), f(cy - r * 0.75), f(cx), f(cy - r * 1.02),
                                     f(cx + r * 0.55), f(cy - r * 0.75)), None, WHITE, SD + 2)
    # a short bob of hair
    d.path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx - r * 0.92), f(cy + r * 0.1), f(cx - r * 1.0), f(cy - r * 0.9), f(cx - r * 0.4), f(cy - r * 1.18),
        f(cx + r * 0.1), f(cy - r * 1.08), f(cx + r * 0.8), f(cy - r * 1.0), f(cx + r * 1.05), f(cy - r * 0.5),
        f(cx + r * 0.92), f(cy + r * 0.1), f(cx + r * 0.7), f(cy - r * 0.5), f(cx - r * 0.2), f(cy - r * 0.72),
        f(cx - r * 0.92), f(cy + r * 0.1)), ESP, ESP, SD)
    # eyes open, brows, nose, cheeks
    for sx in (-1, 1):
        ex = cx + sx * r * 0.34
        d.ellipse(ex, cy - r * 0.05, r * 0.11, r * 0.13, ESP, None)
        d.circle(ex + r * 0.03, cy - r * 0.09, r * 0.035, WHITE, None)
        d.path('M%s %s Q%s %s %s %s' % (f(ex - r * 0.15), f(cy - r * 0.28), f(ex), f(cy - r * 0.36),
                                         f(ex + r * 0.15), f(cy - r * 0.28)), None, ESP, SD)
    d.path('M%s %s Q%s %s %s %s' % (f(cx), f(cy + r * 0.05), f(cx - r * 0.08), f(cy + r * 0.25),
                                     f(cx + r * 0.05), f(cy + r * 0.27)), None, MANNED, SD + 1)


def calm_mouth(d, cx, cy, r):
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.22), f(cy + r * 0.52), f(cx), f(cy + r * 0.56),
                                     f(cx + r * 0.22), f(cy + r * 0.52)), None, LIP, SD + 3)


def smile_mouth(d, cx, cy, r):
    """The wide smile with its teeth showing, and the wrinkles of the smile."""
    my = cy + r * 0.46
    d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - r * 0.42), f(my), f(cx), f(my + r * 0.1), f(cx + r * 0.42), f(my), f(cx), f(my + r * 0.46),
        f(cx - r * 0.42), f(my)), MOUTH, LIP, SD + 2)
    for i in range(6):
        x = cx + (i - 2.5) * r * 0.12
        col = (WHITE, GOLD, MOUTH)[TEETH_ANSWER[i]]
        if col != MOUTH:
            d.rect(x - r * 0.05, my + r * 0.02, r * 0.1, r * 0.1, 1.5, col, None)
    for sx in (-1, 1):
        d.path('M%s %s Q%s %s %s %s' % (f(cx + sx * r * 0.46), f(my - r * 0.12), f(cx + sx * r * 0.54),
                                         f(my + r * 0.02), f(cx + sx * r * 0.47), f(my + r * 0.14)), None, MANNED, SD)
        d.ellipse(cx + sx * r * 0.55, cy + r * 0.28, r * 0.14, r * 0.08, mix(ROSE, MANNE, 0.4), None)
        # the smiling eyes' crinkles, beside the mask
        for k in (-1, 0, 1):
            d.line(cx + sx * r * 0.62, cy - r * 0.05 + k * r * 0.08, cx + sx * r * 0.74, cy - r * 0.08 + k * r * 0.13,
                   MANNED, SD)


def mask_on(d, cx, cy, r):
    """The eye mask over the mannequin's eyes: its strap round the head."""
    s = r * 1.7 / 100.0
    item(d, items.eyemask, cx, cy - r * 0.02, r * 1.7, SW)
    del s


def tee_body(d, cx, top, w, h, print_shapes=True):
    """A mannequin's torso in the tee: shoulders at `top`, the print on the chest."""
    sl = w * 0.22
    d.path(pd([(cx - w / 2, top + 20), (cx - w / 2 - sl, top + h * 0.34), (cx - w / 2 - sl * 0.4, top + h * 0.44),
               (cx - w * 0.42, top + h * 0.32), (cx - w * 0.4, top + h), (cx + w * 0.4, top + h),
               (cx + w * 0.42, top + h * 0.32), (cx + w / 2 + sl * 0.4, top + h * 0.44),
               (cx + w / 2 + sl, top + h * 0.34), (cx + w / 2, top + 20), (cx + w * 0.14, top),
               (cx - w * 0.14, top)]), TEE, ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - w * 0.14), f(top), f(cx), f(top + h * 0.1), f(cx + w * 0.14), f(top)),
           MANNE, ESP, SD)
    if print_shapes:
        pw = w * 0.62
        py = top + h * 0.42
        d.rect(cx - pw / 2, py - pw / 12 - 6, pw, pw / 6 + 12, 8, WHITE, ESP, SD)
        for i, v in enumerate(BAG_ANSWER):
            bag_shape(d, v, cx - pw / 2 + pw / 12 + i * pw / 6, py, pw / 20)


def little_bag(d, x, y, w, h):
    d.path('M%s %s Q%s %s %s %s' % (f(x + w * 0.25), f(y + h * 0.25), f(x + w / 2), f(y - h * 0.3),
                                     f(x + w * 0.75), f(y + h * 0.25)), None, LEATHERD, SD + 3)
    d.rect(x, y + h * 0.2, w, h * 0.8, min(w, h) * 0.14, LEATHER, ESP, SW)
    d.path('M%s %s L%s %s L%s %s Q%s %s %s %s Z' % (f(x), f(y + h * 0.2), f(x + w), f(y + h * 0.2), f(x + w),
                                                   f(y + h * 0.52), f(x + w / 2), f(y + h * 0.66), f(x),
                                                   f(y + h * 0.52)), LEATHERD, ESP, SD)


def little_baglock(d, x, y, w, h):
    d.rect(x, y, w, h, 3, BRASS, ESP, SD)
    for i in range(3):
        d.rect(x + 3 + i * (w - 6) / 3, y + 3, (w - 6) / 3 - 2, h - 6, 1, BRASSD, None)


# ------------------------------------------------------------------ the boutique inside

CURTAIN = (430, 180, 240, 560)
TEE_FAR = (40, 150, 190, 600)
FAR_HEAD = (135, 215, 42)
FAR_BAG = (150, 640, 80, 80)
DECOR_FAR = (262, 220, 136, 96)
VANITY_FAR = (246, 430, 168, 160)


def decor_box(d, x, y, w, h, open_=False):
    """The decor box: a rose chest with gold corners and a row of its four symbols (its lock is drawn apart)."""
    lid = h * 0.34
    if open_:
        d.path(pd([(x + 4, y + lid), (x + w - 4, y + lid), (x + w - 24, y - lid * 0.9), (x + 24, y - lid * 0.9)]),
               mix(ROSE, ESP, 0.12), ESP, SW)
        d.path(pd([(x + w * 0.15, y + lid * 0.8), (x + w * 0.85, y + lid * 0.8), (x + w * 0.78, y - lid * 0.55),
                   (x + w * 0.22, y - lid * 0.55)]), VELVET, ESP, SD)
    d.rect(x, y + lid, w, h - lid, 6, ROSE, ESP, SW)
    if open_:
        d.rect(x + 10, y + lid - 4, w - 20, 14, 4, VELVET, ESP, SD)
    else:
        d.rect(x - 6, y, w + 12, lid + 4, 10, mix(ROSE, WHITE, 0.15), ESP, SW)
        d.rect(x + 6, y + lid * 0.35, w - 12, lid * 0.2, 3, BRASS, ESP, SD)
    for cx in (x + 12, x + w - 12):
        d.rect(cx - 9, y + h - 24, 18, 18, 3, BRASS, ESP, SD)
    s = min(w, h) * 0.06
    for i, k in enumerate((1, 2, 3, 4)):
        sx = x + w * (0.14 + 0.72 * i / 3)
        clues.decor(d, k, sx, y + h - s * 2.6, s, mix(ROSE, ESP, 0.35))


def decor_lock_rect(x, y, w, h):
    """Where the decor box's lock plate hangs on its front."""
    lid = h * 0.34
    return x + w / 2 - w * 0.12, y + lid + (h - lid) * 0.18, w * 0.24, (h - lid) * 0.42


def far_decor_lock(d):
    d.rect(*decor_lock_rect(*DECOR_FAR), 5, BRASS, ESP, SD)


def garland_d(x, y, w, loops, depth):
    """A carved garland along the vanity's front: loops hanging from a straight line."""
    step = w / loops
    out = 'M%s %s' % (f(x), f(y))
    for k in range(loops):
        out += ' Q%s %s %s %s' % (f(x + step * (k + 0.5)), f(y + depth * 2), f(x + step * (k + 1)), f(y))
    return out


def vanity_far(d):
    x, y, w, h = VANITY_FAR
    d.ellipse(x + w / 2, y - 52, 46, 54, mix(GLASS, SKY, 0.35), ESP, SW)
    d.ellipse(x + w / 2, y - 52, 36, 44, None, WHITE, SD)
    d.rect(x - 8, y + 30, w + 16, 20, 4, WOOD, ESP, SW)
    d.rect(x, y + 50, w, 90, 6, WOODL, ESP, SW)
    d.rect(x + 10, y + 60, w - 20, 70, 4, None, WOODD, SD)
    d.path(garland_d(x + 16, y + 95, w - 32, 5, 6), None, WOODD, 2)
    d.line(x + 10, y + 140, x + 10, 760, ESP, SW + 2)
    d.line(x + w - 10, y + 140, x + w - 10, 760, ESP, SW + 2)
    for k, (col, bh) in enumerate(((SUNSET, 34), (WHITE, 26), (SKY, 40), (ROSE, 30))):
        bx = x + 18 + k * 26
        d.rect(bx, y + 30 - bh, 18, bh, 4, col, ESP, SD)


# the ring box on the vanity, from afar: drawn closed or open as its close view leaves it
FAR_RINGBOX = (VANITY_FAR[0] + VANITY_FAR[2] - 58, VANITY_FAR[1] + 8, 44, 24)
FAR_RINGBOX_SPOT = (FAR_RINGBOX[0] - 6, FAR_RINGBOX[1] - 14, FAR_RINGBOX[2] + 12, FAR_RINGBOX[3] + 16)


def bqin_bg(d):
    bq_room(d)
    # the curtain's rail and the dark fitting room behind it
    x, y, w, h = CURTAIN
    d.rect(x - 10, y - 20, w + 20, 16, 6, GOLD, ESP, SD)
    d.rect(x, y, w, h, 0, mix(NIGHT, BQ, 0.2), ESP, SW)
    # the mannequin in the tee on its stand, the bag at its feet
    cx = TEE_FAR[0] + TEE_FAR[2] / 2
    d.line(cx, 470, cx, 745, ESP, 8)
    d.ellipse(cx, 748, 48, 10, WOODD, ESP, SW)
    d.rect(cx - 12, 250, 24, 26, 4, MANNE, ESP, SD)
    tee_body(d, cx, 272, 120, 210)
    mannequin_head(d, *FAR_HEAD)
    calm_mouth(d, *FAR_HEAD)
    little_bag(d, *FAR_BAG)
    # the decor box up on its wall shelf
    x, y, w, h = DECOR_FAR
    d.rect(x - 16, y + h, w + 32, 14, 3, WOOD, ESP, SW)
    for bx in (x, x + w - 12):
        d.path(pd([(bx, y + h + 14), (bx + 12, y + h + 14), (bx + 12, y + h + 40)]), WOODD, ESP, SD)
    decor_box(d, x, y, w, h)
    vanity_far(d)


def curtain_closed(d):
    w, h = CURTAIN[2], CURTAIN[3]
    d.rect(0, 0, w, h, 0, mix(ROSE, ESP, 0.1), ESP, SW)
    for k in range(1, 6):
        d.line(k * w / 6, 8, k * w / 6 + (k % 2) * 6, h - 8, mix(ROSE, ESP, 0.35), SD + 1)
    # the two eyelets where the halves meet
    for ex in (w / 2 - 9, w / 2 + 9):
        d.circle(ex, h * 0.45 - 14, 6, None, SILVER, 3)


FAR_PAD = (CURTAIN[0] + CURTAIN[2] / 2 - 20, CURTAIN[1] + CURTAIN[3] * 0.45 - 30, 40, 60)


def far_padlock(d):
    """The padlock on the closed curtain, from afar: a brass body with the teeth lock's pink lips."""
    x, y, w, h = FAR_PAD
    cx = x + w / 2
    shackle = 'M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s' % (f(cx - 10), f(y + 28), f(cx - 10), f(y + 18), f(10),
                                                          f(10), f(cx + 10), f(y + 18), f(cx + 10), f(y + 28))
    d.path(shackle, None, ESP, 8)
    d.path(shackle, None, SILVER, 4)
    d.rect(x + 4, y + 26, w - 8, 30, 7, BRASS, ESP, SD)
    d.ellipse(cx, y + 41, 10, 6, ROSE, ESP, 1.5)


def curtain_open(d):
    w, h = CURTAIN[2], CURTAIN[3]
    d.path(pd([(0, 0), (50, 0), (30, h), (0, h)]), mix(ROSE, ESP, 0.1), ESP, SW)
    d.path(pd([(w, 0), (w - 50, 0), (w - 30, h), (w, h)]), mix(ROSE, ESP, 0.1), ESP, SW)


def far_mask(d):
    mask_on(d, *FAR_HEAD)


def far_smile(d):
    cx, cy, r = FAR_HEAD
    d.ellipse(cx, cy + r * 0.55, r * 0.3, r * 0.16, MANNE, None)
    smile_mouth(d, cx, cy, r)


def wall_patch(d, x, y, w, h):
    """The striped wall over a rectangle, for a far view's copy that must cover what it replaces."""
    d.rect(x, y, w, h, 0, BQWALL, None)
    for sx in range(24, VW, 64):
        if sx + 10 > x and sx < x + w:
            left = max(sx, x)
            d.rect(left, y, min(sx + 10, x + w) - left, h, 0, BQWALLD, None)


def far_decor_open(d):
    x, y, w, h = DECOR_FAR
    wall_patch(d, x - 8, y - 40, w + 16, h + 40)
    decor_box(d, x, y + 8, w, h - 8, open_=True)


# the far view's two middle spots meet at the shelf's foot: the box (opened, its lid up) and its shelf above,
# the vanity's mirror, top and front below
DECOR_SPOT = (DECOR_FAR[0] - 12, DECOR_FAR[1] - 40, DECOR_FAR[2] + 24, DECOR_FAR[3] + 54)
VANITY_SPOT = (VANITY_FAR[0] - 8, DECOR_SPOT[1] + DECOR_SPOT[3], VANITY_FAR[2] + 16,
               VANITY_FAR[1] + 150 - DECOR_SPOT[1] - DECOR_SPOT[3])


def bqin():
    fx, fy, fr = FAR_HEAD
    return view('Roombqin', bqin_bg, "the boutique inside: the mannequin in the tee, the bag at its feet, the "
                "decor box on its shelf, the vanity, the fitting room's curtain", [
                    drawn('bqinmask', (fx - fr, fy - fr * 0.7, fr * 2, fr * 1.2), far_mask,
                          'the eye mask on the mannequin, from afar', follows='facemask'),
                    drawn('bqinsmile', (fx - fr * 0.6, fy + fr * 0.3, fr * 1.2, fr * 0.7), far_smile,
                          'the mannequin smiling, from afar', follows='facesmile'),
                    drawn('bqindecorlock', tuple(v + dv for v, dv in zip(decor_lock_rect(*DECOR_FAR), (-3, -3, 6, 6))),
                          far_decor_lock, "the decor box's lock, from afar", follows='decorlock'),
                    drawn('bqindecoropen', (DECOR_FAR[0] - 8, DECOR_FAR[1] - 40, DECOR_FAR[2] + 16,
                                            DECOR_FAR[3] + 40), far_decor_open, 'the decor box open, from afar',
                          follows='decoropen'),
                    drawn('bqinringclosed', FAR_RINGBOX_SPOT, lambda d: ring_box(d, *FAR_RINGBOX),
                          'the ring box closed, from afar', follows='ringlid1'),
                    drawn('bqinringopen', FAR_RINGBOX_SPOT, lambda d: ring_box(d, *FAR_RINGBOX, open_=True),
                          'the ring box open, from afar', follows='ringlid2'),
                    drawn('bqinbaglock', (FAR_BAG[0] + 26, FAR_BAG[1] + 40, 28, 16),
                          lambda d: little_baglock(d, FAR_BAG[0] + 26, FAR_BAG[1] + 40, 28, 16),
                          "the bag's lock, from afar", follows='baglock'),
                    Node('curt1', CURTAIN, picture=picture('curt1', CURTAIN[2], CURTAIN[3], curtain_closed,
                                                           "the fitting room's curtain, closed"),
                         save=True, children=[
                             drawn('bqinpad', FAR_PAD, far_padlock, "the curtain's padlock, from afar",
                                   follows='lockpad')]),
                    Node('curtopen', CURTAIN, picture=picture('curtopen', CURTAIN[2], CURTAIN[3], curtain_open,
                                                              "the fitting room's curtain, drawn aside"),
                         shown=False, save=True),
                    hotspot('tocurtain', CURTAIN, 'Pushtocurtain', save=True),
                    # the curtain drawn aside: the whole of it, halves and opening, leads through
                    hotspot('tonight', CURTAIN, 'Pushtonight', shown=False, save=True),
                    hotspot('totee', TEE_FAR, 'Pushtotee'),
                    hotspot('todecor', DECOR_SPOT, 'Pushtodecor'),
                    hotspot('tobottle', VANITY_SPOT, 'Pushtobottle'),
                    back('Roombqin', 'Pushtoboutiqueup'),
                ])


# ------------------------------------------------------------------ the tee, close: the mannequin

HEAD = (330, 200, 104)              # centre and radius of the face
FACE = (HEAD[0] - 130, HEAD[1] - 130, 260, 260)
EYES = (HEAD[0] - 90, HEAD[1] - 45, 180, 72)
MOUTH_SPOT = (HEAD[0] - 66, HEAD[1] + 28, 132, 88)
TORSO = (170, 330, 320, 420)
BAG = (500, 520, 190, 200)


def tee_bg(d):
    bq_room(d, 800)
    cx = HEAD[0]
    d.line(cx, 700, cx, 790, ESP, 12)
    d.ellipse(cx, 796, 90, 16, WOODD, ESP, SW)
    d.rect(cx - 24, 290, 48, 50, 6, MANNE, ESP, SW)
    tee_body(d, cx, 330, 250, 390)
    mannequin_head(d, *HEAD)
    # a stool with the bag on it
    x, y, w, h = BAG
    d.rect(x - 10, y + h, w + 20, 18, 5, WOOD, ESP, SW)
    for lx in (x + 10, x + w - 16):
        d.rect(lx, y + h + 18, 10, 800 - y - h - 18, 3, WOODD, ESP, SD)
    little_bag(d, x, y, w, h)


def tee_baglock(d):
    x, y, w, h = BAG
    little_baglock(d, x + w / 2 - 34, y + h * 0.5, 68, 34)


def tee():
    hx, hy, hr = HEAD
    return view('Roomtee', tee_bg, 'the mannequin in the tee, close: its face, the print on the tee, the bag on '
                'a stool beside it', [
                    drawn('teebaglock', (BAG[0] + BAG[2] / 2 - 36, BAG[1] + BAG[3] * 0.5 - 2, 72, 38), tee_baglock,
                          "the bag's lock on its flap", follows='baglock'),
                    Node('wrinkleAnim', FACE, save=True, clips=['wrinkleAnim'], children=[
                        drawn('facecalm', (hx - 40, hy + 40, 80, 36), lambda d: calm_mouth(d, hx, hy, hr),
                              "the mannequin's lips, closed", save=True),
                        drawn('facesmile', (hx - 70, hy + 20, 140, 96), lambda d: (
                            d.ellipse(hx, hy + hr * 0.55, hr * 0.3, hr * 0.14, MANNE, None), smile_mouth(d, hx, hy, hr)),
                              'the mannequin smiling, its teeth showing', shown=False, save=True),
                        drawn('facemask', (hx - hr * 0.95, hy - hr * 0.62, hr * 1.9, hr * 1.1),
                              lambda d: mask_on(d, hx, hy, hr), 'the eye mask on the mannequin', shown=False,
                              save=True),
                        hotspot('seelip', MOUTH_SPOT, 'Pushseelip', shown=False, save=True),
                    ]),
                    hotspot('seteyemask', EYES, 'Pushseteyemask', save=True),
                    hotspot('toteeup', TORSO, 'Pushtoteeup'),
                    hotspot('tobag', BAG, 'Pushtobag'),
                    back('Roomtee', 'PushBacktobqin'),
                ])


def wrinkle_clip():
    return {'length': 1.4, 'tracks': [
        {'path': 'facemask', 'prop': 'shown', 'keys': [[0, True]]},
        {'path': 'facemask', 'prop': 'scale', 'keys': [[0, [1.3, 1.3, 1]], [0.3, [0.95, 0.95, 1]], [0.45, [1, 1, 1]]]},
        {'path': '', 'prop': 'scale', 'keys': [[0, [1, 1, 1]], [0.6, [1, 1, 1]], [0.8, [1.06, 0.96, 1]],
                                               [1.0, [1, 1, 1]]]},
        {'path': 'facecalm', 'prop': 'shown', 'keys': [[0, True], [0.7, False]]},
        {'path': 'facesmile', 'prop': 'shown', 'keys': [[0, False], [0.7, True]]},
        {'path': 'seelip', 'prop': 'shown', 'keys': [[0, False], [1.4, True]]},
    ]}


# ------------------------------------------------------------------ the tee's print

def teeup_bg(d):
    d.rect(0, 0, VW, VH, 0, TEE, None)
    # the knit of the tee and its collar at the top
    for y in range(20, VH, 26):
        d.line(0, y, VW, y, mix(TEE, MINT, 0.3), SD)
    d.path('M160 0 Q360 170 560 0 Z', MANNE, ESP, SW)
    d.path('M140 0 Q360 200 580 0', None, mix(MINT, ESP, 0.1), 14)
    d.path('M140 0 Q360 200 580 0', None, ESP, SW)
    # the print: a white band with six shapes in a row, stitched round
    d.rect(40, 370, 640, 200, 30, WHITE, ESP, SW)
    d.rect(54, 384, 612, 172, 22, None, mix(ROSE, WHITE, 0.3), SD + 1)
    for i, v in enumerate(BAG_ANSWER):
        cx = 95 + i * 106
        d.circle(cx, 470, 46, mix(LATTE, WHITE, 0.55), ESP, SD)
        bag_shape(d, v, cx, 470, 28)
    # a little heart signature under the print
    d.path(heart_d(360, 640, 18), ROSE, ESP, SD)


def teeup():
    return view('Roomteeup', teeup_bg, "the tee's print, close: six shapes in a row", [
        back('Roomteeup', 'Pushtotee'),
    ])


# ------------------------------------------------------------------ the bag

BAGTOP = (90, 150, 540, 420)
BAGLOCK = (250, 430, 220, 96)
MEMO = (250, 300, 220, 150)


def bag_bg(d):
    bq_room(d, 800)
    d.rect(40, 760, 640, 30, 6, WOOD, ESP, SW)
    # the bag's body and its handle
    d.path('M200 330 Q360 10 520 330', None, LEATHERD, 30)
    d.path('M200 330 Q360 10 520 330', None, ESP, SW)
    d.path('M200 330 Q360 40 520 330', None, ESP, SW)
    d.rect(100, 300, 520, 460, 50, LEATHER, ESP, SW)
    stitch = rect_pts(118, 318, 484, 424)
    for a, b in zip(stitch, stitch[1:] + stitch[:1]):
        d.line(a[0], a[1], b[0], b[1], CREAM, SD)
    d.rect(200, 700, 320, 20, 8, LEATHERD, ESP, SD)


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def baglid_closed(d):
    x, y = BAGTOP[0], BAGTOP[1]
    d.path('M%s %s L%s %s L%s %s Q%s %s %s %s Z' % (
        f(x + 10), f(y + 150), f(x + 530), f(y + 150), f(x + 530), f(y + 330), f(x + 270), f(y + 420), f(x + 10),
        f(y + 330)), LEATHERD, ESP, SW)
    d.path('M%s %s L%s %s L%s %s Q%s %s %s %s' % (
        f(x + 30), f(y + 168), f(x + 510), f(y + 168), f(x + 510), f(y + 318), f(x + 270), f(y + 398), f(x + 30),
        f(y + 318)), None, CREAM, SD)


def baglid_open(d):
    x, y = BAGTOP[0], BAGTOP[1]
    # the flap thrown back over the top, its paler lining up, the bag's dark mouth showing
    d.path('M%s %s L%s %s L%s %s Q%s %s %s %s Z' % (
        f(x + 10), f(y + 150), f(x + 530), f(y + 150), f(x + 530), f(y + 30), f(x + 270), f(y - 10), f(x + 10),
        f(y + 30)), mix(LEATHER, CREAM, 0.35), ESP, SW)
    # the handle stays up in front of the flap that fell back behind it
    d.path('M200 330 Q360 10 520 330', None, LEATHERD, 30)
    d.path('M200 330 Q360 10 520 330', None, ESP, SW)
    d.path('M200 330 Q360 40 520 330', None, ESP, SW)
    d.ellipse(x + 270, y + 200, 250, 60, mix(LEATHERD, ESP, 0.55), ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(x + 20), f(y + 200), f(x + 270), f(y + 300), f(x + 520), f(y + 200)),
           LEATHER, ESP, SW)


def memo_in_bag(d):
    x, y, w, h = MEMO
    with d.g('rotate(-8 %s %s)' % (f(x + w / 2), f(y + h / 2))):
        d.rect(x + 20, y + 20, w - 40, h - 50, 4, CREAM, ESP, SW)
        for k, sym in enumerate((1, 4, 2)):
            clues.decor(d, sym, x + 60 + k * 50, y + 60, 12, mix(ESP, CREAM, 0.4))
        d.line(x + 40, y + 94, x + w - 40, y + 94, LATTE, SD)


def baglock_pic(d):
    x, y, w, h = BAGLOCK
    d.rect(x, y, w, h, 14, BRASS, ESP, SW)
    for i in range(6):
        cx = x + 22 + i * (w - 44) / 5
        d.rect(cx - 15, y + 22, 30, 52, 6, mix(LEATHERD, ESP, 0.4), ESP, SD)
        bag_shape(d, i, cx, y + 48, 8, CREAM)


def bag():
    return view('Roombag', bag_bg, 'the leather bag, close, its flap fastened by a dial lock', [
        Node('baglid1', BAGTOP, picture=picture('baglid1', BAGTOP[2], BAGTOP[3], baglid_closed_local,
                                                "the bag's flap, closed"), op='Pushbaglid1'),
        Node('baglid2', BAGTOP, picture=picture('baglid2', BAGTOP[2], BAGTOP[3], baglid_open_local,
                                                "the bag's flap thrown back, the bag open"), shown=False,
             children=[drawn('getmemo', MEMO, memo_in_bag, 'the memo lying in the open bag', op='Pushgetmemo',
                             shown=False)]),
        drawn('baglock', BAGLOCK, baglock_pic, "the bag's dial lock: six shapes in brass", op='Pushbaglock',
              save=True),
        back('Roombag', 'Pushtotee'),
    ])


def baglid_closed_local(d):
    with d.g('translate(%s %s)' % (f(-BAGTOP[0]), f(-BAGTOP[1]))):
        baglid_closed(d)


def baglid_open_local(d):
    with d.g('translate(%s %s)' % (f(-BAGTOP[0]), f(-BAGTOP[1]))):
        baglid_open(d)


# ------------------------------------------------------------------ the vanity

BOTTLES_SPOT = (60, 300, 380, 280)
RINGBOX_FAR = (480, 470, 170, 110)
RINGBOX_SPOT = (RINGBOX_FAR[0] - 8, RINGBOX_FAR[1] - 60, RINGBOX_FAR[2] + 16, RINGBOX_FAR[3] + 62)
BOTTLES = [  # name, colour, (x, width, height) on the vanity top at y 560
    ('hair', SUNSET, (80, 70, 170)),
    ('body', WHITE, (170, 90, 130)),
    ('toner', SKY, (280, 60, 210)),
    ('perfume', ROSE, (360, 70, 120)),
]


def small_bottle(d, kind, col, x, w, h, base=560):
    top = base - h
    if kind == 'hair':        # a pump bottle of oil
        d.rect(x, top + h * 0.2, w, h * 0.8, w * 0.25, col, ESP, SW)
        d.rect(x + w * 0.35, top + h * 0.05, w * 0.3, h * 0.16, 3, WHITE, ESP, SD)
        d.rect(x + w * 0.2, top, w * 0.6, h * 0.08, 3, WHITE, ESP, SD)
    elif kind == 'body':      # a round jar of body cream
        d.rect(x, top + h * 0.25, w, h * 0.75, 16, col, ESP, SW)
        d.rect(x - 4, top, w + 8, h * 0.28, 8, MINT, ESP, SW)
    elif kind == 'toner':     # a tall clear bottle
        d.rect(x, top + h * 0.18, w, h * 0.82, 10, col, ESP, SW)
        d.rect(x + w * 0.3, top, w * 0.4, h * 0.2, 4, GOLD, ESP, SD)
    else:                     # a faceted perfume flacon
        d.poly([(x, top + h * 0.3), (x + w, top + h * 0.3), (x + w * 0.9, top + h), (x + w * 0.1, top + h)], col,
               ESP, SW)
        d.circle(x + w / 2, top + h * 0.15, w * 0.2, GOLD, ESP, SD)
    d.rect(x + w * 0.15, base - h * 0.5, w * 0.7, h * 0.22, 3, CREAM, ESP, SD)


def ring_box(d, x, y, w, h, open_=False):
    if open_:
        d.path(pd([(x + 6, y + h * 0.45), (x + w - 6, y + h * 0.45), (x + w - 14, y - h * 0.5),
                   (x + 14, y - h * 0.5)]), VELVET, ESP, SW)
        d.path(pd([(x + 20, y + h * 0.35), (x + w - 20, y + h * 0.35), (x + w - 26, y - h * 0.35),
                   (x + 26, y - h * 0.35)]), mix(VELVET, WHITE, 0.2), ESP, SD)
        d.rect(x, y + h * 0.45, w, h * 0.55, 8, VELVET, ESP, SW)
        d.ellipse(x + w / 2, y + h * 0.5, w * 0.4, h * 0.1, mix(VELVET, ESP, 0.4), ESP, SD)
    else:
        d.rect(x, y + h * 0.45, w, h * 0.55, 8, VELVET, ESP, SW)
        d.rect(x - 4, y, w + 8, h * 0.5, 10, mix(VELVET, WHITE, 0.12), ESP, SW)
        d.rect(x + w / 2 - 8, y + h * 0.38, 16, h * 0.18, 3, GOLD, ESP, SD)


def bottle_bg(d):
    bq_room(d, 820)
    # the mirror over the vanity
    d.ellipse(360, 240, 200, 200, GOLD, ESP, SW)
    d.ellipse(360, 240, 180, 180, mix(GLASS, SKY, 0.35), ESP, SW)
    d.path('M250 170 Q280 110 340 90', None, WHITE, 10)
    d.path('M270 220 Q290 170 330 150', None, WHITE, 6)
    # the vanity's top, its closed front with a carved garland (nothing opens there) and legs
    d.rect(30, 560, 660, 36, 6, WOOD, ESP, SW)
    d.rect(50, 596, 620, 160, 8, WOODL, ESP, SW)
    d.rect(70, 616, 580, 120, 6, None, WOODD, SD)
    d.path(garland_d(90, 676, 540, 5, 22), None, WOODD, SD + 1)
    for x in (60, 640):
        d.rect(x, 756, 20, 64, 4, WOODD, ESP, SD)
    for name, col, (x, w, h) in BOTTLES:
        small_bottle(d, name, col, x, w, h)


def bottle():
    return view('Roombottle', bottle_bg, 'the vanity: a round mirror, four bottles, a velvet ring box', [
        drawn('bottleringclosed', RINGBOX_SPOT, lambda d: ring_box(d, *RINGBOX_FAR),
              'the ring box closed on the vanity', follows='ringlid1'),
        drawn('bottleringopen', RINGBOX_SPOT, lambda d: ring_box(d, *RINGBOX_FAR, open_=True),
              'the ring box open on the vanity', follows='ringlid2'),
        hotspot('tobottleup', BOTTLES_SPOT, 'Pushtobottleup'),
        hotspot('toringbox', (RINGBOX_FAR[0] - 10, RINGBOX_FAR[1] - 20, RINGBOX_FAR[2] + 20, RINGBOX_FAR[3] + 40),
                'Pushtoringbox'),
        back('Roombottle', 'PushBacktobqin'),
    ])


# ------------------------------------------------------------------ the bottles, close

BIG_BOTTLES = [  # name, colour, rect
    ('hair', SUNSET, (40, 220, 150, 420)),
    ('body', WHITE, (200, 340, 150, 300)),
    ('toner', SKY, (370, 160, 130, 480)),
    ('perfume', ROSE, (520, 360, 160, 280)),
]


def bottleup_bg(d):
    bq_room(d, 640)
    d.rect(0, 640, VW, 40, 0, WOOD, ESP, SW)
    d.rect(0, 680, VW, 280, 0, WOODL, ESP, SW)
    d.ellipse(360, 180, 330, 200, mix(GLASS, SKY, 0.3), None)


def big_bottle(kind, col, rect):
    x, y, w, h = rect

    def draw(d):
        small_bottle(d, kind, col, x + 8, w - 16, h - 8, base=y + h)
    return draw


def bottleup():
    nodes = [drawn('%s1' % name, rect, big_bottle(name, col, rect), 'the %s bottle on the vanity' % name,
                   op='Push%s' % name) for name, col, rect in BIG_BOTTLES]
    return view('Roombottleup', bottleup_bg, 'the four bottles, close: hair oil, body cream, toner, perfume',
                [*nodes, back('Roombottleup', 'Pushtobottle')])


# ------------------------------------------------------------------ the ring box, close

RINGLID = (200, 360, 320, 280)
RINGOPEN = (170, 180, 380, 460)
CUTTER = (275, 430, 170, 150)


def ringbox_bg(d):
    bq_room(d, 700)
    d.rect(0, 640, VW, 60, 0, WOOD, ESP, SW)
    d.rect(0, 700, VW, 260, 0, WOODL, ESP, SW)


def ringlid_closed(d):
    x, y, w, h = RINGLID
    ring_box(d, x, y, w, h)


def ringlid_open(d):
    x, y, w, h = RINGLID
    ring_box(d, x, y + 30, w, h - 30, open_=True)


def cutter_on_cushion(d):
    x, y, w, h = CUTTER
    item(d, items.cutter, x + w / 2, y + h / 2, 150, SW)


def ringbox():
    return view('Roomringbox', ringbox_bg, 'the velvet ring box, close', [
        drawn('ringlid1', RINGLID, ringlid_closed, 'the ring box, closed', op='Pushringlid1', save=True),
        drawn('ringlid2', RINGOPEN, ringlid_open, 'the ring box, open', op='Pushringlid2', shown=False, save=True,
              children=[drawn('getcutter', CUTTER, cutter_on_cushion, 'a cutter wheel on the cushion',
                              op='Pushgetcutter', save=True)]),
        back('Roomringbox', 'Pushtobottle'),
    ])


# ------------------------------------------------------------------ the decor box, close

DBOX = (130, 400, 460, 320)
DLOCK = (275, 530, 170, 120)
DOPEN = (100, 200, 520, 540)
EYEMASK = (240, 330, 240, 150)


def decor_bg(d):
    bq_room(d, 800)
    # the display table, a vase of roses and two candles either side
    d.rect(40, 720, 640, 30, 8, WOOD, ESP, SW)
    d.rect(70, 750, 580, 50, 4, WOODD, ESP, SW)
    d.rect(600, 560, 60, 160, 20, SKY, ESP, SW)
    for k, (fx, fy) in enumerate(((610, 540), (640, 520), (626, 500))):
        d.circle(fx, fy, 18, (ROSE, SUNSET, ROSE)[k], ESP, SD)
    for cx in (80,):
        d.rect(cx - 14, 600, 28, 120, 4, CREAM, ESP, SW)
        d.ellipse(cx, 584, 9, 15, SUNSET, ESP, SD)
        d.line(cx, 598, cx, 604, ESP, SD)
    # the decor box's body, where its lock plate hangs
    x, y, w, h = DBOX
    lid = h * 0.34
    d.rect(x, y + lid, w, h - lid, 8, ROSE, ESP, SW)
    for cx in (x + 16, x + w - 16):
        d.rect(cx - 12, y + h - 32, 24, 24, 4, BRASS, ESP, SD)
    for i, k in enumerate((1, 2, 3, 4)):
        clues.decor(d, k, x + w * (0.12 + 0.76 * i / 3), y + h - 26, 13, mix(ROSE, ESP, 0.35))
    # the plate's hook, seen once the lock is off
    d.rect(DLOCK[0] + 60, DLOCK[1] - 6, 50, 40, 8, BRASSD, ESP, SD)


def decor_lid(d):
    x, y, w, h = DBOX
    lid = h * 0.34
    d.rect(x - 8, y, w + 16, lid + 6, 12, mix(ROSE, WHITE, 0.15), ESP, SW)
    d.rect(x + 8, y + lid * 0.35, w - 16, lid * 0.22, 4, BRASS, ESP, SD)
    d.path(sparkle_d(x + w / 2, y + lid * 0.46, 16), WHITE, ESP, SD)


def decor_open(d):
    x, y, w, h = DBOX
    lid = h * 0.34
    d.path(pd([(x + 6, y + lid), (x + w - 6, y + lid), (x + w - 40, y - lid * 1.6), (x + 40, y - lid * 1.6)]),
           mix(ROSE, ESP, 0.12), ESP, SW)
    d.path(pd([(x + w * 0.12, y + lid * 0.7), (x + w * 0.88, y + lid * 0.7), (x + w * 0.8, y - lid * 1.25),
               (x + w * 0.2, y - lid * 1.25)]), VELVET, ESP, SD)
    d.rect(x + 14, y + lid - 10, w - 28, 30, 6, VELVET, ESP, SW)


def decor_lockplate(d):
    x, y, w, h = DLOCK
    d.rect(x, y, w, h, 14, BRASS, ESP, SW)
    for i, k in enumerate((1, 2, 3, 4)):
        cx = x + 26 + (i % 2) * (w - 52)
        cy = y + 32 + (i // 2) * (h - 64)
        d.circle(cx, cy, 20, CREAM, ESP, SD)
        clues.decor(d, k, cx, cy, 11, ESP)
    d.rect(x + w / 2 - 12, y + h / 2 - 18, 24, 36, 6, BRASSD, ESP, SD)


def eyemask_in_box(d):
    x, y, w, h = EYEMASK
    item(d, items.eyemask, x + w / 2, y + h / 2 + 10, 220, SW)


def decor():
    return view('Roomdecor', decor_bg, 'the decor box on its table, close: a rose chest with a lock of four symbols',
                [
                    Node('decormask', DOPEN, save=True, clips=['decorAnim'], children=[
                        drawn('decorlid', (DBOX[0] - 12, DBOX[1] - 4, DBOX[2] + 24, 124), decor_lid, "the decor box's lid, closed", save=True),
                        drawn('decoropen', (DBOX[0], DBOX[1] - 180, DBOX[2], 320), decor_open,
                              'the decor box open, velvet inside', shown=False, save=True),
                        # what the open box uncovers: the mask, until it is taken (a lid opened again
                        # uncovers an empty box)
                        Node('decorinside', DOPEN, shown=False, save=True, children=[
                            hotspot('geteyemaskbtn', (DBOX[0] + 20, DBOX[1] - 150, DBOX[2] - 40, 270),
                                    'Pushgeteyemask', save=True),
                            drawn('geteyemask', EYEMASK, eyemask_in_box, 'the eye mask lying in the open box',
                                  op='Pushgeteyemask', save=True),
                        ]),
                    ]),
                    drawn('decorlock', DLOCK, decor_lockplate, "the decor box's lock: four symbol buttons",
                          op='Pushdecorlock', save=True),
                    hotspot('opendecor', (DBOX[0], DBOX[1], DBOX[2], 150), 'Pushopendecor', shown=False, save=True),
                    back('Roomdecor', 'PushBacktobqin'),
                ])


def decor_clip():
    return {'length': 1.2, 'tracks': [
        {'path': 'decorlid', 'prop': 'scale', 'keys': [[0, [1, 1, 1]], [0.3, [1, 0.3, 1]]]},
        {'path': 'decorlid', 'prop': 'shown', 'keys': [[0, True], [0.3, False]]},
        {'path': 'decoropen', 'prop': 'shown', 'keys': [[0, False], [0.3, True]]},
        {'path': 'decoropen', 'prop': 'scale', 'keys': [[0.3, [1, 0.4, 1]], [0.6, [1, 1, 1]]]},
        {'path': 'decorinside', 'prop': 'shown', 'keys': [[0, False], [0.7, True]]},
        {'path': 'decorinside', 'prop': 'scale', 'keys': [[0.7, [0.6, 0.6, 1]], [1.0, [1.05, 1.05, 1]],
                                                          [1.2, [1, 1, 1]]]},
    ]}


# ------------------------------------------------------------------ over the views

def box(name, size, pos, **kw):
    """An object of an overlay, placed by its centre (local, y up) rather than by a view rectangle."""
    return Node(name, (0, 0) + tuple(size), pos=pos, **kw)


DIM = '#2E3A59B3'  # the dimmed view under every close-up


def overlay(name, children):
    return box(name, (VW, VH), [0, 88], color=DIM, shown=False, blocks=True, children=children)


def decor_panel_pic(d):
    d.rect(6, 6, 588, 408, 40, mix(ROSE, WHITE, 0.15), ESP, SW + 2)
    d.rect(24, 24, 552, 372, 28, None, BRASS, 6)
    for x, y in ((40, 40), (560, 40), (40, 380), (560, 380)):
        d.path(sparkle_d(x, y, 14), BRASS, ESP, SD)
    d.rect(40, 130, 520, 160, 30, BRASS, ESP, SW)
    d.rect(54, 144, 492, 132, 22, None, BRASSD, SD)


def decor_button_pic(k):
    def draw(d):
        d.circle(60, 60, 54, CREAM, ESP, SW)
        d.circle(60, 60, 46, None, mix(CREAM, LATTE, 0.5), SD)
        clues.decor(d, k, 60, 60, 26, ESP)
    return draw


def decor_panel():
    pic = picture('panel_decor', 600, 420, decor_panel_pic, "the decor lock's panel: a brass plate for four buttons")
    buttons = []
    for k in range(1, 5):
        bp = picture('decor_btn%d' % k, 120, 120, decor_button_pic(k),
                     'decor lock button %d: the %s' % (k, DECOR_SYMBOLS[k]))
        buttons.append(box('dd%d' % k, (120, 120), [(k - 2.5) * 124, 0], picture=bp, op='PushDD%d' % k))
    buttons.append(box('unlock5', (140, 140), [220, 140], picture='locks/opened_badge', shown=False, save=True))
    return overlay('decorlockBig', [
        box('card', (600, 420), [0, 40], picture=pic, children=buttons),
        box('close', (96, 96), [0, -260], picture='ui/close', op='Pushdecorlockclose'),
    ])


# The cosmetics' close-ups: what each bottle's label says, in both languages.
LABELS = {
    'hair': (('Hair oil', 'ヘアオイル'), ('Rose and honey, for silky hair.', 'バラと\u200bはちみつで、\u200bさらさらの\u200b髪に。')),
    'body': (('Body cream', 'ボディクリーム'), ('A soft cream that smells of milk.', 'ミルクの\u200b香りの\u200bやさしい\u200bクリーム。')),
    'toner': (('Toner', '化粧水'), ('Cool water for the morning face.', '朝の\u200b顔に、\u200bひんやり\u200bお水。')),
    'perfume': (('Perfume', '香水'), ('A drop of a summer evening.', '夏の\u200b夕方を\u200bひとしずく。')),
}


def bottle_card(kind, col):
    def draw(d):
        d.rect(4, 4, 552, 552, 36, CREAM, ESP, SW + 2)
        d.rect(18, 18, 524, 524, 28, None, mix(CREAM, LATTE, 0.5), SD)
        small_bottle(d, kind, col, 190, 180, 400, base=510)
    return draw


def text_box(name, size, pos, en, jp, font):
    node = words(name, (0, 0) + tuple(size), en, jp, font, ESP)
    node.pos = pos
    node.color = CREAM
    return node


def cosmetics_closeups():
    out = []
    for kind, col, _ in BIG_BOTTLES:
        (name_en, name_ja), (line_en, line_ja) = LABELS[kind]
        pic = picture('%s_card' % kind, 560, 560, bottle_card(kind, col), 'the %s bottle, close' % kind)
        out.append(overlay('%s2' % kind, [
            box('card', (560, 560), [0, 40], picture=pic),
            # the bottle's name over its picture, what its label says under it
            text_box('label', (440, 64), [0, 380], name_en, name_ja, 30),
            text_box('line', (560, 64), [0, -300], line_en, line_ja, 24),
            box('close', (96, 96), [256, 294], picture='ui/close', op='Push%s2' % kind),
        ]))
    return out


def lips_pic(d):
    """The smiling lips, close: two rows of six teeth, as the teeth lock lays out its dials."""
    d.rect(4, 4, 632, 512, 36, CREAM, ESP, SW + 2)
    d.path('M20 190 C80 120 200 96 290 118 Q320 96 350 118 C440 96 560 120 620 190 '
           'C610 420 470 500 320 500 C170 500 30 420 20 190 Z', LIP, ESP, 5)
    d.path('M44 196 C44 400 190 446 320 446 C450 446 596 400 596 196 Q320 168 44 196 Z', MOUTH, ESP, 4)
    d.path('M44 196 Q320 168 596 196 L596 216 Q320 190 44 216 Z', GUM, ESP, SD)
    d.path('M60 420 Q320 470 580 420 L580 400 Q320 440 60 400 Z', GUM, ESP, SD)
    for i, v in enumerate(TEETH_ANSWER):
        col, row = i % 6, i // 6
        cx = 320 + (col - 2.5) * 84
        top = 212 if row == 0 else 316
        embed(d, dials.tooth(v), cx - 28 * 1.2, top, 1.2)
    d.path('M230 478 Q320 494 410 478', None, mix(LIP, WHITE, 0.4), 6)


def lips_closeup():
    pic = picture('lipup_card', 640, 520, lips_pic, "the mannequin's smiling lips, close: twelve teeth")
    return overlay('lipup', [
        box('card', (640, 520), [0, 40], picture=pic),
        box('close', (96, 96), [272, 320], picture='ui/close', op='Pushlipup'),
    ])


def eyemask_inside(d):
    """The eye mask turned over: its soft lining and a sewn-in tag with a sleeping moon."""
    with d.g('translate(280 300) scale(5.2) translate(-50 -50)'):
        d.path('M50 36 C62 26 90 24 92 44 C94 64 74 74 60 66 C54 62 52 60 50 60 C48 60 46 62 40 66 '
               'C26 74 6 64 8 44 C10 24 38 26 50 36 Z', mix(NIGHT, SKY, 0.3), ESP, 0.7)
        d.path('M50 40 C60 32 84 30 86 44 C88 58 72 64 60 60', None, mix(NIGHT, WHITE, 0.45), 0.5)
        d.rect(42, 40, 16, 12, 1.5, CREAM, ESP, 0.5)
        d.path(crescent_d(50, 46, 4), GOLD, ESP, 0.4)
    d.bar('M24 300 Q280 150 536 300', 18, NIGHT)


def write_eyemask_inside():
    picture('eyemask_inside', 560, 560, eyemask_inside, 'the eye mask turned over: its lining and its tag')


def views():
    return [bqin(), tee(), teeup(), bag(), bottle(), bottleup(), ringbox(), decor()]


def overlays():
    write_eyemask_inside()
    return [decor_panel(), *cosmetics_closeups(), lips_closeup()]


def clips():
    return {'wrinkleAnim': wrinkle_clip(), 'decorAnim': decor_clip()}
