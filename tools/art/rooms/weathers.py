"""The six weathers as the maze and the TV draw them: each one recognisable at
a glance by its shape (drops, a bolt, flakes, gusts, fog bands, a sun), with
its own colour as a second cue."""
from base import *  # noqa: F401,F403

STORMCLOUD = mix(NIGHT, SKY, 0.35)
FOGGREY = mix(CREAM, SKY, 0.45)
SNOWW = WHITE
WINDC = MINT

# the colour each weather's doors and rooms are painted in
TINT = {
    'rainy': SKY,
    'stormy': mix(NIGHT, SKY, 0.5),
    'snowy': mix(WHITE, SKY, 0.35),
    'windy': MINT,
    'foggy': mix(CREAM, SKY, 0.3),
    'sunny': mix(GOLD, SUNSET, 0.35),
}


def cloud(d, cx, cy, s, fill=WHITE, line=ESP):
    """A puffy cloud, s its half width."""
    d.path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx - s), f(cy + s * 0.35),
        f(cx - s * 1.25), f(cy + s * 0.35), f(cx - s * 1.2), f(cy - s * 0.3), f(cx - s * 0.62), f(cy - s * 0.2),
        f(cx - s * 0.55), f(cy - s * 0.8), f(cx + s * 0.3), f(cy - s * 0.9), f(cx + s * 0.35), f(cy - s * 0.3),
        f(cx + s * 0.8), f(cy - s * 0.65), f(cx + s * 1.3), f(cy - s * 0.2), f(cx + s), f(cy + s * 0.35),
        f(cx + s * 0.5), f(cy + s * 0.4), f(cx - s * 0.5), f(cy + s * 0.4), f(cx - s), f(cy + s * 0.35)),
        fill, line, SW)


def sun(d, cx, cy, r, rays=True):
    if rays:
        for k in range(10):
            a = math.radians(k * 36)
            d.line(cx + r * 1.25 * math.cos(a), cy + r * 1.25 * math.sin(a), cx + r * 1.7 * math.cos(a),
                   cy + r * 1.7 * math.sin(a), SUNSET, max(3, r * 0.16))
    d.circle(cx, cy, r, GOLD, ESP, SW)
    d.circle(cx - r * 0.3, cy - r * 0.3, r * 0.18, mix(GOLD, WHITE, 0.6), None)


def drop(d, x, y, s, col=SKY):
    d.path(drop_d(x, y, s), col, ESP, SD)


def bolt(d, cx, top, s):
    d.path(pd([(cx + s * 0.1, top), (cx - s * 0.45, top + s * 0.95), (cx - s * 0.02, top + s * 0.95),
               (cx - s * 0.25, top + s * 1.8), (cx + s * 0.5, top + s * 0.7), (cx + s * 0.05, top + s * 0.7),
               (cx + s * 0.35, top)]), GOLD, ESP, SW)


def flake(d, cx, cy, r, col=WHITE, line=ESP):
    for k in range(3):
        a = math.radians(k * 60 + 90)
        dx, dy = r * math.cos(a), r * math.sin(a)
        d.line(cx - dx, cy - dy, cx + dx, cy + dy, line, max(SD, r * 0.34))
        d.line(cx - dx, cy - dy, cx + dx, cy + dy, col, max(1.5, r * 0.18))
    d.circle(cx, cy, r * 0.22, col, line, 1.5)


def gust(d, x, y, length, curl, col=WHITE, line=ESP, w=None):
    """One stroke of wind: a line that ends in a curl."""
    w = w or max(4, curl * 0.45)
    p = 'M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s' % (
        f(x), f(y), f(x + length), f(y), f(x + length + curl * 1.2), f(y), f(x + length + curl * 1.2),
        f(y - curl * 1.6), f(x + length + curl * 0.2), f(y - curl * 1.6), f(x + length - curl * 0.5),
        f(y - curl * 1.6), f(x + length - curl * 0.4), f(y - curl * 0.7), f(x + length + curl * 0.1),
        f(y - curl * 0.8))
    d.path(p, None, line, w + 2 * SD)
    d.path(p, None, col, w)


def fog_bands(d, cx, cy, s, col=FOGGREY):
    for k, (dx, ww) in enumerate(((-0.1, 1.0), (0.15, 0.85), (-0.05, 0.95))):
        y = cy - s * 0.45 + k * s * 0.45
        d.rect(cx + dx * s - ww * s, y - s * 0.13, 2 * ww * s, s * 0.26, s * 0.13, col, ESP, SD)


def icon(d, kind, cx, cy, s):
    """The weather's symbol in a square of about 2s."""
    if kind == 'rainy':
        cloud(d, cx, cy - s * 0.35, s * 0.75, mix(WHITE, SKY, 0.3))
        for k, dx in enumerate((-0.45, 0, 0.45)):
            drop(d, cx + dx * s, cy + s * 0.25 + (k % 2) * s * 0.2, s * 0.22)
    elif kind == 'stormy':
        cloud(d, cx, cy - s * 0.4, s * 0.78, STORMCLOUD)
        bolt(d, cx, cy - s * 0.05, s * 0.55)
    elif kind == 'snowy':
        cloud(d, cx, cy - s * 0.4, s * 0.75, WHITE)
        for k, dx in enumerate((-0.5, 0, 0.5)):
            flake(d, cx + dx * s, cy + s * 0.4 + (k % 2) * s * 0.18, s * 0.2, WHITE)
    elif kind == 'windy':
        gust(d, cx - s * 0.9, cy - s * 0.35, s * 1.1, s * 0.28, WHITE)
        gust(d, cx - s * 0.7, cy + s * 0.1, s * 1.2, s * 0.22, WHITE)
        gust(d, cx - s * 0.95, cy + s * 0.55, s * 0.9, s * 0.2, WHITE)
        leaf(d, cx + s * 0.75, cy + s * 0.45, s * 0.4, s * 0.16, -30, BASIL, MINT, SD)
    elif kind == 'foggy':
        fog_bands(d, cx, cy, s)
    elif kind == 'sunny':
        sun(d, cx, cy, s * 0.5)


def sky_scene(d, kind, x, y, w, h):
    """A piece of sky in that weather, seen through a window or a door."""
    bg = {'rainy': mix(SKY, NIGHT, 0.25), 'stormy': mix(NIGHT, SKY, 0.2), 'snowy': mix(SKY, WHITE, 0.45),
          'windy': mix(SKY, MINT, 0.35), 'foggy': mix(CREAM, SKY, 0.55), 'sunny': mix(SKY, WHITE, 0.15)}[kind]
    d.rect(x, y, w, h, 0, bg, None)
    s = min(w, h)
    if kind == 'rainy':
        cloud(d, x + w * 0.35, y + h * 0.18, s * 0.2, mix(WHITE, SKY, 0.3))
        for k in range(int(w * h / 1800)):
            px, py = x + (k * 53) % max(1, int(w - 16)) + 8, y + h * 0.3 + (k * 37) % max(1, int(h * 0.66))
            d.line(px, py, px - 5, py + 16, WHITE, 4)
    elif kind == 'stormy':
        cloud(d, x + w * 0.4, y + h * 0.16, s * 0.24, STORMCLOUD)
        bolt(d, x + w * 0.55, y + h * 0.3, s * 0.26)
        for k in range(int(w * h / 2400)):
            px, py = x + (k * 61) % max(1, int(w - 16)) + 8, y + h * 0.3 + (k * 41) % max(1, int(h * 0.66))
            d.line(px, py, px - 8, py + 18, mix(SKY, WHITE, 0.4), 4)
    elif kind == 'snowy':
        d.rect(x, y + h * 0.82, w, h * 0.18, 0, WHITE, None)
        for k in range(int(w * h / 1600)):
            px, py = x + (k * 47) % max(1, int(w - 16)) + 8, y + 10 + (k * 59) % max(1, int(h * 0.75))
            flake(d, px, py, 7 + (k % 3) * 2)
    elif kind == 'windy':
        for k in range(4):
            gust(d, x + w * 0.08 + (k % 2) * w * 0.2, y + h * (0.2 + k * 0.2), w * 0.5, 12, WHITE)
        for k in range(5):
            leaf(d, x + w * (0.2 + 0.15 * k), y + h * (0.3 + 0.11 * ((k * 3) % 5)), 22, 9, -40 + k * 30, BASIL, MINT,
                 SD)
    elif kind == 'foggy':
        for k in range(int((h - 40) / 60) + 1):
            yy = y + 20 + k * 60
            d.rect(x + w * (0.02 + (k % 2) * 0.08), yy, w * 0.88, 26, 13, mix(WHITE, CREAM, 0.5), None)
    elif kind == 'sunny':
        sun(d, x + w * 0.62, y + h * 0.28, s * 0.14)
        cloud(d, x + w * 0.25, y + h * 0.55, s * 0.12, WHITE)
