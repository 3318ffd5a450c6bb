#!/usr/bin/env python3
"""Draws the title, credits and high-score pictures of edition 3.5 (assets/ed35/pictures) and its
block pictures (assets/ed35/blocks), with the figures of the edition 7.2 art. Run it after
changing the art; its output is committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas
import make_pictures as P
import sprites as S

ROOT = os.path.join(os.path.dirname(__file__), "..", "ed35")
OUT = os.path.join(ROOT, "pictures")
BLOCKS = os.path.join(ROOT, "blocks")
C = P.C


def save(cv, name):
    cv.write_xpm(os.path.join(OUT, name + ".xpm"), name)


def title():
    """560 x 52 in the 640-pixel mode, pasted at (38, 3): the name in green and cyan shades
    over a dark shadow, the hero chased by the monster on one side, the old man on the other."""
    cv = Canvas(560, 52)
    word = "BRUVIO 3.5"
    sx, sy = 9, 5
    x0 = (560 - Canvas.text_width(word, sx)) // 2
    shades = "aa22bb3"
    cv.text(word, x0 + 4, 3, C('8'), sx, sy)
    cv.text(word, x0, 1, 0, sx, sy, shade=lambda j: C(shades[j]))
    tag = "Mangia bene e corri al bagno!"
    cv.text(tag, (560 - Canvas.text_width(tag)) // 2, 42, C('e'))
    cv.paste(P.hero(S.SIDE_A, P.NORMAL), 4, 36)
    cv.paste(P.hero(S.MONSTER_A, {}), 48, 36)
    cv.paste(P.hero(S.OLD_MAN_A, {}).mirrored(), 516, 36)
    save(cv, "brgra")


def credits_picture():
    """200 x 100 in the 256-colour mode: a night sky over a brick wall, the hero big in the
    middle between the monster and the old man."""
    cv = Canvas(200, 100, colours=256)
    for y in range(100):
        for x in range(200):
            cv.put(x, y, 104 + 72 + (y * 6) // 80 if y < 78 else 0)
    for (sx, sy) in ((12, 6), (40, 14), (77, 4), (150, 9), (183, 20), (120, 17), (25, 30), (170, 40)):
        cv.put(sx, sy, 15)
    for y in range(6, 20):                      # the moon
        for x in range(160, 180):
            if (x - 170) ** 2 + ((y - 13) * 1.2) ** 2 < 40:
                cv.put(x, y, 44 if (x - 172) ** 2 + (y - 11) ** 2 > 16 else 14)
    for y in range(78, 100):                    # bricks
        for x in range(200):
            row = (y - 78) // 5
            joint = (y - 78) % 5 == 4 or (x + (6 if row % 2 else 0)) % 12 == 11
            cv.put(x, y, 24 if joint else 112 + (row % 2))
    big = P.hero(S.FRONT_A, P.NORMAL)
    for y in range(16):
        for x in range(40):
            v = big.get(x, y)
            if v:
                cv.rect(40 + x * 3, y * 5 - 2, 40 + x * 3 + 2, y * 5 + 2, v)
    for src, ox in ((P.hero(S.MONSTER_B, {}), -20), (P.hero(S.OLD_MAN_B, {}).mirrored(), 142)):
        for y in range(16):
            for x in range(40):
                v = src.get(x, y)
                if v:
                    cv.rect(ox + x * 2, 30 + y * 3, ox + x * 2 + 1, 30 + y * 3 + 2, v)
    save(cv, "brpres33")


def plate():
    """40 x 32 in the 256-colour mode, beside the high-score table and tiled by the closing
    picture: a steaming plate of spaghetti with a fork."""
    cv = Canvas(40, 32, colours=256)
    rows = ["        s   s    s",
            "       s   s    s",
            "        s   s    s",
            "",
            "         yyyyyyyyyyyy",
            "      yyyoyyyyyyoyyyyyy",
            "    yyyyyyyyroyyyyyyyyyyy",
            "   yyyoyyyyyyyyyyyyryyoyyyy",
            "  wwwwwwwwwwwwwwwwwwwwwwwwwwww",
            " wllllllllllllllllllllllllllllw",
            " wlwwwwwwwwwwwwwwwwwwwwwwwwwwlw",
            "  wwllllllllllllllllllllllllww",
            "    wwwwwwwwwwwwwwwwwwwwwwww",
            "       gggggggggggggggggg"]
    cv.art(rows, 4, 8, {'s': 7, 'y': 44, 'o': 42, 'r': 40, 'w': 15, 'l': 7, 'g': 8})
    for y in range(2, 22):                      # the fork
        cv.put(36, y, 7)
    for x in (34, 36, 38):
        for y in range(2, 7):
            cv.put(x, y, 7)
    cv.rect(34, 7, 38, 7, 7)
    save(cv, "brpres")


def blocks():
    P.BLOCKS = BLOCKS
    P.block_source(P.hero(S.SIDE_A, P.NORMAL), "topo")
    P.block_source(P.hero(S.FRONT_A, P.NORMAL), "dto2")
    P.block_source(P.hero(S.MONSTER_A, {}), "b2")
    P.block_source(P.hero(S.OLD_MAN_A, {}), "bbo2")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(BLOCKS, exist_ok=True)
    title()
    credits_picture()
    plate()
    blocks()
