#!/usr/bin/env python3
"""Lays out the eight boards of edition 7.2 (assets/boards/schema*.dt): a maze of corridors on a
lattice, with rooms, items, toilets and, board by board, the features that board number brings.
Run it after changing the plan; its output is committed and read by the game as it stands."""
import os
import random
from collections import deque

W, H = 196, 33
NODE_X = list(range(3, 196, 4))      # 3 .. 195
NODE_Y = list(range(2, 33, 3))       # 2 .. 32
START = (3, 2)
# Teleport destinations (cell column, row); boards 4 and 7 are ours.
DESTINATIONS = {4: (87, 9), 5: (142, 15), 6: (94, 10), 7: (80, 20), 8: (73, 4)}
FOODS = "2355-0$+).7(4"
# The first page of each board, where the hero starts: columns 2..7 of rows 2..11 ('.' floor,
# '#' wall), from an open hall on board 1 to a tight maze on board 8. Each keeps floor at the
# start (3, 2) and at the lattice nodes on the page's edge, (7, 2), (7, 5), (7, 8), (7, 11) and
# (3, 11), through which the rest of the maze joins it.
OPENINGS = {
    1: ["......", ".####.", ".####.", "......", ".####.", ".####.", "......", ".####.", ".####.", "......"],
    2: ["......", ".#.#..", "......", "#.#...", "......", ".#.#.#", "......", "#.#.#.", "......", "......"],
    3: ["...#..", "...#..", "......", "###.#.", "......", ".##...", "......", "#.####", "......", "......"],
    4: ["....#.", "###.#.", "....#.", ".####.", "......", "####..", "......", ".####.", "...#..", "...#.."],
    5: ["......", ".####.", ".#..#.", ".#.##.", ".#....", ".####.", "......", "##.##.", "...#..", "......"],
    6: ["..#.#.", ".##.#.", "..#.#.", "......", "#.#.#.", "#.#.#.", "......", ".#.#.#", ".#.#..", "......"],
    7: ["..#...", "#.#.#.", "..#.#.", ".##.#.", "....#.", "####..", "......", ".####.", ".#..#.", "...#.."],
    8: ["#.#...", "#.#.#.", "#...#.", "####..", "......", ".####.", "...#..", "##.#.#", "...#..", "..##.."],
}
OPENING_JOINS = [(3, 2), (7, 2), (7, 5), (7, 8), (7, 11), (3, 11)]

class Board:
    def __init__(self, n, seed):
        self.n = n
        self.rng = random.Random(seed)
        self.g = [['1'] * (W + 1) for _ in range(H + 1)]   # g[y][x], 1-based

    def floor(self, x, y):
        if 2 <= x <= W - 1 and 2 <= y <= H - 1:
            self.g[y][x] = ' '

    def carve_edge(self, a, b):
        (x1, y1), (x2, y2) = a, b
        for x in range(min(x1, x2), max(x1, x2) + 1):
            for y in range(min(y1, y2), max(y1, y2) + 1):
                self.floor(x, y)

    def maze(self, loops):
        nodes = [(x, y) for x in NODE_X for y in NODE_Y]
        seen = {START}
        stack = [START]
        edges = []
        def nbrs(p):
            x, y = p
            i, j = NODE_X.index(x), NODE_Y.index(y)
            out = []
            for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= i + di < len(NODE_X) and 0 <= j + dj < len(NODE_Y):
                    out.append((NODE_X[i + di], NODE_Y[j + dj]))
            return out
        while stack:
            p = stack[-1]
            free = [q for q in nbrs(p) if q not in seen]
            # long straight runs read better on a screen of seven columns
            if free:
                straight = [q for q in free if q[1] == p[1]]
                q = self.rng.choice(straight) if straight and self.rng.random() < 0.6 else self.rng.choice(free)
                seen.add(q)
                edges.append((p, q))
                stack.append(q)
            else:
                stack.pop()
        for p in nodes:
            self.floor(*p)
        for a, b in edges:
            self.carve_edge(a, b)
        self.loop_edges = []
        for p in nodes:
            for q in nbrs(p):
                if p < q and (p, q) not in edges and (q, p) not in edges and self.rng.random() < loops:
                    self.carve_edge(p, q)
                    self.loop_edges.append((p, q))

    def opening_page(self, plan):
        for j, row in enumerate(plan):
            for i, ch in enumerate(row):
                self.g[j + 2][i + 2] = ' ' if ch == '.' else '1'
        assert all(self.g[y][x] == ' ' for x, y in OPENING_JOINS)

    def room(self, x1, y1, x2, y2):
        for x in range(x1, x2 + 1):
            for y in range(y1, y2 + 1):
                self.floor(x, y)

    def cells_of(self, code):
        return [(x, y) for y in range(1, H + 1) for x in range(1, W + 1) if self.g[y][x] == code]

    def corridor_cells(self):
        return [(x, y) for (x, y) in self.cells_of(' ') if (x, y) != START]

    def place(self, codes, count, where=None):
        spots = where if where is not None else self.corridor_cells()
        self.rng.shuffle(spots)
        placed = 0
        for (x, y) in spots:
            if placed == count:
                break
            if (x, y) == (W - 1, self.exit_y):    # the exit is reached from a bare floor cell
                continue
            if self.g[y][x] == ' ' and abs(x - START[0]) + abs(y - START[1]) > 3:
                self.g[y][x] = self.rng.choice(codes)
                if self.safe_route():
                    placed += 1
                else:
                    self.g[y][x] = ' '

    def walls_beside_floor(self, x_range=(4, 193), y_range=(3, 31)):
        out = []
        for y in range(*y_range):
            for x in range(*x_range):
                if self.g[y][x] == '1' and any(self.g[y + dy][x + dx] == ' '
                                               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out.append((x, y))
        return out

    # one-way signs: a sign in the wall above a corridor rules its horizontal moves,
    # one in the wall to the right of a corridor rules its vertical moves
    def one_way(self, count):
        spots = []
        for y in range(3, 32):
            for x in range(3, 194):
                if self.g[y][x] != ' ':
                    continue
                if self.g[y - 1][x] == '1' and self.g[y][x - 1] == ' ' and self.g[y][x + 1] == ' ' \
                        and self.g[y + 1][x] == '1':
                    spots.append((x, y, 'h'))
                if self.g[y][x + 1] == '1' and self.g[y - 1][x] == ' ' and self.g[y + 1][x] == ' ' \
                        and self.g[y][x - 1] == '1':
                    spots.append((x, y, 'v'))
        self.rng.shuffle(spots)
        placed = 0
        for x, y, axis in spots:
            if placed == count:
                break
            old = (self.g[y - 1][x], self.g[y][x + 1])
            if axis == 'h':
                self.g[y - 1][x] = self.rng.choice("DL")
            else:
                self.g[y][x + 1] = self.rng.choice("XY")
            if self.fair() and self.safe_route():
                placed += 1
            else:
                self.g[y - 1][x], self.g[y][x + 1] = old

    def moves(self, x, y):
        up, right = self.g[y - 1][x], self.g[y][x + 1]
        out = []
        for dx, dy, key in ((1, 0, 'M'), (-1, 0, 'K'), (0, 1, 'P'), (0, -1, 'H')):
            if (up == 'D' and key == 'K') or (up == 'L' and key == 'M') or \
               (right == 'Y' and key == 'P') or (right == 'X' and key == 'H'):
                continue
            if self.g[y + dy][x + dx] in WALKABLE:
                out.append((x + dx, y + dy))
        return out

    def reach(self, src, reverse=False):
        seen = {src}
        q = deque([src])
        cells = [(x, y) for y in range(2, H) for x in range(2, W) if self.g[y][x] in WALKABLE]
        back = {}
        if reverse:
            for c in cells:
                for d in self.moves(*c):
                    back.setdefault(d, []).append(c)
        while q:
            c = q.popleft()
            for d in (back.get(c, []) if reverse else self.moves(*c)):
                if d not in seen:
                    seen.add(d)
                    q.append(d)
        return seen

    def fair(self):
        """The hero can reach every free cell from the start, and come back from each."""
        fwd = self.reach(START)
        bwd = self.reach(START, reverse=True)
        everything = {(x, y) for y in range(2, H) for x in range(2, W) if self.g[y][x] in WALKABLE}
        return fwd == everything and fwd <= bwd

    def safe_route(self):
        """The hero can walk from the start to the cell before the exit without touching a toilet,
        a mushroom (it may be poisonous), a surprise box or a teleport, and without a one-way sign
        refusing his key: the walk the game's move allows, cell by cell. The derived cell of a
        horizontal move turns to the cell entered before he stands in it, and that of an up move at
        its first step; right and up moves end with his touch probes over the cell beyond."""
        goal = (195, self.exit_y)
        seen = {START}
        q = deque([START])
        while q:
            at = q.popleft()
            if at == goal:
                return True
            for dx, dy, sign, above, both, beyond in SAFE_STEPS:
                to = (at[0] + dx, at[1] + dy)
                if self.g[to[1]][to[0]] not in SAFE_WALKABLE or to in seen:
                    continue
                def refused(c):
                    return (self.g[c[1] - 1][c[0]] if above else self.g[c[1]][c[0] + 1]) == sign
                if refused(at) or (both and refused(to)):
                    continue
                bx, by = to[0] + dx, to[1] + dy
                if beyond and 1 <= bx <= W and 1 <= by <= H and self.g[by][bx] in NOT_TO_TOUCH:
                    continue
                seen.add(to)
                q.append(to)
        return False

    def text(self):
        return "".join("".join(self.g[y][1:W + 1]) + "\r\n" for y in range(1, H + 1))

WALKABLE = set(" 2345-0$+).7(6'<:;/&89MV")
# The cells of the walk to the exit, and the cells it must not touch.
SAFE_WALKABLE = set(" 2340+,)7$5-(*<:;/&89MV")
NOT_TO_TOUCH = set("BTt6.'")
# dx, dy, the sign that refuses the key, the sign above (else to the right), checked in the
# cell entered too, the probes end over the cell beyond
SAFE_STEPS = ((1, 0, 'L', True, True, True), (-1, 0, 'D', True, True, False),
              (0, 1, 'Y', False, False, False), (0, -1, 'X', False, True, True))

def build(n):
    b = Board(n, 7200 + n)
    b.maze(loops=max(0.06, 0.34 - 0.035 * n))
    rooms = 9 - n // 2
    for _ in range(rooms):
        x = b.rng.choice(NODE_X[1:-3])
        y = b.rng.choice(NODE_Y[:-1])
        b.room(x, y, x + 4 + b.rng.randrange(5), min(32, y + 3))
    b.opening_page(OPENINGS[n])
    exit_y = NODE_Y[(n * 3) % len(NODE_Y)] if n > 1 else NODE_Y[5]
    b.floor(195, exit_y)
    b.g[exit_y][196] = 'U'
    b.exit_y = exit_y
    if n in DESTINATIONS:
        x, y = DESTINATIONS[n]
        b.room(x - 1, y - 1, x + 1, y + 1)
        nx = min(NODE_X, key=lambda v: abs(v - x))
        b.carve_edge((x, y), (nx, y))
        ny = min(NODE_Y, key=lambda v: abs(v - y))
        b.carve_edge((nx, y), (nx, ny))
    # scenery in the walls
    decor = b.walls_beside_floor()
    b.rng.shuffle(decor)
    for (x, y), code in zip(decor[:6 + n], "ESRPICZWESRPICZW"):
        b.g[y][x] = code
    # hot and ice walls where the outside temperature is shown
    if n >= 6:
        for zone in range(n - 4):
            code = "GF"[zone % 2]
            cx = b.rng.randrange(20, 180)
            cy = b.rng.randrange(4, 30)
            for (x, y) in b.walls_beside_floor((cx, cx + 9), (cy, min(32, cy + 4)))[:5]:
                b.g[y][x] = code
    # fixed teleports in the walls
    if n >= 4:
        walls = b.walls_beside_floor((20, 190))
        b.rng.shuffle(walls)
        placed = 0
        for (x, y) in walls:
            if placed == 2 + n // 3:
                break
            b.g[y][x] = 'T'
            if b.safe_route():
                placed += 1
            else:
                b.g[y][x] = '1'
    if n >= 3:
        b.one_way(2 * (n - 2))
    b.place("6", 10)
    b.place(FOODS, 40 - 2 * n)
    b.place("/&", n)
    if n >= 4:
        b.place("<'", 2)
    assert b.fair() and (195, exit_y) in b.reach(START) and b.safe_route()
    return b

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(__file__), "..", "boards")
    os.makedirs(out, exist_ok=True)
    for n in range(1, 9):
        name = "schema" + ("" if n == 1 else str(n)) + ".dt"
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(build(n).text())
