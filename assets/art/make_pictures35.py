#!/usr/bin/env python3
"""Draws the play pictures of edition 3.5 (assets/ed35/pictures/*.xpm) with the figures and
cells of edition 7.2. Run it after changing the art; its output is committed.

Edition 3.5 sees an item, a toilet, a green wall or a dead creature from the side through the
probe at the hero's row 14, so those cells stand on a tray: rows 12-14 of columns 6-33 in probe
colours. The tray also blocks, so the dead creatures, which are never taken, stop the hero.
The green wall's bottom row carries probe colours only where a side probe meets it."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas import Canvas, CHARS16
import make_pictures as P
import sprites as S

ROOT = os.path.join(os.path.dirname(__file__), "..")
OUT = os.path.join(ROOT, "ed35", "pictures")

TRAY_ROWS = range(12, 15)
TRAY_COLUMNS = range(6, 34)


def C(ch):
    return CHARS16.index(ch)


def sets_probe(colour):
    return colour & 3 != 0


def on_tray(cv, tray):
    """Fills the tray's pixels that set no probe with the tray colour."""
    for y in TRAY_ROWS:
        for x in TRAY_COLUMNS:
            if not sets_probe(cv.get(x, y)):
                cv.put(x, y, C(tray))
    for x in TRAY_COLUMNS:                       # a darker rim under the tray, outside the probes
        if x % 2 == 0:
            cv.put(x, 15, C('8'))
    return cv


def item35(name):
    return on_tray(P.item(name), S.DISHES.get(name, '7'))


def toilet35():
    cv = P.toilet()
    # Rows 12-14 in white and light blue: both data words of a probe are set there, so the
    # toilet is found from every side; row 15 keeps the mat.
    for y in TRAY_ROWS:
        for x in TRAY_COLUMNS:
            cv.put(x, y, C('f' if (x + y) % 4 else 'b'))
    return cv


# Pictures taken as edition 7.2 draws them: 3.5 name -> 7.2 name.
SAME_AS_72 = {
    "angs": "angs3", "ang2": "ang2", "ang3": "ang3", "spaz": "spaz",
    "topo": "topo", "t2": "t2", "toinv": "toinv", "t2inv": "t2inv", "dto2": "dto2", "dtinv": "dtinv",
    "bopo": "bopo", "b2": "b2", "boinv": "boinv", "b2inv": "b2inv", "bbo2": "bbo2", "bbinv": "bbinv",
    "cc": "cc", "ccinv": "ccinv", "mt": "mt", "bb": "bb", "bcinv": "bcinv", "bt": "bt",
    "most": "most", "most2": "most2", "vech": "vech", "vech2": "vech2", "momor": "momor", "vmor": "vmor",
    "mort": "mort", "mor2": "mor2", "indig": "indig", "indi2": "indi2", "mof": "mof", "mof2": "mof2",
    "ubri": "ubri", "ubri2": "ubri2", "avvel": "avvel", "sonn": "sonn", "brdor": "brdor",
    "brdor2": "brdor2", "sfor": "sfor", "sforimm": "sforimm", "cac1": "cac1", "cac2": "cac2",
    "cac1imm": "cac1imm", "cac2imm": "cac2imm",
}
# Items and the other cells on a tray: 3.5 name -> the 7.2 item drawn on it.
ON_TRAY = {
    "riso": "riso2", "pasta": "pasta", "pesce": "pesce", "botti": "botti", "medici": "medici",
    "moutai": "moutai", "pacco": "pacco", "torta": "torta", "escr": "escr", "fungo": "fungo",
    "fungobuo": "fungobuo", "frutta": "frutta", "verdura": "verdura",
}
# The dead creatures are never taken and block like walls: drawn on a stone slab.
ON_SLAB = {"momo2": P.dead_monster, "vmor2": P.dead_old_man}


def slab35(figure):
    """A dead creature in a dark niche of a stone slab with the walls' edge."""
    cv = P.solid_frame(P.STONE)
    cv.rect(5, 3, 34, 13, 0)
    cv.paste(figure, 0, 0)
    return P.wall_edges(cv)


def draw_72_pictures():
    """Runs the drawing of edition 7.2 and keeps, renamed, the pictures edition 3.5 uses."""
    wanted = {v: k for k, v in SAME_AS_72.items()}
    drawn = {}

    def keep(cv, name):
        if name in wanted:
            drawn[wanted[name]] = cv
    P.save = keep
    P.cells()
    P.heroes()
    P.creatures()
    return drawn


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = draw_72_pictures()
    missing = set(SAME_AS_72) - set(pictures)
    if missing:
        raise SystemExit("not drawn: %s" % sorted(missing))
    for name, source in ON_TRAY.items():
        pictures[name] = item35(source)
    for name, figure in ON_SLAB.items():
        pictures[name] = slab35(figure())
    pictures["water"] = toilet35()
    for name, cv in sorted(pictures.items()):
        cv.write_xpm(os.path.join(OUT, name + ".xpm"), name)


if __name__ == "__main__":
    main()
