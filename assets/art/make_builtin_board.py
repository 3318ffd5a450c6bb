#!/usr/bin/env python3
"""Lays out the built-in board of editions 3.5 and the first edition: a maze of corridors on the
page-fitting lattice of the edition 7.2 boards, with a few rooms, row 2 as the programs fix it,
every floor cell reachable from the start. Prints the C++ table for shared/builtin_board_table.cpp;
its output is committed and compiled into the programs as it stands."""
import sys
from collections import deque

sys.path.insert(0, __file__.rsplit('/', 1)[0])
from make_boards import Board, W, H, START, NODE_X, NODE_Y  # noqa: E402

ROW2 = ("11 11 " + "1" * 41 + " " * 20 + "1" * 18 + " " * 14 + "1" * 81 + " " * 14 + "11")
assert len(ROW2) == W


def floor_in_row2(x1, x2):
    return all(ROW2[x - 1] == ' ' for x in range(x1, x2 + 1))


def reachable(g):
    seen = {START}
    todo = deque([START])
    while todo:
        x, y = todo.popleft()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (x + dx, y + dy)
            if 1 <= q[0] <= W and 1 <= q[1] <= H and g[q[1]][q[0]] == ' ' and q not in seen:
                seen.add(q)
                todo.append(q)
    return seen


def main():
    b = Board(35, 1993035)
    # Row 2 is fixed: its nodes are its floor cells on the lattice, joined where the row runs
    # floor between them and never where it does not.
    nodes = [(x, y) for x in NODE_X for y in NODE_Y if y != 2 or ROW2[x - 1] == ' ']
    row2 = [x for x in NODE_X if ROW2[x - 1] == ' ']
    forced = [((a, 2), (c, 2)) for a, c in zip(row2, row2[1:]) if floor_in_row2(a, c)]
    forbidden = [((a, 2), (c, 2)) for a, c in zip(NODE_X, NODE_X[1:]) if not floor_in_row2(a, c)]
    b.maze(0.12, 0.6, nodes=nodes, forced=forced, forbidden=forbidden)
    for _ in range(5):
        b.random_room()
    g = b.g
    for x in range(1, W + 1):
        g[1][x] = '1'
        g[H][x] = '1'
        g[2][x] = ROW2[x - 1]
    for y in range(1, H + 1):
        g[y][1] = '1'
        g[y][W] = '1'
    rows = [''.join(g[y][1:W + 1]) for y in range(1, H + 1)]
    assert rows[1] == ROW2 and len(reachable(g)) == sum(r.count(' ') for r in rows)
    for r in rows:
        print('    "%s",' % r)


main()
