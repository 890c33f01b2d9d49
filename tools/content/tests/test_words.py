import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lfcontent import english  # noqa: E402
from lfcontent.trays import SignatureIndex, can_spell  # noqa: E402


class FakeWordNet:
    def __init__(self, known, tagged):
        self.known, self.tagged = known, tagged

    def base_forms(self, w, pos):
        return [w] if pos == "n" and w in self.known else []

    def senses(self, lemma, pos):
        return [("0", 1)]

    def tagged_count(self, w):
        return self.tagged.get(w, 0)


class EnglishBoardTest(unittest.TestCase):
    def test_names_need_a_sense_seen_in_text(self):
        wn = FakeWordNet({"troy", "bill", "cat"}, {"bill": 6, "cat": 3})
        proper = {"troy", "bill"}
        cases = [("troy", False), ("bill", True), ("cat", True), ("the", True), ("zorb", False)]
        for word, expected in cases:
            with self.subTest(word):
                self.assertEqual(english.board_ok(word, wn, proper), expected)


class EnglishBonusTest(unittest.TestCase):
    def test_short_words_need_wordnet_but_any_base_serves(self):
        class Bases:
            forms = {"went": "go", "goes": "go", "sat": "sit", "ins": "in"}

            def base_forms(self, w, pos):
                return [self.forms.get(w, w)] if pos == "v" else []

            def senses(self, lemma, pos):
                return [("0", 1)] if lemma in ("go", "sit", "in") else []
        cases = [("went", True), ("goes", True), ("sat", True), ("ins", True), ("rte", False),
                 ("ert", False), ("others", True)]
        for word, ok in cases:
            with self.subTest(word):
                self.assertEqual(english.bonus_ok(word, Bases()), ok)


class TrayTest(unittest.TestCase):
    def test_spelling_counts_letters(self):
        self.assertTrue(can_spell("LETTER", "TREE"))
        self.assertFalse(can_spell("LETTER", "TERROR"))  # one R only
        self.assertTrue(can_spell("LETTER", "LETTER"))
        self.assertFalse(can_spell("LETER", "LETTER"))

    def test_spellable_finds_every_sub_word_once(self):
        idx = SignatureIndex(["TEA", "EAT", "ATE", "AT", "TEAS", "SEAT"])
        got = idx.spellable("ETA", 2)
        self.assertEqual(sorted(got), ["AT", "ATE", "EAT", "TEA"])


if __name__ == "__main__":
    unittest.main()
