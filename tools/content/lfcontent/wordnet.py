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


# Usage domains of offensive senses: ethnic slur, obscenity/vulgarism, disparagement.
OFFENSIVE_USAGE = {"06718862", "07124340", "06717170"}
OFFENSIVE_MARKERS = ("offensive", "slur", "obscene", "vulgar", "disparaging", "derogatory",
                     "contemptuous")


class WordNet:
    def __init__(self, root=WN_DIR):
        if not os.path.exists(os.path.join(root, "index.noun")):
            raise FileNotFoundError(f"{root}/index.noun is missing: run tools/content/fetch")
        self.index = {}  # pos -> lemma -> (offsets, tagged sense count)
        self.glosses = {}  # pos -> offset -> gloss
        self.exc = {}  # pos -> inflected -> [bases]
        self.proper = {}  # pos -> offset -> lemmas written as names in that synset
        self.hypernyms = {}  # (pos, offset) -> [(pos, offset)]
        self.usage = {}  # (pos, offset) -> usage-domain synset offsets (slur, obscenity ...)
        self.lexfile = {}  # (pos, offset) -> lexicographer file number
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
                    self.lexfile[(pos, off)] = int(fields[1])
                    p_at = 4 + 2 * count
                    hyper, usage = [], []
                    for k in range(int(fields[p_at])):
                        sym, target, tpos = fields[p_at + 1 + 4 * k: p_at + 4 + 4 * k]
                        tpos = "a" if tpos == "s" else tpos
                        if sym in ("@", "@i"):
                            hyper.append((tpos, target))
                        elif sym == ";u":
                            usage.append(target)
                    if hyper:
                        self.hypernyms[(pos, off)] = hyper
                    if usage:
                        self.usage[(pos, off)] = usage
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
        # Sense frequencies in tagged text: (lemma, pos, sense number) -> count.
        self.counts = {}
        ss_pos = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
        path = os.path.join(root, "cntlist.rev")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    parts = line.split()
                    if len(parts) != 3:
                        continue
                    lemma, _, rest = parts[0].partition("%")
                    key = (lemma, ss_pos.get(rest[:1], "?"), int(parts[1]))
                    self.counts[key] = self.counts.get(key, 0) + int(parts[2])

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

    def senses(self, lemma, pos):
        """[(offset, tagged count)] of a lemma's senses in WordNet's sense order,
        leaving out the senses where the lemma is written as a name."""
        offsets, _ = self.index[pos].get(lemma, ((), 0))
        return [(o, self.counts.get((lemma, pos, i + 1), 0)) for i, o in enumerate(offsets)
                if lemma not in self.proper[pos].get(o, ())]

    def pos_by_use(self, lemma):
        """The parts of speech of a lemma, most used in tagged text first."""
        found = []
        for n, (pos, _, _) in enumerate(POS):
            ss = self.senses(lemma, pos)
            if ss:
                found.append((-sum(c for _, c in ss), n, pos))
        return [pos for _, _, pos in sorted(found)]

    def main_sense(self, lemma):
        """(pos, offset) of the lemma's most frequent sense of its most used part of
        speech, or None."""
        for pos in self.pos_by_use(lemma):
            ss = self.senses(lemma, pos)
            best = max(ss, key=lambda s: s[1])  # ties keep WordNet's order
            return pos, best[0]
        return None

    def is_offensive_sense(self, pos, off):
        """A sense WordNet marks as a slur, an obscenity or a disparagement, by its
        usage domain or by the label of its gloss."""
        if set(self.usage.get((pos, off), ())) & OFFENSIVE_USAGE:
            return True
        text = self.glosses[pos].get(off, "").lower()
        return any(m in text for m in OFFENSIVE_MARKERS)

    def ancestors(self, pos, off, limit=40):
        """Every hypernym of a synset, itself included."""
        seen = {(pos, off)}
        stack = [(pos, off)]
        while stack and len(seen) < 400:
            for h in self.hypernyms.get(stack.pop(), ()):
                if h not in seen:
                    seen.add(h)
                    stack.append(h)
        return seen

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
        """[(label, [definitions])] for a surface word, the part of speech it is most
        used as in tagged text first (RAW the adjective before the noun, DOES the verb
        before the deer); senses marked offensive are left out."""
        found = []
        for n, (pos, _, label) in enumerate(POS):
            bases = self.base_forms(word, pos)
            if not bases:
                continue
            use = sum(c for b in bases for _, c in self.senses(b, pos))
            defs = []
            for b in bases:
                offsets, _ = self.index[pos].get(b, ((), 0))
                for o in offsets:
                    if b in self.proper[pos].get(o, ()) or self.is_offensive_sense(pos, o):
                        continue
                    d = definition(self.glosses[pos][o])
                    if d and d not in defs:
                        defs.append(d)
            if defs:
                found.append((-use, n, label, defs[:per_pos]))
        return [(label, defs) for _, _, label, defs in sorted(found)]


def definition(gloss):
    """The definition part of a gloss, without its quoted examples."""
    text = re.split(r';\s*"', gloss, maxsplit=1)[0]
    text = text.split('"', 1)[0]
    return text.strip().rstrip(";").strip()
