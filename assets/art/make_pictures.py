#!/usr/bin/env python3
"""Draws the picture sources of edition 7.2 (assets/pictures/*.xpm) and the block picture
sources (assets/blocks/*.txt). Run it after changing the art; its output is committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas, CHARS16
import sprites as S

ROOT = os.path.join(os.path.dirname(__file__), "..")
OUT = os.path.join(ROOT, "pictures")
BLOCKS = os.path.join(ROOT, "blocks")

def C(ch):
    return CHARS16.index(ch)

def save(cv, name):
    cv.write_xpm(os.path.join(OUT, name + ".xpm"), name)

# ---- cells ------------------------------------------------------------------------------------
# Every solid cell shares one edge, drawn for the probes of a hero who steps 2 pixels at a time
# and walks past a cell, or up and down beside it, with his picture 1 pixel right of his own
# cell's left edge or 1 pixel left of it (his picture's outer two rows and columns are blank):
# - columns 0 and 39 are black: his blank border lies on them when he stands beside the cell;
# - row 0, and columns 1 and 38 in the even rows (the only rows the blocking probes read), set
#   no probe: a hero walking past in the row above, or up and down in the column beside, is
#   not stopped;
# - columns 3 and 36 in the even rows 2-14, and rows 2 and 14 from column 2 to 37, set a
#   probe: the probes of a hero walking into the cell from any side meet them while his
#   picture is still outside it (a right-hand probe meets only odd columns, a left-hand one
#   only even columns, the probes above and below meet rows 14 and 2).
# The cells that act when touched (green wall, teleports, exit) keep the even columns of row 14
# dark but for 36: the upward touch probe meets row 14 on an even column one step before the
# hero stands in the cell below, and only a push up, which meets row 12, touches them.
def wall_edges(cv, edge='7', ring='8', touched=False):
    for y in range(16):
        for x in range(40):
            if x in (0, 39) or y == 0:
                cv.put(x, y, 0)
            elif x in (1, 38) or y in (1, 15):
                cv.put(x, y, C(ring))
    must_set = {(x, y) for y in range(2, 15, 2) for x in (3, 36)}
    must_set |= {(x, y) for y in (2, 14) for x in range(2, 38)}
    if touched:
        must_set = {(x, y) for (x, y) in must_set if not (y == 14 and x % 2 == 0 and x != 36)}
        for x in range(2, 38, 2):
            if x != 36 and cv.get(x, 14) & 3:
                cv.put(x, 14, C(ring))
    for (x, y) in must_set:
        if not cv.get(x, y) & 3:
            cv.put(x, y, C(edge))
    return cv

def solid_frame(texture, mortar='8', edge='7', touched=False):
    cv = Canvas(40, 16)
    for y in range(2, 15):
        for x in range(2, 38):
            cv.put(x, y, C(texture(x, y)))
    return wall_edges(cv, edge, mortar, touched)

def bricks(fill, joint, light):
    def t(x, y):
        band = (y - 2) // 4
        if (y - 2) % 4 == 3:
            return joint
        off = 0 if band % 2 == 0 else 8
        if (x + off) % 16 == 15:
            return joint
        if (y - 2) % 4 == 0 and (x + off) % 16 < 3:
            return light
        return fill
    return t

def stones(fill, light, dark):
    def t(x, y):
        bx = (x - 6) % 15
        by = (y - 2) % 6
        if by == 5 or bx == 14:
            return dark
        if by == 0 or bx == 0:
            return light
        return fill
    return t

def lava(x, y):
    v = (x * 7 + y * 13 + (x * y) % 5) % 11
    if (x + 2 * y) % 9 == 0 or (x - 3 * y) % 13 == 0:
        return 'e'
    return '6' if v < 7 else 'd'

def hot_wall():
    """Bricks glowing with heat: orange bricks, yellow-hot joints, red embers inside, and heat
    rising off the top in the rows no probe reads."""
    cv = solid_frame(bricks('6', 'e', 'e'), mortar='c', edge='e')
    for y in (4, 8, 11):
        for x in range(40):
            band = (y - 2) // 4
            if (x + (0 if band % 2 == 0 else 4)) % 8 in (3, 4) and 4 < x < 35:
                cv.put(x, y, C('c'))
    wall_edges(cv, 'e', 'c')
    for x in range(2, 38, 6):
        cv.put(x, 0, C('c')); cv.put(x + 1, 1, C('4'))
    return cv

def ice(x, y):
    if (x + y) % 11 == 0 or (x - y) % 17 == 0:
        return 'f'
    return 'b' if (x // 5 + y // 4) % 3 else '3'

def moss(x, y):
    return 'a' if (x * 5 + y * 3) % 7 == 0 or (x + y * 2) % 11 == 0 else '2'

WALL = bricks('6', '7', 'e')
STONE = stones('7', 'f', '3')

def decorated(base, art_rows, subst=None, row0=3):
    cv = solid_frame(base)
    cv.art(art_rows, 0, row0, subst)
    return wall_edges(cv)

def exit_door():
    def t(x, y):
        return '2'
    cv = solid_frame(t)
    cv.art(["          aaaaaaaaaaaaaaaaaaa",
            "          a22222222222222222a",
            "          a2fff2f2f2fff2fff2a",
            "          a2f222f2f22f222f22a",
            "          a2ff222f222f222f22a",
            "          a2f222f2f22f222f22a",
            "          a2fff2f2f2fff22f22a",
            "          a22222222222222222a",
            "          a2222222222222e222a",
            "          aaaaaaaaaaaaaaaaaaa"], 0, 3)
    return wall_edges(cv, '2', touched=True)

def teleport(core, ring, spin):
    def t(x, y):
        return ring
    cv = solid_frame(t)
    cx, cy = 19.5, 7.5
    for y in range(2, 14):
        for x in range(6, 35):
            dx, dy = (x - cx) / 14.0, (y - cy) / 6.0
            d = dx * dx + dy * dy
            if d < 0.2:
                cv.put(x, y, C(core))
            elif d < 0.55:
                cv.put(x, y, C(spin if (x + y) % 3 == 0 else core))
            elif d < 1.0:
                cv.put(x, y, C(spin if (x - y) % 4 == 0 else ring))
    return wall_edges(cv, ring, touched=True)

def old_toilet():
    """The old man's toilet in a dark niche of the stone wall, seen from the side: the cistern
    high on the wall with its pull chain, the pipe down to a white bowl with a wooden seat."""
    cv = solid_frame(STONE)
    cv.rect(5, 3, 34, 13, 0)
    cv.art(["                        7ffff7",
            "                        7f33f7",
            "                        7ffff7  e",
            "                          ff    7",
            "                          ff    7",
            "         666666666666666666f",
            "          ffffffffffffffffff",
            "           fffffffffffffff",
            "              fffffffffff",
            "                  ffff",
            "               ffffffffff"], 0, 3)
    return wall_edges(cv)

def arrow_sign(direction, plate, arrow):
    def t(x, y):
        return plate
    cv = solid_frame(t)
    rows = {"right": ["              a",
                      "              aa",
                      "   aaaaaaaaaaaaaa",
                      "   aaaaaaaaaaaaaaa",
                      "   aaaaaaaaaaaaaa",
                      "              aa",
                      "              a"],
            "up": ["         a",
                   "        aaa",
                   "       aaaaa",
                   "      aaaaaaa",
                   "        aaa",
                   "        aaa",
                   "        aaa",
                   "        aaa"]}
    if direction in ("right", "left"):
        art = rows["right"]
        if direction == "left":
            art = [(" " * 21 + r[::-1])[-21:] if r.strip() else r for r in art]
            art = [r.rstrip() for r in art]
        cv.art(art, 9, 4, {'a': arrow})
    else:
        art = rows["up"]
        if direction == "down":
            art = art[::-1]
        cv.art(art, 11, 4, {'a': arrow})
    return wall_edges(cv, plate)

def no_entry():
    def t(x, y):
        return '7'
    cv = solid_frame(t)
    for y in range(2, 14):
        for x in range(6, 34):
            dx, dy = (x - 19.5) / 9.0, (y - 7.5) / 5.0
            if dx * dx + dy * dy <= 1.0:
                cv.put(x, y, C('c'))
    cv.rect(13, 7, 26, 8, C('f'))
    return wall_edges(cv)

def backdrop(cv, colour):
    for y in range(3, 14):
        for x in range(6, 34):
            dx, dy = (x - 19.5) / 13.5, (y - 8.0) / 5.6
            if dx * dx + dy * dy <= 1.0:
                cv.put(x, y, C(colour))

def item(name, tile=None):
    if name in DRAWN_ITEMS:
        return DRAWN_ITEMS[name]()
    cv = Canvas(40, 16)
    if name not in S.ON_FLOOR:
        backdrop(cv, tile or S.PLATES.get(name, '1'))
    dish = S.DISHES.get(name)
    if dish:
        cv.rect(9, 12, 30, 12, C(dish))
        cv.rect(11, 13, 28, 13, C(dish))
    cv.art(S.ITEMS[name], 0, S.ART_ROW.get(name, 3))
    return cv

def grass(cv):
    cv.rect(9, 12, 30, 12, C('2'))
    cv.rect(11, 13, 28, 13, C('2'))

def wavy(x, y0, y1):
    return [(x + y % 2, y) for y in range(y0, y1 + 1)]

def excrement(coils, tip, stink, flies):
    """A pile on the bare floor: coils of brown, each narrower than the one below and lying on
    it, their ends rounded and shaded, a dark groove under each and a shine along its top; a
    tip; green stink lines and flies around it, and its shadow."""
    cv = Canvas(40, 16)
    for (y0, y1, x0, x1) in coils:
        for y in range(y0, y1 + 1):
            inset = 2 if y == y0 else 1 if y == y1 else 0
            for x in range(x0 + inset, x1 - inset + 1):
                cv.put(x, y, C('6'))
            if y > y0:
                cv.put(x1 - inset, y, C('4'))
        for x in range(x0 + 2, x1 - 1):
            cv.put(x, y1 + 1, C('4'))
        for x in range(x0 + 3, x0 + 3 + (x1 - x0) // 3):
            cv.put(x, y0, C('e'))
    for (x, y) in tip:
        cv.put(x, y, C('6'))
    for (x, y) in stink:
        cv.put(x, y, C('a'))
    for (x, y) in flies:
        cv.put(x, y, C('8'))
        cv.put(x + 1, y, C('f'))
    # the stink lines end in a puff two pixels wide: the side probes of both parities meet
    # it on row 6 before the blocking probes meet anything above it
    for (x, y) in stink:
        if y == 6:
            cv.put(x - 1, y, C('a'))
            cv.put(x + 1, y, C('a'))
    for x in range(8, 32):
        cv.put(x, 13, C('8'))
    return cv

def monster_excrement():
    """The monster's: a tall coiled pile with a curled tip."""
    return excrement([(10, 12, 6, 33), (7, 9, 11, 28), (4, 5, 15, 24)],
                     [(18, 3), (19, 3), (20, 3), (21, 2), (22, 2), (23, 2)],
                     wavy(8, 3, 6) + wavy(31, 3, 6), [(12, 2), (26, 3)])

def old_man_excrement():
    """The old man's: a lower pile of two coils."""
    return excrement([(10, 12, 6, 33), (7, 9, 12, 27)], [(18, 6), (19, 6), (20, 5), (21, 5)],
                     wavy(10, 3, 7) + wavy(28, 3, 7), [(14, 3), (24, 2)])

# Items drawn by a function of their own rather than from art rows.
DRAWN_ITEMS = {"escr": monster_excrement, "escr2": old_man_excrement}

def upside_down(rows, recolour):
    """A figure turned over onto its back: its rows in reverse order."""
    src = Canvas(40, 16)
    src.art(rows, 0, 0, recolour)
    cv = Canvas(40, 16)
    for y in range(16):
        for x in range(40):
            cv.put(x, y, src.get(x, 15 - y))
    return cv

def dead_monster(light='f', legs='7', gums='d'):
    """The monster on its back, legs in the air, teeth bared, a cross for each eye."""
    cv = upside_down(S.MONSTER_A, {'c': light, '8': legs})
    for x in range(13, 28):                      # white teeth in pink gums, bared upward
        if cv.get(x, 7) == C('4'):
            cv.put(x, 7, C(gums))
    for x0 in (15, 22):
        for dx, dy, c in ((0, 0, light), (1, 0, '.'), (2, 0, light), (0, 1, '.'), (1, 1, light), (2, 1, '.')):
            cv.put(x0 + dx, 9 + dy, C(c))
    return cv

def dead_old_man():
    cv = Canvas(40, 16)
    cv.art(S.DEAD_OLD_MAN)
    return cv

def toilet():
    """Seen from the side: the cistern at the back, the seat and bowl, on a tiled floor."""
    cv = Canvas(40, 16)
    backdrop(cv, '1')
    cv.art(["          7ffffff",
            "          7ffffff7",
            "         77ffffff",
            "          7ffffff",
            "          7fffffffffffffffffff",
            "           7777777777777777777f",
            "            fffffffffffffffff",
            "              7fffffffffff",
            "                7ffffff",
            "             f7f7f7f7f7f7f7f"], 0, 2)
    for x in range(7, 33):                      # the floor tiles, seen by the upward toilet probes
        cv.put(x, 12, C('f' if x % 4 < 2 else '7'))
        cv.put(x, 13, C('7' if x % 4 < 2 else 'f'))
    for x in range(9, 31):                      # the mat in front
        cv.put(x, 15, C('8'))
    return cv

def fire():
    cv = Canvas(40, 16)
    cv.art(["           c    c      c     c",
            "          cc   cc     cc    cc",
            "         c4c  c4cc   c4c   c4c",
            "        c44cc c44c  cc44c c44c",
            "        c444cc444cc c444cc444c",
            "       cc4444444444cc44444444cc",
            "       c44444c44444444c444444c",
            "      cc4444ccc4444444cc44444cc",
            "      c4444cc8cc44444cc8cc4444c",
            "      c444c88888c444c8888c444c",
            "       88888888888888888888888"], 0, 3)
    return cv

def cells():
    save(Canvas(40, 16), "spaz")
    save(solid_frame(WALL), "angs3")
    save(solid_frame(STONE), "ang2")
    save(solid_frame(moss, edge='2', touched=True), "ang3")
    save(hot_wall(), "mucal")
    save(solid_frame(ice, mortar='8'), "mughia")
    entry = decorated(lambda x, y: '9', [])
    entry.rect(7, 3, 34, 12, C('1'))
    entry.text("ENTRA", 7, 4, C('f'))
    for x in range(7, 35):
        entry.put(x, 12, C('e'))
    save(wall_edges(entry, '9'), "entra")
    save(decorated(STONE, ["                 fffff",
                           "                ff3f3ff",
                           "                 fffff",
                           "              ff  fff  ff",
                           "               fffffffff",
                           "                 ffff",
                           "                 f  f",
                           "                ff  ff"], row0=4), "schele")
    save(decorated(STONE, ["            dd   d   dd",
                           "          dd3bb3 3 bb3dd",
                           "         d3b  3b3b  b3bd",
                           "         d3bb 3 3 3bb3d",
                           "          dd3bbb3bbb3dd",
                           "            ddd   ddd"], row0=5), "telrot")
    save(decorated(STONE, ["",
                           "          f     f f f f f  fff",
                           "          ff  f f f f f f fffff",
                           "          fffffffffffffffff1fff",
                           "          ff  f f f f f f fffff",
                           "          f     f f f f f  fff"], row0=3), "peschel")
    save(decorated(STONE, ["           a  2  a 2 a",
                           "          2a2a2aaa2a2a2a",
                           "         9999999999999999",
                           "          99999999999999",
                           "           999999999999"], row0=5), "risvec")
    save(old_toilet(), "watvec")
    save(decorated(STONE, ["               fffffffff",
                           "              fffffffffff",
                           "              ff11fff11ff",
                           "              ff11fff11ff",
                           "              fffff1fffff",
                           "               fff1f1fff",
                           "                f f f f"], row0=3), "morte")
    save(decorated(lambda x, y: 'e', ["                  11",
                                      "                 1111",
                                      "                11ee11",
                                      "               11e11e11",
                                      "              11ee11ee11",
                                      "             11eeeeeeee11",
                                      "            11eeeee11eeee11",
                                      "           1111111111111111"], row0=4), "perico")
    save(exit_door(), "usci2")
    save(teleport('f', 'd', 'b'), "teler")
    save(teleport('f', 'b', 'd'), "telet2")
    save(toilet(), "water2")
    save(fire(), "fuoco")
    for code, direction in (("des", "right"), ("sin", "left"), ("giu", "down"), ("su", "up")):
        save(arrow_sign(direction, '9', 'e'), "mu" + code)
        save(arrow_sign(direction, '7', 'f'), "gri" + code)
    save(no_entry(), "vieta")
    for name in list(S.ITEMS) + list(DRAWN_ITEMS):
        save(item(name), name)
    monster = Canvas(40, 16)
    backdrop(monster, '1')
    monster.paste(dead_monster(), 0, 0)
    save(monster, "momo2")
    old_man = Canvas(40, 16)
    grass(old_man)
    old_man.paste(dead_old_man(), 0, 0)
    save(old_man, "vmor2")

# ---- hero ---------------------------------------------------------------------------------------
NORMAL = {'R': '6', 'S': 'c', 'H': '9', 'T': '1', 'B': '8'}
IMMUNE = {'R': 'e', 'S': 'c', 'H': 'e', 'T': '5', 'B': '8'}

def hero(rows, look, extra=None, face=None):
    cv = Canvas(40, 16)
    cv.art(rows, 0, 0, look)
    if face:
        face(cv)
    if extra:
        cv.art(extra, 0, 0)
    return cv

def sparkles(cv):
    for x, y in ((9, 3), (30, 4), (8, 10), (32, 11), (11, 6), (29, 8)):
        cv.put(x, y, C('f'))

def left(cv):
    return cv.mirrored(shift=1)

def poses(look, tag):
    im = tag == "imm"
    extra = sparkles if im else None
    def H(rows, face=None, recol=None):
        lk = dict(look)
        if recol:
            lk.update(recol)
        cv = hero(rows, lk, face=face)
        if extra:
            extra(cv)
        return cv
    return H

def eyes(cv, y, xs, c):
    for x in xs:
        cv.put(x, y, C(c))

def front_face(ch_eyes=None, mouth=None):
    def f(cv):
        if ch_eyes:
            eyes(cv, 4, (18, 22), ch_eyes)
        if mouth:
            for x in (19, 20, 21):
                cv.put(x, 5, C(mouth))
    return f

def snores(cv, letters):
    """White z's four rows high, each (x, y, even width): a bar, a stroke slanting down to the
    left in two steps, a bar."""
    for x, y, w in letters:
        for i in range(w):
            cv.put(x + i, y, C('f'))
            cv.put(x + i, y + 3, C('f'))
        inset = 1 if w > 4 else 0
        for i in range(w // 2, w - inset):
            cv.put(x + i, y + 1, C('f'))
        for i in range(inset, w // 2):
            cv.put(x + i, y + 2, C('f'))

def heroes():
    for look, im in ((NORMAL, False), (IMMUNE, True)):
        H = poses(look, "imm" if im else "")
        side_a, side_b = H(S.SIDE_A), H(S.SIDE_B)
        front_a, front_b = H(S.FRONT_A), H(S.FRONT_B)
        names = (("bopo", "b2", "boinv", "b2inv", "bbo2", "bbinv") if im else
                 ("topo", "t2", "toinv", "t2inv", "dto2", "dtinv"))
        for cv, n in zip((side_a, side_b, left(side_a), left(side_b), front_a, front_b), names):
            save(cv, n)
        # eating: mouth wide open, a bite in the hand
        def bite_side(cv):
            cv.put(23, 5, C('.')); cv.put(24, 5, C('.'))
            cv.rect(25, 7, 27, 8, C('e'))
        eat_side = H(S.SIDE_A, face=bite_side)
        save(eat_side, "bb" if im else "cc")
        save(left(eat_side), "bcinv" if im else "ccinv")
        def bite_front(cv):
            for x in (19, 20, 21):
                cv.put(x, 5, C('.'))
            cv.rect(9, 8, 11, 9, C('e'))
        save(H(S.FRONT_A, face=bite_front), "bt" if im else "mt")
        sfx = "im" if im else ""
        sfx2 = "imm" if im else ""
        # poisoned: green face, crossed eyes
        save(H(S.FRONT_A, face=front_face('f', '2'), recol={'S': 'a'}), "avvelim" if im else "avvel")
        # straining at a toilet that will not do
        def strain(cv):
            eyes(cv, 4, (17, 18, 22, 23), '4')
            cv.put(14, 3, C('b')); cv.put(26, 4, C('b'))
        save(H(S.FRONT_B, face=strain), "sfor" + sfx2)
        # sitting on the toilet
        save(H(S.ON_TOILET), "cac1" + sfx2)
        save(H(S.ON_TOILET, face=strain), "cac2" + sfx2)
        # deaths: standing then fallen
        def bottle(cv):
            eyes(cv, 4, (18, 22), 'f')
            cv.rect(29, 6, 30, 9, C('5')); cv.put(29, 5, C('6'))
        save(H(S.FRONT_A, face=bottle), "ubri" + ("im" if im else ""))
        save(H(S.LYING, face=lambda cv: cv.rect(33, 11, 34, 12, C('5'))), "ubri2" + sfx2)
        save(H(S.FRONT_B, face=front_face('f', '.'), recol={'S': '7', 'H': '8'}), "mof" + sfx2)
        save(H(S.LYING, recol={'S': '7', 'H': '8'}), "mof2" + sfx2)
        def thermo(cv):
            cv.rect(22, 5, 26, 5, C('f')); cv.put(27, 5, C('c'))
            cv.put(15, 3, C('b')); cv.put(25, 3, C('b'))
        save(H(S.FRONT_A, face=thermo, recol={'S': '4'}), "febr2im" if im else "febbr2")
        save(H(S.LYING, face=lambda cv: cv.rect(8, 7, 10, 7, C('b')), recol={'S': '4'}),
             "febrim" if im else "febbr")
        save(H(S.FRONT_A, face=front_face('f', '2'), recol={'S': 'a', 'H': 'a' if not im else 'e'}),
             "indi2" + sfx2)
        save(H(S.LYING, recol={'S': 'a'}), "indigim" if im else "indig")
        def icicles(cv):
            for x in (16, 19, 22, 24):
                cv.put(x, 6, C('f'))
        save(H(S.FRONT_A, face=icicles, recol={'S': 'b', 'H': '3'}), "fred2" + ("im" if im else ""))
        frozen = H(S.LYING, recol={'S': 'b', 'H': '3', 'T': '3'})
        for y in range(7, 13):
            for x in range(6, 35):
                if frozen.get(x, y) == 0 and (x + y) % 3 == 0:
                    frozen.put(x, y, C('b'))
        save(frozen, "fredim" if im else "fred")
        # sleep
        if not im:
            def yawn(cv):
                eyes(cv, 4, (18, 22), 'c')
                cv.rect(19, 5, 21, 5, C('.'))
            save(H(S.FRONT_A, face=yawn), "sonn")
            # asleep: eyes shut, and a row of z's rising from his head, each larger
            def zz(cv):
                eyes(cv, 4, (18, 22), '8')
                snores(cv, ((26, 3, 4), (31, 2, 6)))
            save(H(S.FRONT_A, face=zz), "brdor")
            save(H(S.FRONT_A, face=zz, recol={'S': 'a'}), "brdorma")
            def zz_lying(cv):
                cv.put(10, 10, C('8'))
                snores(cv, ((12, 5, 4), (18, 3, 6), (26, 2, 8)))
            save(H(S.LYING, face=zz_lying), "brdor2")
            save(H(S.LYING, face=zz_lying, recol={'S': 'a'}), "brdorm2")
    # the dead hero and his grave
    dead = hero(S.LYING, NORMAL, face=lambda cv: (cv.put(10, 10, C('f'))))
    save(dead, "mort")
    grave = Canvas(40, 16)
    grave.art(["                 7777",
               "               77777777",
               "              7777ff7777",
               "              777ffff777",
               "              7777ff7777",
               "              7777ff7777",
               "              7777777777",
               "              7777777777",
               "              7777777777",
               "           2a2222222222222a2",
               "          22222222222222222222"], 0, 3)
    save(grave, "mor2")

def creatures():
    save(hero(S.MONSTER_A, {}), "most")
    save(hero(S.MONSTER_B, {}), "most2")
    save(hero(S.OLD_MAN_A, {}), "vech")
    save(hero(S.OLD_MAN_B, {}), "vech2")
    save(hero(S.MONSTER_A, {'4': 'f', 'c': 'e', '8': '7'}), "momor")
    save(hero(S.OLD_MAN_A, {'4': 'f', 'c': 'e', '8': '7'}), "vmor")

# ---- menus and titles ---------------------------------------------------------------------------
def menus():
    for n in range(1, 9):
        cv = Canvas(64, 12)
        cv.rect(0, 0, 63, 11, C('1'))
        cv.rect(1, 1, 62, 10, C('.'))
        cv.text("Schema %d" % n, 9, 3, C('e'))
        save(cv, "sc%d" % n)
    cv = Canvas(286, 16)
    for x in range(2, 284, 4):
        cv.put(x, 1, C('8')); cv.put(x, 14, C('8'))
    s = "vuoto"
    cv.text(s, (286 - Canvas.text_width(s)) // 2, 5, C('8'))
    save(cv, "vuoto")
    frec = Canvas(56, 16)
    frec.art(["        e",
              "       ee",
              "      eee",
              "     eeeeeeeeeeeeeeeeeeeeeeeeeee",
              "    eeeeeeeeeeeeeeeeeeeeeeeeeeee",
              "   eeeeeeeeeeeeeeeeeeeeeeeeeeeee",
              "    eeeeeeeeeeeeeeeeeeeeeeeeeeee",
              "     eeeeeeeeeeeeeeeeeeeeeeeeeee",
              "      eee",
              "       ee",
              "        e"], 4, 2)
    save(frec, "frec2")
    save(Canvas(56, 16), "spaz2")
    cv = Canvas(420, 10)
    x = 4
    for part, colour in (("^_", 'c'), (" = scegli     ", 'e'), ("Invio", 'c'), (" = riprendi     ", 'e'),
                         ("Esc", 'c'), (" = torna al titolo", 'e')):
        cv.text(part, x, 1, C(colour))
        x += len(part) * 6
    save(cv, "menupa")

def title():
    cv = Canvas(560, 52)
    word = "BRUVIO 7.2"
    sx, sy = 9, 5
    x0 = (560 - Canvas.text_width(word, sx)) // 2
    shades = "ee66cc4"
    cv.text(word, x0 + 4, 3, C('8'), sx, sy)
    cv.text(word, x0, 1, 0, sx, sy, shade=lambda j: C(shades[j]))
    tag = "Mangia, corri e trova il bagno!"
    cv.text(tag, (560 - Canvas.text_width(tag)) // 2, 42, C('b'))
    walker = hero(S.SIDE_A, NORMAL)
    cv.paste(walker, 6, 36)
    cv.paste(hero(S.MONSTER_A, {}), 514, 36)
    save(cv, "brgra")

def credits_picture():
    cv = Canvas(200, 100, colours=256)
    for y in range(100):
        shade = 104 + 72 + min(4, y // 20)       # dark blue ramp of the low-intensity block
        for x in range(200):
            cv.put(x, y, 176 + (y * 8) // 100 if y < 80 else 6 if (x + y) % 2 else 114)
    cv.rect(0, 80, 199, 99, 114)
    for x in range(0, 200, 8):
        cv.rect(x, 80, x + 3, 80, 6)
    big = hero(S.FRONT_A, NORMAL)
    for y in range(16):
        for x in range(40):
            v = big.get(x, y)
            if v:
                cv.rect(100 - 60 + x * 3, 4 + y * 5 - 6, 100 - 60 + x * 3 + 2, 4 + y * 5 - 2, v)
    mon = hero(S.MONSTER_A, {})
    old = hero(S.OLD_MAN_A, {})
    for src, ox in ((mon, -22), (old, 140)):
        for y in range(16):
            for x in range(40):
                v = src.get(x, y)
                if v:
                    cv.rect(ox + x * 2, 32 + y * 3, ox + x * 2 + 1, 32 + y * 3 + 2, v)
    save(cv, "brpres33")

def cup():
    cv = Canvas(40, 32, colours=256)
    gold, light, dark = 44, 14, 6
    rows = ["    dddddddddddddddddddddddddddddd",
            "  yy dggggggggggggggggggggggggggd yy",
            " y   dgglgggggggggggggggggggggggd   y",
            " y   dgglggggggggggggggggggggggdd   y",
            " y   ddglgggggggggggggggggggggdd    y",
            "  y   dgglggggggggggggggggggggd    y",
            "   yy  dgglggggggggggggggggggd  yy",
            "     yydgglgggggggggggggggggdyy",
            "        dgglgggggggggggggggd",
            "         ddglggggggggggggdd",
            "           ddgggggggggggdd",
            "             ddggggggdd",
            "               dgggd",
            "               dgggd",
            "               dgggd",
            "              dgggggd",
            "            ddgggggggdd",
            "          ddddddddddddddd",
            "          d1111111111111d",
            "          d1fff11f1ff1f1d",
            "          d1111111111111d",
            "          ddddddddddddddd"]
    cv.art(rows, 2, 5, {'d': dark, 'g': gold, 'l': light, 'y': gold, '1': 1, 'f': 15})
    save(cv, "brpres")

# ---- block pictures: the title animation's big figures ----------------------------------------
BLOCK_DIGIT = {10: '2', 11: '3', 12: '4', 13: '5', 14: 'e', 15: '7'}

def block_source(cv, name):
    lines = []
    for y in range(1, 15):                      # picture rows 3-16 from canvas rows 1-14
        row = "".join(BLOCK_DIGIT.get(v, str(v)) for v in cv.px[y])
        lines.append(row)
    with open(os.path.join(BLOCKS, name + ".txt"), "w") as f:
        f.write("\n".join(lines) + "\n")

def blocks():
    block_source(hero(S.SIDE_A, NORMAL), "topo")
    block_source(hero(S.FRONT_A, NORMAL), "dto2")
    block_source(hero(S.SIDE_B, IMMUNE), "b2")
    block_source(hero(S.FRONT_B, IMMUNE), "bbo2")

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(BLOCKS, exist_ok=True)
    cells()
    heroes()
    creatures()
    menus()
    title()
    credits_picture()
    cup()
    blocks()
