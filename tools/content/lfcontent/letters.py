"""The letter rule of each language: which marked letters are letters of their own
and which are an accent on a plain letter. French, Spanish, Portuguese and Italian
crosswords write words without their accents (Spanish keeps Ñ, its own letter);
Russian writes Ё as Е, as most of its printed text does. Every word of the tray,
the board and the bonus table goes through `fold`, so the judge compares what the
tray can spell."""

import unicodedata

# code -> letters kept as they are while every other mark is dropped
FOLDED = {"fr": "", "es": "ñ", "pt": "", "it": ""}
LIGATURES = {"œ": "oe", "æ": "ae"}  # French writes these out in crosswords


def fold(code, word):
    """`word` (any case) in the language's written form, same case as given."""
    if code == "ru":
        return word.replace("ё", "е").replace("Ё", "Е")
    keep = FOLDED.get(code)
    if keep is None:
        return word
    out = []
    for ch in word:
        low = ch.lower()
        if low in keep:
            out.append(ch)
            continue
        if low in LIGATURES:
            lig = LIGATURES[low]
            out.append(lig if ch == low else lig.upper())
            continue
        base = unicodedata.normalize("NFD", ch)[0]
        out.append(base)
    return "".join(out)


def upper(word):
    """Upper case as the game writes it: ß stays ß (the game's capitals keep it, and
    Python would write SS)."""
    if "ß" not in word:
        return word.upper()
    return "ß".join(part.upper() for part in word.split("ß"))


def sharp_s_spellings(words):
    """German words written with SS for ß, as capitals are often written (HEISS)."""
    return {w.replace("ß", "SS") for w in words if "ß" in w}


def alphabet(code, letters):
    """The letters a word may hold once folded."""
    return "".join(sorted({c for ch in letters for c in fold(code, ch)}))


def unfolded_letters(code, words):
    """Letters in `words` that the language's rule folds away: must be none."""
    return sorted({ch for w in words for ch in w if fold(code, ch) != ch})
