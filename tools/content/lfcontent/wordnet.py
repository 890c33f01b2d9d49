"""WordNet 3.0 reader (the Debian wordnet-base files): lemmas with their senses in
frequency order, glosses, and the base-form rules of WordNet's morphy."""

import os
import re

WN_DIR = "/usr/share/wordnet"
POS = [("n", "noun", "n"), ("v", "verb", "v"), ("a", "adj", "adj"), ("r", "adv", "adv")]

# morphy's detachment rules: (suffix, replacement) per part of speech.
DETACH = {
    "n": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"),
          ("shes", "sh"), ("men", "man"), ("ies", "y")],
    "v": [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
          ("ing", "e"), ("ing", "")],
    "a": [("er", ""), ("est", ""), ("er", "e"), ("est", "e")],
    "r": [],
}


class WordNet:
    def __init__(self, root=WN_DIR):
        if not os.path.exists(os.path.join(root, "index.noun")):
            raise FileNotFoundError(f"{root}/index.noun is missing: run tools/content/fetch")
        self.index = {}  # pos -> lemma -> (offsets, tagged sense count)
        self.glosses = {}  # pos -> offset -> gloss
        self.exc = {}  # pos -> inflected -> [bases]
        self.proper = {}  # pos -> offset -> lemmas written as names in that synset
        for pos, name, _ in POS:
            idx = {}
            with open(os.path.join(root, f"index.{name}"), encoding="utf-8") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    parts = line.split()
                    lemma, p_cnt = parts[0], int(parts[3])
                    rest = parts[4 + p_cnt:]
                    tagged = int(rest[1])
                    idx[lemma] = (rest[2:], tagged)
            self.index[pos] = idx
            gl = {}
            proper = {}
            with open(os.path.join(root, f"data.{name}"), encoding="utf-8") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    head, _, gloss = line.partition(" | ")
                    fields = head.split(" ")
                    off = fields[0]
                    gl[off] = gloss.strip()
                    count = int(fields[3], 16)
                    words = fields[4:4 + 2 * count:2]
                    # Lemmas this synset spells capitalised only: a name sense (Ate).
                    caps = {w.lower() for w in words if not w.islower()}
                    caps -= {w for w in words if w.islower()}
                    if caps:
                        proper[off] = caps
            self.glosses[pos] = gl
            self.proper[pos] = proper
            exc = {}
            with open(os.path.join(root, f"{name}.exc"), encoding="utf-8") as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 2:
                        exc.setdefault(parts[0], []).extend(parts[1:])
            self.exc[pos] = exc

    def base_forms(self, word, pos):
        """Lemmas of `word` for one part of speech, the word itself first."""
        idx = self.index[pos]
        out = []
        if word in idx:
            out.append(word)
        for base in self.exc[pos].get(word, ()):
            if base in idx and base not in out:
                out.append(base)
        for suffix, repl in DETACH[pos]:
            if word.endswith(suffix):
                base = word[: len(word) - len(suffix)] + repl
                if base and base in idx and base not in out:
                    out.append(base)
        return out

    def knows(self, word):
        return any(self.base_forms(word, pos) for pos, _, _ in POS)

    def tagged_count(self, word):
        return sum(self.index[pos][b][1] for pos, _, _ in POS for b in self.base_forms(word, pos))

    def definitions(self, lemma, pos):
        """The definitions of a lemma's senses, most frequent sense first."""
        offsets, _ = self.index[pos].get(lemma, ((), 0))
        return [definition(self.glosses[pos][o]) for o in offsets
                if o in self.glosses[pos] and lemma not in self.proper[pos].get(o, ())]

    def meanings(self, word, per_pos=4):
        """[(label, [definitions])] for a surface word, in noun, verb, adj, adv order."""
        out = []
        for pos, _, label in POS:
            bases = self.base_forms(word, pos)
            if not bases:
                continue
            defs = []
            for b in bases:
                for d in self.definitions(b, pos):
                    if d and d not in defs:
                        defs.append(d)
            if defs:
                out.append((label, defs[:per_pos]))
        return out


def definition(gloss):
    """The definition part of a gloss, without its quoted examples."""
    text = re.split(r';\s*"', gloss, maxsplit=1)[0]
    text = text.split('"', 1)[0]
    return text.strip().rstrip(";").strip()
