#!/usr/bin/env python3
"""Draws the collection book's pictures into this folder (and Texture/cell0.svg) as SVG.

  panel.svg          the book: a leather cover around a page of parchment, full screen
  nameBG1-7.svg      each map's title ribbon, in the map's colour
  name1-7.svg        each map's emblem on the ribbon: a medallion with the map's gem
  collectBG1-7.svg   the board behind each page's grid, in the map's earth
  needBG.svg         the slot of a needed find; ../cell0.svg a cell of the grid
  claim.svg          the claim button, gold; dot.svg the book button's notification dot

Same house style as the rest of the interface: a #2b1a0e outline, light from the top, flat
gradients. Only paths, basic shapes and gradients (the game's SVG rasteriser draws no text).
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = "#2b1a0e"

# Per map: ribbon colour (light, dark), earth board (light, dark), gem colour.
MAPS = [
    ("#6cc24a", "#3b8a2a", "#9a6b43", "#6b4426", "#7fd0ff"),
    ("#f0a830", "#b86f12", "#c08a52", "#835a30", "#5be08a"),
    ("#4aa3df", "#22679c", "#8f7a6a", "#5c4b3e", "#ff7a8a"),
    ("#b46ae0", "#743aa0", "#7c6b82", "#4f4156", "#ffd24a"),
    ("#e05a4a", "#9c2f22", "#a0664a", "#6a3e2a", "#b2f0ff"),
    ("#3fbfb0", "#1f7d73", "#6f7f86", "#45535a", "#d38bff"),
    ("#f06aa8", "#a83a72", "#5e5470", "#3a3348", "#7dffcf"),
]


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s\n%s\n</svg>\n' % (w, h, w, h, d, body))


def grad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%"><stop offset="0" '
            'stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def panel():
    w, h = 1080, 1920
    body = [
        '<rect x="0" y="0" width="%d" height="%d" fill="#3a2416"/>' % (w, h),
        # The cover: leather with stitched edges.
        '<rect x="12" y="40" width="%d" height="%d" rx="48" fill="url(#leather)" stroke="%s" '
        'stroke-width="8"/>' % (w - 24, h - 60, OUT),
        '<rect x="34" y="62" width="%d" height="%d" rx="36" fill="none" stroke="#e0b070" '
        'stroke-width="5" stroke-dasharray="18 12"/>' % (w - 68, h - 104),
        # The page, a little lighter towards its top.
        '<rect x="56" y="200" width="%d" height="%d" rx="28" fill="url(#paper)" stroke="#7a4a24" '
        'stroke-width="6"/>' % (w - 112, h - 260),
        '<rect x="76" y="220" width="%d" height="%d" rx="20" fill="none" stroke="#e8c98f" '
        'stroke-width="4"/>' % (w - 152, h - 300),
        # Corner guards.
    ]
    for x, y in [(56, 200), (w - 56, 200), (56, h - 60), (w - 56, h - 60)]:
        body.append('<circle cx="%d" cy="%d" r="26" fill="#f2b233" stroke="%s" stroke-width="6"/>'
                    % (x, y, OUT))
        body.append('<circle cx="%d" cy="%d" r="9" fill="#d9951c"/>' % (x - 4, y - 4))
    defs = grad("leather", "#8a4b2a", "#5e2f18") + grad("paper", "#fff8e6", "#f2d9a6")
    write("panel.svg", svg(w, h, "\n".join(body), defs))


def ribbon(n, light, dark):
    body = "\n".join([
        '<path d="M 20 40 L 110 40 L 110 130 L 20 130 L 56 85 Z" fill="%s" stroke="%s" '
        'stroke-width="6" stroke-linejoin="round"/>' % (dark, OUT),
        '<path d="M 620 40 L 530 40 L 530 130 L 620 130 L 584 85 Z" fill="%s" stroke="%s" '
        'stroke-width="6" stroke-linejoin="round"/>' % (dark, OUT),
        '<path d="M 70 18 Q 320 -2 570 18 L 570 112 Q 320 92 70 112 Z" fill="url(#band)" '
        'stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % OUT,
        '<path d="M 90 30 Q 320 12 550 30" fill="none" stroke="#ffffff" stroke-width="5" '
        'opacity="0.4" stroke-linecap="round"/>',
    ])
    write("nameBG%d.svg" % n, svg(640, 150, body, grad("band", light, dark)))


def emblem(n, light, dark, gem):
    body = "\n".join([
        '<circle cx="48" cy="48" r="42" fill="url(#gold)" stroke="%s" stroke-width="6"/>' % OUT,
        '<circle cx="48" cy="48" r="31" fill="%s" stroke="%s" stroke-width="3"/>' % (dark, OUT),
        # The map's gem: a cut stone, facets lit from the top left.
        '<path d="M 30 42 L 38 30 L 58 30 L 66 42 L 48 68 Z" fill="%s" stroke="%s" '
        'stroke-width="4" stroke-linejoin="round"/>' % (gem, OUT),
        '<path d="M 30 42 L 66 42 M 38 30 L 44 42 L 48 68 M 58 30 L 52 42 L 48 68" fill="none" '
        'stroke="%s" stroke-width="2" opacity="0.6"/>' % OUT,
        '<path d="M 38 32 L 44 41 L 32 41 Z" fill="#ffffff" opacity="0.7"/>',
    ] + ['<circle cx="%d" cy="%d" r="3.5" fill="#fff3b0" stroke="%s" stroke-width="1.5"/>'
         % (48 + 36 * dx, 48 + 36 * dy, OUT)
         for dx, dy in [(0, -1), (1, 0), (0, 1), (-1, 0)]][:n if n < 4 else 4])
    write("name%d.svg" % n, svg(96, 96, body, grad("gold", "#ffe27a", "#d9951c")))


def board(n, light, dark):
    w, h = 660, 640
    body = [
        '<rect x="6" y="12" width="%d" height="%d" rx="40" fill="%s" stroke="%s" stroke-width="6"/>'
        % (w - 12, h - 18, dark, OUT),
        '<rect x="6" y="6" width="%d" height="%d" rx="40" fill="url(#earth)" stroke="%s" '
        'stroke-width="6"/>' % (w - 12, h - 18, OUT),
    ]
    # Pebbles in the earth, the same pattern on every page.
    for i in range(18):
        x = 40 + (i * 137) % (w - 80)
        y = 40 + (i * 89) % (h - 90)
        body.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="0.35"/>'
                    % (x, y, 8 + i % 4 * 3, 5 + i % 3 * 2, dark))
    body.append('<rect x="20" y="18" width="%d" height="20" rx="10" fill="#ffffff" opacity="0.18"/>'
                % (w - 40))
    write("collectBG%d.svg" % n, svg(w, h, "\n".join(body), grad("earth", light, dark)))


def slots():
    need = "\n".join([
        '<rect x="5" y="5" width="160" height="160" rx="80" fill="url(#need)" stroke="%s" '
        'stroke-width="6"/>' % OUT,
        '<rect x="18" y="18" width="134" height="134" rx="67" fill="#fff4d6" stroke="#d9951c" '
        'stroke-width="5" stroke-dasharray="14 9"/>',
    ])
    write("needBG.svg", svg(170, 170, need, grad("need", "#ffe27a", "#e0a030")))
    cell = "\n".join([
        '<rect x="5" y="9" width="160" height="156" rx="26" fill="#5c3a20" stroke="%s" '
        'stroke-width="6"/>' % OUT,
        '<rect x="5" y="5" width="160" height="156" rx="26" fill="url(#cell)" stroke="%s" '
        'stroke-width="6"/>' % OUT,
        '<rect x="18" y="16" width="134" height="14" rx="7" fill="#ffffff" opacity="0.35"/>',
    ])
    write(os.path.join("..", "cell0.svg"), svg(170, 170, cell, grad("cell", "#fff4d6", "#e8c98f")))


def buttons():
    claim = "\n".join([
        '<rect x="4" y="10" width="332" height="106" rx="44" fill="#9c6a10" stroke="%s" '
        'stroke-width="6"/>' % OUT,
        '<rect x="4" y="4" width="332" height="100" rx="44" fill="url(#face)" stroke="%s" '
        'stroke-width="6"/>' % OUT,
        '<rect x="26" y="13" width="288" height="28" rx="14" fill="#ffffff" opacity="0.4"/>',
    ] + ['<path d="M %d 58 l 5 -11 l 5 11 l 11 5 l -11 5 l -5 11 l -5 -11 l -11 -5 Z" '
         'fill="#fff8d0" opacity="0.9"/>' % x for x in (22, 292)])
    write("claim.svg", svg(340, 120, claim, grad("face", "#ffe27a", "#f0a020")))
    dot = "\n".join([
        '<circle cx="28" cy="28" r="24" fill="url(#red)" stroke="%s" stroke-width="5"/>' % OUT,
        '<rect x="24" y="12" width="8" height="21" rx="4" fill="#ffffff"/>',
        '<circle cx="28" cy="41" r="4.5" fill="#ffffff"/>',
    ])
    write("dot.svg", svg(56, 56, dot, grad("red", "#ff7a6a", "#d0392b")))


def main():
    panel()
    for i, (rl, rd, el, ed, gem) in enumerate(MAPS, start=1):
        ribbon(i, rl, rd)
        emblem(i, rl, rd, gem)
        board(i, el, ed)
    slots()
    buttons()
    print("wrote the book's pictures to " + HERE)


if __name__ == "__main__":
    main()
