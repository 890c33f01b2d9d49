"""Quality gates over the written content. Every check reads the shipped files
back, so what is checked is what the game loads; each problem is one line."""

import json
from collections import Counter

from . import clues
from .wordnet import OFFENSIVE_MARKERS
from .chapters import contrast
from .crossword import H, MAX_COLS, MAX_ROWS, runs
from .letters import unfolded_letters, upper
from .levels import BIG_LETTERS, BIG_WORDS, RAMP_BLOCK, block_size, ramp_start, word_cap
from .names import BACKGROUNDS
from .trays import SignatureIndex, can_spell, signature


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, text):
        self.problems.append(f"{where}: {text}")

    @property
    def ok(self):
        return not self.problems


def parse_bonus(text):
    out = {}
    for line in text.split("\n"):
        if not line:
            continue
        key, _, rest = line.partition("-")
        out.setdefault(key, [w for w in rest.split(";") if w] if rest else [])
    return out


def cells_of(item):
    w, r, c, d = item
    return [((r, c + k) if d == H else (r + k, c)) for k in range(len(w))]


def check_board(rep, where, lv, allow_alone):
    """Board invariants and crossword form of one level record."""
    rows, cols = lv["rowLength"], lv["columnLength"]
    items = [(p["puzzle"], p["row"], p["column"], p["direction"]) for p in lv["PuzzleItems"]]
    if not (1 <= rows <= MAX_ROWS and 1 <= cols <= MAX_COLS):
        rep.add(where, f"board {rows}x{cols} exceeds {MAX_ROWS}x{MAX_COLS}")
    words = [i[0] for i in items]
    if len(set(words)) != len(words):
        rep.add(where, "a word is placed twice")
    for it in items:
        for (r, c) in cells_of(it):
            if not (0 <= r < rows and 0 <= c < cols):
                rep.add(where, f"{it[0]} leaves the board")
                break
    try:
        found, grid = runs(items, rows, cols)
    except ValueError as e:
        rep.add(where, str(e))
        return None
    if sorted(found) != sorted(items):
        extra = sorted(set(found) - set(items))
        rep.add(where, f"runs on the board are not the level's words: {extra[:3]}")
    # Words that cross no other word: at most one, English only, touching nothing.
    owner = {}
    for idx, it in enumerate(items):
        for p in cells_of(it):
            owner.setdefault(p, set()).add(idx)
    alone = []
    for idx, it in enumerate(items):
        cells = cells_of(it)
        if any(len(owner[p]) > 1 for p in cells):
            continue
        touching = False
        for (r, c) in cells:
            for dr in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    q = (r + dr, c + dc)
                    if q in owner and idx not in owner[q]:
                        touching = True
        if touching:
            rep.add(where, f"{it[0]} crosses no word but touches one")
        alone.append(it[0])
    if len(items) > 1:
        if len(alone) > (1 if allow_alone else 0):
            rep.add(where, f"words that cross no other word: {alone}")
        # The crossing words must form one connected board.
        linked = [i for i, it in enumerate(items) if it[0] not in alone]
        if linked:
            seen = {linked[0]}
            stack = [linked[0]]
            while stack:
                i = stack.pop()
                for p in cells_of(items[i]):
                    for j in owner[p]:
                        if j not in seen:
                            seen.add(j)
                            stack.append(j)
            if len(seen) != len(linked):
                rep.add(where, "the board falls apart into separate groups")
    return alone


def check_levels(rep, code, text, bonus_text, data, min_len, min_levels, clue_mode=False,
                 planned=0):
    """Records, boards and word gates of one level file. `data` holds the language's
    word sets (`common` board words, `lexicon` bonus words, `policy` deny lists)."""
    where0 = f"{code}{' clue' if clue_mode else ''}"
    try:
        bean = json.loads(text)
    except ValueError as e:
        rep.add(where0, f"level file is not JSON: {e}")
        return []
    lvs = bean.get("LevelItems", [])
    if len(lvs) < min_levels:
        rep.add(where0, f"{len(lvs)} levels, fewer than {min_levels}")
    bonus = parse_bonus(bonus_text) if bonus_text is not None else {}
    common = set(getattr(data, "board", None) or data.common)  # published boards keep theirs
    lexicon = set(data.lexicon)
    policy = data.policy
    stop = set(getattr(data, "stop", ()))
    offboard = stop | set(getattr(data, "offboard", ()))
    lex_index = SignatureIndex(sorted(lexicon)) if bonus_text is not None else None
    seen_sets = set()
    tray_uses = Counter()
    prev_sig = None
    stars = 0
    big_after = 0
    no_bonus = possible = 0
    for i, lv in enumerate(lvs):
        where = f"{where0} level {i + 1}"
        if lv.get("order") != i + 1:
            rep.add(where, f"order is {lv.get('order')}")
        tray = lv.get("words", "")
        if not (3 <= len(tray) <= 8):
            rep.add(where, f"tray of {len(tray)} letters")
        if tray != upper(tray):
            rep.add(where, "tray letters are not upper case")
        words = [p["puzzle"] for p in lv["PuzzleItems"]]
        for w in words:
            if not can_spell(tray, w):
                rep.add(where, f"tray {tray} cannot spell {w}")
            if len(w) < min_len:
                rep.add(where, f"{w} is shorter than {min_len}")
            if w not in common or w.lower() in offboard:
                rep.add(where, f"{w} is not an ordinary common word")
            if policy is not None and policy.offensive(w):
                rep.add(where, f"{w} is offensive")
            elif policy is not None and policy.grim(w):
                rep.add(where, f"{w} is a grim word")
        alone = check_board(rep, where, lv, allow_alone=(code == "en"))
        if alone and code == "en" and len(words) > 1:
            stars += 1
        wset = frozenset(words)
        if wset in seen_sets:
            rep.add(where, "same board words as an earlier level")
        seen_sets.add(wset)
        sig = signature(tray)
        tray_uses[sig] += 1
        if tray_uses[sig] > 1:
            rep.add(where, f"tray letters {sig} repeat an earlier level's")
        if sig == prev_sig:
            rep.add(where, "same tray letters as the level before")
        prev_sig = sig
        if bonus_text is not None:
            if tray not in bonus:
                rep.add(where, "no bonus line for its tray")
            got = bonus.get(tray, [])
            for b in got:
                if not can_spell(tray, b):
                    rep.add(where, f"bonus {b} not spelled by the tray")
                if b in wset:
                    rep.add(where, f"bonus {b} is a board word")
                if b not in lexicon or b.lower() in stop:
                    rep.add(where, f"bonus {b} is not a word of the lexicon")
                elif policy is not None and policy.offensive(b):
                    rep.add(where, f"bonus {b} is offensive")
            expected = {w for w in lex_index.spellable(tray, min_len)
                        if w not in wset and not (policy and policy.offensive(w))}
            missing = sorted(expected - set(got))
            if missing:
                rep.add(where, f"{len(missing)} words of the lexicon the tray spells are "
                               f"no bonus words: {missing[:5]}")
            if i + 1 > 100 and expected:
                possible += 1
                no_bonus += not got
        if clue_mode:
            check_clues(rep, where, lv, getattr(policy, "wordnet", None))
        if i + 1 > 100 and len(tray) >= BIG_LETTERS and len(words) >= BIG_WORDS:
            big_after += 1
    if lvs:
        first = lvs[0]
        n1 = len(first["PuzzleItems"])
        if len(first["words"]) != 3 or not (2 <= n1 <= 3):
            rep.add(where0, f"level 1 has {len(first['words'])} letters and {n1} words")
        check_ramp(rep, where0, lvs)
        if not clue_mode:
            check_blocks(rep, where0, lvs[:ramp_start(code)], block_size(code))
            check_block_ramps(rep, where0, lvs, ramp_start(code))
            check_variety(rep, where0, lvs, planned)
        check_letters(rep, where0, code, lvs, bonus)
        if not clue_mode:
            check_own_letters(rep, where0, lvs, data.common)
    if possible and no_bonus * 20 > possible:
        rep.add(where0, f"{no_bonus} of {possible} levels after 100 have no bonus word")
    after = len(lvs) - 100
    if after > 0 and big_after * 3 < after:
        rep.add(where0, f"only {big_after} of {after} levels after 100 have "
                        f"{BIG_LETTERS}+ letters and {BIG_WORDS}+ words")
    if code == "en" and not clue_mode and lvs:
        share = stars / len(lvs)
        if not (0.15 <= share <= 0.35):
            rep.add(where0, f"{share:.0%} of levels have a star word, not about one in four")
        if len(lvs) >= 8 and not check_board(Report(), "", lvs[7], True):
            rep.add(where0, "level 8 has no star word for the star-word guide")
    return lvs


def check_ramp(rep, where, lvs):
    """Letters and words grow over the first hundred levels (block averages)."""
    head = lvs[:100]
    blocks = [head[i:i + 20] for i in range(0, len(head), 20)]
    letters = [sum(len(l["words"]) for l in b) / len(b) for b in blocks]
    words = [sum(len(l["PuzzleItems"]) for l in b) / len(b) for b in blocks]
    for name, seq in (("letters", letters), ("words", words)):
        grows = seq[-1] > seq[0] if len(seq) > 1 else True
        for a, b in zip(seq, seq[1:]):
            if b < a - 0.5 or not grows:
                rep.add(where, f"{name} per level fall over the first 100 levels: {seq}")
                break


def check_clues(rep, where, lv, wn=None):
    for p in lv["PuzzleItems"]:
        clue = p.get("wordclue", "")
        if not clue:
            rep.add(where, f"{p['puzzle']} has no clue")
        elif clues.leaks(p["puzzle"], clue):
            rep.add(where, f"clue of {p['puzzle']} gives the answer away")
        elif clues.cut_off(p["puzzle"], clue, wn):
            rep.add(where, f"clue of {p['puzzle']} is cut off mid-phrase: {clue}")
        elif clues.grim_sense(clue):
            rep.add(where, f"clue of {p['puzzle']} speaks of a grim or sexual sense: {clue}")


def check_repeated_clues(rep, lvs):
    """A word on several clue levels gets a different clue on each."""
    seen = {}
    for i, lv in enumerate(lvs):
        for p in lv["PuzzleItems"]:
            key = (p["puzzle"], p.get("wordclue", ""))
            if key in seen:
                rep.add(f"en clue level {i + 1}",
                        f"{p['puzzle']} has the clue of level {seen[key]} again")
            seen.setdefault(key, i + 1)


def block_stats(lvs, size):
    """(first level, mean tray letters, mean board words, share of 7-8 letter trays)
    per block of `size` levels; a last block shorter than half a block joins the
    one before."""
    blocks = [lvs[i:i + size] for i in range(0, len(lvs), size)]
    if len(blocks) > 1 and len(blocks[-1]) * 2 < size:
        blocks[-2] = blocks[-2] + blocks.pop()
    out = []
    first = 1
    for b in blocks:
        n = len(b)
        out.append((first, sum(len(l["words"]) for l in b) / n,
                    sum(len(l["PuzzleItems"]) for l in b) / n,
                    sum(1 for l in b if len(l["words"]) >= 7) / n))
        first += n
    return out


def check_blocks(rep, where, lvs, size):
    """The ramp after the first levels: letters, words and the share of long trays
    rise from block to block; no five-letter tray in the last half."""
    stats = block_stats(lvs, size)
    for a, b in zip(stats, stats[1:]):
        if b[1] <= a[1]:
            rep.add(where, f"tray letters do not rise from the block at {a[0]} to {b[0]}: "
                           f"{a[1]:.2f} then {b[1]:.2f}")
        if b[2] <= a[2]:
            rep.add(where, f"board words do not rise from the block at {a[0]} to {b[0]}: "
                           f"{a[2]:.2f} then {b[2]:.2f}")
        if b[3] < a[3]:
            rep.add(where, f"fewer 7-8 letter trays in the block at {b[0]} than at {a[0]}")
    half = len(lvs) // 2
    late5 = [i + 1 for i, l in enumerate(lvs) if i >= half and len(l["words"]) <= 5]
    if late5:
        rep.add(where, f"{len(late5)} trays of five letters or fewer in the last half, "
                       f"first at level {late5[0]}")


def difficulty(lvs):
    """Mean tray letters plus mean board words of some levels."""
    return sum(len(l["words"]) + len(l["PuzzleItems"]) for l in lvs) / len(lvs)


def check_block_ramps(rep, where, lvs, start):
    """After the first release's levels every block of RAMP_BLOCK levels ramps: its
    last quarter is harder than its first."""
    quarter = RAMP_BLOCK // 4
    for first in range(start, len(lvs), RAMP_BLOCK):
        block = lvs[first:first + RAMP_BLOCK]
        if len(block) < RAMP_BLOCK // 2:
            break
        head, tail = difficulty(block[:quarter]), difficulty(block[-quarter:])
        if tail <= head:
            rep.add(where, f"the block at level {first + 1} does not ramp: "
                           f"{head:.2f} then {tail:.2f}")


def check_variety(rep, where, lvs, planned=0):
    """No two levels share more than half of the words of either; one board word on
    at most 2 % of the levels."""
    sets = [frozenset(p["puzzle"] for p in l["PuzzleItems"]) for l in lvs]
    levels_of = {}
    close = []
    for i, ws in enumerate(sets):
        shared = Counter()
        for w in ws:
            for j in levels_of.get(w, ()):
                shared[j] += 1
        for j, k in shared.items():
            if k * 2 > min(len(ws), len(sets[j])):
                close.append((j + 1, i + 1))
        for w in ws:
            levels_of.setdefault(w, []).append(i)
    if close:
        rep.add(where, f"{len(close)} pairs of levels share more than half of their words, "
                       f"first {close[0]}")
    cap = word_cap(max(len(lvs), planned))  # 2 % of the levels the list was made for
    over = sorted((w for w, ls in levels_of.items() if len(ls) > cap),
                  key=lambda w: -len(levels_of[w]))
    if over:
        rep.add(where, f"{len(over)} words stand on more than {cap} levels: " +
                ", ".join(f"{w} ({len(levels_of[w])})" for w in over[:5]))


def check_letters(rep, where, code, lvs, bonus):
    """Tray, board and bonus words follow the language's letter rule."""
    words = set()
    for l in lvs:
        words.add(l["words"])
        words.update(p["puzzle"] for p in l["PuzzleItems"])
    for ws in bonus.values():
        words.update(ws)
    bad = unfolded_letters(code, words)
    if bad:
        rep.add(where, f"letters {''.join(bad)} break the letter rule")


LETTER_USE_MIN = 0.01  # letters in fewer of the common words are not asked for
LETTER_SHARE_MIN = 1 / 10  # of a letter's share among the common words, on the boards


def letter_shares(words):
    """{letter: share of `words` that hold it}."""
    counts = Counter(ch for w in words for ch in set(w))
    return {ch: k / len(words) for ch, k in counts.items()} if words else {}


def check_own_letters(rep, where, lvs, common):
    """Every letter the language's common words use (its å, ä, ö, ß, ñ ...) stands
    on its boards and trays, about as often as in the common words."""
    usual = letter_shares(list(common)[:5000])
    board = letter_shares(sorted({p["puzzle"] for l in lvs for p in l["PuzzleItems"]}))
    trays = {ch for l in lvs for ch in l["words"]}
    for ch, share in sorted(usual.items()):
        if share < LETTER_USE_MIN:
            continue
        got = board.get(ch, 0.0)
        if ch not in trays or got == 0:
            rep.add(where, f"letter {ch} ({share:.1%} of the common words) is on no board")
        elif got < share * LETTER_SHARE_MIN:
            rep.add(where, f"letter {ch} is in {got:.1%} of the board words, "
                           f"{share:.1%} of the common words")


def check_special(rep, code, text, lvs):
    lines = [ln for ln in text.replace("\r", "\n").split("\n") if ln]
    if len(lines) != len(lvs):
        rep.add(code, f"{len(lines)} special words for {len(lvs)} levels")
    for i, (ln, lv) in enumerate(zip(lines, lvs)):
        parts = ln.split("-")
        word = parts[1] if len(parts) > 1 else ""
        if upper(word) not in {p["puzzle"] for p in lv["PuzzleItems"]}:
            rep.add(f"{code} level {i + 1}", f"special word {word!r} is not a board word")


def check_chapters(rep, code, text, level_count):
    try:
        chapters = json.loads(text)
    except ValueError as e:
        rep.add(code, f"chapter file is not JSON: {e}")
        return
    total = 0
    names = set()
    packs = set()
    for ch in chapters:
        pn = ch.get("package_name", "")
        if not pn or pn in packs:
            rep.add(code, f"chapter name {pn!r} empty or repeated")
        packs.add(pn)
        for se in ch.get("chapters", []):
            n = se.get("levels", 0)
            if not (8 <= n <= 20):
                rep.add(code, f"series {se.get('name')} has {n} levels")
            total += n
            name = se.get("name", "")
            if not name or name in names:
                rep.add(code, f"series name {name!r} empty or repeated")
            names.add(name)
            fill, digit = se.get("fill_color", ""), se.get("digit_color", "")
            try:
                if contrast(fill, digit) < 4.5:
                    rep.add(code, f"series {name}: digits {digit} on {fill} are hard to read")
            except ValueError:
                rep.add(code, f"series {name}: colours {fill!r} {digit!r} are not RRGGBB")
            if len(fill) != 6 or len(digit) != 6:
                rep.add(code, f"series {name}: colours must be six hex digits")
            bg = se.get("bgimg", "")
            if bg.split(".")[0] not in BACKGROUNDS or not bg.endswith(".jpg"):
                rep.add(code, f"series {name}: unknown background {bg!r}")
    if total != level_count:
        rep.add(code, f"series hold {total} levels, the level file {level_count}")


def check_clue_bonus(rep, text, clue_lvs, data):
    words = [w for w in text.replace("\r", "\n").split("\n") if w]
    board = {p["puzzle"] for lv in clue_lvs for p in lv["PuzzleItems"]}
    sigs = [Counter(w) for w in board]
    lexicon = set(data.lexicon)
    for w in words:
        if w in board:
            rep.add("en clue bonus", f"{w} is a clue board word")
        if w not in lexicon or len(w) < 3 or (data.policy and data.policy.offensive(w)):
            rep.add("en clue bonus", f"{w} is not a valid clean word")
        need = Counter(w)
        if not any(all(s[ch] >= k for ch, k in need.items()) for s in sigs):
            rep.add("en clue bonus", f"{w} is spelled by no clue board word")


def check_meanings(rep, text, board_words, words, wn, policy=None):
    """Every English board word has a meaning card; cards show no offensive sense
    and no offensive word; every word WordNet knows has its card."""
    try:
        entries = json.loads(text)
    except ValueError as e:
        rep.add("word_meanings", f"not JSON: {e}")
        return
    have = {}
    for e in entries:
        w = e.get("Word", "")
        if w in have:
            rep.add("word_meanings", f"{w} appears twice")
        if w != w.lower():
            rep.add("word_meanings", f"{w} is not lower case")
        if policy is not None and policy.offensive(w):
            rep.add("word_meanings", f"{w} is offensive")
        have[w] = e
        for item in e.get("PartOfSpeechMeanings", []):
            if not item.get("PartOfSpeech") or not item.get("MeaningList"):
                rep.add("word_meanings", f"{w}: empty part of speech")
            for m in item.get("MeaningList", []):
                if any(k in m.lower() for k in OFFENSIVE_MARKERS):
                    rep.add("word_meanings", f"{w}: offensive sense {m[:40]!r}")
    lacking = sorted(w for w in board_words if w.lower() not in have)
    if lacking:
        rep.add("word_meanings", f"{len(lacking)} board words have no meaning: {lacking[:5]}")
    missing = [w for w in sorted(words) if w.lower() not in have and wn.meanings(w.lower())]
    if missing:
        rep.add("word_meanings", f"{len(missing)} words WordNet knows lack a meaning: "
                                 f"{missing[:5]}")
