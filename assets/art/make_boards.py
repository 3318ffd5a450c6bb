#!/usr/bin/env python3
"""Lays out the eight boards of edition 7.2 (assets/boards/schema*.dt): a maze of corridors on a
lattice that fits the pages of the play window, with rooms, items, toilets and, board by board,
the features that board number brings, each board harder than the one before.
Run it after changing the plan; its output is committed and read by the game as it stands.

The play window shows a page of 7 columns and 11 rows and pages when the hero crosses its edge,
so he then stands on whatever the next page holds there. The lattice keeps every page edge
whole: its node columns are the 3rd and 6th of a page and its node rows the 2nd, 5th and 8th,
so a corridor reaches a page edge only by running straight across it, and a cell on one side of
an edge is walkable exactly when the cell facing it is. Rows 11 and 12, 22 and 23 are crossed
only by vertical passages (the hero walking right on a page's top row is not drawn)."""
import os
import random
from collections import deque

W, H = 196, 33
PAGE_W, PAGE_H = 7, 11
START = (3, 2)
EXIT_X = 196


def page_column(x):
    return (x - 1) % PAGE_W + 1


def page_row(y):
    return (y - 1) % PAGE_H + 1


def faces_other_page(x, y):
    """A cell beside a page edge inside the board: a move across that edge pages the window."""
    return (page_column(x) in (1, PAGE_W) and 1 < x < W) or (page_row(y) in (1, PAGE_H) and 1 < y < H)


NODE_X = [x for x in range(2, W) if page_column(x) in (3, 6)]       # 3, 6, 10, 13, .. 195
NODE_Y = [y for y in range(2, H) if page_row(y) in (2, 5, 8)]       # 2, 5, 8, 13, .. 30
# Teleport destinations (cell column, row); boards 4 and 7 are ours.
DESTINATIONS = {4: (87, 9), 5: (142, 15), 6: (94, 10), 7: (80, 20), 8: (73, 4)}
# The floor around each destination: the hero lands a pixel or two right of his cell on boards
# 5 and 6, so the cell to the right is open too, above and below.
DESTINATION_ROOMS = {4: (86, 8, 88, 10), 5: (142, 14, 144, 16), 6: (93, 8, 95, 10), 7: (79, 19, 81, 21),
                     8: (72, 3, 74, 5)}
FOODS = "2355-0$+).7(4"
HAZARDS = set(".'/&6")
WALKABLE = set(" 2345-0$+).7(6'<:;/&89MV")
WALLS = set("1ABGF")
# The first page of each board, where the hero starts: columns 2..6 of rows 2..10 ('.' floor,
# '#' wall), from an open hall on board 1 to a tight maze on board 8. Each keeps floor at the
# start (3, 2) and beside the lattice's ways out of the page, (6, 2), (6, 5), (6, 8), (3, 10)
# and (6, 10), and joins them all.
OPENINGS = {
    1: [".....", ".###.", ".#.#.", ".....", ".#.#.", ".###.", ".....", "##.##", "....."],
    2: [".....", ".#.#.", "...#.", "#.#..", ".....", ".#.##", "...#.", "#.#..", "....."],
    3: ["#....", "#.##.", "..#..", "#.#..", "#...#", "###..", ".....", "#.##.", "...#."],
    4: ["#..#.", "#.##.", "#....", "####.", ".....", ".####", ".....", "##.#.", "...#."],
    5: ["#....", "#.##.", "#.#..", "#.#..", "..##.", ".###.", "...#.", "#.#.#", "....."],
    6: ["#.#..", "#.#.#", "#...#", "##.#.", ".....", ".##.#", "..#..", "#...#", "#.#.."],
    7: ["#.#..", "..#.#", ".##..", "...#.", "##.#.", "...#.", ".###.", ".....", "...#."],
    8: ["#.#..", "#.#.#", "#.#.#", "#....", "####.", "#....", "#.#..", "#.#.#", "..#.."],
}
OPENING_JOINS = [(3, 2), (6, 2), (6, 5), (6, 8), (3, 10), (6, 10)]

# Board by board: share of extra corridors that make loops, chance that the maze runs on
# straight, rooms, the exit row, decorations, the one-way signs and the items.
PLANS = {
    1: dict(loops=0.20, straight=0.75, rooms=6, exit_y=16, signs=0),
    2: dict(loops=0.16, straight=0.65, rooms=5, exit_y=19, signs=0),
    3: dict(loops=0.13, straight=0.55, rooms=4, exit_y=24, signs=2),
    4: dict(loops=0.11, straight=0.50, rooms=4, exit_y=27, signs=3),
    5: dict(loops=0.09, straight=0.45, rooms=3, exit_y=30, signs=4),
    6: dict(loops=0.08, straight=0.40, rooms=3, exit_y=13, signs=5),
    7: dict(loops=0.07, straight=0.35, rooms=2, exit_y=27, signs=6),
    8: dict(loops=0.06, straight=0.30, rooms=2, exit_y=30, signs=6),
}


def lattice_neighbours(p):
    x, y = p
    i, j = NODE_X.index(x), NODE_Y.index(y)
    out = []
    for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if 0 <= i + di < len(NODE_X) and 0 <= j + dj < len(NODE_Y):
            out.append((NODE_X[i + di], NODE_Y[j + dj]))
    return out


def link(a, b):
    return (min(a, b), max(a, b))


class Board:
    def __init__(self, n, seed):
        self.n = n
        self.rng = random.Random(seed)
        self.g = [['1'] * (W + 1) for _ in range(H + 1)]   # g[y][x], 1-based
        self.exit_y = None

    def floor(self, x, y):
        if 2 <= x <= W - 1 and 2 <= y <= H - 1:
            self.g[y][x] = ' '

    def carve_edge(self, a, b):
        (x1, y1), (x2, y2) = a, b
        for x in range(min(x1, x2), max(x1, x2) + 1):
            for y in range(min(y1, y2), max(y1, y2) + 1):
                self.floor(x, y)

    def maze(self, loops, straight, nodes=None, forced=(), forbidden=()):
        """A random depth-first maze over the lattice nodes, with `forced` links always carved and
        `forbidden` ones never, then extra links for loops."""
        nodes = set(nodes) if nodes is not None else {(x, y) for x in NODE_X for y in NODE_Y}
        forbidden = {link(*e) for e in forbidden}
        forced = {link(*e) for e in forced}
        joined = {}
        for a, b in forced:
            joined.setdefault(a, []).append(b)
            joined.setdefault(b, []).append(a)
        edges = set(forced)
        seen, stack = set(), []

        def enter(p):
            todo = [p]
            while todo:
                q = todo.pop()
                if q in seen:
                    continue
                seen.add(q)
                stack.append(q)
                todo.extend(joined.get(q, []))

        def free(p):
            return [q for q in lattice_neighbours(p) if q in nodes and q not in seen and link(p, q) not in forbidden]

        enter(START)
        while stack:
            p = stack[-1]
            options = free(p)
            if not options:
                stack.pop()
                continue
            on = [q for q in options if q[1] == p[1]]
            q = self.rng.choice(on) if on and self.rng.random() < straight else self.rng.choice(options)
            edges.add(link(p, q))
            enter(q)
        assert seen == nodes, "the lattice is not connected"
        for p in nodes:
            for q in lattice_neighbours(p):
                e = link(p, q)
                if p < q and q in nodes and e not in edges and e not in forbidden and self.rng.random() < loops:
                    edges.add(e)
        for p in nodes:
            self.floor(*p)
        for a, b in edges:
            self.carve_edge(a, b)

    def opening_page(self, plan):
        for j, row in enumerate(plan):
            for i, ch in enumerate(row):
                self.g[j + 2][i + 2] = ' ' if ch == '.' else '1'
        assert all(self.g[y][x] == ' ' for x, y in OPENING_JOINS)

    def room(self, x1, y1, x2, y2):
        for x in range(x1, x2 + 1):
            for y in range(y1, y2 + 1):
                self.floor(x, y)

    def random_room(self):
        """A room inside the rows of one page, neither starting on a page's first column nor
        ending on its last, so that it meets a page edge only by crossing it whole."""
        while True:
            x1 = self.rng.randrange(36, 186)
            x2 = x1 + 2 + self.rng.randrange(4)
            page_top = self.rng.choice((1, 12, 23))
            y1 = page_top + 1 + self.rng.randrange(6)
            y2 = min(page_top + 9, y1 + 1 + self.rng.randrange(3))
            if page_column(x1) != 1 and page_column(x2) != PAGE_W and x2 < W - 1:
                self.room(x1, y1, x2, y2)
                return

    def cells_of(self, code):
        return [(x, y) for y in range(1, H + 1) for x in range(1, W + 1) if self.g[y][x] == code]

    def inner_cells(self, code):
        return [(x, y) for (x, y) in self.cells_of(code) if not faces_other_page(x, y)]

    def walls_beside_floor(self):
        out = []
        for (x, y) in self.inner_cells('1'):
            if 2 <= x <= W - 1 and 2 <= y <= H - 1 and any(
                    self.g[y + dy][x + dx] == ' ' for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out.append((x, y))
        return out

    # --- the moves the game allows, and the walks they make ---

    def moves(self, x, y, mode='one-way', avoid=frozenset()):
        """The cells the hero steps to from (x, y): one-way signs refuse the keys against them
        ('no-entry' refuses both keys of their axis), and cells in `avoid` are not entered."""
        up, right = self.g[y - 1][x], self.g[y][x + 1]
        out = []
        for dx, dy, key in ((1, 0, 'M'), (-1, 0, 'K'), (0, 1, 'P'), (0, -1, 'H')):
            if mode == 'one-way' and ((up == 'D' and key == 'K') or (up == 'L' and key == 'M') or
                                      (right == 'Y' and key == 'P') or (right == 'X' and key == 'H')):
                continue
            if mode == 'no-entry' and ((up in 'DL' and dy == 0) or (right in 'XY' and dx == 0)):
                continue
            c = self.g[y + dy][x + dx]
            if c in WALKABLE and (x + dx, y + dy) not in avoid:
                out.append((x + dx, y + dy))
        return out

    def walkable_cells(self):
        return {(x, y) for y in range(2, H) for x in range(2, W) if self.g[y][x] in WALKABLE}

    def reach(self, src, reverse=False, mode='one-way', avoid=frozenset()):
        seen = {src}
        q = deque([src])
        back = {}
        if reverse:
            for c in self.walkable_cells() - avoid:
                for d in self.moves(*c, mode=mode, avoid=avoid):
                    back.setdefault(d, []).append(c)
        while q:
            c = q.popleft()
            for d in (back.get(c, []) if reverse else self.moves(*c, mode=mode, avoid=avoid)):
                if d not in seen:
                    seen.add(d)
                    q.append(d)
        return seen

    def hazards(self):
        return frozenset(c for c in self.walkable_cells() if self.g[c[1]][c[0]] in HAZARDS)

    def fair(self):
        """Every free cell can be reached from the start and left back to it, without passing a
        hazard, under the one-way rule; and reached when the signs forbid both ways."""
        avoid = self.hazards()
        everything = self.walkable_cells() - avoid
        fwd = self.reach(START, avoid=avoid)
        if fwd != everything or not fwd <= self.reach(START, reverse=True, avoid=avoid):
            return False
        ruled = {c for c in everything if self.g[c[1] - 1][c[0]] in 'DL' or self.g[c[1]][c[0] + 1] in 'XY'}
        return everything - ruled <= self.reach(START, mode='no-entry', avoid=avoid)

    def safe_path(self, src, goal):
        """The shortest walk from `src` to `goal` that touches no toilet, mushroom, surprise box,
        teleport or green wall, with no one-way sign refusing a key: the walk the game's move
        allows, cell by cell. The derived cell of a horizontal move turns to the cell entered
        before he stands in it, and that of an up move at its first step; right and up moves
        end with his touch probes over the cell beyond. Returns the cells, or None."""
        prev = {src: None}
        q = deque([src])
        while q:
            at = q.popleft()
            if at == goal:
                path = []
                while at is not None:
                    path.append(at)
                    at = prev[at]
                return path[::-1]
            for dx, dy, sign, above, both, beyond in SAFE_STEPS:
                to = (at[0] + dx, at[1] + dy)
                if self.g[to[1]][to[0]] not in SAFE_WALKABLE or to in prev:
                    continue

                def refused(c):
                    return (self.g[c[1] - 1][c[0]] if above else self.g[c[1]][c[0] + 1]) == sign
                if refused(at) or (both and refused(to)):
                    continue
                bx, by = to[0] + dx, to[1] + dy
                if beyond and 1 <= bx <= W and 1 <= by <= H and self.g[by][bx] in NOT_TO_TOUCH:
                    continue
                prev[to] = at
                q.append(to)
        return None

    def exit_goal(self):
        return (W - 1, self.exit_y)

    def safe_route(self):
        return self.safe_path(START, self.exit_goal()) is not None

    def text(self):
        return "".join("".join(self.g[y][1:W + 1]) + "\r\n" for y in range(1, H + 1))


# The cells of the walk to the exit, and the cells it must not touch.
SAFE_WALKABLE = set(" 2340+,)7$5-(*<:;/&89MV")
NOT_TO_TOUCH = set("BTt6.'")
# dx, dy, the sign that refuses the key, the sign above (else to the right), checked in the
# cell entered too, the probes end over the cell beyond
SAFE_STEPS = ((1, 0, 'L', True, True, True), (-1, 0, 'D', True, True, False),
              (0, 1, 'Y', False, False, False), (0, -1, 'X', False, True, True))


def touch_cells(b, x, y):
    """The walkable cells from which the hero pushes into cell (x, y)."""
    return [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) if b.g[y + dy][x + dx] in WALKABLE]


def route(b):
    """The hero's shortest way to the exit, a fixed teleport taken on the way if that is shorter:
    the cells walked (the jump leaves a gap)."""
    best = b.safe_path(START, b.exit_goal())
    if b.n in DESTINATIONS:
        after = b.safe_path(DESTINATIONS[b.n], b.exit_goal())
        for (x, y) in b.cells_of('T'):
            for c in touch_cells(b, x, y):
                before = b.safe_path(START, c)
                if before and after and len(before) + len(after) < len(best):
                    best = before + after
    return best


# Board 1's corridor along row 2 to column 31, down to row 5 and left to column 15: the
# repository's scripted walks follow it and lay their own items there, so the board keeps it bare.
KEEP_CLEAR = {1: {(x, 2) for x in range(2, 32)} | {(31, y) for y in range(2, 6)} | {(x, 5) for x in range(15, 32)}}


def place(b, codes, count, spots=None):
    spots = [c for c in (spots if spots is not None else b.inner_cells(' ')) if c not in KEEP_CLEAR.get(b.n, ())]
    b.rng.shuffle(spots)
    placed = 0
    for (x, y) in spots:
        if placed == count:
            break
        if (x, y) == b.exit_goal() or b.g[y][x] != ' ' or abs(x - START[0]) + abs(y - START[1]) <= 3:
            continue
        b.g[y][x] = b.rng.choice(codes)
        if b.fair() and b.safe_route():
            placed += 1
        else:
            b.g[y][x] = ' '
    return placed


def one_way(b, count):
    """Signs on the way to the exit, each against the hero's direction there, so that he must
    go round by at least a dozen cells; where no way round exists, a corridor of the lattice
    is added to make one. The sign and the cell it rules lie inside one page."""
    placed = 0
    for _ in range(count):
        path = b.safe_path(START, b.exit_goal())
        steps = list(zip(path, path[1:]))
        b.rng.shuffle(steps)
        for a, c in steps:
            spot = sign_spot(b, a, c)
            if spot is None:
                continue
            sx, sy, code = spot
            b.g[sy][sx] = code
            if detour_made(b, len(path), (sx, sy), a, c):
                placed += 1
                break
            b.g[sy][sx] = '1'
        else:
            break
    return placed


def steps_between(b, a, c):
    """The fewest steps from a to c under the one-way rule; a large number when there is none."""
    seen = {a: 0}
    q = deque([a])
    while q:
        at = q.popleft()
        if at == c:
            return seen[at]
        for d in b.moves(*at):
            if d not in seen:
                seen[d] = seen[at] + 1
                q.append(d)
    return 1 << 20


def sign_spot(b, a, c):
    """Where a sign against the step from a to c goes: above a horizontal corridor, right of a
    vertical one; None when a is beside a page edge or the corridor is not one cell wide."""
    dx, dy = c[0] - a[0], c[1] - a[1]
    x, y = a
    if faces_other_page(x, y):
        return None
    if dy == 0:
        sx, sy, code, across = x, y - 1, ('D' if dx < 0 else 'L'), b.g[y + 1][x]
    else:
        sx, sy, code, across = x + 1, y, ('X' if dy < 0 else 'Y'), b.g[y][x - 1]
    if across != '1' or b.g[sy][sx] != '1' or faces_other_page(sx, sy) or not 2 <= sy <= H - 1:
        return None
    return sx, sy, code


def detour_made(b, before, sign, a, c):
    """With the new sign, the way to the exit is at least 12 cells longer, the step it refuses
    (a to c) takes at least 12 the long way, and the board is still fair; if not, one uncarved
    lattice corridor near the sign that makes it so is carved."""
    def good():
        longer = b.safe_path(START, b.exit_goal())
        return longer is not None and len(longer) >= before + 12 and b.fair() and steps_between(b, a, c) >= 12
    if good():
        return True
    near = [(p, q) for p in ((x, y) for x in NODE_X for y in NODE_Y)
            if abs(p[0] - sign[0]) + abs(p[1] - sign[1]) <= 14 and p[0] > PAGE_W
            for q in lattice_neighbours(p) if p < q]
    b.rng.shuffle(near)
    for p, q in near:
        cells = [(x, y) for x in range(min(p[0], q[0]), max(p[0], q[0]) + 1)
                 for y in range(min(p[1], q[1]), max(p[1], q[1]) + 1)]
        if all(b.g[y][x] == ' ' for x, y in cells) or any(b.g[y][x] not in ' 1' for x, y in cells):
            continue
        old = [b.g[y][x] for x, y in cells]
        b.carve_edge(p, q)
        if good():
            return True
        for (x, y), code in zip(cells, old):
            b.g[y][x] = code
    return False


def place_teleports(b, count):
    """Fixed teleports in the walls at the ends of dead ends, touched from their own page, none
    a shortcut to the exit when it is placed."""
    direct = len(b.safe_path(START, b.exit_goal()))
    after = len(b.safe_path(DESTINATIONS[b.n], b.exit_goal()))
    spots = []
    for (x, y) in b.walls_beside_floor():
        cells = touch_cells(b, x, y)
        if len(cells) == 1 and not faces_other_page(*cells[0]) and dead_ends_at(b, cells[0]):
            spots.append((x, y))
    b.rng.shuffle(spots)
    placed = 0
    for (x, y) in spots:
        if placed == count:
            break
        before = b.safe_path(START, touch_cells(b, x, y)[0])
        if before is None or len(before) + after < direct:
            continue
        b.g[y][x] = 'T'
        if b.safe_route() and b.fair():
            placed += 1
        else:
            b.g[y][x] = '1'
    return placed


def dead_ends_at(b, c):
    x, y = c
    return sum(b.g[y + dy][x + dx] in WALKABLE for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) == 1


def decorate(b, path):
    """Scenery where it means something: "entra" at the way in, skeletons and "morte" at the
    ends of dead ends, "perico" beside the hot and ice walls, the broken teleport beside a
    teleport, the old man's toilet and rice beside toilets."""
    def wall_beside(cells, code, limit):
        spots = []
        for (x, y) in cells:
            for dx, dy in ((0, -1), (1, 0), (-1, 0), (0, 1)):
                wx, wy = x + dx, y + dy
                if b.g[wy][wx] == '1' and 2 <= wx <= W - 1 and 2 <= wy <= H - 1 and not faces_other_page(wx, wy):
                    spots.append((wx, wy))
        b.rng.shuffle(spots)
        for (x, y) in spots[:limit]:
            if b.g[y][x] == '1':
                b.g[y][x] = code
    on_route = set(path)
    ends = [c for c in b.walkable_cells() if dead_ends_at(b, c) and c not in on_route and not faces_other_page(*c)]
    b.rng.shuffle(ends)
    wall_beside([START], 'E', 1)
    wall_beside(ends[:2 + b.n // 3], 'S', 1)
    wall_beside(ends[4:5 + b.n // 4], 'Z', 1)
    wall_beside(ends[8:9], 'P', 1)
    toilets = b.cells_of('6')
    wall_beside(toilets[:2], 'C', 1)
    wall_beside(toilets[2:3], 'I', 1)
    teleports = b.cells_of('T')
    for (x, y) in teleports[:1]:
        wall_beside(touch_cells(b, x, y), 'R', 1)
    hot = [c for c in b.walkable_cells() if any(b.g[c[1] + dy][c[0] + dx] in 'GF'
                                                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    wall_beside(hot[:1], 'W', 1)


def hot_and_ice(b, path, zones):
    """Hot and ice walls along stretches of the way to the exit, eight to a stretch: each one
    drawn moves the temperatures a little, so a page full of them would soon kill."""
    for zone in range(zones):
        code = "GF"[zone % 2]
        at = len(path) * (zone + 1) // (zones + 1)
        left = 8
        for (x, y) in path[max(0, at - 4):at + 4]:
            for dx, dy in ((0, -1), (0, 1), (1, 0), (-1, 0)):
                wx, wy = x + dx, y + dy
                if left and b.g[wy][wx] == '1' and 2 <= wx <= W - 1 and 2 <= wy <= H - 1:
                    b.g[wy][wx] = code
                    left -= 1


def build_maze(n, seed):
    plan = PLANS[n]
    b = Board(n, seed)
    forced, forbidden = (), ()
    if n == 1:
        # Board 1 opens with a long corridor along row 2 to column 31, down to row 5 and back
        # left across a page edge: the scripted walk of the repository's tests follows it.
        row2 = [x for x in NODE_X if x <= 31]
        forced = [((a, 2), (c, 2)) for a, c in zip(row2, row2[1:])] + [((31, 2), (31, 5)), ((27, 5), (31, 5))]
        forbidden = [((31, 2), (34, 2)), ((31, 5), (31, 8)), ((31, 5), (34, 5))]
    if n == 6:
        # The hero lands 2 pixels right of the destination cell (94, 10), over the edge of
        # (95, 10): the cells below both stay wall, so that he is never stopped going down where
        # a hero standing squarely would pass.
        forbidden = [((94, 8), (94, 13))]
    b.maze(plan['loops'], plan['straight'], forced=forced, forbidden=forbidden)
    for _ in range(plan['rooms']):
        b.random_room()
    b.opening_page(OPENINGS[n])
    b.exit_y = plan['exit_y']
    b.g[b.exit_y][EXIT_X] = 'U'
    if n in DESTINATIONS:
        b.room(*DESTINATION_ROOMS[n])
    return b


def build(n, seed):
    plan = PLANS[n]
    b = build_maze(n, seed)
    if plan['signs']:
        one_way(b, plan['signs'])
    if n >= 4:
        place_teleports(b, 2 + n // 3)
    place(b, "6", 10)
    place(b, FOODS, 40 - 2 * n)
    place(b, "/&", n)
    if n >= 4:
        place(b, "<'", 2)
    if n >= 6:
        hot_and_ice(b, route(b), n - 4)
    decorate(b, route(b))
    assert b.fair() and b.safe_route()
    return b


# The seed of each board, chosen so that the way to the exit grows longer and more winding
# from board to board.
SEEDS = {1: 1010, 2: 2010, 3: 3017, 4: 4020, 5: 5018, 6: 6020, 7: 7021, 8: 8014}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(__file__), "..", "boards")
    os.makedirs(out, exist_ok=True)
    for n in range(1, 9):
        name = "schema" + ("" if n == 1 else str(n)) + ".dt"
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(build(n, SEEDS[n]).text())
