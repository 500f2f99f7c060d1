#!/usr/bin/env python3
"""Draws the miner's and the drill bit's extra skins as SVG, and their award pictures.

A miner skin is the default miner's frames (this folder's stand, idle0-2 and dig0-3) redressed:
its own colours for the helmet, the overalls and the boots, and pieces that change his outline
(a beard, a crest on the helmet, a winter hat's bobble). A drill skin is a bit of its own shape
and metal, drawn in three frames of its spin like the default (../drill/bit0-2). Each skin gets
an award picture for the collection book: the miner standing, or the bit, on a round badge.

Written:  skinN/<frame>.svg here, ../drill/skinN/bit0-2.svg,
          ../collection/award/playerN.svg and ../collection/award/drillN.svg.
Run it again after changing a default frame or a skin; the output is deterministic.
"""

import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURE = os.path.dirname(HERE)
OUTLINE = "#2b1a0e"
FRAMES = ["stand", "idle0", "idle1", "idle2", "dig0", "dig1", "dig2", "dig3"]

# The default miner's colours, replaced per skin.
HELMET, BRIM, OVERALLS, POCKET, BOOTS = "#f2b233", "#d9951c", "#3f7fd0", "#6aa3ea", "#5a3a22"

MINER_SKINS = {
    # The forester: red helmet with a white crest, green overalls and a red beard.
    1: dict(colors={HELMET: "#d8432f", BRIM: "#a92f1f", OVERALLS: "#3d9447", POCKET: "#7ccc6e",
                    BOOTS: "#3b2a1c"},
            beard="#b4531e", crest="#ffffff", bobble=None),
    # The polar miner: a white-and-blue winter helmet with a pink bobble, purple overalls.
    2: dict(colors={HELMET: "#eef6ff", BRIM: "#6fa8dc", OVERALLS: "#6a46b8", POCKET: "#a58be6",
                    BOOTS: "#22324a"},
            beard=None, crest=None, bobble="#ff6f91"),
}

# The face's mustache begins every frame's mustache line; the beard goes just under it.
MUSTACHE = re.compile(r'(<path d="M \d+ 56 Q)')
# The helmet's dome, the same path in every frame.
DOME = '<path d="M 34 34 Q 36 6 64 6 Q 92 6 94 34 Z" fill="%s"/>'


def miner_frame(text, skin):
    for old, new in skin["colors"].items():
        text = text.replace('"%s"' % old, '"%s"' % new)
    dome = DOME % skin["colors"][HELMET]
    extra = ""
    if skin["crest"]:
        # A ridge from the front of the dome over its top to the back.
        extra += ('<path d="M 58 7 Q 64 -4 72 7 L 70 30 L 60 30 Z" fill="%s"/>' % skin["crest"])
    if skin["bobble"]:
        extra += ('<path d="M 38 24 Q 64 16 90 24" stroke="%s" stroke-width="5" fill="none"/>'
                  % skin["colors"][BRIM])
        extra += '<circle cx="78" cy="2" r="10" fill="%s"/>' % skin["bobble"]
    if extra:
        text = text.replace(dome, dome + "\n" + extra)
    if skin["beard"]:
        beard = ('<path d="M 38 48 Q 40 76 62 78 Q 86 76 90 48 Q 78 62 64 61 Q 50 62 38 48 Z" '
                 'fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>\n'
                 % (skin["beard"], OUTLINE))
        text = MUSTACHE.sub(lambda m: beard + m.group(1), text, count=1)
    return text


# Drill bits: the outline's half-width by height (y from the collar at 20 to the tip), the
# metal's three gradient stops, the grooves' colour, the collar's colour and a decoration.
def cone(y):
    return max(0.0, 30 * (98 - y) / 78)


def bullet(y):
    if y <= 56:
        return 32.0
    t = (y - 56) / 40
    return max(0.0, 32 * math.sqrt(max(0.0, 1 - t * t)))


def twist(y):
    # A slim, stepped bit: three tiers narrowing to a needle point.
    if y < 46:
        return 26.0
    if y < 70:
        return 19.0
    return max(0.0, 12 * (98 - y) / 28)


DRILL_SKINS = {
    # The gold bullet: a round-nosed, wide bit of gold with dark grooves and a red collar.
    1: dict(width=bullet, tip=96, metal=("#b9850f", "#ffe792", "#9c6e0a"), groove="#7a5206",
            collar="#d8432f", gem=None),
    # The crystal needle: a slim stepped bit of blue steel with a diamond point.
    2: dict(width=twist, tip=98, metal=("#3f6f9c", "#bfe6ff", "#2f5680"), groove="#1d3a57",
            collar="#6a46b8", gem="#c9f3ff"),
}


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def outline_points(width, tip):
    ys = [20 + i * (tip - 20) / 24 for i in range(25)]
    left = [(40 - width(y), y) for y in ys]
    right = [(40 + width(y), y) for y in reversed(ys)]
    return left + right


def drill_frame(skin, frame):
    width, tip = skin["width"], skin["tip"]
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in outline_points(width, tip))
    lo, hi, dark = skin["metal"]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="80" height="100" viewBox="0 0 80 100">',
           '  <!-- a drill bit skin, frame %d of its spin -->' % (frame + 1),
           '  <defs><linearGradient id="bit" x1="0%%" y1="0%%" x2="100%%" y2="0%%"><stop offset="0" '
           'stop-color="%s"/><stop offset="0.45" stop-color="%s"/><stop offset="1" '
           'stop-color="%s"/></linearGradient></defs>' % (lo, hi, dark),
           '  <polygon points="%s" fill="url(#bit)"/>' % pts]
    # Grooves wind down the bit; each frame moves them a third of the way to the next.
    pitch = 20.0
    y = 22 + frame * pitch / 3
    while y + 12 < tip - 4:
        a, b = width(y), width(y + 12)
        if a < 3 or b < 3:
            break
        out.append('  <path d="M %s %s Q 40 %s %s %s" stroke="%s" stroke-width="5" fill="none" '
                   'stroke-linecap="round"/>' % (f(40 - a + 3), f(y), f(y + 12), f(40 + b - 3),
                                                 f(y + 12), skin["groove"]))
        y += pitch
    out.append('  <polygon points="%s" fill="none" stroke="%s" stroke-width="5" '
               'stroke-linejoin="round"/>' % (pts, OUTLINE))
    if skin["gem"]:
        out.append('  <path d="M 40 82 L 46 90 L 40 99 L 34 90 Z" fill="%s" stroke="%s" '
                   'stroke-width="3" stroke-linejoin="round"/>' % (skin["gem"], OUTLINE))
    out.append('  <rect x="20" y="2" width="40" height="20" rx="4" fill="%s" stroke="%s" '
               'stroke-width="5"/>' % (skin["collar"], OUTLINE))
    out.append('  <rect x="26" y="7" width="12" height="5" rx="2" fill="#ffffff" opacity="0.55"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def inner(svg_text):
    """The drawing of an SVG file without its outer element."""
    body = svg_text.split(">", 1)[1]
    return body.rsplit("</svg>", 1)[0]


def badge(content, ring):
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">',
        '  <defs><radialGradient id="badge" cx="40%" cy="35%" r="70%"><stop offset="0" '
        'stop-color="#fff6d8"/><stop offset="1" stop-color="#f0c872"/></radialGradient></defs>',
        '  <circle cx="100" cy="100" r="92" fill="url(#badge)" stroke="%s" stroke-width="10"/>'
        % ring,
        '  <circle cx="100" cy="100" r="92" fill="none" stroke="%s" stroke-width="4"/>' % OUTLINE,
        content, "</svg>", ""])


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    awards = os.path.join(TEXTURE, "collection", "award")
    for n, skin in MINER_SKINS.items():
        for frame in FRAMES:
            with open(os.path.join(HERE, frame + ".svg"), encoding="utf-8") as src:
                write(os.path.join(HERE, "skin%d" % n, frame + ".svg"), miner_frame(src.read(), skin))
        with open(os.path.join(HERE, "skin%d" % n, "stand.svg"), encoding="utf-8") as src:
            stand = inner(src.read())
        write(os.path.join(awards, "player%d.svg" % n),
              badge('<g transform="translate(8 26) scale(0.94)">%s</g>' % stand,
                    skin["colors"][OVERALLS]))
    for n, skin in DRILL_SKINS.items():
        frames = [drill_frame(skin, i) for i in range(3)]
        for i, text in enumerate(frames):
            write(os.path.join(TEXTURE, "drill", "skin%d" % n, "bit%d.svg" % i), text)
        write(os.path.join(awards, "drill%d.svg" % n),
              badge('<g transform="translate(54 28) scale(1.45)">%s</g>' % inner(frames[0]),
                    skin["collar"]))
    print("wrote %d miner skins and %d drill skins" % (len(MINER_SKINS), len(DRILL_SKINS)))


if __name__ == "__main__":
    main()
