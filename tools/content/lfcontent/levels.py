"""Level generation for one language: a difficulty schedule, tray choice and
crossword placement, deterministic for a given seed."""

import random
from collections import Counter
from dataclasses import dataclass, field

from .crossword import H, V, Grid
from .trays import SignatureIndex, signature

# Tray positions (1-based) of the first and second word of level 1, per language:
# the first-play tracing guides animate these keys, so level 1 must match them.
GUIDE_ORDERS = {
    "en": ("123", "231"), "de": ("23", "123"), "fr": ("32", "123"), "es": ("321", "12"),
    "it": ("12", "123"), "nl": ("123", "23"), "da": ("123", "21"), "pt": ("312", "12"),
    "pl": ("213", "123"), "se": ("231", "132"), "cs": ("123", "321"), "hu": ("321", "123"),
    "jp": ("123", "213"), "fi": ("312", "123"), "no": ("312", "321"), "ru": ("213", "132"),
}

BIG_LETTERS, BIG_WORDS = 7, 10  # what the daily challenge looks for after level 100
STAR_LEVEL = 8  # English level of the star-word guide


@dataclass
class Level:
    order: int
    tray: str  # the `words` field: tray letters in tray order
    items: list  # (word, row, col, direction)
    rows: int
    cols: int
    bonus: list = field(default_factory=list)
    star: str = ""  # the English word that stands alone, if any
    special: str = ""  # special word (other languages)
    clues: dict = field(default_factory=dict)

    @property
    def words(self):
        return [w for (w, _, _, _) in self.items]


@dataclass
class Slot:
    letters: tuple  # allowed tray sizes, preferred first
    words: tuple  # (min, max) board words
    star: bool = False
    late: bool = False  # in the last half of the levels: no five-letter tray
    fixed: tuple = ()  # the level's words, when they are given


# Levels whose words the first-play scripts and guides rely on: kept as they are.
FIXED_WORDS = {
    "en": {2: ("WAS", "SAW"), 3: ("ARE", "ERA", "EAR"), 8: ("NAME", "MEN", "MEAN", "MAN")},
}


def block_size(lang_code):
    """Levels per difficulty block: the ramp rises from one block to the next."""
    return 500 if lang_code == "en" else 200


def word_cap(count):
    """Levels one board word may stand on: 2 % of the language's levels."""
    return max(1, count * 2 // 100)


def tray_shares(p):
    """Shares of tray sizes 5..8 in a block at position p (0 first block, 1 last):
    long trays grow, five-letter trays fade out by the middle."""
    s8 = 0.15 + 0.60 * p
    s7 = 0.40 - 0.18 * p
    s5 = max(0.0, 0.08 * (1 - 2 * p))
    s6 = max(0.03, 1 - s5 - s7 - s8)
    total = s5 + s6 + s7 + s8
    return {5: s5 / total, 6: s6 / total, 7: s7 / total, 8: s8 / total}


def _quota(shares, n):
    """Exactly n sizes in the given shares (largest remainders)."""
    raw = {k: v * n for k, v in shares.items()}
    out = {k: int(v) for k, v in raw.items()}
    rest = n - sum(out.values())
    for k in sorted(raw, key=lambda k: -(raw[k] - out[k]))[:rest]:
        out[k] += 1
    return [k for k in sorted(out) for _ in range(out[k])]


def late_words(size, p):
    """Board-word range for a tray after level 100; the daily challenge picks levels
    with 7+ letters and 10+ words."""
    if size >= BIG_LETTERS:
        return (BIG_WORDS + round(p), 11 + round(p))
    if size == 6:
        return (4 + round(2 * p), 8 + round(p))
    return (4, 7)


def schedule(count, lang_code, rng):
    """The difficulty of each level: tray sizes and word counts grow over the
    first hundred levels, then block by block: each block has more long trays
    than the one before, and the last half of the levels has no five-letter tray."""
    slots = []
    star = lang_code == "en"
    for n in range(1, min(count, 100) + 1):
        if n == 1:
            slots.append(Slot((3,), (2, 3)))
        elif n <= 5:
            slots.append(Slot((3, 4), (2, 3)))
        elif n <= 15:
            slots.append(Slot((4, 5), (3, 4)))
        elif n <= 35:
            slots.append(Slot((5, 4, 6), (4, 6)))
        elif n <= 60:
            slots.append(Slot((5, 6), (5, 7)))
        elif n <= 80:
            slots.append(Slot((6, 5, 7), (6, 8)))
        else:
            slots.append(Slot((6, 7), (7, 9)))
    size = block_size(lang_code)
    blocks = max(1, -(-count // size))
    n = 101
    while n <= count:
        b = (n - 1) // size
        end = min(count, (b + 1) * size)
        p = b / (blocks - 1) if blocks > 1 else 0.0
        sizes = _quota(tray_shares(p), end - n + 1)
        rng.shuffle(sizes)
        for k in sizes:
            late = n > count // 2
            if k == 5 and late:
                k = 6
            alt = {5: (5, 6), 6: (6, 7) if late else (6, 5), 7: (7, 8, 6), 8: (8, 7)}[k]
            slots.append(Slot(alt, late_words(k, p), late=late))
            n += 1
    for n, slot in enumerate(slots, 1):
        if star and (n == STAR_LEVEL or (n > STAR_LEVEL + 2 and rng.random() < 0.25)):
            slot.star = True
    return slots


RAMP_BLOCK = 200  # levels after the published ones rise again in every block this long
MAX_MISSES = 60  # slots that found no tray before a language's list ends


def ramp_start(lang_code):
    """Levels the first release shipped: their blocks rise one after the other; the
    levels after them ramp inside each block of RAMP_BLOCK levels."""
    return 3000 if lang_code == "en" else 1000


def schedule_after(first, count, lang_code, rng):
    """Slots of the levels after the published ones (`first`..`count`): every
    block of RAMP_BLOCK levels ramps from the middle of the difficulty range to
    its top (more 8-letter trays and more words towards its end); no tray of
    five letters."""
    slots = []
    for n in range(first, count + 1):
        q = ((n - first) % RAMP_BLOCK) / (RAMP_BLOCK - 1)
        shares = tray_shares(0.5 + 0.5 * q)
        k = rng.choices(sorted(shares), [shares[s] for s in sorted(shares)])[0]
        k = max(k, 6)
        alt = {6: (6, 7), 7: (7, 8, 6), 8: (8, 7)}[k]
        lo, hi = late_words(k, q)
        slots.append(Slot(alt, (lo, hi), late=True,
                          star=lang_code == "en" and rng.random() < 0.25))
    return slots


class LevelMaker:
    def __init__(self, code, common, lexicon, min_len, seed, clue_ok=None, cap=None):
        self.code = code
        self.min_len = min_len
        self.rng = random.Random(seed)
        self.rank = {w: i for i, w in enumerate(common)}
        self.common = common
        self.clue_ok = clue_ok  # word -> bool, for clue levels
        board_words = [w for w in common if clue_ok is None or clue_ok(w)]
        self.board_words = board_words
        self.board_index = SignatureIndex(board_words)
        self.used_trays = set()
        self.lex_index = SignatureIndex(sorted(lexicon))
        self.tray_uses = Counter()
        self.word_sets = set()
        self.cap = cap or 1 << 30  # levels a board word may stand on
        self.word_uses = Counter()
        self.rejects = Counter()  # why candidate trays were passed over
        self.limit = None  # word -> levels it may stand on, below the cap
        self.levels_of = {}  # board word -> indexes of the levels it stands on
        self.level_words = []  # board words of each level made so far
        self.pools = self._pools(board_words)

    # --- trays -------------------------------------------------------------
    def _pools(self, board_words):
        """Candidate trays by size: the letters of each common word, then, for
        languages whose common words are short, unions of two words."""
        pools = {}
        seen = set()
        for w in board_words:
            sig = signature(w)
            if sig in seen or len(sig) < 3:
                continue
            seen.add(sig)
            pools.setdefault(len(sig), []).append(sig)
        # Unions of two common words give further long trays: every level needs a
        # tray of its own.
        extra = []
        short = [w for w in board_words if 3 <= len(w) <= 6][:3000]
        for i, a in enumerate(short):
            for b in short[i + 1:i + 120]:
                merged = Counter(a) | Counter(b)
                size = sum(merged.values())
                if 6 <= size <= 8:
                    sig = "".join(sorted(merged.elements()))
                    if sig not in seen:
                        seen.add(sig)
                        extra.append(sig)
        for sig in extra:
            pools.setdefault(len(sig), []).append(sig)
        return pools

    def candidates(self, sig):
        words = self.board_index.spellable(sig, self.min_len)
        return sorted(set(words), key=lambda w: self.rank.get(w, 1 << 30))

    # --- placement ---------------------------------------------------------
    def place(self, cands, target_min, target_max, star, attempts):
        best = None
        rng = self.rng
        longest = max(len(w) for w in cands)
        firsts = [w for w in cands if len(w) == longest]
        for attempt in range(attempts):
            g = Grid()
            first = firsts[attempt % len(firsts)]
            g.place(first, 0, 0, H if rng.random() < 0.6 else V)
            rest = [w for w in cands if w != first]
            rng.shuffle(rest)
            # Longer words first, and words few levels have used before others, so
            # that levels share few words.
            uses = self.word_uses
            rest.sort(key=lambda w: -len(w) - rng.random() * 2.5 + uses[w] * 0.15)
            goal = target_max - (1 if star else 0)
            for _ in range(2):
                for w in rest:
                    if len(g.words) >= goal:
                        break
                    if any(w == x[0] for x in g.words):
                        continue
                    spots = g.crossing_spots(w)
                    if not spots:
                        continue
                    b0 = g.bounds
                    area0 = (b0[1] - b0[0] + 1) * (b0[3] - b0[2] + 1)

                    def score(s):
                        r, c, d, x = s
                        b = g._grown(r, c, d, len(w))
                        h, wd = b[1] - b[0] + 1, b[3] - b[2] + 1
                        return (x * 4 - (h * wd - area0) * 0.35 - abs(h - wd * 1.1) * 0.3
                                + rng.random())
                    r, c, d, _ = max(spots, key=score)
                    g.place(w, r, c, d)
            count = len(g.words)
            if count < target_min - (1 if star else 0):
                continue
            alone = ""
            if star:
                placed = {x[0] for x in g.words}
                spare = [w for w in cands if w not in placed and len(w) <= 6]
                spare.sort(key=lambda w: (len(w), self.rank.get(w, 0)))
                for w in spare:
                    spots = g.alone_spots(w)
                    if spots:
                        b0 = g.bounds

                        def grow(s):
                            b = g._grown(s[0], s[1], s[2], len(w))
                            return (b[1] - b[0] + 1) * (b[3] - b[2] + 1) + rng.random()
                        r, c, d = min(spots, key=grow)
                        g.place(w, r, c, d)
                        alone = w
                        break
                if not alone:
                    continue
            items, rows, cols = g.normalised()
            key = (len(items), -rows * cols)
            if best is None or key > best[0]:
                best = (key, items, rows, cols, alone)
            if len(items) >= target_max:
                break
        return best

    # --- levels ------------------------------------------------------------
    def tray_order(self, sig, words):
        """Tray letters in a shuffled order that spells no board word and that no
        other level uses (bonus lists are keyed by this text)."""
        letters = list(sig)
        t = sig
        for attempt in range(60):
            self.rng.shuffle(letters)
            t = "".join(letters)
            if t in self.used_trays:
                continue
            if t not in words or attempt > 30:
                break
        self.used_trays.add(t)
        return t

    def bonus_for(self, tray, board, blocked_board):
        words = set(self.lex_index.spellable(tray, self.min_len))
        words -= set(board)
        words -= blocked_board
        return sorted(words, key=lambda w: (len(w), w))

    def too_close(self, wset):
        """True when the words share more than half of the words of a level made
        before, or of their own."""
        shared = Counter()
        for w in wset:
            for i in self.levels_of.get(w, ()):
                shared[i] += 1
        return any(k * 2 > min(len(wset), len(self.level_words[i])) for i, k in shared.items())

    def accept(self, wset, sig):
        idx = len(self.level_words)
        self.level_words.append(wset)
        for w in wset:
            self.levels_of.setdefault(w, []).append(idx)
            self.word_uses[w] += 1
        self.word_sets.add(wset)
        self.tray_uses[sig] += 1

    def make(self, order, slot, prev_sig, attempts=8):
        if slot.fixed:
            return self.make_fixed(order, slot)
        for n in slot.letters:
            pool = self.pools.get(n, [])
            tried = 0
            for sig in self._pick_order(pool, order):
                if sig == prev_sig or self.tray_uses[sig]:
                    continue
                cands = [w for w in self.candidates(sig) if self.word_uses[w] < self.cap and
                         (self.limit is None or self.word_uses[w] < self.limit(w))]
                if len(cands) < slot.words[0] + (1 if slot.star else 0):
                    self.rejects["few words"] += 1
                    continue
                tried += 1
                if tried > 120:
                    break
                got = self.place(cands, slot.words[0], slot.words[1], slot.star, attempts)
                if not got:
                    self.rejects["layout"] += 1
                    continue
                _, items, rows, cols, alone = got
                wset = frozenset(x[0] for x in items)
                if wset in self.word_sets or self.too_close(wset):
                    self.rejects["close"] += 1
                    continue
                self.accept(wset, sig)
                tray = self.tray_order(sig, wset)
                return Level(order, tray, items, rows, cols, star=alone), sig
        return None, None

    def make_fixed(self, order, slot):
        """A level of exactly the given words, on the tray of their letters."""
        words = list(slot.fixed)
        sig = "".join(sorted(_union(words).elements()))
        got = self.place(words, len(words), len(words), slot.star, 200)
        if not got or len(got[1]) != len(words):
            raise RuntimeError(f"{self.code}: level {order} cannot lay out {words}")
        _, items, rows, cols, alone = got
        self.accept(frozenset(words), sig)
        return Level(order, self.tray_order(sig, set(words)), items, rows, cols, star=alone), sig

    def _pick_order(self, pool, order):
        """Trays to try, most common first with a little shuffling, so early
        levels use the most familiar words."""
        window = 60
        idx = list(range(len(pool)))
        out = []
        i = 0
        while i < len(idx):
            chunk = idx[i:i + window]
            self.rng.shuffle(chunk)
            out.extend(chunk)
            i += window
        return (pool[j] for j in out)

    def first_level(self):
        """Level 1: a 3-letter tray with two anagrams laid out as the tracing
        guides expect (see GUIDE_ORDERS)."""
        o1, o2 = GUIDE_ORDERS[self.code]
        p1 = _complete(o1)
        p2 = _complete(o2)
        threes = [w for w in self.board_words if len(w) == 3][:800]
        best = None
        for w1 in threes:
            # tray[p1[i]] = w1[i]
            tray = [""] * 3
            for i, p in enumerate(p1):
                tray[p] = w1[i]
            w2 = "".join(tray[p] for p in p2)
            if w2 == w1 or w2 not in self.rank:
                continue
            score = self.rank[w1] + self.rank[w2]
            if best is None or score < best[0]:
                best = (score, "".join(tray), w1, w2, True)
        if best is None:  # no pair in the guides' order: any two anagrams
            for w1 in threes:
                for w2 in threes:
                    if w2 != w1 and signature(w2) == signature(w1):
                        tray = [""] * 3
                        for i, p in enumerate(p1):
                            tray[p] = w1[i]
                        score = self.rank[w1] + self.rank[w2]
                        if best is None or score < best[0]:
                            best = (score, "".join(tray), w1, w2, False)
        if best is None:
            raise RuntimeError(f"{self.code}: no pair of 3-letter anagrams for level 1")
        _, tray, w1, w2, exact = best
        g = Grid()
        g.place(w1, 0, 0, H)
        spots = g.crossing_spots(w2)
        if not spots:
            raise RuntimeError(f"{self.code}: level 1 words do not cross")
        spots.sort(key=lambda s: (s[1], s[0]))
        r, c, d, _ = spots[0]
        g.place(w2, r, c, d)
        items, rows, cols = g.normalised()
        sig = signature(tray)
        self.accept(frozenset((w1, w2)), sig)
        self.used_trays.add(tray)
        self.exact_first = exact
        return Level(1, tray, items, rows, cols), sig


def _union(words):
    out = Counter()
    for w in words:
        out |= Counter(w)
    return out


def _complete(order):
    """A guide order as 0-based positions, completed with the missing positions."""
    ps = [int(ch) - 1 for ch in order]
    return ps + [p for p in range(3) if p not in ps]


def published_level(order, record):
    """A shipped level record (JSON of the level file) as a Level."""
    items = [(p["puzzle"], p["row"], p["column"], p["direction"]) for p in record["PuzzleItems"]]
    special = record.get("specialWord", "")
    return Level(order, record["words"], items, record["rowLength"], record["columnLength"],
                 star=special, special=special,
                 clues={p["puzzle"]: p.get("wordclue", "") for p in record["PuzzleItems"]})


def repair_slot(record, star):
    """The slot of a published level that must be made again: the same tray size
    and about as many words, so the ramp stays as it was."""
    size, n = len(record["words"]), len(record["PuzzleItems"])
    sizes = (size,) + tuple(k for k in (size + 1, size - 1) if 3 <= k <= 8)
    return Slot(sizes, (max(2, n - 2), n), star=star and bool(record.get("specialWord")))


def generate(code, data, count, seed, min_len, clue_ok=None, progress=None, limit=None,
             published=(), word_ok=None):
    """`count` levels for a language, or fewer when the words run out; `limit`
    (word -> levels) lowers the cap of single words. `published`: the shipped level
    records, kept in their places while every board word is still a board word
    (`word_ok`, default: in `data.board`); the others are made again, listed in
    `maker.repaired`."""
    maker = LevelMaker(code, data.common, data.lexicon, min_len, seed, clue_ok,
                       cap=word_cap(count))
    maker.limit = limit
    maker.repaired = []
    rng = random.Random(seed + 1)
    if published:
        # The published levels keep their schedule; the levels after them ramp
        # block by block.
        slots = schedule(len(published), code, rng)[:count]
        slots += schedule_after(len(slots) + 1, count, code, random.Random(seed + 3))
    else:
        slots = schedule(count, code, rng)
    if clue_ok is None:
        for n, words in FIXED_WORDS.get(code, {}).items():
            if n <= len(slots):
                slots[n - 1].fixed = words
    board = getattr(data, "board", None) or set(data.common)
    ok = word_ok or (lambda w: w in board)
    # Every published level that stays is known before any level is made, so a
    # repaired or new level repeats none of their trays and shares few words.
    keep = {}
    for n, record in enumerate(published[:len(slots)], 1):
        if all(ok(p["puzzle"]) for p in record["PuzzleItems"]):
            lv = published_level(n, record)
            maker.accept(frozenset(lv.words), signature(lv.tray))
            maker.used_trays.add(lv.tray)
            keep[n] = lv
        else:
            maker.repaired.append(n)
            slots[n - 1] = repair_slot(record, star=code == "en")

    def kept(n):
        """The published level n, when it stays as it is."""
        return keep.get(n)

    levels = []
    level = kept(1)
    if level is not None:
        prev = signature(level.tray)
        maker.exact_first = True
    else:
        level, prev = maker.first_level()
    levels.append(level)
    failures = missed = 0
    while len(levels) < len(slots):
        order = len(levels) + 1
        level = kept(order)
        if level is not None:
            levels.append(level)
            prev = signature(level.tray)
            continue
        slot = slots[order - 1]
        level, sig = maker.make(order, slot, prev)
        if level is None and slot.star:
            slot.star = False
            level, sig = maker.make(order, slot, prev)
        if level is None:
            # Fewer words on a tray of the same size or one letter longer, rather than
            # stopping (never a five-letter tray in the last half).
            sizes = tuple(dict.fromkeys(slot.letters + tuple(
                k for k in (slot.letters[0] + 1, slot.letters[0] - 1)
                if 3 <= k <= 8 and not (slot.late and k <= 5))))
            relaxed = Slot(sizes, (max(3, slot.words[0] - 3), slot.words[1]), late=slot.late)
            level, sig = maker.make(order, relaxed, prev)
        if level is None and order <= len(published):
            # A repaired level must take its place: the levels after it are published.
            wide = Slot((8, 7, 6, 5, 4), (2, slot.words[1]))
            level, sig = maker.make(order, wide, prev, attempts=30)
            if level is None:
                raise RuntimeError(f"{code}: published level {order} cannot be repaired")
        if level is None and published:
            # Late in a long list the best trays are taken: any long tray with a few
            # words fewer serves.
            wide = Slot((7, 8, 6), (max(4, slot.words[0] - 5), slot.words[1]), late=True)
            level, sig = maker.make(order, wide, prev, attempts=12)
        if level is None:
            failures += 1
            missed += 1
            if failures > 30 or missed > MAX_MISSES:
                break  # the common words are used up
            slots.pop(order - 1)
            if published:
                # The list keeps its length: a long tray with a few words more at the end.
                slots.append(Slot((8, 7, 6), (4, 12), late=True))
            continue
        failures = 0
        levels.append(level)
        prev = sig
        if progress and order % 500 == 0:
            progress(order)
    data.expand([lv.tray for lv in levels])
    maker.lex_index = SignatureIndex(sorted(data.lexicon))
    for lv in levels:
        lv.bonus = maker.bonus_for(lv.tray, lv.words, data.blocked)
    return levels, maker
