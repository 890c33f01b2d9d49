"""Japanese words from Debian's edict (the Japanese-English dictionary): the kana
readings of its entries, the common ones (marked P) for boards, every reading of
an ordinary word for bonus words."""

import os
import re
from dataclasses import dataclass

EDICT = "/usr/share/edict/edict"
KATAKANA = {chr(c) for c in range(0x30A0, 0x3100)}
HIRAGANA = {chr(c) for c in range(0x3041, 0x3097)}

# Entries that are no word of their own: expressions, affixes, particles, auxiliaries,
# counters, and what the dictionary marks as a name or an abbreviation.
NOT_A_WORD = {"exp", "pref", "suf", "prt", "aux", "aux-v", "aux-adj", "cop", "cop-da", "ctr",
              "n-suf", "n-pref", "abbr", "int", "unc", "conj"}
OFFENSIVE_TAGS = {"vulg", "derog", "X"}
NAME_MARKERS = ("surname", "given name", "place name", "person name", "(company)")


@dataclass
class Entry:
    headword: str
    reading: str
    common: bool
    tags: set  # every parenthesised tag of the entry
    first_gloss: str  # the English glosses of the first sense, "/"-joined
    order: int


def parse_line(line, order):
    m = re.match(r"^(\S+)(?: \[([^\]]+)\])? /(.*)/\s*$", line)
    if not m:
        return None
    head, reading, body = m.group(1), m.group(2) or m.group(1), m.group(3)
    head = head.split(";")[0].split("(")[0]
    reading = reading.split(";")[0].split("(")[0]
    glosses = body.split("/")
    tags = set()
    for g in glosses:
        for t in re.findall(r"\(([^()]*)\)", g):
            tags.update(x.strip() for x in t.split(","))
    common = "P" in tags
    first = []
    for g in glosses:
        if g == "(P)" or g.startswith("EntL"):
            continue
        if re.match(r"^(\([^)]*\)\s*)*\(2\)", g):
            break
        first.append(re.sub(r"^(\([^)]*\)\s*)+", "", g).strip())
    return Entry(head, reading, common, tags, "/".join(first), order)


def read_entries(path=EDICT):
    if not os.path.exists(path):
        raise FileNotFoundError(f"{path} is missing: run tools/content/fetch")
    with open(path, encoding="euc_jp", errors="replace") as f:
        lines = f.read().split("\n")
    out = []
    for i, line in enumerate(lines[1:]):
        e = parse_line(line, i)
        if e:
            out.append(e)
    return out


def is_word(e):
    """An ordinary word: written in kana or kanji (not a katakana loanword), no
    expression, affix, particle, name or abbreviation."""
    if e.tags & NOT_A_WORD:
        return False
    if any(m in e.first_gloss for m in NAME_MARKERS):
        return False
    if any(c in KATAKANA for c in e.reading) or not all(c in HIRAGANA for c in e.reading):
        return False
    return True


def gloss_words(e):
    return [w for w in re.findall(r"[A-Za-z]+", e.first_gloss) if len(w) >= 3]
