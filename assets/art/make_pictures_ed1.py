#!/usr/bin/env python3
"""Draws the pictures of the first edition (assets/ed1/pictures/*.xpm) and its block pictures.
Run it after changing the art; its output is committed.

The first edition plays in the 320-pixel 16-colour mode, whose pixels are only 1.2 times taller
than wide: the figures of the 640-pixel editions are narrowed to half their width (two source
columns to one) so that they keep their shape on the screen. The cells keep the probe geometry
of edition 3.5, which sees items, toilets and the green wall from the side at the hero's row 14:
items stand on a tray (rows 12-14, columns 6-33, probe colours), and the walls have the edge of
every solid cell of the 640-pixel editions. The dead creatures carry no probe colour, so that a
corpse never closes a corridor."""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas, CHARS16
from palettes import EGA
import make_pictures as P

ROOT = os.path.join(os.path.dirname(__file__), "..")
SRC = os.path.join(ROOT, "ed35", "pictures")
OUT = os.path.join(ROOT, "ed1", "pictures")
BLOCKS_SRC = os.path.join(ROOT, "blocks")
BLOCKS = os.path.join(ROOT, "ed1", "blocks")


def C(ch):
    return CHARS16.index(ch)


def read_xpm(name, src=SRC):
    text = open(os.path.join(src, name + ".xpm")).read()
    strings = re.findall(r'"([^"]*)"', text)
    w, h, n, cpp = map(int, strings[0].split())
    colour = {}
    for line in strings[1:1 + n]:
        key, rgb = line[:cpp], line.split('#')[1]
        value = tuple(int(rgb[i:i + 2], 16) for i in (0, 2, 4))
        colour[key] = EGA.index(value)
    cv = Canvas(w, h)
    for y, row in enumerate(strings[1 + n:1 + n + h]):
        for x in range(w):
            cv.put(x, y, colour[row[x * cpp:(x + 1) * cpp]])
    return cv


def narrowed(cv, rows=range(16)):
    """Columns 10..29 take source columns 0..39 two by two (the left one unless it is blank)."""
    out = cv.copy()
    for y in rows:
        for x in range(40):
            out.put(x, y, 0)
        for x in range(20):
            a, b = cv.get(2 * x, y), cv.get(2 * x + 1, y)
            out.put(10 + x, y, a if a else b)
    return out


# The dead creatures lie on their backs on the bare floor, drawn in the colours that set no
# probe (0, 4, 8, 12) on the 20 columns of a figure: the monster with its legs in the air and a
# cross for each eye, the old man with his beard, his shoes up and his cane beside him.
def dead_on_floor(name):
    if name == "momo2":
        cv = narrowed(P.dead_monster('c', '8', '4'))
        for x0 in (17, 21):                      # the crosses, redrawn at half width
            for dx, dy, c in ((0, 0, 'c'), (1, 0, '.'), (0, 1, '.'), (1, 1, 'c')):
                cv.put(x0 + dx, 9 + dy, C(c))
        return cv
    # grey hat, beard, shoes and cane; his shut eyes redrawn at half width
    cv = narrowed(P.dead_old_man().recolour({15: 8, 7: 8, 6: 8}))
    for x in (14, 16):
        cv.put(x, 8, 0)
    return cv


def save(cv, name):
    cv.write_xpm(os.path.join(OUT, name + ".xpm"), name)



FIGURES = ["topo", "dto2", "toinv", "dtinv", "t2", "t2inv", "cc", "ccinv", "mt", "most", "most2", "mort", "bt",
           "bb", "bopo", "boinv", "b2inv", "b2", "bbo2", "bbinv", "bcinv", "momor", "indig", "indi2", "mor2",
           "cac1", "cac2", "vech", "vech2", "vmor", "mof", "mof2", "avvel", "brdor", "brdor2", "sfor", "sonn"]
ITEMS = ["riso", "pesce", "botti", "torta", "fungo", "frutta", "escr", "water"]
DEAD = ["momo2", "vmor2"]
CELLS = ["angs", "ang2", "ang3", "spaz"]


def bricks(fill, joint, light):
    """Bricks 8 pixels wide and 4 high, half as wide as those of the 640-pixel editions."""
    def t(x, y):
        band = (y - 2) // 4
        if (y - 2) % 4 == 3:
            return joint
        if (x + (0 if band % 2 == 0 else 4)) % 8 == 7:
            return joint
        if (y - 2) % 4 == 0:
            return light
        return fill
    return t


def wall(texture, touched=False, edge='7'):
    """A solid cell: the texture inside the edge that every solid cell of the 640-pixel
    editions has (make_pictures.wall_edges), for the same probes."""
    cv = Canvas(40, 16)
    for y in range(2, 15):
        for x in range(2, 38):
            cv.put(x, y, C(texture(x, y)))
    return P.wall_edges(cv, edge, touched=touched)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in FIGURES:
        save(narrowed(read_xpm(name)), name)
    for name in ITEMS:
        save(narrowed(read_xpm(name), rows=range(12)), name)
    for name in DEAD:
        save(dead_on_floor(name), name)
    save(wall(bricks('6', '7', 'e')), "angs")
    save(wall(bricks('3', '7', 'b')), "ang2")
    save(wall(bricks('2', 'a', 'a'), touched=True, edge='2'), "ang3")
    save(Canvas(40, 16), "spaz")
    title()
    os.makedirs(BLOCKS, exist_ok=True)
    for name in ("topo", "dto2", "b2", "bbo2"):
        shutil.copy(os.path.join(BLOCKS_SRC, name + ".txt"), os.path.join(BLOCKS, name + ".txt"))


def title():
    """The title sprite of the 640-pixel mode: the name in shaded letters between the hero and the
    monster, over a row of the foods of the game."""
    cv = Canvas(448, 64)
    shade = lambda j: [C('f'), C('e'), C('e'), C('e'), C('6'), C('6'), C('4')][j]
    cv.text("BRUVIO", 224 - Canvas.text_width("BRUVIO", 8) // 2 + 4, 6, C('4'), sx=8, sy=4)
    cv.text("BRUVIO", 224 - Canvas.text_width("BRUVIO", 8) // 2, 4, 0, sx=8, sy=4, shade=shade)
    for x in range(60, 388):
        cv.put(x, 47, C('6'))
    hero, monster = read_xpm("dto2"), read_xpm("most")
    for pic, x0 in ((hero, 0), (monster, 368)):
        for y in range(16):
            for x in range(40):
                for d in range(4):
                    cv.put(x0 + 2 * x + d % 2, 8 + 2 * y + d // 2, pic.get(x, y))
    for k, name in enumerate(["riso", "pesce", "frutta", "torta", "botti", "fungo"]):
        pic = read_xpm(name)
        for y in range(12):
            for x in range(40):
                if pic.get(x, y):
                    cv.put(84 + 48 * k + x, 50 + y, pic.get(x, y))
    save(cv, "brgra")


main()
