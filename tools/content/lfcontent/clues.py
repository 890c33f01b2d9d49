"""Clue texts for the English clue levels, taken from WordNet glosses, and the
meanings file of the dictionary views."""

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
    """True when `text` contains the answer or a word built on its stem."""
    forbidden = stems(answer) | inflections(answer)
    for token in re.findall(r"[a-z]+", text.lower()):
        if token in forbidden:
            return True
        for s in forbidden:
            if len(s) >= 3 and token.startswith(s):
                return True
            if len(token) >= 3 and len(s) >= 4 and s.startswith(token) and len(token) >= len(s) - 1:
                return True
    return False


def clue_for(word, wn):
    """A clue for an upper-case word, or "" when no gloss serves. The word must be
    its own lemma and no inflection of another (NAMES, SENT have none), so the
    clue fits the answer's form; only the main senses are used: the first two of
    the word's most used part of speech and the first of the next."""
    w = word.lower()
    entries = []
    for pos in ("n", "v", "a", "r"):
        bases = wn.base_forms(w, pos)
        if any(b != w for b in bases):
            return ""
        entry = wn.index[pos].get(w)
        if entry:
            entries.append((entry[1], pos))
    entries.sort(key=lambda e: -e[0])
    candidates = []
    for i, (_, pos) in enumerate(entries[:2]):
        defs = wn.definitions(w, pos)
        candidates += defs[: 2 if i == 0 else 1]
    for d in candidates:
        # Keep the definition proper: drop a trailing ": examples" or "; note".
        text = re.split(r":\s|;\s", d.strip(), maxsplit=1)[0].strip()
        # A leading usage label such as "(postpositive)" is not a clue.
        text = re.sub(r"^\([^)]*\)\s*", "", text)
        if len(text) > CLUE_MAX:
            text = re.sub(r"\s*\([^)]*\)", "", text).strip()
        if not text or len(text) > CLUE_MAX or leaks(w, text):
            continue
        if "_" in text or "(" in text[:1] or len(text.split()) < 2:
            continue
        return text[0].upper() + text[1:]
    return ""


def meanings_entries(words, wn):
    """The meanings file's entries for the given upper-case words, sorted by word."""
    out = []
    for w in sorted({x.lower() for x in words}):
        parts = wn.meanings(w)
        if not parts:
            continue
        out.append({"Word": w, "PartOfSpeechMeanings": [
            {"PartOfSpeech": label, "MeaningList": defs} for label, defs in parts]})
    return out
