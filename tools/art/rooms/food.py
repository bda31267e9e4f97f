"""Food and fruit drawn in the café's views, shared by several of them."""
from base import *  # noqa: F401,F403


# ------------------------------------------------------------------ the four fruits of the counter's sequence

def orange(d, cx, cy, r):
    d.circle(cx, cy, r, ORANGE, ESP, SW)
    d.circle(cx - r * 0.35, cy - r * 0.35, r * 0.18, mix(ORANGE, WHITE, 0.45), None)
    for k in range(6):
        a = math.radians(k * 60 + 15)
        d.circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.05, mix(ORANGE, ESP, 0.25), None)
    d.line(cx, cy - r, cx + r * 0.1, cy - r * 1.2, ESP, SW)
    leaf(d, cx + r * 0.08, cy - r * 1.05, r * 0.7, r * 0.28, -20, BASIL, MINT, SW)


def lemon(d, cx, cy, r):
    p = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx - r * 1.25), f(cy), f(cx - r * 0.9), f(cy - r * 1.05), f(cx + r * 0.9), f(cy - r * 1.05),
        f(cx + r * 1.25), f(cy), f(cx + r * 0.9), f(cy + r * 1.0), f(cx - r * 0.9), f(cy + r * 1.0),
        f(cx - r * 1.25), f(cy))
    d.path(p, LEMON, ESP, SW)
    d.ellipse(cx - r * 1.22, cy, r * 0.12, r * 0.1, LEMON, ESP, SD)
    d.ellipse(cx + r * 1.22, cy, r * 0.12, r * 0.1, LEMON, ESP, SD)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.55), f(cy - r * 0.45), f(cx - r * 0.1), f(cy - r * 0.7),
                                     f(cx + r * 0.3), f(cy - r * 0.6)), None, WHITE, SW)
    leaf(d, cx + r * 0.2, cy - r * 0.78, r * 0.7, r * 0.26, -40, BASIL, MINT, SW)


def grape(d, cx, cy, r):
    d.path('M%s %s Q%s %s %s %s' % (f(cx), f(cy - r * 0.85), f(cx + r * 0.05), f(cy - r * 1.15), f(cx + r * 0.3),
                                     f(cy - r * 1.3)), None, ESP, SW * 1.4)
    leaf(d, cx + r * 0.05, cy - r * 1.0, r * 0.85, r * 0.36, -15, BASIL, MINT, SW)
    g = r * 0.3
    for row, n in enumerate((3, 3, 2, 1)):
        for k in range(n):
            x = cx + (k - (n - 1) / 2.0) * g * 1.85
            y = cy - r * 0.55 + row * g * 1.6
            d.circle(x, y, g, GRAPE, ESP, SW)
            d.circle(x - g * 0.35, y - g * 0.35, g * 0.25, mix(GRAPE, WHITE, 0.45), None)


def peach(d, cx, cy, r):
    """The pink fruit: a rose-pink peach with its cleft and a leaf."""
    p = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx), f(cy - r * 0.8), f(cx - r * 0.6), f(cy - r * 1.1), f(cx - r * 1.05), f(cy - r * 0.4),
        f(cx - r * 0.95), f(cy + r * 0.2), f(cx - r * 0.85), f(cy + r * 0.85), f(cx + r * 0.85), f(cy + r * 0.85),
        f(cx + r * 0.95), f(cy + r * 0.2), f(cx + r * 1.05), f(cy - r * 0.4), f(cx + r * 0.6), f(cy - r * 1.1),
        f(cx), f(cy - r * 0.8))
    d.path(p, PINKF, ESP, SW)
    d.path('M%s %s C%s %s %s %s %s %s' % (f(cx), f(cy - r * 0.75), f(cx - r * 0.3), f(cy - r * 0.2),
                                        f(cx - r * 0.25), f(cy + r * 0.4), f(cx - r * 0.05), f(cy + r * 0.8)),
           None, mix(PINKF, ESP, 0.35), SW)
    d.ellipse(cx + r * 0.42, cy - r * 0.2, r * 0.2, r * 0.3, mix(PINKF, WHITE, 0.45), None)
    d.line(cx, cy - r * 0.8, cx + r * 0.05, cy - r * 1.05, ESP, SW)
    leaf(d, cx + r * 0.05, cy - r * 1.0, r * 0.75, r * 0.3, -25, BASIL, MINT, SW)


FRUITS = {'orange': orange, 'lemon': lemon, 'grape': grape, 'pink': peach}
PARADE = ['orange', 'lemon', 'grape', 'orange', 'pink', 'grape', 'orange', 'pink']


def marching(d, name, cx, cy, r, phase=0):
    """A fruit with little legs and arms, marching to the right."""
    lift = 1 if phase % 2 else -1
    d.line(cx - r * 0.35, cy + r * 0.8, cx - r * 0.5 + lift * r * 0.15, cy + r * 1.35, ESP, SW * 1.3)
    d.line(cx + r * 0.35, cy + r * 0.8, cx + r * 0.5 - lift * r * 0.15, cy + r * 1.35, ESP, SW * 1.3)
    d.ellipse(cx - r * 0.5 + lift * r * 0.15 + r * 0.08, cy + r * 1.38, r * 0.2, r * 0.09, ESP, None)
    d.ellipse(cx + r * 0.5 - lift * r * 0.15 + r * 0.08, cy + r * 1.38, r * 0.2, r * 0.09, ESP, None)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.9), f(cy + r * 0.1), f(cx - r * 1.3), f(cy + r * 0.3 * lift),
                                     f(cx - r * 1.35), f(cy + r * 0.6)), None, ESP, SW * 1.2)
    d.path('M%s %s Q%s %s %s %s' % (f(cx + r * 0.9), f(cy + r * 0.1), f(cx + r * 1.3), f(cy - r * 0.3 * lift),
                                     f(cx + r * 1.4), f(cy - r * 0.35)), None, ESP, SW * 1.2)
    FRUITS[name](d, cx, cy, r)
    # a happy face
    d.circle(cx - r * 0.28, cy + r * 0.05, r * 0.08, ESP, None)
    d.circle(cx + r * 0.28, cy + r * 0.05, r * 0.08, ESP, None)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - r * 0.18), f(cy + r * 0.3), f(cx), f(cy + r * 0.45), f(cx + r * 0.18),
                                     f(cy + r * 0.3)), None, ESP, SD)


# ------------------------------------------------------------------ the caprese on table 1

def tomato_slice(d, cx, cy, r):
    d.circle(cx, cy, r, TOMATO, ESP, SW)
    d.circle(cx, cy, r * 0.78, mix(TOMATO, ROSE, 0.5), None)
    for k in range(4):
        a = math.radians(k * 90 + 45)
        d.ellipse(cx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a), r * 0.2, r * 0.12, WHITE, None)
        d.circle(cx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a), r * 0.05, mix(SUNSET, WHITE, 0.3), None)
    d.circle(cx, cy, r * 0.14, mix(TOMATO, WHITE, 0.5), None)


def mozz_slice(d, cx, cy, r):
    d.circle(cx, cy, r, WHITE, ESP, SW)
    d.circle(cx - r * 0.2, cy - r * 0.2, r * 0.45, None, mix(WHITE, SKY, 0.45), SD)


RING = [(math.cos(math.radians(a)), math.sin(math.radians(a))) for a in range(-90, 270, 36)]


def caprese_tomato(d, cx, cy, R):
    for k in range(0, 10, 2):
        x, y = RING[k]
        tomato_slice(d, cx + x * R, cy + y * R * 0.92, R * 0.38)


def caprese_mozz(d, cx, cy, R):
    for k in range(1, 10, 2):
        x, y = RING[k]
        mozz_slice(d, cx + x * R, cy + y * R * 0.92, R * 0.36)


def caprese_basil(d, cx, cy, R):
    for k, ang in ((0, -80), (3, 40), (6, 160), (8, -150)):
        x, y = RING[k]
        leaf(d, cx + x * R * 0.55, cy + y * R * 0.5, R * 0.42, R * 0.16, ang, BASIL, MINT, SW)
    leaf(d, cx - R * 0.05, cy + R * 0.05, R * 0.45, R * 0.18, -60, BASIL, MINT, SW)
    leaf(d, cx + R * 0.05, cy, R * 0.45, R * 0.18, 20, BASIL, MINT, SW)
    leaf(d, cx, cy + R * 0.05, R * 0.4, R * 0.16, 130, BASIL, MINT, SW)


def white_plate(d, cx, cy, r, ry=None):
    ry = ry or r
    d.ellipse(cx + 5, cy + 7, r, ry, mix(LATTE, ESP, 0.3), None)
    d.ellipse(cx, cy, r, ry, WHITE, ESP, SW)
    d.ellipse(cx, cy, r * 0.8, ry * 0.8, None, SKY, max(2, r * 0.05))
    d.ellipse(cx, cy, r * 0.74, ry * 0.74, GLASS, ESP, SD)


# ------------------------------------------------------------------ the cakes

CRUST = '#C98A45'
CRUSTTOP = '#E2A85A'
SPONGE = '#F2D892'


def loaf_path(cx, cy, w, h):
    """A loaf from the side: straight sides, a domed top that overhangs a little."""
    x0, x1 = cx - w / 2, cx + w / 2
    yb, ys = cy + h / 2, cy - h * 0.12
    return ('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z' % (
        f(x0 + 6), f(yb), f(x0 + 6), f(ys), f(x0 - 8), f(ys - 4), f(x0 - 4), f(ys - h * 0.22),
        f(x0 + w * 0.1), f(cy - h * 0.62), f(cx), f(cy - h * 0.62),
        f(x1 - w * 0.1), f(cy - h * 0.62), f(x1 + 4), f(ys - h * 0.22),
        f(x1 + 8), f(ys - 4), f(x1 - 6), f(ys), f(x1 - 6), f(yb)))


def pound_loaf(d, cx, cy, w, h):
    """A whole pound cake loaf, golden, its top split along the middle."""
    d.path(loaf_path(cx, cy, w, h), CRUST, ESP, SW)
    d.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (f(cx - w * 0.36), f(cy - h * 0.3), f(cx), f(cy - h * 0.58),
                                              f(cx + w * 0.36), f(cy - h * 0.3), f(cx), f(cy - h * 0.4),
                                              f(cx - w * 0.36), f(cy - h * 0.3)), CRUSTTOP, ESP, SD)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - w * 0.28), f(cy - h * 0.36), f(cx), f(cy - h * 0.5),
                                     f(cx + w * 0.28), f(cy - h * 0.36)), None, SPONGE, SW * 1.6)
    d.line(cx - w / 2 + 10, cy - h * 0.12, cx + w / 2 - 10, cy - h * 0.12, mix(CRUST, ESP, 0.25), SD)
    for k in range(5):
        d.circle(cx - w * 0.35 + k * w * 0.17, cy + h * 0.18 + (k % 2) * 8, 2.5, mix(CRUST, ESP, 0.3), None)


def pound_cut(d, cx, cy, w, h, lake=True):
    """The loaf cut in two: the cut face of the right half is a window onto a
    moonlit lake."""
    lw_ = w * 0.56
    lx = cx - w / 2 + lw_ / 2
    d.path(loaf_path(lx, cy, lw_, h), CRUST, ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(lx - lw_ * 0.34), f(cy - h * 0.36), f(lx), f(cy - h * 0.5),
                                     f(lx + lw_ * 0.34), f(cy - h * 0.36)), None, SPONGE, SW * 1.6)
    # the left half's cut end, seen a little from the side
    d.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(lx + lw_ / 2 - 6), f(cy - h * 0.1), f(lx + lw_ / 2 + 10),
                                             f(cy - h * 0.16), f(lx + lw_ / 2 + 10), f(cy + h * 0.46),
                                             f(lx + lw_ / 2 - 6), f(cy + h / 2)), SPONGE, ESP, SD)
    # the right half turned to show its cut face
    hw = w * 0.36
    rx = cx + w / 2 - hw / 2 + w * 0.04
    d.path(loaf_path(rx, cy, hw, h), CRUST, ESP, SW)
    fw, fh = hw * 0.82, h * 0.82
    face = loaf_path(rx, cy + h * 0.04, fw, fh)
    d.path(face, SPONGE, ESP, SD)
    for px, py in ((-0.3, 0.25), (0.28, 0.3), (-0.05, 0.38), (0.3, -0.1)):
        d.circle(rx + fw * px, cy + fh * py, 2.5, mix(SPONGE, ESP, 0.3), None)
    if lake:
        lw, lh = fw * 0.62, fh * 0.5
        x0, y0 = rx - lw / 2, cy - lh * 0.55
        d.rect(x0, y0, lw, lh, lh * 0.3, NIGHT, ESP, SW)
        d.rect(x0 + 2, y0 + lh * 0.58, lw - 4, lh * 0.4, lh * 0.2, NIGHTL, None)
        d.circle(x0 + lw * 0.64, y0 + lh * 0.3, lh * 0.14, CREAM, ESP, SD)
        d.ellipse(x0 + lw * 0.64, y0 + lh * 0.76, lh * 0.12, lh * 0.05, WHITE, None)
        for k in range(3):
            d.circle(x0 + lw * (0.16 + 0.16 * k), y0 + lh * (0.18 + 0.12 * (k % 2)), 2.2, CREAM, None)
        d.rect(x0, y0, lw, lh, lh * 0.3, None, ESP, SW)
        sparkle(d, x0 + lw + 12, y0 - 4, 14)
        sparkle(d, x0 - 10, y0 + lh - 6, 9)
    # crumbs between the halves
    for k in range(4):
        d.circle(cx - w * 0.02 + k * 9, cy + h * 0.46 - (k % 2) * 5, 3, CRUSTTOP, ESP, 1.2)


def punch_bowl(d, cx, base, w, ladle=True):
    """A glass punch bowl of rose punch with fruit slices; the ladle's handle over the rim."""
    h = w * 0.55
    top = base - h
    d.ellipse(cx, base + 4, w * 0.2, 8, SILVERD, ESP, SW)
    d.rect(cx - w * 0.06, base - 16, w * 0.12, 18, 3, GLASS, ESP, SW)
    d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(cx - w / 2), f(top), f(cx - w / 2), f(base - 10), f(cx),
                                                f(base - 12), f(cx + w / 2), f(base - 10), f(cx + w / 2), f(top)),
           GLASS, ESP, SW)
    d.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - w * 0.46), f(top + h * 0.22), f(cx - w * 0.45), f(base - 18), f(cx), f(base - 20),
        f(cx + w * 0.45), f(base - 18), f(cx + w * 0.46), f(top + h * 0.22)), mix(ROSE, TOMATO, 0.3), None)
    d.ellipse(cx, top + h * 0.22, w * 0.46, h * 0.1, mix(ROSE, WHITE, 0.2), ESP, SD)
    for k, (x, col) in enumerate(((-0.25, ORANGE), (0.05, LEMON), (0.28, ORANGE))):
        d.circle(cx + w * x, top + h * 0.22 + (k % 2) * 4, w * 0.06, col, ESP, SD)
    d.ellipse(cx, top, w / 2, h * 0.12, None, ESP, SW)
    d.path('M%s %s Q%s %s %s %s' % (f(cx - w * 0.38), f(top + h * 0.4), f(cx - w * 0.36), f(base - 30),
                                     f(cx - w * 0.2), f(base - 24)), None, WHITE, SW * 1.4)
    if ladle:
        with d.g('rotate(-28 %s %s)' % (f(cx + w * 0.2), f(top))):
            d.bar('M%s %s L%s %s' % (f(cx + w * 0.2), f(top + h * 0.12), f(cx + w * 0.2), f(top - h * 0.85)),
                  9, SILVER)
            d.circle(cx + w * 0.2, top - h * 0.85, 6, CREAM, ESP, SD)


def drink_glass(d, cx, base, h):
    """The finished drink 'sunset with you' standing on a table (the item's own drawing)."""
    item(d, items.sunsetwithyou, cx, base - h / 2, h)


def ravioli_dish(d, cx, cy, size):
    item(d, items.compdish, cx, cy, size)
