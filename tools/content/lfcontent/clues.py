"""Clue texts for the English clue levels, taken from WordNet glosses, and the
meanings file of the dictionary views."""

import os
import re

CLUE_MAX = 90


def stems(answer):
    """Forms a clue must not contain for `answer` (lower case): the word and the
    stems left after common suffixes."""
    a = answer.lower()
    out = {a}
    for suffix in ("s", "es", "ed", "d", "ing", "er", "ers", "est", "ly", "y", "ies", "e"):
        if a.endswith(suffix) and len(a) - len(suffix) >= 3:
            out.add(a[: -len(suffix)])
    return out


def inflections(answer):
    """Regular inflected forms of `answer` (lower case): use → using, run → running."""
    a = answer.lower()
    out = {a + s for s in ("s", "es", "ed", "d", "ing", "er", "ers", "est", "ly", "y")}
    if a.endswith("e"):
        out |= {a[:-1] + s for s in ("ing", "ings", "ed", "er", "ers", "es", "y")}
    if a.endswith("y"):
        out |= {a[:-1] + s for s in ("ies", "ied", "ier", "iest", "ily")}
    if len(a) >= 3 and a[-1] not in "aeiouwxy" and a[-2] in "aeiou":
        out |= {a + a[-1] + s for s in ("ing", "ed", "er", "ers", "y")}
    return out


def leaks(answer, text):
    """True when `text` contains the answer, a word built on its stem, or a part of
    a compound answer (DESKTOP clued with "desk" or "top")."""
    forbidden = stems(answer) | inflections(answer)
    a = answer.lower()
    for token in re.findall(r"[a-z]+", text.lower()):
        if token in forbidden:
            return True
        if len(a) >= 6 and any(len(t) >= 4 and t != a and (a.startswith(t) or a.endswith(t))
                               and len(t) * 2 >= len(a) - 3 for t in stems(token)):
            return True  # OUTREACH and "reaching out"
        common = len(os.path.commonprefix([token, a]))
        if common >= 4 and common >= len(a) - 2:  # REMOVAL and "removing"
            return True
        if len(token) >= 3 and len(a) >= 6 and token != a and (
                a.startswith(token) or a.endswith(token)) and len(token) * 2 >= len(a) - 1:
            return True
        for s in forbidden:
            if len(s) >= 3 and token.startswith(s):
                return True
            if len(token) >= 3 and len(s) >= 4 and s.startswith(token) and len(token) >= len(s) - 1:
                return True
    return False


OVERRIDES_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "clue_overrides.txt")


def read_overrides(path=OVERRIDES_PATH):
    """Reviewed clues: `WORD: clue | another clue`, or `WORD: -` for a word that gets
    no clue (its common sense makes no fair clue)."""
    out = {}
    if not os.path.exists(path):
        return out
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            word, _, rest = line.partition(":")
            texts = [t.strip() for t in rest.split("|") if t.strip() and t.strip() != "-"]
            out[word.strip().upper()] = texts
    return out


# Words a definition cut short may end on: the cut then fell inside a phrase ("a small
# flat piece of glass on | which specimens are mounted").
_JOINERS = {"and", "or", "but", "nor", "a", "an", "the", "that", "which", "who", "whom",
            "whose", "than", "as", "if", "when", "where", "while"}
_PREPOSITIONS = {"of", "on", "in", "into", "onto", "to", "for", "with", "from", "by", "at",
                 "about", "over", "under", "through", "upon", "within", "without",
                 "between", "against", "toward", "towards", "along", "across", "after",
                 "before", "behind", "beyond", "during", "like"}


# Senses a word-game editor would not print as a clue even for a clean word: sex,
# death, crime, drugs, drink, weapons and war (HOT "sexually excited", REST
# "euphemisms for death", LOAD "an amount of alcohol sufficient to intoxicate", LATE
# "having died recently", DECK "a packet of illegal drugs", NEST "a gun emplacement",
# WAGON "a police van for prisoners", BLUE "the Union forces in the Civil War").
_GRIM_SENSE = re.compile(
    r"\b(sex\w*|intercourse|genital\w*|reproductive|pregnan\w*|death|dead|dying|died|"
    r"kill\w*|murder\w*|alcohol\w*|intoxicat\w*|drunk\w*|criminal\w*|crimes?|"
    r"stolen|steal\w*|smuggl\w*|weapon\w*|violen\w*|drugs?|narcotic\w*|illegal\w*|"
    r"illicit|guns?|gunfire|firearms?|prison\w*|police|military|troops?|soldiers?|"
    r"armed|war|wars|warfare|battle\w*|civil war)\b", re.I)


def grim_sense(text):
    """True when a clue text speaks of sex, death, crime, drink or violence."""
    return bool(_GRIM_SENSE.search(text))


def _last_word(text):
    words = re.findall(r"[a-z0-9'-]+", text.lower())
    return words[-1] if words else ""


def _proper(d):
    """The definition proper of a gloss: no trailing ": examples" or "; note", no
    usage labels or remarks in parentheses."""
    text = re.split(r":\s|;\s", d.strip(), maxsplit=1)[0].strip()
    # A leading usage label such as "(postpositive)" is not a clue.
    text = re.sub(r"^\([^)]*\)\s*", "", text)
    text = re.sub(r"\s*\([^)]*\)", "", text).strip()
    # A gloss may end on its own colon or on an "e.g.," whose example was quoted.
    return re.sub(r"(,?\s*\b(e\.g\.|i\.e\.|etc\.))?[,:;]*$", "", text).strip()


def _head(text):
    """A long definition's head within the clue length: cut at a comma, "such as",
    "that" or "which", dropping the joining words a cut leaves at its end."""
    cuts = [m.start() for m in re.finditer(r",\s| such as | especially | that | which ",
                                           text) if 12 <= m.start() <= CLUE_MAX]
    for cut in sorted(cuts, reverse=True):
        words = text[:cut].split()
        while words and words[-1].lower().strip(",") in _JOINERS | _PREPOSITIONS:
            words.pop()
        if len(words) >= 2:
            return " ".join(words).rstrip(",")
    return text


def cut_off(word, clue, wn=None):
    """True when a clue ends inside a phrase: on a joining word, or on a preposition
    where the word's definition goes on (a head cut mid-phrase). A whole definition
    of the word is never cut off (ONCE "as soon as", CITE "refer to")."""
    last = _last_word(clue)
    if last not in _JOINERS and (wn is None or last not in _PREPOSITIONS):
        return False
    if wn is None:
        return True
    head = clue.lower().rstrip(". ")
    fulls = [_proper(d).lower() for pos in ("n", "v", "a", "r")
             for d in wn.definitions(word.lower(), pos)]
    if head in fulls:
        return False
    return last in _JOINERS or any(
        f.startswith(head) and f[len(head):len(head) + 1] == " " for f in fulls)


def _clean(d, w):
    text = _proper(d)
    if len(text) > CLUE_MAX:
        text = _head(text)
    if not text or len(text) > CLUE_MAX or leaks(w, text):
        return ""
    if "_" in text or "(" in text[:1] or len(text.split()) < 2:
        return ""
    return text[0].upper() + text[1:]


MIN_COUNT = 1  # tagged uses of the main sense: rarer words make no fair clue
CLUE_SENSES = 6  # different clues a word may have, so levels it may stand on


def clue_candidates(word, wn, overrides=None):
    """Clues for an upper-case word, best first: the gloss of its most frequent sense
    of its most used part of speech, then its other senses seen in tagged text. None
    when the word is not its own lemma (NAMES, SENT), is rare, or has no gloss that
    reads as a clue. Offensive senses never serve."""
    if overrides and word in overrides:
        return [t for t in overrides[word] if not leaks(word.lower(), t)]
    w = word.lower()
    for pos in ("n", "v", "a", "r"):
        if any(b != w for b in wn.base_forms(w, pos)):
            return []
    order = wn.pos_by_use(w)
    if not order:
        return []
    main = wn.main_sense(w)
    main_count = max(c for _, c in wn.senses(w, main[0]))
    if main_count < MIN_COUNT:
        return []
    ranked = []
    for rank, pos in enumerate(order):
        for i, (off, count) in enumerate(wn.senses(w, pos)):
            if (pos, off) == main:
                ranked.append((0, 0, pos, off))
            elif count >= MIN_COUNT:
                ranked.append((1 + rank, -count, pos, off))
    out = []
    from .wordnet import definition
    for _, _, pos, off in sorted(ranked):
        if wn.is_offensive_sense(pos, off):
            continue
        text = _clean(definition(wn.glosses[pos][off]), w)
        if grim_sense(text):
            continue
        if text and text not in out:
            out.append(text)
    return out[:CLUE_SENSES]


def meanings_entries(words, wn, policy=None):
    """The meanings file's entries for the given upper-case words, sorted by word:
    WordNet's senses without the offensive ones, after our own card for the
    closed-class words WordNet leaves out or knows only in other senses; offensive
    words get none."""
    from .function_meanings import MEANINGS
    out = []
    for w in sorted({x.lower() for x in words}):
        if policy is not None and policy.offensive(w):
            continue
        parts = wn.meanings(w)
        if w in MEANINGS:
            # Our card comes first: WordNet has only the rarer open-class senses of
            # these words (BUT the adverb, CAN the container).
            parts = [MEANINGS[w]] + parts
        if not parts:
            continue
        out.append({"Word": w, "PartOfSpeechMeanings": [
            {"PartOfSpeech": label, "MeaningList": defs} for label, defs in parts]})
    return out
