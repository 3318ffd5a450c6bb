# A picture being drawn: colour numbers on a grid, written out as XPM.
from palettes import EGA, VGA
from font5x7 import GLYPHS

CHARS16 = ".123456789abcdef"


class Canvas:
    def __init__(self, w, h, colours=16, fill=0):
        self.w, self.h, self.colours = w, h, colours
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.put(x, y, c)

    def art(self, rows, x0=0, y0=0, subst=None, sx=1, sy=1):
        """Pastes ASCII art: palette characters, blanks are transparent; subst maps letters."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == ' ':
                    continue
                if subst and ch in subst:
                    ch = subst[ch]
                    if ch is None:
                        continue
                c = ch if isinstance(ch, int) else CHARS16.index(ch)
                for dy in range(sy):
                    for dx in range(sx):
                        self.put(x0 + i * sx + dx, y0 + j * sy + dy, c)

    def text(self, s, x, y, c, sx=1, sy=1, shade=None):
        for k, ch in enumerate(s):
            g = GLYPHS[ch]
            for j, row in enumerate(g):
                for i, b in enumerate(row):
                    if b == '#':
                        col = shade(j) if shade else c
                        for dy in range(sy):
                            for dx in range(sx):
                                self.put(x + (k * 6 + i) * sx + dx, y + j * sy + dy, col)

    @staticmethod
    def text_width(s, sx=1):
        return (len(s) * 6 - 1) * sx

    def copy(self):
        c = Canvas(self.w, self.h, self.colours)
        c.px = [row[:] for row in self.px]
        return c

    def mirrored(self, shift=0):
        """Left-right mirror; column x goes to w - 1 - x + shift (blank where nothing lands)."""
        c = Canvas(self.w, self.h, self.colours)
        for y in range(self.h):
            for x in range(self.w):
                nx = self.w - 1 - x + shift
                if 0 <= nx < self.w:
                    c.px[y][nx] = self.px[y][x]
        return c

    def recolour(self, mapping):
        c = self.copy()
        c.px = [[mapping.get(v, v) for v in row] for row in c.px]
        return c

    def paste(self, other, x0, y0, transparent=0):
        for y in range(other.h):
            for x in range(other.w):
                v = other.px[y][x]
                if v != transparent:
                    self.put(x0 + x, y0 + y, v)

    def write_xpm(self, path, name):
        if self.colours == 16:
            pal, cpp = EGA, 1
            key = lambda v: CHARS16[v]
        else:
            pal, cpp = VGA, 2
            key = lambda v: "%02x" % v
        used = sorted({v for row in self.px for v in row})
        lines = ["/* XPM */", "static char *%s[] = {" % name,
                 '"%d %d %d %d",' % (self.w, self.h, len(used), cpp)]
        for v in used:
            r, g, b = pal[v]
            lines.append('"%s c #%02X%02X%02X",' % (key(v), r, g, b))
        rows = ['"' + "".join(key(v) for v in row) + '"' for row in self.px]
        lines += [r + "," for r in rows[:-1]] + [rows[-1], "};"]
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
