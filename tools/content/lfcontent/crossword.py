"""Crossword placement: lays words on a small grid in proper crossword form
(every run of two or more letters is one of the placed words) within a size limit."""

H, V = 0, 1
MAX_ROWS, MAX_COLS = 12, 10


class Grid:
    """A board under construction. Cells map (row, col) to a letter; each cell
    remembers which directions pass through it."""

    def __init__(self, max_rows=MAX_ROWS, max_cols=MAX_COLS):
        self.cells = {}
        self.dirs = {}
        self.words = []  # (word, row, col, direction) in placement order
        self.by_letter = {}
        self.max_rows, self.max_cols = max_rows, max_cols
        self.bounds = None  # (min_r, max_r, min_c, max_c)

    def copy(self):
        g = Grid(self.max_rows, self.max_cols)
        g.cells = dict(self.cells)
        g.dirs = {k: set(v) for k, v in self.dirs.items()}
        g.words = list(self.words)
        g.by_letter = {k: list(v) for k, v in self.by_letter.items()}
        g.bounds = self.bounds
        return g

    def _grown(self, r, c, d, n):
        r2, c2 = (r, c + n - 1) if d == H else (r + n - 1, c)
        if self.bounds is None:
            b = (r, r2, c, c2)
        else:
            b = (min(self.bounds[0], r), max(self.bounds[1], r2),
                 min(self.bounds[2], c), max(self.bounds[3], c2))
        return b

    def fits(self, b):
        return b[1] - b[0] + 1 <= self.max_rows and b[3] - b[2] + 1 <= self.max_cols

    def check(self, word, r, c, d, alone=False):
        """Number of crossings if `word` may go at (r, c) in direction d, else -1.
        With `alone` the word must touch no other cell at all."""
        dr, dc = (0, 1) if d == H else (1, 0)
        n = len(word)
        cells = self.cells
        if (r - dr, c - dc) in cells or (r + dr * n, c + dc * n) in cells:
            return -1
        crossings = 0
        for k, ch in enumerate(word):
            p = (r + dr * k, c + dc * k)
            got = cells.get(p)
            if got is not None:
                if alone or got != ch or d in self.dirs[p]:
                    return -1
                crossings += 1
            else:
                if (p[0] + dc, p[1] + dr) in cells or (p[0] - dc, p[1] - dr) in cells:
                    return -1
        if crossings == n:
            return -1
        if not self.fits(self._grown(r, c, d, n)):
            return -1
        return crossings

    def place(self, word, r, c, d):
        dr, dc = (0, 1) if d == H else (1, 0)
        for k, ch in enumerate(word):
            p = (r + dr * k, c + dc * k)
            if p not in self.cells:
                self.cells[p] = ch
                self.dirs[p] = set()
                self.by_letter.setdefault(ch, []).append(p)
            self.dirs[p].add(d)
        self.bounds = self._grown(r, c, d, len(word))
        self.words.append((word, r, c, d))

    def crossing_spots(self, word):
        """Every (row, col, direction, crossings) where `word` crosses the grid."""
        out = []
        seen = set()
        for k, ch in enumerate(word):
            for (pr, pc) in self.by_letter.get(ch, ()):
                used = self.dirs[(pr, pc)]
                if len(used) != 1:
                    continue
                d = V if H in used else H
                r, c = (pr, pc - k) if d == H else (pr - k, pc)
                if (r, c, d) in seen:
                    continue
                seen.add((r, c, d))
                x = self.check(word, r, c, d)
                if x > 0:
                    out.append((r, c, d, x))
        return out

    def alone_spots(self, word):
        """Spots where `word` stands apart from every other cell (one free cell
        around it on all sides, diagonals included, so it reads as its own island)."""
        if self.bounds is None:
            return []
        b = self.bounds
        out = []
        n = len(word)
        for d in (H, V):
            dr, dc = (0, 1) if d == H else (1, 0)
            for r in range(b[1] - self.max_rows + 1, b[0] + self.max_rows):
                for c in range(b[3] - self.max_cols + 1, b[2] + self.max_cols):
                    if not self.fits(self._grown(r, c, d, n)):
                        continue
                    ok = True
                    for k in range(-1, n + 1):
                        pr, pc = r + dr * k, c + dc * k
                        for off in (-1, 0, 1):
                            q = (pr + off * dc, pc + off * dr)
                            if q in self.cells:
                                ok = False
                                break
                        if not ok:
                            break
                    if ok:
                        out.append((r, c, d))
        return out

    def normalised(self):
        """Placed words shifted so the board starts at row 0, column 0, with its size."""
        b = self.bounds
        items = [(w, r - b[0], c - b[2], d) for (w, r, c, d) in self.words]
        return items, b[1] - b[0] + 1, b[3] - b[2] + 1


def runs(items, rows, cols):
    """Every maximal run of two or more letters on a board, as (text, row, col, dir);
    raises ValueError on a clash of letters."""
    grid = {}
    for (w, r, c, d) in items:
        for k, ch in enumerate(w):
            p = (r, c + k) if d == H else (r + k, c)
            if grid.setdefault(p, ch) != ch:
                raise ValueError(f"letters clash at row {p[0]} column {p[1]}")
    found = []
    for r in range(rows):
        c = 0
        while c < cols:
            if (r, c) in grid and (r, c - 1) not in grid:
                e = c
                while (r, e + 1) in grid:
                    e += 1
                if e > c:
                    found.append(("".join(grid[(r, x)] for x in range(c, e + 1)), r, c, H))
                c = e + 1
            else:
                c += 1
    for c in range(cols):
        r = 0
        while r < rows:
            if (r, c) in grid and (r - 1, c) not in grid:
                e = r
                while (e + 1, c) in grid:
                    e += 1
                if e > r:
                    found.append(("".join(grid[(x, c)] for x in range(r, e + 1)), r, c, V))
                r = e + 1
            else:
                r += 1
    return found, grid
