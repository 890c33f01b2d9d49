"""Tray arithmetic: letter multisets, and the words a tray can spell."""

from collections import Counter
from itertools import combinations


def signature(word):
    return "".join(sorted(word))


def can_spell(tray, word):
    need = Counter(word)
    have = Counter(tray)
    return all(have[ch] >= k for ch, k in need.items())


class SignatureIndex:
    """Words grouped by sorted letters, for finding every word of a tray at once."""

    def __init__(self, words):
        self.by_sig = {}
        for w in words:
            self.by_sig.setdefault(signature(w), []).append(w)

    def spellable(self, tray, min_len):
        letters = sorted(tray)
        seen = set()
        out = []
        for k in range(len(letters), min_len - 1, -1):
            for combo in combinations(letters, k):
                sig = "".join(combo)
                if sig in seen:
                    continue
                seen.add(sig)
                out.extend(self.by_sig.get(sig, ()))
        return out
