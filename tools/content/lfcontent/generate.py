"""Generates every language's levels, chapters, bonus words and special words,
and the English clue levels, as plain data ready to be written."""

import json

from . import chapters as chapters_mod
from . import clues, english, levels, sources
from .languages import BY_CODE
from .wordnet import WordNet

SEED = 20240601
CLUE_LEVELS = 1000


def level_json(lv, series, with_clues=False):
    return {
        "wordSeriesName": series,
        "words": lv.tray,
        "rowLength": lv.rows,
        "columnLength": lv.cols,
        "order": lv.order,
        "PuzzleItems": [{"puzzle": w, "row": r, "column": c, "direction": d,
                         "wordclue": lv.clues.get(w, "") if with_clues else ""}
                        for (w, r, c, d) in lv.items],
        "specialWord": lv.special,
    }


def dump_levels(items):
    return json.dumps({"LevelItems": items}, ensure_ascii=False, separators=(",", ":"))


def bonus_text(lvs):
    return "\n".join(f"{lv.tray}-{';'.join(lv.bonus)}" for lv in lvs) + "\n"


def special_text(lvs):
    return "\n".join(f"{lv.order}-{lv.special}" for lv in lvs) + "\n"


def choose_special(lv, rng):
    """The special word: a board word of four letters or more where there is one."""
    words = sorted(lv.words, key=lambda w: (-len(w), w))
    longer = [w for w in words if len(w) >= 4] or words
    return longer[rng.randrange(len(longer))]


def build_language(code, level_count=None, shipped=None):
    """`shipped`: {"levels", "clue_levels", "series"}: the level records and series
    sizes the game ships now; they keep their places (see levels.generate)."""
    import random
    shipped = shipped or {}
    lang = BY_CODE[code]
    wn = WordNet() if code == "en" else None
    data = sources.load(lang, wn)
    if code == "en":
        data.sources.append("Debian wordnet-base (WordNet 3.0: word check, usage labels, "
                            "topics, meanings, clues)")
    count = level_count or lang.target_levels or lang.min_levels
    seed = SEED + sum(ord(ch) for ch in code) * 1000
    lvs, maker = levels.generate(code, data, count, seed, lang.min_len,
                                 published=shipped.get("levels", [])[:count])
    rng = random.Random(seed + 7)
    if code == "en":
        for lv in lvs:
            lv.special = lv.star
    else:
        for lv in lvs:
            if not lv.special:
                lv.special = choose_special(lv, rng)
    chapter_list = chapters_mod.build(code, len(lvs), shipped.get("series", []))
    series = chapters_mod.series_of_levels(chapter_list)
    out = {
        "code": code,
        "levels": dump_levels([level_json(lv, s) for lv, s in zip(lvs, series)]),
        "bonus": bonus_text(lvs),
        "chapters": chapters_mod.dumps(chapter_list),
        "special": special_text(lvs) if code != "en" else None,
        "sources": data.sources,
        "first_exact": getattr(maker, "exact_first", True),
        "count": len(lvs),
        "repaired": list(maker.repaired),
        "data": data,
        "gates": dict(data.gates),
        "removed": dict(data.policy.removed),
    }
    if code == "en":
        out.update(build_clue_levels(data, wn, series, seed, shipped.get("clue_levels", [])))
        words = set()
        for lv in lvs:
            words.update(lv.words)
            words.update(lv.bonus)
        words.update(out.pop("_clue_words"))
        out["meanings"] = clues.meanings_entries(words, wn, data.policy)
    # The word data goes back to the parent process for its checks: without the
    # spell checker, and without WordNet (the parent has its own).
    data.checker = None
    data.policy.wordnet = None
    return out


def build_clue_levels(data, wn, series, seed, published=()):
    overrides = clues.read_overrides()
    clue_cache = {}

    def options(w):
        if w not in clue_cache:
            clue_cache[w] = clues.clue_candidates(w, wn, overrides)
        return clue_cache[w]

    # The clue list shares the chapter file of the normal list, so it is never longer.
    # A word stands on no more clue levels than it has different clues.
    lvs, maker = levels.generate("en", data, min(CLUE_LEVELS, len(series)), seed + 99, 3,
                                 clue_ok=lambda w: bool(options(w)),
                                 limit=lambda w: len(options(w)), published=published,
                                 word_ok=lambda w: w in data.board and bool(options(w)))
    board = set()
    uses = {}
    for lv in lvs:
        for w in lv.words:
            k = uses.get(w, 0)
            lv.clues[w] = options(w)[k % len(options(w))]
            uses[w] = k + 1
        lv.special = lv.star
        board.update(lv.words)
    # In clue mode the tray shows one card's word, so the bonus set holds words
    # spelled from a single board word's letters; board words stay out of it.
    bonus = set()
    for w in board:
        bonus.update(maker.lex_index.spellable(w, 3))
    bonus -= board
    bonus = {w for w in bonus if not data.policy.offensive(w)}
    bonus_sorted = sorted(bonus)
    return {
        "clue_levels": dump_levels([level_json(lv, s, True) for lv, s in zip(lvs, series)]),
        "clue_bonus": "\n".join(bonus_sorted) + "\n",
        "clue_count": len(lvs),
        "clue_repaired": list(maker.repaired),
        "_clue_words": board | bonus,
    }
