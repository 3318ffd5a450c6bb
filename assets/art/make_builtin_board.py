#!/usr/bin/env python3
"""Lays out the built-in board of editions 3.5 and the first edition: a maze of corridors on the
lattice of the edition 7.2 boards, with a few rooms, row 2 as the programs fix it, every floor
cell reachable from the start. Prints the C++ table for shared/builtin_board_table.cpp; its output
is committed and compiled into the programs as it stands."""
import sys
from collections import deque

sys.path.insert(0, __file__.rsplit('/', 1)[0])
from make_boards import Board, W, H, START  # noqa: E402

ROW2 = ("11 11 " + "1" * 41 + " " * 20 + "1" * 18 + " " * 14 + "1" * 81 + " " * 14 + "11")
assert len(ROW2) == W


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


def connect(g):
    """Knocks short straight runs of walls (never in rows 1, 2 and 33, nor in columns 1 and 196) until every
    floor cell can be reached from the start."""
    while True:
        seen = reachable(g)
        lost = [(x, y) for y in range(1, H + 1) for x in range(1, W + 1)
                if g[y][x] == ' ' and (x, y) not in seen]
        if not lost:
            return
        for (x, y) in lost:
            done = False
            for reach in (1, 2, 3):
                for dx, dy in ((0, -1), (1, 0), (-1, 0), (0, 1)):
                    walls = [(x + k * dx, y + k * dy) for k in range(1, reach + 1)]
                    fx, fy = x + (reach + 1) * dx, y + (reach + 1) * dy
                    if all(2 <= wx <= W - 1 and 3 <= wy <= H - 1 and g[wy][wx] == '1'
                           for wx, wy in walls) and (fx, fy) in seen:
                        for wx, wy in walls:
                            g[wy][wx] = ' '
                        done = True
                        break
                if done:
                    break
            if done:
                break
        else:
            raise SystemExit("cannot connect the board")


def main():
    b = Board(35, 1993035)
    b.maze(0.12)
    for room in ((20, 13, 26, 15), (60, 22, 66, 24), (110, 7, 118, 9), (140, 25, 148, 27),
                 (170, 13, 178, 15)):
        b.room(*room)
    g = b.g
    for x in range(1, W + 1):
        g[1][x] = '1'
        g[H][x] = '1'
        g[2][x] = ROW2[x - 1]
    for y in range(1, H + 1):
        g[y][1] = '1'
        g[y][W] = '1'
    connect(g)
    rows = [''.join(g[y][1:W + 1]) for y in range(1, H + 1)]
    assert rows[1] == ROW2 and len(reachable(g)) == sum(r.count(' ') for r in rows)
    for r in rows:
        print('    "%s",' % r)


main()
