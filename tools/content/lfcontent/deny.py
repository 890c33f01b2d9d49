"""The two-tier word policy of one language. Offensive words (slurs, insults,
vulgar and sexual words) are never board words, never bonus words, never in a
clue-mode bonus set or a meaning card. Grim words (death, violence, crime, drugs,
bodily functions) are only kept off the boards: a player who swipes one is not
told it is wrong.

The lists come from several public sources (the npm packages that tools/content/
fetch installs) and, per language, from our own reviewed file lfcontent/deny/
<code>.txt with three sections:

    [offensive]   words or `stem*` prefixes never shown or accepted
    [grim]        words or `stem*` prefixes kept off the boards
    [stop]        abbreviations, names and foreign words the lexicons accept:
                  neither board nor bonus words
    [offboard]    words of the spelling dictionary that read badly on a board
                  (clippings, interjections, homographs of abbreviations): bonus
                  words, never board words
    [allow]       words a public list flags wrongly (false positives)

English adds WordNet: a word whose main sense, or half of whose senses, WordNet
marks as a slur, obscenity or disparagement is offensive; a word whose main sense
falls under a grim topic is grim."""

import json
import os
import subprocess
from collections import Counter

from .letters import fold, upper

HERE = os.path.dirname(os.path.abspath(__file__))
OWN_DIR = os.path.join(HERE, "deny")
NPM_ROOT = os.path.join(os.path.dirname(HERE), ".cache", "npm")

# npm list codes per game language (the game calls Japanese "jp", Swedish "se").
LIST_CODE = {"jp": "ja", "se": "sv"}
# Every Latin-script language also denies the English lists: players mix them, and
# subtitle corpora carry English words into every frequency list.
ENGLISH_TOO = {"de", "fr", "es", "it", "nl", "da", "pt", "pl", "se", "cs", "hu", "fi", "no"}
SUBSTRING_MIN = 5  # a listed word this long also denies the words that contain it

# English grim topics: a word whose main sense has one of these synsets among its
# hypernyms (lemma, part of speech, sense number).
ENGLISH_GRIM_ROOTS = [
    ("death", "n", 1), ("death", "n", 3), ("death", "n", 6), ("killing", "n", 2),
    ("crime", "n", 1), ("crime", "n", 2), ("wrongdoing", "n", 2), ("criminal", "n", 1),
    ("violence", "n", 1), ("attack", "n", 1), ("torture", "n", 1), ("punishment", "n", 1),
    ("weapon", "n", 1), ("drug_of_abuse", "n", 1), ("narcotic", "n", 1),
    ("excretion", "n", 1), ("body_waste", "n", 1), ("sexual_activity", "n", 1),
    ("genitalia", "n", 1), ("kill", "v", 1), ("murder", "v", 1), ("injure", "v", 1),
    ("torture", "v", 1), ("excrete", "v", 1), ("copulate", "v", 1), ("die", "v", 1),
    ("corpse", "n", 1), ("war", "n", 1), ("suicide", "n", 1), ("dead", "a", 1),
]


class ListsMissing(RuntimeError):
    pass


_NPM_CACHE = None


def npm_lists():
    """{package: {list code: [entries]}} from the fetched npm packages."""
    global _NPM_CACHE
    if _NPM_CACHE is None:
        if not os.path.isdir(os.path.join(NPM_ROOT, "node_modules", "naughty-words")):
            raise ListsMissing("offensive-word lists are missing: run tools/content/fetch")
        proc = subprocess.run(["node", os.path.join(OWN_DIR, "dump_npm_lists.js"), NPM_ROOT],
                              capture_output=True, text=True, check=True, timeout=120)
        _NPM_CACHE = json.loads(proc.stdout)
    return _NPM_CACHE


def read_own(code):
    """The sections of lfcontent/deny/<code>.txt: {section: [entries]}."""
    sections = {"offensive": [], "grim": [], "stop": [], "offboard": [], "allow": []}
    path = os.path.join(OWN_DIR, f"{code}.txt")
    if not os.path.exists(path):
        return sections
    current = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
                if current not in sections:
                    raise ValueError(f"{path}: unknown section {line}")
                continue
            if current is None:
                raise ValueError(f"{path}: entry before any section: {line}")
            sections[current].extend(line.split())
    return sections


def _english_stems(w):
    out = {w}
    for suffix in ("S", "ES", "ED", "ING", "ER", "ERS", "Y", "IES"):
        if w.endswith(suffix) and len(w) - len(suffix) >= 3:
            out.add(w[: -len(suffix)])
    return out


class WordList:
    """Listed words (upper case, folded): exact words, `stem*` prefixes, and the
    listed words long enough that containing one is enough."""

    def __init__(self, code, entries, substrings=True):
        self.code = code
        self.exact, self.prefixes, self.long = set(), set(), set()
        for e in entries:
            e = upper(fold(code, e.strip()))
            if not e or " " in e or any(ch.isdigit() for ch in e):
                continue
            if e.endswith("*"):
                self.prefixes.add(e[:-1])
                continue
            self.exact.add(e)
            if substrings and len(e) >= SUBSTRING_MIN:
                self.long.add(e)

    def __len__(self):
        return len(self.exact) + len(self.prefixes)

    def __call__(self, word):
        w = upper(word)
        forms = _english_stems(w) if self.code == "en" else {w}
        if forms & self.exact:
            return True
        if any(w.startswith(p) for p in self.prefixes):
            return True
        return any(bad in w for bad in self.long)


class DenyPolicy:
    def __init__(self, code, npm=None, own=None, wordnet=None, extra_offensive=()):
        npm = npm_lists() if npm is None else npm
        own = read_own(code) if own is None else own
        list_code = LIST_CODE.get(code, code)
        self.code = code
        self.sources = []  # (name, WordList) in the order they are asked
        maybe = []  # entries a source itself rates as only maybe offensive
        for pkg in sorted(npm):
            if pkg.endswith("-maybe"):
                maybe += npm[pkg].get(list_code, [])
                continue
            if list_code in npm[pkg]:
                self.sources.append((f"{pkg} ({list_code})",
                                     WordList(code, npm[pkg][list_code])))
            if code in ENGLISH_TOO and "en" in npm[pkg]:
                # English words inside other words are no hint in another language
                # (English "shit" in nothing, but "anal" in Danish "kanal").
                self.sources.append((f"{pkg} (en)", WordList(code, npm[pkg]["en"], False)))
        if extra_offensive:
            self.sources.append(("dictionary labels", WordList(code, extra_offensive, False)))
        self.sources.append(("our reviewed list", WordList(code, own["offensive"])))
        self.grim_list = WordList(code, own["grim"])
        self.maybe_list = WordList(code, maybe, False)
        self.allow = {upper(fold(code, w)) for w in own["allow"]}
        self.wordnet = wordnet
        self.grim_roots = set()
        if wordnet is not None:
            for lemma, pos, n in ENGLISH_GRIM_ROOTS:
                offsets = wordnet.index[pos].get(lemma, ((), 0))[0]
                if len(offsets) >= n:
                    self.grim_roots.add((pos, offsets[n - 1]))
        self.removed = Counter()  # source name -> distinct words it denied
        self._seen = {}

    def offensive_source(self, word):
        """The first source that denies `word` (upper case), or ""."""
        w = upper(word)
        if w in self._seen:
            return self._seen[w]
        found = ""
        if w not in self.allow:
            for name, wl in self.sources:
                if wl(w):
                    found = name
                    break
            if not found and self.wordnet is not None and self._wordnet_offensive(w.lower()):
                found = "WordNet usage labels"
        self._seen[w] = found
        if found:
            self.removed[found] += 1
        return found

    def offensive(self, word):
        return bool(self.offensive_source(word))

    def grim(self, word):
        w = upper(word)
        if w in self.allow:
            return False
        if self.grim_list(w) or self.maybe_list(w):
            return True
        if self.wordnet is not None:
            return self._wordnet_grim(w.lower())
        return False

    def board_ok(self, word):
        return not self.offensive(word) and not self.grim(word)

    # --- English through WordNet -------------------------------------------
    def _lemmas(self, w):
        wn = self.wordnet
        return [(pos, b) for pos in ("n", "v", "a", "r") for b in wn.base_forms(w, pos)]

    def _wordnet_offensive(self, w):
        wn = self.wordnet
        for lemma in {b for _, b in self._lemmas(w)}:
            main = wn.main_sense(lemma)
            if main and wn.is_offensive_sense(*main):
                return True
            senses = [(pos, o) for pos in ("n", "v", "a", "r") for o, _ in wn.senses(lemma, pos)]
            bad = sum(1 for s in senses if wn.is_offensive_sense(*s))
            if senses and bad * 2 > len(senses):
                return True
        return False

    def _wordnet_grim(self, w):
        wn = self.wordnet
        for lemma in {b for _, b in self._lemmas(w)}:
            main = wn.main_sense(lemma)
            if main and wn.ancestors(*main) & self.grim_roots:
                return True
        return False
