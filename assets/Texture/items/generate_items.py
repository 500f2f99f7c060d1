#!/usr/bin/env python3
"""Draws Drelmoor's finds into this folder as SVG.

For every texture name N in the game's list of find kinds (src/game/setup/tables/item_type.h):
  N.svg        the find as it lies in the ground (150 px; a ground cell is 290 px across),
  N_ui.svg     the icon of the result grid and of the flying gold label (100 px),
  N_ui_h.svg   the highlighted picture, larger and on a soft glow (300 px);
and for every stem S (N without its last character) S_ui_h.svg, shown when a kind is discovered
and by the sparkle of an eaten find: the richest variant of that stem. flash.svg is the glint over
a find worth double.

House style, the same for every find:
  - every picture is drawn in a 200 x 200 box, the find filling about 160 of it, centred;
  - one outline colour (#2b1a0e), round joins, its width fixed in screen pixels per size
    (4.5 px in the ground, 3.5 px on icons, 5.5 px highlighted) so all finds of one size match;
  - light falls from the top left: bodies are lit by a radial gradient centred up and to the
    left, facets facing up-left are lighter, those facing down-right darker, and a white gloss
    sits on the upper left;
  - each family has its own silhouette: ores are rock lumps whose nuggets or veins grow in
    number and size with the variant, gems are cut stones of different cuts, fossils and objects
    are drawn as what they are.

Only the standard library is used, and only what the game's SVG rasteriser draws: paths and
basic shapes, linear and radial gradients, opacity and transforms (no filters, clipping, <use>
or text). The output is deterministic: run it again after changing a drawing.
"""

import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KIND_LIST = os.path.join(HERE, "..", "..", "..", "src", "game", "setup", "tables", "item_type.h")

OUTLINE = "#2b1a0e"
WHITE = "#ffffff"
SHADOW = "#1c1228"
LIGHT = (-0.6, -0.8)  # direction towards the light, y down

# The three sizes: pixel width, view box, outline width in pixels, scale of the find in the box.
GROUND = dict(px=150, box=(0, 0, 200, 200), line_px=4.5, scale=1.0)
ICON = dict(px=100, box=(6, 6, 188, 188), line_px=3.5, scale=1.0)
HIGHLIGHT = dict(px=300, box=(-50, -50, 300, 300), line_px=5.5, scale=1.28)


# ----------------------------------------------------------------------------------------------
# Colours


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, SHADOW, t)


def facet(c, normal, strength=1.0):
    """The colour of a flat face of colour c whose outward normal points along `normal`."""
    n = math.hypot(*normal) or 1.0
    d = (normal[0] * LIGHT[0] + normal[1] * LIGHT[1]) / n * strength
    return lighter(c, 0.55 * d) if d > 0 else darker(c, -0.42 * d)


# ----------------------------------------------------------------------------------------------
# Geometry


def f(v):
    s = "%.1f" % v
    return "0" if s in ("-0.0", "0.0") else (s[:-2] if s.endswith(".0") else s)


def poly_d(points):
    return "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"


def rounded_d(points, radius):
    """A closed polygon whose corners are rounded off by up to `radius`."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _toward(p1, p0, radius)
        b = _toward(p1, p2, radius)
        out.append((a, p1, b))
    d = "M %s %s" % (f(out[0][0][0]), f(out[0][0][1]))
    for i, (a, c, b) in enumerate(out):
        if i:
            d += " L %s %s" % (f(a[0]), f(a[1]))
        d += " Q %s %s %s %s" % (f(c[0]), f(c[1]), f(b[0]), f(b[1]))
    return d + " Z"


def _toward(p, q, dist):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    t = min(dist, length * 0.45) / length
    return (p[0] + dx * t, p[1] + dy * t)


def smooth_d(points, closed=True):
    """A smooth curve through every point (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in points)
    d = "M %s %s" % (f(points[0][0]), f(points[0][1]))
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C %s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]),
                                       f(p2[1]))
    return d + (" Z" if closed else "")


def ring(cx, cy, rx, ry, n, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n),
             cy + ry * math.sin(start + 2 * math.pi * i / n)) for i in range(n)]


def rotate(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


def scale_about(points, cx, cy, k):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


def centroid(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


# ----------------------------------------------------------------------------------------------
# A picture being drawn


class Pic:
    """The defs and shapes of one SVG; `ow` is the outline width in box units."""

    def __init__(self, ow):
        self.ow = ow
        self.defs = []
        self.body = []
        self.count = 0

    def _gid(self):
        self.count += 1
        return "g%d" % self.count

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1.0
            extra = "" if op >= 1.0 else ' stop-opacity="%s"' % f2(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (f2(off), col, extra))
        return "".join(out)

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False):
        gid = self._gid()
        if user:
            head = ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                    'x2="%s" y2="%s">' % (gid, f(x1), f(y1), f(x2), f(y2)))
        else:
            head = ('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">' %
                    (gid, f(x1 * 100), f(y1 * 100), f(x2 * 100), f(y2 * 100)))
        self.defs.append(head + self._stops(stops) + "</linearGradient>")
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._gid()
        if user:
            head = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                    'r="%s">' % (gid, f(cx), f(cy), f(r)))
        else:
            head = ('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">' %
                    (gid, f(cx * 100), f(cy * 100), f(r * 100)))
        self.defs.append(head + self._stops(stops) + "</radialGradient>")
        return "url(#%s)" % gid

    # Lighting fills ------------------------------------------------------------------------

    def ball(self, base, light=0.45, dark=0.4):
        """A rounded body lit from the top left."""
        return self.radial([(0, lighter(base, light)), (0.45, base), (1, darker(base, dark))],
                           cx=0.32, cy=0.28, r=0.85)

    def cylinder(self, base, light=0.45, dark=0.45, vertical=True):
        """An upright (or lying) round body: a bright band on the left, shade on the right."""
        stops = [(0, lighter(base, 0.1)), (0.22, lighter(base, light)), (0.5, base),
                 (1, darker(base, dark))]
        return self.linear(stops, 0, 0, 1, 0) if vertical else self.linear(stops, 0, 0, 0, 1)

    # Shapes --------------------------------------------------------------------------------

    def add(self, text):
        self.body.append(text)

    def path(self, d, fill, line=1.0, stroke=OUTLINE, extra=""):
        sw = self.ow * line
        if line <= 0 or stroke is None:
            self.add('<path d="%s" fill="%s"%s/>' % (d, fill, extra))
        else:
            self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round" stroke-linecap="round"%s/>' %
                     (d, fill, stroke, f2(sw), extra))

    def stroke(self, d, color, width, extra=""):
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                 'stroke-linejoin="round" stroke-linecap="round"%s/>' %
                 (d, color, f2(width), extra))

    def tube(self, d, fill, width, light_edge=True):
        """A round-ended stroke with an outline: a bone, a branch, a wire."""
        self.stroke(d, OUTLINE, width + 2 * self.ow)
        self.stroke(d, fill, width)
        if light_edge:
            self.stroke(d, lighter(fill, 0.5), width * 0.28,
                        ' transform="translate(%s %s)"' % (f(-width * 0.18), f(-width * 0.2)))

    def ellipse(self, cx, cy, rx, ry, fill, line=1.0, extra=""):
        if line <= 0:
            self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' %
                     (f(cx), f(cy), f(rx), f(ry), fill, extra))
        else:
            self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" '
                     'stroke-width="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), fill, OUTLINE,
                                                f2(self.ow * line), extra))

    def gloss(self, cx, cy, rx, ry, angle=-35, opacity=0.75):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s" '
                 'transform="rotate(%s %s %s)"/>' % (f(cx), f(cy), f(rx), f(ry), f2(opacity),
                                                     f(angle), f(cx), f(cy)))

    def sparkle(self, cx, cy, r, color="#ffffff", opacity=1.0):
        """A four-pointed glint."""
        k = r * 0.18
        d = ("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" %
             (f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy), f(cx + k), f(cy + k),
              f(cx), f(cy + r), f(cx - k), f(cy + k), f(cx - r), f(cy), f(cx - k), f(cy - k),
              f(cx), f(cy - r)))
        self.path(d, color, line=0.45, stroke=mix(color, "#c98a00", 0.6),
                  extra=' opacity="%s"' % f2(opacity) if opacity < 1 else "")

    def tubes(self, ds, fill, width):
        """Several tubes joined under one outline."""
        for d in ds:
            self.stroke(d, OUTLINE, width + 2 * self.ow)
        for d in ds:
            self.stroke(d, fill, width)
        for d in ds:
            self.stroke(d, lighter(fill, 0.5), width * 0.28,
                        ' transform="translate(%s %s)"' % (f(-width * 0.18), f(-width * 0.2)))

    def union(self, shapes):
        """Several filled parts under one outline: outlines first, then the fills on top."""
        for d, fill in shapes:
            self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round"/>' % (d, OUTLINE, OUTLINE, f2(2 * self.ow)))
        for d, fill in shapes:
            self.add('<path d="%s" fill="%s"/>' % (d, fill))

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")


def f2(v):
    s = "%.2f" % v
    return s.rstrip("0").rstrip(".") if "." in s else s


def circle_d(cx, cy, r):
    return ("M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z" %
            (f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy)))


# ----------------------------------------------------------------------------------------------
# Ores: a rock lump with the metal in it. The rock's tint and outline, and the form of the metal
# (nuggets, veins, plates, wires, cubes, shards) tell the ores apart; the variant number adds
# more and bigger pieces.


def rock(p, seed, base, cx=100, cy=104, rx=76, ry=62, corners=9, jitter=0.14, corner=14):
    rng = random.Random(seed)
    points = []
    for i in range(corners):
        a = 2 * math.pi * (i + rng.uniform(-0.25, 0.25)) / corners - math.pi / 2
        k = 1 - jitter * rng.random()
        points.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    p.path(rounded_d(points, corner), p.ball(base, 0.35, 0.45))
    # The lit upper-left face of the lump, a shade lighter.
    face = [(x, y) for x, y in points if (x - cx) * LIGHT[0] + (y - cy) * LIGHT[1] > -rx * 0.15]
    face = scale_about(face, cx - rx * 0.12, cy - ry * 0.12, 0.78)
    if len(face) >= 3:
        fc = centroid(face)
        p.path(rounded_d(face + [(fc[0] + rx * 0.15, fc[1] + ry * 0.2)], corner * 0.8),
               lighter(base, 0.18), line=0, extra=' opacity="0.55"')
    # A couple of cracks on the shaded side.
    for _ in range(2):
        a = rng.uniform(0.1, 1.3)
        x0, y0 = cx + rx * 0.82 * math.cos(a), cy + ry * 0.82 * math.sin(a)
        x1, y1 = cx + rx * 0.55 * math.cos(a + 0.25), cy + ry * 0.55 * math.sin(a + 0.25)
        p.stroke("M %s %s L %s %s" % (f(x0), f(y0), f(x1), f(y1)), darker(base, 0.55),
                 p.ow * 0.55)
    return points


def spots(seed, count, cx=100, cy=104, rx=52, ry=40, gap=26):
    """`count` well spread places inside the lump, biggest spread first."""
    rng = random.Random(seed)
    chosen = []
    tries = 0
    while len(chosen) < count and tries < 4000:
        tries += 1
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random())
        q = (cx + rx * r * math.cos(a), cy + ry * r * math.sin(a))
        g = gap * (1 - tries / 5000)
        if all(math.hypot(q[0] - c[0], q[1] - c[1]) >= g for c in chosen):
            chosen.append(q)
    return chosen


def chunk(p, x, y, s, color, seed, sides=5):
    """An angular piece of metal."""
    rng = random.Random(seed)
    points = [(x + s * (0.75 + 0.35 * rng.random()) * math.cos(a),
               y + s * (0.75 + 0.35 * rng.random()) * math.sin(a))
              for a in [2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / sides + rng.random()
                        for i in range(sides)]]
    for i in range(sides):
        a, b = points[i], points[(i + 1) % sides]
        n = ((a[0] + b[0]) / 2 - x, (a[1] + b[1]) / 2 - y)
        p.path(poly_d([(x, y), a, b]), facet(color, n), line=0)
    p.path(poly_d(points), "none", line=0.75)
    return points


def nugget(p, x, y, s, color, seed):
    """A rounded blob of metal."""
    rng = random.Random(seed)
    points = [(x + s * (0.8 + 0.3 * rng.random()) * math.cos(a),
               y + s * (0.7 + 0.3 * rng.random()) * math.sin(a))
              for a in [2 * math.pi * i / 7 for i in range(7)]]
    p.path(smooth_d(points), p.ball(color, 0.6, 0.35), line=0.75)
    p.gloss(x - s * 0.35, y - s * 0.35, s * 0.32, s * 0.18, opacity=0.85)


def hexplate(p, x, y, s, color, angle):
    outer = rotate(ring(x, y, s, s * 0.86, 6), x, y, angle)
    inner = scale_about(outer, x, y, 0.55)
    for i in range(6):
        a, b = outer[i], outer[(i + 1) % 6]
        c, d = inner[(i + 1) % 6], inner[i]
        n = ((a[0] + b[0]) / 2 - x, (a[1] + b[1]) / 2 - y)
        p.path(poly_d([a, b, c, d]), facet(color, n, 0.8), line=0)
    p.path(poly_d(inner), lighter(color, 0.3), line=0)
    p.path(poly_d(outer), "none", line=0.75)


def cube(p, x, y, s, color, angle):
    """An upright cube seen from above the front left."""
    h = s * 0.5
    top = [(x, y - s), (x + s * 0.87, y - h), (x, y), (x - s * 0.87, y - h)]
    left = [(x - s * 0.87, y - h), (x, y), (x, y + s), (x - s * 0.87, y + h)]
    right = [(x, y), (x + s * 0.87, y - h), (x + s * 0.87, y + h), (x, y + s)]
    p.group("rotate(%s %s %s)" % (f(angle), f(x), f(y)))
    p.path(poly_d(top), lighter(color, 0.45), line=0.6)
    p.path(poly_d(left), color, line=0.6)
    p.path(poly_d(right), darker(color, 0.35), line=0.6)
    p.end()


def ore_iron(p, v):
    rock(p, 11, "#8f7a6c", corners=8, jitter=0.2, corner=9)
    sizes = {1: (2, 18), 2: (3, 19), 3: (5, 20)}[v]
    for i, (x, y) in enumerate(spots(100 + v, sizes[0], gap=42)):
        chunk(p, x, y, sizes[1], "#7d8894", 300 + i * 7 + v)
    # Rust specks.
    for i, (x, y) in enumerate(spots(200 + v, 2 + v, gap=22)):
        p.ellipse(x, y, 5, 4, "#c0632e", line=0, extra=' opacity="0.9"')


def branch_d(rng, x, y, length, angle, depth):
    """A forked vein growing from (x, y), straight pieces with sharp forks."""
    out = []
    points = [(x, y)]
    a = angle
    for _ in range(2):
        a += rng.uniform(-0.15, 0.15)
        x, y = x + length / 2 * math.cos(a), y + length / 2 * math.sin(a)
        points.append((x, y))
    out.append("M " + " L ".join("%s %s" % (f(px_), f(py_)) for px_, py_ in points))
    if depth:
        for k, side in ((1, 0.75), (1, -0.75), (2, 0.6)):
            bx, by = points[k]
            out += branch_d(rng, bx, by, length * 0.42, a + side, depth - 1)
    return out


def ore_copper(p, v):
    rock(p, 22, "#7f8a7c", corners=10, jitter=0.12, corner=16)
    rng = random.Random(40 + v)
    layout = {
        2: [(84, 134, 66, -1.0)],
        3: [(68, 130, 58, -1.1), (118, 140, 54, -0.85)],
        4: [(60, 126, 52, -1.15), (98, 146, 56, -1.0), (128, 128, 40, -0.85)],
    }[v]
    for x, y, length, angle in layout:
        p.tube(" ".join(branch_d(rng, x, y, length, angle, 1)), "#e07a3a", 8)
    for i, (x, y) in enumerate(spots(70 + v, v - 1, rx=56, ry=44, gap=30)):
        nugget(p, x, y, 9, "#e8894a", 90 + i)
    # Green patina spots.
    for x, y in spots(80 + v, 2, rx=58, ry=46, gap=40):
        p.ellipse(x, y, 7, 5, "#4fb89a", line=0.5)


def ore_zinc(p, v):
    rock(p, 33, "#6f747f", corners=7, jitter=0.16, corner=12)
    count, size = {1: (2, 17), 2: (3, 18), 3: (5, 19)}[v]
    for i, (x, y) in enumerate(spots(120 + v, count, gap=42)):
        hexplate(p, x, y, size, "#a9c8de", 12 * i + 5)


def ore_silver(p, v):
    rock(p, 44, "#585a68", corners=9, jitter=0.12, corner=15)
    # Zigzag veins across the rock, one more with each variant up to three; the fourth has
    # thicker veins and more beads.
    veins = [(-48, -6, 46, 18), (-36, 30, 38, 40), (-30, -34, 36, -22)]
    for x0, y0, x1, y1 in veins[:min(v, 3)]:
        zig = []
        for k in range(6):
            t = k / 5
            off = (9 if k % 2 else -9) * (0 < k < 5)
            zig.append((100 + x0 + (x1 - x0) * t + off * 0.3, 104 + y0 + (y1 - y0) * t + off))
        p.tube("M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in zig), "#e6edf5", 5.5 + v)
    for i, (x, y) in enumerate(spots(150 + v, v - 1, rx=56, ry=42, gap=30)):
        nugget(p, x, y, 7, "#dfe6ef", 170 + i)
    if v >= 3:
        p.sparkle(138, 62, 11)
    if v >= 4:
        p.sparkle(58, 146, 8)


def ore_gold(p, v):
    rock(p, 55, "#74665a", corners=9, jitter=0.15, corner=16)
    count, size = {1: (1, 20), 2: (2, 19), 3: (3, 19), 4: (5, 19)}[v]
    for i, (x, y) in enumerate(spots(160 + v, count, rx=46, ry=34, gap=42)):
        nugget(p, x, y, size - (i % 2) * 2, "#f7c531", 180 + i)
    for x, y in spots(190 + v, 2 * v, rx=60, ry=46, gap=16):
        p.ellipse(x, y, 2.8, 2.8, "#ffe680", line=0.4)
    if v >= 3:
        p.sparkle(140, 60, 12)
    if v >= 4:
        p.sparkle(62, 140, 8)


def ore_platinum(p, v):
    rock(p, 66, "#6d6660", corners=8, jitter=0.14, corner=11)
    count, size = {1: (1, 20), 2: (2, 19), 3: (3, 19), 4: (5, 18)}[v]
    for i, (x, y) in enumerate(spots(210 + v, count, rx=44, ry=30, gap=42)):
        cube(p, x, y, size, "#d7dde6", (i * 17) % 30 - 15)
    if v >= 3:
        p.sparkle(136, 58, 11)


def ore_obsidian(p, v):
    """Glassy black shards rather than a lump; more shards with the variant."""
    shards = {
        1: [(100, 106, 84, 0)],
        2: [(82, 114, 70, -12), (138, 94, 50, 18)],
        3: [(74, 120, 62, -14), (136, 118, 52, 14), (108, 66, 44, 4)],
    }[v]
    for x, y, s, a in shards:
        outline = rotate([(x - s * 0.15, y - s), (x + s * 0.55, y - s * 0.35),
                          (x + s * 0.62, y + s * 0.5), (x + s * 0.05, y + s * 0.78),
                          (x - s * 0.68, y + s * 0.42), (x - s * 0.6, y - s * 0.3)], x, y, a)
        top = rotate([(x - s * 0.15, y - s), (x + s * 0.1, y - s * 0.05),
                      (x - s * 0.6, y - s * 0.3)], x, y, a)
        left = rotate([(x - s * 0.6, y - s * 0.3), (x + s * 0.1, y - s * 0.05),
                       (x + s * 0.05, y + s * 0.78), (x - s * 0.68, y + s * 0.42)], x, y, a)
        right = rotate([(x - s * 0.15, y - s), (x + s * 0.55, y - s * 0.35),
                        (x + s * 0.62, y + s * 0.5), (x + s * 0.05, y + s * 0.78),
                        (x + s * 0.1, y - s * 0.05)], x, y, a)
        p.path(poly_d(top), "#6a5a8c", line=0)
        p.path(poly_d(left), "#3a3150", line=0)
        p.path(poly_d(right), "#1e1a2b", line=0)
        # Shell-like ripples of broken glass.
        for k in (0.25, 0.45):
            c = rotate([(x + s * 0.05, y + s * (0.1 + k)), (x + s * 0.35, y + s * (k - 0.05)),
                        (x + s * 0.5, y + s * (k - 0.3))], x, y, a)
            p.stroke(smooth_d(c, closed=False), "#54486e", p.ow * 0.5)
        p.path(poly_d(outline), "none", line=1.0)
        g = rotate([(x - s * 0.35, y - s * 0.45)], x, y, a)[0]
        p.gloss(g[0], g[1], s * 0.16, s * 0.07, angle=-60 + a, opacity=0.8)
    p.sparkle(shards[0][0] - 18, shards[0][1] - 34, 9, opacity=0.9)


def ore_radium(p, v):
    p.ellipse(100, 104, 96, 86, p.radial([(0, "#b6ff5a", 0.6), (0.6, "#7cf03c", 0.25),
                                          (1, "#7cf03c", 0)]), line=0)
    rock(p, 77, "#5f6256", corners=8, jitter=0.16, corner=13)
    for i, (x, y) in enumerate(spots(230, 4, rx=46, ry=32, gap=30)):
        s = 10 + (i % 2) * 5
        p.ellipse(x, y, s * 1.6, s * 1.6,
                  p.radial([(0, "#eaff9a", 0.9), (1, "#9cff3c", 0)]), line=0)
        glow = [(x, y - s * 1.3), (x + s * 0.6, y), (x, y + s * 0.8), (x - s * 0.6, y)]
        p.path(poly_d(glow), "#b8ff4a", line=0.7)
        p.path(poly_d([(x, y - s * 1.3), (x - s * 0.6, y), (x, y + s * 0.8)]), "#eaff9a",
               line=0)
        p.path(poly_d(glow), "none", line=0.7)
    p.sparkle(142, 58, 10, color="#f4ffd0")


# ----------------------------------------------------------------------------------------------
# Gems: cut stones, each family with its own cut.


def gem_top(p, outline, base, rings=(0.62,), table_gloss=True):
    """A stone seen from above: facets between the girdle and the table, lit by their slope."""
    cx, cy = centroid(outline)
    levels = [outline] + [scale_about(outline, cx, cy - 2, k) for k in rings]
    n = len(outline)
    for outer, inner in zip(levels, levels[1:]):
        for i in range(n):
            a, b = outer[i], outer[(i + 1) % n]
            c, d = inner[(i + 1) % n], inner[i]
            normal = ((a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy)
            p.path(poly_d([a, b, c, d]), facet(base, normal), line=0)
            p.stroke("M %s %s L %s %s" % (f(a[0]), f(a[1]), f(d[0]), f(d[1])),
                     darker(base, 0.2), p.ow * 0.35)
    table = levels[-1]
    p.path(poly_d(table), p.linear([(0, lighter(base, 0.45)), (1, base)], 0, 0, 1, 1),
           line=0.4, stroke=darker(base, 0.25))
    for inner in levels[1:-1]:
        p.path(poly_d(inner), "none", line=0.4, stroke=darker(base, 0.2))
    p.path(poly_d(outline), "none", line=1.0)
    if table_gloss:
        x0 = min(x for x, _ in table)
        y0 = min(y for _, y in table)
        w = max(x for x, _ in table) - x0
        h = max(y for _, y in table) - y0
        p.gloss(x0 + w * 0.3, y0 + h * 0.28, w * 0.16, h * 0.1, opacity=0.8)


def diamond(p, x, y, w, base="#bdeeff"):
    """A brilliant seen from the side: crown above the girdle, pavilion to a point below."""
    L, R = (x - w / 2, y), (x + w / 2, y)
    A, T, B = (x - w * 0.26, y - w * 0.3), (x, y - w * 0.3), (x + w * 0.26, y - w * 0.3)
    M1, M2 = (x - w * 0.17, y), (x + w * 0.17, y)
    C = (x, y + w * 0.62)
    faces = [
        ([L, A, M1], 0.55), ([A, T, M1], 0.85), ([T, M2, M1], 0.35), ([T, B, M2], 0.15),
        ([B, R, M2], -0.25), ([L, M1, C], -0.05), ([M1, M2, C], -0.35), ([M2, R, C], -0.75),
    ]
    for points, light in faces:
        fill = lighter(base, 0.6 * light) if light > 0 else darker(base, -0.55 * light)
        p.path(poly_d(points), fill, line=0.35, stroke=darker(base, 0.35))
    p.path(poly_d([L, A, B, R, C]), "none", line=1.0)
    p.gloss(x - w * 0.16, y - w * 0.2, w * 0.07, w * 0.035, angle=-30, opacity=0.95)


def heart_points(x, y, s, n=16):
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        hx = 16 * math.sin(t) ** 3
        hy = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        out.append((x + hx * s / 32, y + hy * s / 32 + s * 0.05))
    return out


def emerald_points(x, y, w, h, cut=0.26):
    c = min(w, h) * cut
    return [(x - w / 2 + c, y - h / 2), (x + w / 2 - c, y - h / 2), (x + w / 2, y - h / 2 + c),
            (x + w / 2, y + h / 2 - c), (x + w / 2 - c, y + h / 2), (x - w / 2 + c, y + h / 2),
            (x - w / 2, y + h / 2 - c), (x - w / 2, y - h / 2 + c)]


def gem_diamonds(p, v):
    layout = {
        1: [(100, 88, 92)],
        2: [(82, 84, 84), (140, 122, 54)],
        3: [(76, 78, 74), (136, 88, 58), (104, 134, 56)],
        4: [(100, 70, 92), (52, 118, 56), (148, 118, 56), (100, 148, 44)],
    }[v]
    for x, y, w in sorted(layout, key=lambda t: t[2]):
        diamond(p, x, y, w)
    p.sparkle(layout[0][0] + layout[0][2] * 0.45, layout[0][1] - layout[0][2] * 0.28, 10 + v)
    if v >= 3:
        p.sparkle(40, 60, 8)


def gem_ruby(p, v):
    layout = {1: [(100, 100, 120)], 2: [(88, 92, 108), (146, 136, 58)],
              3: [(100, 84, 104), (50, 136, 58), (150, 136, 58)]}[v]
    for x, y, s in sorted(layout, key=lambda t: t[2]):
        gem_top(p, heart_points(x, y, s), "#e0283c", rings=(0.55,))
    p.sparkle(layout[0][0] + layout[0][2] * 0.42, layout[0][1] - layout[0][2] * 0.36, 10 + v)


def gem_emerald(p, v):
    if v == 1:
        gem_top(p, emerald_points(100, 100, 112, 138), "#22b35e", rings=(0.8, 0.58))
        p.sparkle(152, 44, 11)
    else:
        gem_top(p, emerald_points(58, 142, 46, 56), "#22b35e", rings=(0.78, 0.55))
        gem_top(p, emerald_points(112, 92, 124, 150), "#22b35e", rings=(0.82, 0.64, 0.46))
        p.sparkle(168, 34, 13)
        p.sparkle(36, 100, 8)


def prism(p, x, y, w, length, angle, base):
    """A six-sided crystal growing from (x, y) towards `angle` degrees (0: straight up)."""
    pts_ = [(x - w / 2, y), (x - w / 2, y - length), (x, y - length - w * 0.8),
            (x + w / 2, y - length), (x + w / 2, y), (x, y + w * 0.12)]
    pts_ = rotate(pts_, x, y, angle)
    left = [pts_[0], pts_[1], pts_[2], pts_[5]]
    right = [pts_[2], pts_[3], pts_[4], pts_[5]]
    p.path(poly_d(left), p.linear([(0, lighter(base, 0.55)), (1, lighter(base, 0.15))],
                                  0, 0, 1, 1), line=0)
    p.path(poly_d(right), darker(base, 0.18), line=0)
    tip = rotate([(x - w / 2, y - length), (x, y - length + w * 0.22), (x + w / 2, y - length)],
                 x, y, angle)
    p.stroke("M %s %s L %s %s L %s %s" % (f(tip[0][0]), f(tip[0][1]), f(tip[1][0]),
                                          f(tip[1][1]), f(tip[2][0]), f(tip[2][1])),
             darker(base, 0.3), p.ow * 0.4)
    mid = rotate([(x, y - length + w * 0.22), (x, y)], x, y, angle)
    p.stroke("M %s %s L %s %s" % (f(mid[0][0]), f(mid[0][1]), f(mid[1][0]), f(mid[1][1])),
             darker(base, 0.3), p.ow * 0.4)
    p.path(poly_d(pts_), "none")
    g = rotate([(x - w * 0.28, y - length * 0.55)], x, y, angle)[0]
    p.gloss(g[0], g[1], w * 0.08, length * 0.22, angle=angle, opacity=0.8)


def gem_crystal(p, v):
    rock(p, 88, "#7a7470", cx=100, cy=158, rx=62, ry=22, corners=8, jitter=0.2, corner=8)
    base = "#c9c0ff"
    for x, y, w, length, a in [(64, 152, 26, 58, -34), (138, 152, 26, 62, 30),
                               (84, 150, 32, 88, -12), (118, 150, 30, 76, 14),
                               (100, 156, 36, 104, 0)]:
        prism(p, x, y, w, length, a, base)
    p.sparkle(140, 44, 11)


def gem_bigcrystal(p, v):
    """A great cluster of sea-green points on a dark stone, wider and taller than a crystal."""
    rock(p, 97, "#4e4a58", cx=100, cy=160, rx=80, ry=26, corners=9, jitter=0.18, corner=9)
    base = "#7de8d2"
    for x, y, w, length, a in [(56, 158, 28, 42, -40), (146, 158, 28, 44, 38),
                               (66, 154, 36, 84, -26), (136, 154, 36, 88, 24),
                               (84, 152, 40, 112, -9), (118, 152, 40, 104, 10),
                               (101, 158, 46, 130, 0)]:
        prism(p, x, y, w, length, a, base)
    p.sparkle(48, 60, 10)
    p.sparkle(150, 34, 13)


def gem_amethyst(p, v):
    """A broken geode: a rock shell around a hollow lined with purple points."""
    cx, cy = 100, 102
    shell = [(cx + 80 * math.cos(a) * (1 - 0.06 * math.sin(5 * a)),
              cy + 68 * math.sin(a) * (1 - 0.06 * math.cos(4 * a)))
             for a in [2 * math.pi * i / 14 for i in range(14)]]
    p.path(rounded_d(shell, 12), p.ball("#8a7a6a", 0.3, 0.45))
    p.path(smooth_d(scale_about(shell, cx, cy, 0.8)), "#efe9f7", line=0.5,
           stroke=darker("#efe9f7", 0.3))
    hollow = scale_about(shell, cx, cy, 0.7)
    p.path(smooth_d(hollow), "#3b1a5c", line=0.5)
    n = 16
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        bx, by = cx + 54 * math.cos(a), cy + 45 * math.sin(a)
        tx, ty = cx + 26 * math.cos(a + 0.1), cy + 20 * math.sin(a + 0.1)
        side = (-math.sin(a) * 8, math.cos(a) * 8)
        left = [(bx - side[0], by - side[1]), (tx, ty), (bx, by)]
        right = [(bx, by), (tx, ty), (bx + side[0], by + side[1])]
        # A point on the far side of the hollow faces the light; one on the near side does not.
        face = (-math.cos(a), -math.sin(a))
        p.path(poly_d(left), facet("#9b4fd6", face, 1.0), line=0)
        p.path(poly_d(right), facet("#7a34b8", face, 1.0), line=0)
        p.path(poly_d([left[0], (tx, ty), right[2]]), "none", line=0.4)
    p.ellipse(cx - 4, cy - 2, 16, 12, "#e2b8ff", line=0.5)
    p.gloss(cx - 10, cy - 7, 6, 3, opacity=0.9)
    p.sparkle(cx + 30, cy - 26, 10)


# ----------------------------------------------------------------------------------------------
# Fossils


BONE = "#f1e4c4"


def fossil_bone(p, v):
    def end(x, y, a):
        ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
        px_, py_ = -uy, ux
        return [circle_d(x + px_ * 17 + ux * 4, y + py_ * 17 + uy * 4, 20),
                circle_d(x - px_ * 17 + ux * 4, y - py_ * 17 + uy * 4, 20)]

    x0, y0, x1, y1 = 48, 150, 152, 50
    shaft = rotate([(32, 88), (168, 88), (168, 112), (32, 112)], 100, 100, -44)
    shapes = [(poly_d(shaft), BONE)]
    shapes += [(d, BONE) for d in end(x0, y0, -44 + 180) + end(x1, y1, -44)]
    p.union(shapes)
    # Shade along the lower edge of the shaft and on the lower knobs.
    p.path(poly_d(rotate([(44, 105), (156, 105), (156, 112), (44, 112)], 100, 100, -44)),
           darker(BONE, 0.22), line=0)
    for x, y in ((36, 156), (158, 62)):
        p.ellipse(x + 6, y + 6, 9, 6, darker(BONE, 0.2), line=0,
                  extra=' transform="rotate(-44 %s %s)"' % (f(x + 6), f(y + 6)))
    p.gloss(58, 122, 9, 5, opacity=0.8)
    p.gloss(128, 32, 8, 4, opacity=0.8)
    p.stroke("M 92 96 q 8 -6 14 -2", darker(BONE, 0.35), p.ow * 0.5)


def fossil_dinoskull(p, v):
    """A big meat-eater's skull seen from the side, facing right, its jaws a little open."""
    skull = ("M 26 100 C 20 70 40 46 72 40 C 86 36 98 40 106 36 C 112 30 122 32 124 42 "
             "C 146 46 168 58 180 74 C 186 82 186 92 182 98 L 74 106 C 60 112 44 126 34 120 "
             "C 28 116 26 108 26 100 Z")
    jaw = ("M 58 110 C 90 108 140 110 172 114 C 172 126 160 138 138 144 C 112 150 86 148 70 140 "
           "C 60 134 54 122 58 110 Z")
    p.path("M 70 104 L 182 97 L 172 116 L 64 114 Z", "#3a1e18")
    for i in range(8):
        x = 110 + i * 8 - (i % 2)
        p.path(poly_d([(x, 115), (x + 7, 115.5), (x + 3.5, 106)]), "#fffaf0", line=0.5)
    p.path(jaw, p.linear([(0, BONE), (1, darker(BONE, 0.25))]))
    for i in range(8):
        x = 80 + i * 12
        y = 104 - (x - 80) * 0.055
        p.path(poly_d([(x, y), (x + 10, y - 0.5), (x + 5, y + 15 - (i % 2) * 3)]), "#fffaf0",
               line=0.55)
    p.path(skull, p.ball(BONE, 0.4, 0.3))
    # Openings of the skull: behind the eye, the eye, the big window before it, the nostril.
    p.path(smooth_d([(50, 62), (66, 56), (76, 70), (64, 84), (48, 78)]), "#3a2a22", line=0.6)
    p.ellipse(100, 64, 12, 13, "#3a2a22", line=0.6)
    p.path(smooth_d([(120, 66), (146, 68), (150, 82), (130, 90), (116, 82)]), "#3a2a22",
           line=0.6)
    p.ellipse(168, 78, 6, 4.5, "#3a2a22", line=0.6)
    p.stroke("M 86 46 Q 100 42 112 48", darker(BONE, 0.35), p.ow * 0.55)
    p.stroke("M 38 104 Q 48 96 60 100", darker(BONE, 0.35), p.ow * 0.5)
    p.gloss(66, 48, 16, 5, angle=-14, opacity=0.8)
    p.gloss(150, 58, 10, 3, angle=20, opacity=0.6)


def fossil_fishbone(p, v):
    fish = "#eee6cf"
    bones = ["M 66 100 L 156 100"]
    for i in range(5):
        x = 84 + i * 16
        h = 36 - i * 4
        bones.append("M %s 100 Q %s %s %s %s" % (f(x), f(x + 10), f(100 - h * 0.7), f(x + 4),
                                                f(100 - h)))
        bones.append("M %s 100 Q %s %s %s %s" % (f(x), f(x + 10), f(100 + h * 0.7), f(x + 4),
                                                f(100 + h)))
    p.tubes(bones, fish, 7)
    head = "M 22 100 C 28 72 48 62 64 62 L 72 100 L 64 138 C 48 138 28 128 22 100 Z"
    p.path(head, p.ball(fish, 0.4, 0.3))
    p.ellipse(44, 92, 8, 8, "#3a2a22", line=0.6)
    p.stroke("M 58 72 Q 48 100 58 128", darker(fish, 0.35), p.ow * 0.6)
    p.stroke("M 26 108 L 38 106", darker(fish, 0.4), p.ow * 0.5)
    tail = "M 150 100 L 182 66 C 186 86 186 114 182 134 Z"
    p.path(tail, p.ball(fish, 0.3, 0.3))
    p.stroke("M 160 96 L 178 80 M 160 104 L 178 120", darker(fish, 0.35), p.ow * 0.5)
    p.gloss(36, 80, 7, 4)


def fossil_humanskull(p, v):
    skull = BONE
    head = smooth_d([(100, 26), (146, 40), (164, 82), (156, 118), (138, 128), (62, 128),
                     (44, 118), (36, 82), (54, 40)])
    jaw = "M 66 118 L 134 118 L 130 158 C 118 172 82 172 70 158 Z"
    p.union([(head, skull), (jaw, skull)])
    p.path(head, p.ball(skull, 0.4, 0.28), line=0)
    p.path(jaw, p.linear([(0, skull), (1, darker(skull, 0.2))]), line=0)
    p.path(smooth_d([(60, 82), (78, 74), (94, 84), (88, 104), (66, 104)]), "#3a2a22",
           line=0.6)
    p.path(smooth_d([(106, 84), (122, 74), (140, 82), (134, 104), (112, 104)]), "#3a2a22",
           line=0.6)
    p.path("M 100 108 L 92 124 Q 100 128 108 124 Z", "#3a2a22", line=0.6)
    p.path("M 74 136 L 126 136 L 124 154 L 76 154 Z", "#fffaf0", line=0.6)
    for x in (86, 98, 110):
        p.stroke("M %s 136 L %s 154" % (f(x + 2), f(x + 2)), darker(skull, 0.4), p.ow * 0.45)
    p.stroke("M 74 145 L 126 145", darker(skull, 0.4), p.ow * 0.45)
    p.stroke("M 128 44 L 120 58 L 128 66", darker(skull, 0.35), p.ow * 0.5)
    p.gloss(74, 48, 16, 8, opacity=0.75)


def fossil_shell(p, v):
    """A scallop shell: a ribbed fan on a hinge with two ears."""
    hx, hy = 100, 160
    n = 9
    edge = []
    for i in range(n + 1):
        a = math.radians(-160 + 140 * i / n)
        edge.append((hx + 86 * math.cos(a), hy + 96 * math.sin(a)))
    d = "M %s %s" % (f(hx - 14), f(hy))
    d += " L %s %s" % (f(edge[0][0]), f(edge[0][1]))
    for a, b in zip(edge, edge[1:]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        ox, oy = mx - hx, my - hy
        k = 0.14
        d += " Q %s %s %s %s" % (f(mx + ox * k), f(my + oy * k), f(b[0]), f(b[1]))
    d += " L %s %s Z" % (f(hx + 14), f(hy))
    ears = "M 74 168 L 100 152 L 126 168 L 120 180 L 80 180 Z"
    p.path(ears, p.linear([(0, "#f7b49a"), (1, "#d8765a")]))
    p.path(d, p.radial([(0, "#ffe4d2"), (0.5, "#f6a386"), (1, "#d8684c")], cx=0.35,
                       cy=0.25, r=0.85))
    for a, b in zip(edge, edge[1:]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        p.stroke("M %s %s L %s %s" % (f(hx), f(hy - 6), f(mx), f(my)), "#c45a40",
                 p.ow * 0.5)
    for a in edge[1:-1]:
        p.stroke("M %s %s L %s %s" % (f(hx + (a[0] - hx) * 0.2), f(hy + (a[1] - hy) * 0.2),
                                      f(hx + (a[0] - hx) * 0.92), f(hy + (a[1] - hy) * 0.92)),
                 "#ffd9c6", p.ow * 0.4, ' opacity="0.8"')
    p.path(d, "none")
    p.gloss(70, 82, 14, 7, opacity=0.7)


def fossil_coral(p, v):
    coral = "#ff7f6e"
    rock(p, 99, "#7f7a76", cx=100, cy=166, rx=56, ry=18, corners=7, jitter=0.2, corner=8)
    branches = [
        "M 100 160 C 100 130 96 110 100 84",
        "M 100 84 C 96 62 84 50 78 32",
        "M 100 84 C 108 66 122 56 124 38",
        "M 100 130 C 84 118 62 110 52 86",
        "M 52 86 C 44 72 48 60 38 46",
        "M 64 108 C 66 92 74 84 70 66",
        "M 100 118 C 120 110 142 104 150 80",
        "M 150 80 C 156 64 150 52 160 40",
        "M 138 102 C 142 90 132 80 134 68",
    ]
    for d in branches:
        p.stroke(d, OUTLINE, 14 + 2 * p.ow)
    for d in branches:
        p.stroke(d, coral, 14)
    for d in branches:
        p.stroke(d, lighter(coral, 0.45), 4,
                 ' transform="translate(-3 -2)" opacity="0.9"')
    for x, y in ((78, 32), (124, 38), (38, 46), (70, 66), (160, 40), (134, 68)):
        p.ellipse(x, y, 7, 7, lighter(coral, 0.4), line=0.5)
    for x, y in ((96, 140), (60, 96), (146, 90), (104, 100), (82, 56), (118, 56)):
        p.ellipse(x, y, 2.6, 2.6, darker(coral, 0.45), line=0)


def fossil_amber(p, v):
    """A drop of amber with a small fly caught inside."""
    drop = smooth_d([(100, 22), (140, 60), (162, 112), (144, 160), (100, 176), (56, 160),
                     (38, 112), (60, 60)])
    p.path(drop, p.radial([(0, "#ffe08a"), (0.45, "#f5a623"), (1, "#b85c0e")], cx=0.38,
                          cy=0.35, r=0.8))
    # The fly: wings, body, head and legs, softened by the amber around it.
    fly = "#4a2a10"
    p.group("rotate(-20 100 110)")
    for sx in (-1, 1):
        p.stroke("M %s 112 L %s 126 L %s 136" % (f(100 + sx * 6), f(100 + sx * 20),
                                                  f(100 + sx * 24)), fly, 3)
        p.stroke("M %s 104 L %s 100 L %s 92" % (f(100 + sx * 6), f(100 + sx * 20),
                                                 f(100 + sx * 26)), fly, 3)
    p.ellipse(84, 96, 18, 9, "#fff3d6", line=0.4,
              extra=' opacity="0.7" transform="rotate(30 84 96)"')
    p.ellipse(116, 96, 18, 9, "#fff3d6", line=0.4,
              extra=' opacity="0.7" transform="rotate(-30 116 96)"')
    p.ellipse(100, 116, 9, 16, fly, line=0)
    p.ellipse(100, 96, 8, 7, fly, line=0)
    p.ellipse(96, 93, 2.5, 2.5, "#ff8a3a", line=0)
    p.ellipse(104, 93, 2.5, 2.5, "#ff8a3a", line=0)
    p.end()
    p.path(drop, p.radial([(0, "#ffd36b", 0.0), (0.7, "#f5a623", 0.1), (1, "#8a4208", 0.6)],
                          cx=0.4, cy=0.38, r=0.7), line=0)
    p.path(drop, "none")
    p.gloss(74, 62, 16, 8, angle=-50, opacity=0.85)
    p.gloss(140, 136, 6, 3, angle=-50, opacity=0.5)


# ----------------------------------------------------------------------------------------------
# Odd things people left in the ground


def obj_bottle(p, v):
    """A green glass bottle with a message rolled up inside."""
    glass = "#3fae68"
    p.group("rotate(-24 100 104)")
    body = ("M 74 78 C 74 66 88 62 92 54 L 92 30 L 108 30 L 108 54 C 112 62 126 66 126 78 "
            "L 126 168 C 126 176 120 180 112 180 L 88 180 C 80 180 74 176 74 168 Z")
    p.path(body, darker(glass, 0.3), line=0)
    p.path("M 88 92 L 112 92 L 112 162 L 88 162 Z", "#f4e2b0", line=0.6)
    p.ellipse(100, 92, 12, 4, lighter("#f4e2b0", 0.3), line=0.5)
    p.stroke("M 94 110 L 106 110 M 94 120 L 108 120 M 94 130 L 104 130", "#8a6a3a", p.ow * 0.4)
    p.stroke("M 88 142 L 112 142", "#d0402c", p.ow * 0.9)
    p.path(body, p.cylinder(glass), line=0, extra=' opacity="0.5"')
    p.path("M 90 16 L 110 16 L 112 34 L 88 34 Z", p.linear([(0, "#d9a262"), (1, "#8a5a2a")],
                                                            0, 0, 1, 0), line=0.8)
    p.path("M 88 30 L 112 30 L 112 38 L 88 38 Z", "#2f8f52", line=0.8)
    p.path(body, "none")
    p.stroke("M 82 84 L 82 164", "#ffffff", p.ow * 1.2, ' opacity="0.6"')
    p.stroke("M 96 40 L 96 52", "#ffffff", p.ow * 0.8, ' opacity="0.6"')
    p.end()


CLAY = "#c8693a"


def obj_claypot(p, v):
    """A squat, round clay pot with a wide mouth and a chipped rim."""
    body = smooth_d([(64, 62), (100, 58), (136, 62), (168, 100), (152, 156), (100, 176),
                     (48, 156), (32, 100)])
    p.path("M 80 164 L 120 164 L 124 180 L 76 180 Z", darker(CLAY, 0.25))
    p.path(body, p.ball(CLAY, 0.4, 0.45))
    # Handles on both sides.
    p.tube("M 48 78 C 26 78 24 104 40 110", CLAY, 7, light_edge=False)
    p.tube("M 152 78 C 174 78 176 104 160 110", CLAY, 7, light_edge=False)
    p.path("M 62 44 L 138 44 L 134 66 L 66 66 Z", p.cylinder(CLAY, 0.35, 0.4))
    p.ellipse(100, 44, 40, 10, darker(CLAY, 0.2))
    p.ellipse(100, 46, 30, 6, "#3a1e10", line=0)
    p.path("M 118 35 L 128 34 L 124 42 Z", lighter(CLAY, 0.3), line=0.45)
    zig = " ".join("%s,%s" % (f(52 + i * 12), f(106 if i % 2 else 94)) for i in range(9))
    p.stroke("M " + zig.replace(" ", " L "), darker(CLAY, 0.5), p.ow * 0.9)
    p.stroke("M 40 84 Q 100 74 160 84", darker(CLAY, 0.4), p.ow * 0.6)
    p.stroke("M 40 118 Q 100 130 160 118", darker(CLAY, 0.4), p.ow * 0.6)
    p.stroke("M 132 134 L 142 146 L 138 158", darker(CLAY, 0.55), p.ow * 0.5)
    p.gloss(62, 90, 12, 6, opacity=0.5)


def obj_vase(p, v):
    """A Greek amphora: tall, two handles, black bands with a key pattern."""
    pot = "#e0883e"
    body = ("M 84 30 L 116 30 L 112 52 C 142 62 156 88 150 118 C 146 144 128 162 114 168 "
            "L 120 182 L 80 182 L 86 168 C 72 162 54 144 50 118 C 44 88 58 62 88 52 Z")
    p.tube("M 88 42 C 60 40 50 58 62 78", pot, 8, light_edge=False)
    p.tube("M 112 42 C 140 40 150 58 138 78", pot, 8, light_edge=False)
    p.path(body, p.cylinder(pot, 0.4, 0.45))
    p.path("M 53 98 L 147 98 L 150 120 L 50 120 Z", "#2b1a0e", line=0)
    key = []
    for i in range(7):
        x = 58 + i * 13
        key += [(x, 116), (x, 103), (x + 9, 103), (x + 9, 111), (x + 4, 111)]
    p.stroke("M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in key), "#f0a65a",
             p.ow * 0.55)
    p.path("M 70 148 L 130 148 L 122 160 L 78 160 Z", "#2b1a0e", line=0)
    p.path("M 86 70 L 114 70 L 120 82 L 80 82 Z", "#2b1a0e", line=0)
    p.ellipse(100, 30, 20, 6, darker(pot, 0.15))
    p.ellipse(100, 31, 13, 3.2, "#3a1e10", line=0)
    p.path(body, "none")
    p.gloss(70, 96, 6, 16, angle=10, opacity=0.55)


STEEL = "#a9b4bf"


def obj_armor(p, v):
    """An old knight's helmet with its visor slit, breathing holes and a red plume."""
    plume = "#d6363a"
    for tip, bend in (((150, 22), (128, 14)), ((162, 44), (146, 28)), ((130, 8), (110, 12))):
        d = "M 98 44 Q %s %s %s %s Q %s %s 108 50 Z" % (
            f(bend[0] - 10), f(bend[1] - 4), f(tip[0]), f(tip[1]), f(bend[0] + 6),
            f(bend[1] + 16))
        p.path(d, p.linear([(0, lighter(plume, 0.35)), (1, darker(plume, 0.2))], 0, 0, 1, 1))
    helm = ("M 50 88 C 50 50 72 34 100 34 C 128 34 150 50 150 88 L 150 150 C 150 166 134 176 "
            "100 178 C 66 176 50 166 50 150 Z")
    p.path(helm, p.cylinder(STEEL))
    p.path("M 96 36 L 104 36 L 104 176 L 96 176 Z", lighter(STEEL, 0.3), line=0.5)
    p.path("M 58 92 L 142 92 C 142 100 140 104 136 106 L 64 106 C 60 104 58 100 58 92 Z",
           "#1c1414", line=0.7)
    for r, row in enumerate((128, 144)):
        for i in range(4):
            x = 112 + i * 9 + r * 4
            p.ellipse(x, row, 3, 3, "#1c1414", line=0)
    for x in (60, 140):
        for y in (60, 124, 156):
            p.ellipse(x, y, 3.6, 3.6, lighter(STEEL, 0.35), line=0.4)
    # Rust.
    p.path(smooth_d([(62, 130), (78, 124), (84, 140), (70, 154), (58, 146)]), "#b5652e",
           line=0, extra=' opacity="0.75"')
    p.path(smooth_d([(118, 56), (132, 54), (136, 68), (122, 70)]), "#b5652e", line=0,
           extra=' opacity="0.6"')
    p.path(helm, "none")
    p.gloss(74, 58, 10, 16, angle=25, opacity=0.7)


def obj_dagger(p, v):
    """An old dagger: steel blade, golden guard, wrapped grip and a jewelled pommel."""
    gold = "#eab02a"
    p.group("rotate(-45 100 100)")
    blade = "M 88 102 L 91 24 L 100 2 L 109 24 L 112 102 Z"
    p.path(blade, p.linear([(0, "#f4f8fb"), (0.5, "#c9d3dc"), (0.52, "#9aa6b2"),
                            (1, "#7d8996")], 0, 0, 1, 0))
    p.stroke("M 100 24 L 100 96", "#7d8996", p.ow * 0.55)
    p.path(smooth_d([(110, 64), (114, 70), (110, 78), (106, 72)]), "#b5652e", line=0,
           extra=' opacity="0.7"')
    p.path("M 58 100 Q 100 90 142 100 L 142 116 Q 100 108 58 116 Z",
           p.linear([(0, lighter(gold, 0.4)), (1, darker(gold, 0.3))]))
    p.ellipse(58, 108, 9, 9, p.ball(gold))
    p.ellipse(142, 108, 9, 9, p.ball(gold))
    p.path("M 89 112 L 111 112 L 111 160 L 89 160 Z", p.cylinder("#7a4a24"))
    for y in (120, 130, 140, 150):
        p.stroke("M 89 %s L 111 %s" % (f(y), f(y + 6)), "#4a2a12", p.ow * 0.5)
    p.ellipse(100, 172, 15, 15, p.ball(gold))
    p.ellipse(100, 172, 7, 7, p.ball("#e02040", 0.6), line=0.5)
    p.end()
    p.gloss(80, 100, 3, 14, angle=45, opacity=0.6)


def obj_nail(p, v):
    """A big old iron nail, rusty: a flat head, a ringed shank and a sharp point."""
    iron = "#8a929c"
    p.group("rotate(42 100 100)")
    shank = [(36, 87), (146, 87), (188, 100), (146, 113), (36, 113)]
    p.path(poly_d(shank), p.linear([(0, lighter(iron, 0.5)), (0.35, iron),
                                    (1, darker(iron, 0.4))]))
    p.path(poly_d([(146, 100), (188, 100), (146, 113)]), darker(iron, 0.3), line=0)
    p.path(poly_d(shank), "none")
    for x in (50, 58, 66):
        p.stroke("M %s 90 L %s 110" % (f(x), f(x - 3)), darker(iron, 0.45), p.ow * 0.5)
    head = [(18, 62), (38, 62), (38, 138), (18, 138)]
    p.path(rounded_d(head, 7), p.linear([(0, lighter(iron, 0.55)), (0.5, iron),
                                         (1, darker(iron, 0.35))], 0, 0, 1, 0))
    for x, y, r in ((96, 98, 8), (128, 104, 5), (27, 122, 4), (112, 94, 4)):
        p.ellipse(x, y, r * 1.3, r * 0.8, "#b5562a", line=0, extra=' opacity="0.85"')
    p.gloss(90, 93, 22, 2.2, angle=0, opacity=0.7)
    p.end()


def obj_trashcan(p, v):
    """A dented metal bin with its lid knocked askew and a fish bone hanging out."""
    tin = "#9fb0bd"
    body = "M 50 76 L 150 76 L 140 178 L 60 178 Z"
    p.path(body, p.cylinder(tin))
    for x in (72, 88, 100, 112, 128):
        xb = 100 + (x - 100) * 0.8
        p.stroke("M %s 86 L %s 170" % (f(x), f(xb)), darker(tin, 0.25), p.ow * 0.6)
        p.stroke("M %s 86 L %s 170" % (f(x - 3), f(xb - 3)), lighter(tin, 0.4), p.ow * 0.35)
    p.path("M 56 166 L 144 166 L 142 178 L 58 178 Z", darker(tin, 0.15), line=0.7)
    p.path(smooth_d([(118, 120), (130, 112), (138, 126), (128, 136)]), darker(tin, 0.25),
           line=0, extra=' opacity="0.8"')
    p.group("rotate(-10 100 70)")
    p.ellipse(100, 72, 58, 12, p.linear([(0, lighter(tin, 0.5)), (1, darker(tin, 0.2))]))
    p.tube("M 86 64 Q 100 48 114 64", tin, 5)
    p.end()
    # A fish bone hanging out from under the lid.
    p.tubes(["M 142 70 L 178 96", "M 154 79 l 8 -9", "M 154 79 l -3 11", "M 165 87 l 8 -8",
             "M 165 87 l -3 10"], "#eee6cf", 3.5)
    p.path("M 174 92 L 188 90 L 182 104 Z", "#eee6cf", line=0.7)
    p.gloss(68, 110, 5, 20, angle=-4, opacity=0.55)


def obj_map(p, v):
    """A treasure map: a parchment between two rolls, a dotted trail and a red cross."""
    paper = "#f3dfa6"
    p.group("rotate(-8 100 100)")
    sheet = ("M 40 46 L 160 46 L 160 154 L 148 150 L 136 158 L 120 152 L 102 160 L 86 152 "
             "L 70 158 L 54 150 L 40 154 Z")
    p.path(sheet, p.linear([(0, lighter(paper, 0.3)), (1, darker(paper, 0.12))], 0, 0, 1, 1))
    p.path(smooth_d([(56, 80), (76, 66), (100, 74), (98, 100), (72, 112), (54, 100)]),
           "#8fcf6a", line=0.5, stroke="#4e8f3a")
    p.path("M 118 88 L 130 66 L 142 88 Z", "#b9946a", line=0.5, stroke="#6b4a2a")
    p.stroke("M 70 98 C 82 130 104 132 116 118 S 126 110 128 124", "#b0442c", p.ow * 0.7,
             ' stroke-dasharray="%s %s"' % (f2(p.ow * 1.6), f2(p.ow * 1.3)))
    p.stroke("M 122 118 L 140 136 M 140 118 L 122 136", OUTLINE, p.ow * 2.6)
    p.stroke("M 122 118 L 140 136 M 140 118 L 122 136", "#e0262c", p.ow * 1.2)
    for x in (40, 160):
        p.path("M %s 40 L %s 40 L %s 160 L %s 160 Z" % (f(x - 9), f(x + 9), f(x + 9), f(x - 9)),
               p.cylinder("#d9b26e"))
        p.ellipse(x, 40, 9, 4, lighter("#d9b26e", 0.3))
    p.end()
    p.gloss(70, 58, 12, 4, angle=-8, opacity=0.5)


def obj_duck(p, v):
    """A yellow rubber duck."""
    duck = "#ffd43b"
    body = smooth_d([(40, 120), (64, 98), (120, 104), (150, 96), (168, 112), (156, 152),
                     (110, 170), (62, 164), (38, 146)])
    head = circle_d(82, 74, 34)
    p.union([(body, duck), (head, duck)])
    p.path(body, p.ball(duck, 0.45, 0.35), line=0)
    p.path(head, p.ball(duck, 0.5, 0.3), line=0)
    p.path("M 46 74 C 34 70 22 76 20 84 C 30 90 44 90 54 86 Z", "#ff8a1e", line=1.0)
    p.stroke("M 22 84 Q 36 82 50 84", darker("#ff8a1e", 0.35), p.ow * 0.5)
    p.ellipse(80, 66, 7, 8, "#2b1a0e", line=0)
    p.ellipse(78, 63, 2.5, 2.5, "#ffffff", line=0)
    p.path("M 96 124 C 112 110 138 112 146 124 C 134 142 110 146 96 124 Z", darker(duck, 0.12),
           line=0.6)
    p.gloss(70, 52, 10, 5, opacity=0.8)
    p.gloss(70, 118, 12, 5, angle=-15, opacity=0.6)


def letters_tnt(p, x, y, h, color):
    """The letters T N T as strokes, `h` high, starting at (x, y) top left."""
    w = h * 0.72
    g = h * 0.28
    d = ("M %s %s L %s %s M %s %s L %s %s " % (f(x), f(y), f(x + w), f(y), f(x + w / 2), f(y),
                                               f(x + w / 2), f(y + h)))
    x2 = x + w + g
    d += "M %s %s L %s %s L %s %s L %s %s " % (f(x2), f(y + h), f(x2), f(y), f(x2 + w),
                                               f(y + h), f(x2 + w), f(y))
    x3 = x2 + w + g
    d += "M %s %s L %s %s M %s %s L %s %s" % (f(x3), f(y), f(x3 + w), f(y), f(x3 + w / 2), f(y),
                                              f(x3 + w / 2), f(y + h))
    p.stroke(d, OUTLINE, h * 0.26 + p.ow)
    p.stroke(d, color, h * 0.26)


def obj_explosive(p, v):
    """Three sticks of dynamite tied together, with a lit fuse."""
    red = "#d8322c"
    p.stroke("M 100 56 C 104 36 122 34 126 24 C 130 16 140 18 146 14", OUTLINE, 5 + 2 * p.ow)
    p.stroke("M 100 56 C 104 36 122 34 126 24 C 130 16 140 18 146 14", "#6b5a4a", 5)
    for x, top in ((62, 66), (138, 66), (100, 58)):
        p.path("M %s %s L %s %s L %s 170 L %s 170 Z" % (f(x - 22), f(top), f(x + 22), f(top),
                                                        f(x + 22), f(x - 22)),
               p.cylinder(red, 0.4, 0.45))
        p.ellipse(x, 170, 22, 7, darker(red, 0.3))
        p.ellipse(x, top, 22, 7, lighter(red, 0.35))
        p.ellipse(x, top, 8, 3, "#f4e0b8", line=0.4)
    p.path("M 36 106 L 164 106 L 164 134 L 36 134 Z", p.linear([(0, "#5a3a22"),
                                                                  (1, "#3a2414")]))
    letters_tnt(p, 64, 111, 18, "#ffd23f")
    # The spark at the end of the fuse.
    cx, cy = 150, 12
    burst = []
    for i in range(16):
        r = 18 if i % 2 == 0 else 8
        a = math.pi * i / 8
        burst.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    p.path(poly_d(burst), "#ffb020", line=0.6)
    p.ellipse(cx, cy, 6, 6, "#fff6b0", line=0)
    p.gloss(48, 82, 3, 12, angle=0, opacity=0.6)


def boss_stone(p, v):
    """The boss: a grumpy boulder veined with gold."""
    rock(p, 1234, "#6e6480", cx=100, cy=106, rx=86, ry=76, corners=10, jitter=0.1, corner=18)
    gold = "#f7c531"
    p.tube("M 26 122 L 48 112 L 58 128 L 78 120", gold, 6)
    p.tube("M 132 150 L 150 138 L 170 146", gold, 6)
    nugget(p, 150, 60, 10, gold, 5)
    nugget(p, 56, 150, 8, gold, 6)
    # The angry face.
    for sx in (-1, 1):
        x = 100 + sx * 26
        p.ellipse(x, 92, 15, 17, "#ffffff")
        p.ellipse(x - sx * 3, 96, 7, 8, "#2b1a0e", line=0)
        p.ellipse(x - sx * 3 - 2, 92, 2.4, 2.4, "#ffffff", line=0)
        p.path("M %s 64 L %s 78 L %s 82 L %s 70 Z" % (f(x + sx * 20), f(x - sx * 16),
                                                      f(x - sx * 14), f(x + sx * 20)),
               "#2b1a0e", line=0.6)
    p.path("M 74 134 Q 100 118 126 134 L 122 144 Q 100 132 78 144 Z", "#2b1a0e", line=0.6)
    p.path("M 84 134 L 90 128 L 96 134 L 104 128 L 110 134 L 116 130", "none", line=0.5,
           stroke="#ffffff")
    p.path("M 70 40 L 74 10 L 88 26 L 100 4 L 112 26 L 126 10 L 130 40 Z",
           p.linear([(0, lighter(gold, 0.3)), (1, darker(gold, 0.25))]))
    p.ellipse(100, 30, 5, 5, "#e02040", line=0.5)
    for x in (74, 100, 126):
        p.ellipse(x, 10 if x != 100 else 4, 3.5, 3.5, lighter(gold, 0.4), line=0.4)


def flash_picture(p):
    """The glint over a find worth double: a golden ring of light and bright star bursts,
    leaving the find in the middle visible."""
    p.ellipse(100, 100, 100, 100, p.radial([(0, "#ffffff", 0), (0.5, "#fff3a0", 0.05),
                                            (0.8, "#ffe066", 0.7), (1, "#ffd23f", 0)]),
              line=0)
    for cx, cy, r in ((156, 46, 38), (44, 150, 24), (160, 142, 14), (40, 58, 12)):
        rays = []
        for i in range(16):
            rr = r if i % 4 == 0 else (r * 0.5 if i % 2 == 0 else r * 0.24)
            ang = math.pi * i / 8
            rays.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
        p.ellipse(cx, cy, r * 0.7, r * 0.7, p.radial([(0, "#ffffff", 0.9), (1, "#fff3a0", 0)]),
                  line=0)
        p.path(poly_d(rays), "#ffffff", line=0.5, stroke="#ffc928")
        p.ellipse(cx, cy, r * 0.12, r * 0.12, "#fffbe0", line=0)


# ----------------------------------------------------------------------------------------------
# Names to drawings

DRAWINGS = {
    "iron": ore_iron, "copper": ore_copper, "zinc": ore_zinc, "silver": ore_silver,
    "gold": ore_gold, "platinum": ore_platinum, "obsidian": ore_obsidian,
    "radium": ore_radium,
    "diamonds": gem_diamonds, "ruby": gem_ruby, "emerald": gem_emerald, "crystal": gem_crystal,
    "bigcrystal": gem_bigcrystal,
    "amethyst": gem_amethyst,
    "bone": fossil_bone, "dinoskull": fossil_dinoskull, "fishbone": fossil_fishbone,
    "humanskull": fossil_humanskull, "shell": fossil_shell, "coral": fossil_coral,
    "amber": fossil_amber,
    "bottle": obj_bottle, "claypot": obj_claypot, "vase": obj_vase, "oldarmor": obj_armor,
    "olddagger": obj_dagger, "nail": obj_nail, "trashcan": obj_trashcan, "map": obj_map,
    "duck": obj_duck, "explosive": obj_explosive, "boss": boss_stone,
}


def split_name(name):
    """'Diamonds3' -> ('diamonds', 3); 'explosive' -> ('explosive', 1)."""
    m = re.fullmatch(r"(.*?)(\d*)", name)
    return m.group(1).lower(), int(m.group(2) or 1)


def texture_names(header):
    with open(header, encoding="utf-8") as src:
        text = src.read()
    names = re.findall(r'X\(\s*\w+\s*,\s*-?\d+\s*,\s*"([^"]*)"\s*\)', text)
    return [n for n in names if n]


def document(draw, size, glow):
    box = size["box"]
    px = size["px"]
    units_per_px = box[2] / px
    k = size["scale"]
    p = Pic(size["line_px"] * units_per_px / k)
    if glow:
        c = (box[0] + box[2] / 2, box[1] + box[3] / 2)
        p.ellipse(c[0], c[1], box[2] / 2, box[3] / 2, p.radial(
            [(0, "#fff8d0", 0.95), (0.35, "#ffe27a", 0.75), (0.7, "#ffc93c", 0.3),
             (1, "#ffb300", 0)]), line=0)
        for i in range(12):
            a = 2 * math.pi * i / 12 + 0.13
            r = box[2] * 0.48
            w = 0.11
            ray = [(c[0], c[1]), (c[0] + r * math.cos(a - w), c[1] + r * math.sin(a - w)),
                   (c[0] + r * math.cos(a + w), c[1] + r * math.sin(a + w))]
            p.path(poly_d(ray), p.radial([(0, "#ffffff", 0.55), (1, "#ffffff", 0)], cx=c[0],
                                         cy=c[1], r=r, user=True), line=0)
    if k != 1.0:
        p.group("translate(100 100) scale(%s) translate(-100 -100)" % f2(k))
    draw(p)
    if k != 1.0:
        p.end()
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">' %
            (px, px, " ".join(f(v) for v in box)))
    defs = "<defs>" + "".join(p.defs) + "</defs>" if p.defs else ""
    return "\n".join([head, defs] + p.body + ["</svg>", ""])


def main():
    names = texture_names(KIND_LIST)
    if not names:
        sys.exit("no texture names found in " + KIND_LIST)
    written = set()

    def write(file, text):
        with open(os.path.join(HERE, file), "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
        written.add(file)

    missing = [n for n in names if split_name(n)[0] not in DRAWINGS]
    if missing:
        sys.exit("no drawing for: " + ", ".join(missing))
    for name in names:
        stem, variant = split_name(name)
        draw = lambda p, d=DRAWINGS[stem], v=variant: d(p, v)
        write(name + ".svg", document(draw, GROUND, False))
        write(name + "_ui.svg", document(draw, ICON, False))
        write(name + "_ui_h.svg", document(draw, HIGHLIGHT, True))
    # The stem's picture: its richest variant.
    by_stem = {}
    for name in names:
        by_stem.setdefault(name[:-1], []).append(name)
    for stem, variants in by_stem.items():
        best = max(variants, key=lambda n: split_name(n)[1])
        s, v = split_name(best)
        draw = lambda p, d=DRAWINGS[s], v=v: d(p, v)
        write(stem + "_ui_h.svg", document(draw, HIGHLIGHT, True))
    write("flash.svg", document(flash_picture, dict(px=220, box=(0, 0, 200, 200), line_px=3,
                                                     scale=1.0), False))
    # Pictures of names no longer in the list go.
    for file in os.listdir(HERE):
        if file.endswith(".svg") and file not in written:
            os.remove(os.path.join(HERE, file))
    print("wrote %d pictures to %s" % (len(written), HERE))


if __name__ == "__main__":
    main()
