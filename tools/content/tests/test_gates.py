"""Each content gate fails on a small planted breach and passes the sound form."""

import os
import random
import shutil
import sys
import tempfile
import unittest
from types import SimpleNamespace

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lfcontent import checks, clues, deny, edict, english, levels, published  # noqa: E402
from lfcontent.letters import fold  # noqa: E402
from lfcontent.sources import english_leak  # noqa: E402

H, V = 0, 1


def own(offensive=(), grim=(), stop=(), allow=()):
    return {"offensive": list(offensive), "grim": list(grim), "stop": list(stop),
            "allow": list(allow)}


def record(order, tray, items):
    """A level record; items are (word, row, col, direction)."""
    rows = max(r + (len(w) if d == V else 1) for w, r, c, d in items)
    cols = max(c + (len(w) if d == H else 1) for w, r, c, d in items)
    return {"order": order, "words": tray, "rowLength": rows, "columnLength": cols,
            "PuzzleItems": [{"puzzle": w, "row": r, "column": c, "direction": d,
                             "wordclue": ""} for w, r, c, d in items], "specialWord": ""}


def cross(order, tray, a, b):
    """Two words crossing at their first letters."""
    return record(order, tray, [(a, 0, 0, H), (b, 0, 0, V)])


def words_data(common, lexicon=None, policy=None):
    return SimpleNamespace(common=list(common), lexicon=set(lexicon or common),
                           policy=policy, stop=[])


def level_problems(code, lvs, data, bonus_text=None, min_levels=0):
    import json
    rep = checks.Report()
    checks.check_levels(rep, code, json.dumps({"LevelItems": lvs}), bonus_text, data, 3,
                        min_levels)
    return rep.problems


def has(problems, text):
    return any(text in p for p in problems)


class DenyPolicyTest(unittest.TestCase):
    NPM = {"pkg": {"en": ["bastard", "anal", "damn"], "da": ["lort"]},
           "pkg-maybe": {"en": ["fairy"]}}

    def test_two_tiers_allow_list_and_matching_rules(self):
        en = deny.DenyPolicy("en", npm=self.NPM, own=own(grim=["murder*"], allow=["analyst"]))
        da = deny.DenyPolicy("da", npm=self.NPM, own=own(offensive=["pik"]))
        cases = [
            (en, "BASTARDS", True, False),  # listed word with an English ending
            (en, "XBASTARDX", True, False),  # a long listed word inside another
            (en, "DAMNS", True, False),
            (en, "DAM", False, False),
            (en, "ANALYST", False, False),  # allowed: a false positive of "anal"
            (en, "MURDERER", False, True),  # grim prefix: off boards, still a bonus word
            (en, "FAIRY", False, True),  # rated only "maybe" by its list: off boards
            (da, "LORT", True, False),
            (da, "PIK", True, False),  # our own list
            (da, "KANAL", False, False),  # English "anal" means nothing inside Danish
            (da, "DAMN", True, False),  # the English lists count in every language
        ]
        for policy, word, offensive, grim in cases:
            with self.subTest(word=word, code=policy.code):
                self.assertEqual(policy.offensive(word), offensive)
                self.assertEqual(policy.grim(word), grim)
                self.assertEqual(policy.board_ok(word), not offensive and not grim)

    def test_entries_are_folded_like_the_words(self):
        fr = deny.DenyPolicy("fr", npm={}, own=own(offensive=["pédé"]))
        self.assertTrue(fr.offensive("PEDE"))

    def test_level_gate_rejects_offensive_and_grim_board_words_and_offensive_bonus(self):
        policy = deny.DenyPolicy("en", npm={"p": {"en": ["tit"]}}, own=own(grim=["rat"]))
        lv = cross(1, "TARIT", "TAR", "TIT")
        lv2 = cross(2, "TRAIX", "RAT", "RAX")
        data = words_data(["TAR", "TIT", "RAT", "RAX"], ["TAR", "TIT", "RAT", "RAX", "ART"],
                          policy)
        got = level_problems("en", [lv, lv2], data, "TARIT-ART;TIT\nTRAIX-ART\n")
        self.assertTrue(has(got, "TIT is offensive"), got)
        self.assertTrue(has(got, "RAT is a grim word"), got)
        self.assertTrue(has(got, "bonus TIT is a board word") or has(got, "bonus TIT is offensive"))


class WordNetLabelTest(unittest.TestCase):
    @unittest.skipUnless(os.path.exists("/usr/share/wordnet/index.noun"), "WordNet not fetched")
    def test_usage_labels_and_topics(self):
        from lfcontent.wordnet import WordNet
        wn = WordNet()
        policy = deny.DenyPolicy("en", npm={}, own=own(), wordnet=wn)
        self.assertTrue(policy.offensive("KIKE"))  # its only sense is an ethnic slur
        self.assertFalse(policy.offensive("BOY"))  # one slur sense among ordinary ones
        self.assertTrue(policy.grim("MURDER"))  # main sense under killing
        self.assertFalse(policy.grim("GARDEN"))
        self.assertEqual(wn.meanings("raw")[0][0], "adj")  # its most used part of speech
        self.assertEqual(wn.meanings("does")[0][0], "v")
        boy = [d for _, defs in wn.meanings("boy") for d in defs]
        self.assertFalse(any("offensive" in d for d in boy), boy)  # the card drops the sense


class FakeWordNet:
    def __init__(self, lemmas):
        self.lemmas = lemmas  # lemma -> has a lower-case sense

    def base_forms(self, word, pos):
        if pos != "n":
            return []
        out = [word] if word in self.lemmas else []
        if word.endswith("s") and word[:-1] in self.lemmas:
            out.append(word[:-1])
        return out

    def senses(self, lemma, pos):
        return [("0", 1)] if self.lemmas.get(lemma) else []


class OrdinaryWordTest(unittest.TestCase):
    def test_abbreviations_names_and_foreign_words_stay_off(self):
        wn = FakeWordNet({"in": True, "cat": True, "dos": False})
        cases = [("cats", True), ("ins", False), ("dos", False), ("the", True), ("zzz", False)]
        for word, ok in cases:
            with self.subTest(word):
                self.assertEqual(english.ordinary(word, wn), ok)

    def test_english_leakage(self):
        ranks = {"the": 1, "hotel": 900, "green": 800}
        cases = [("the", 500, True), ("green", 4000, True), ("hotel", 1200, False),
                 ("huis", 300, False)]
        for word, rank, leak in cases:
            with self.subTest(word):
                self.assertEqual(english_leak(word, rank, ranks), leak)

    def test_board_word_outside_the_common_list_or_a_stop_word_fails(self):
        data = words_data(["EAT", "TEA", "ATE"])
        data.stop = ["ate"]
        got = level_problems("en", [record(1, "TEAS", [("TEA", 0, 0, H), ("TEAS", 0, 0, V)]),
                                    cross(2, "ETA", "EAT", "ATE")], data)
        self.assertTrue(has(got, "TEAS is not an ordinary common word"), got)
        self.assertTrue(has(got, "ATE is not an ordinary common word"), got)


class EdictTest(unittest.TestCase):
    def test_common_kana_words_only(self):
        lines = {
            "猫 [ねこ] /(n) (1) cat/(n) (2) shamisen/(P)/": (True, True, "cat"),
            "ねこ /(n) cat/": (False, True, "cat"),
            "ですから /(exp) therefore/(P)/": (True, False, "therefore"),
            "テレビ /(n) television/(P)/": (True, False, "television"),
            "糞 [くそ] /(n,vulg) feces/(P)/": (True, True, "feces"),
            "田中 [たなか] /(n) surname/(P)/": (True, False, "surname"),
        }
        for line, (common, word, gloss) in lines.items():
            with self.subTest(line):
                e = edict.parse_line(line, 0)
                self.assertEqual(e.common, common)
                self.assertEqual(edict.is_word(e), word)
                self.assertEqual(e.first_gloss.split("/")[0], gloss)
        self.assertIn("vulg", edict.parse_line("糞 [くそ] /(n,vulg) feces/(P)/", 0).tags)


class BonusGateTest(unittest.TestCase):
    def test_every_lexicon_word_the_tray_spells_is_accepted(self):
        data = words_data(["TEA", "EAT", "OAT", "TOE"],
                          ["TEA", "EAT", "ATE", "ETA", "OAT", "TOE", "OTE"])
        lvs = [record(1, "TEA", [("TEA", 0, 0, H)]), record(2, "OTAE", [("OAT", 0, 0, H)])]
        got = level_problems("en", lvs, data, "TEA-ATE\nOTAE-ATE;EAT;ETA;OTE;TEA;TOE\n")
        self.assertTrue(any("level 1" in p and "ETA" in p and "no bonus words" in p
                            for p in got), got)
        self.assertFalse(any("level 2" in p and "no bonus words" in p for p in got), got)

    def test_levels_after_100_without_bonus_words(self):
        lvs = [record(1, "ABC", [("ABC", 0, 0, H)])]
        trays = [chr(65 + i % 26) + chr(65 + (i // 26) % 26) + "Z" for i in range(130)]
        lvs = [record(i + 1, t, [(t, 0, 0, H)]) for i, t in enumerate(trays)]
        lexicon = set(trays) | {t[1] + t[0] + "Z" for t in trays}
        data = words_data(trays, lexicon)
        lines = "".join(f"{t}-{(t[1] + t[0] + 'Z') if i % 3 else ''}\n"
                        for i, t in enumerate(trays))
        got = level_problems("en", lvs, data, lines)
        self.assertTrue(has(got, "levels after 100 have no bonus word"), got)


def synthetic_levels(sizes, words):
    """Levels with the given tray sizes and word counts (boards not checked here)."""
    out = []
    for i, (n, k) in enumerate(zip(sizes, words)):
        out.append({"order": i + 1, "words": "A" * n,
                    "PuzzleItems": [{"puzzle": f"W{i}_{j}"} for j in range(k)]})
    return out


class RampGateTest(unittest.TestCase):
    def problems(self, sizes, words, size=10):
        rep = checks.Report()
        checks.check_blocks(rep, "x", synthetic_levels(sizes, words), size)
        return rep.problems

    def test_rising_blocks_pass_and_breaches_fail(self):
        good = ([6] * 10 + [7] * 10 + [8] * 10, [8] * 10 + [9] * 10 + [10] * 10)
        self.assertEqual(self.problems(*good), [])
        cases = {
            "letters": ([6] * 10 + [8] * 10 + [7] * 10, [8] * 10 + [9] * 10 + [10] * 10),
            "board words": ([6] * 10 + [7] * 10 + [8] * 10, [8] * 10 + [10] * 10 + [9] * 10),
            "five letters": ([6] * 10 + [7] * 10 + [8] * 9 + [5], [8] * 10 + [9] * 10 + [10] * 10),
        }
        for name, (sizes, words) in cases.items():
            with self.subTest(name):
                self.assertTrue(self.problems(sizes, words), name)

    def test_schedule_rises_and_keeps_five_letters_out_of_the_last_half(self):
        slots = levels.schedule(1000, "de", random.Random(3))
        self.assertEqual(len(slots), 1000)
        lvs = synthetic_levels([s.letters[0] for s in slots], [s.words[0] for s in slots])
        self.assertEqual(self.problems([len(l["words"]) for l in lvs],
                                       [len(l["PuzzleItems"]) for l in lvs], 200), [])


class VarietyGateTest(unittest.TestCase):
    def problems(self, lvs):
        rep = checks.Report()
        checks.check_variety(rep, "x", lvs)
        return rep.problems

    def test_shared_words_and_overused_words(self):
        a = {"words": "ABC", "PuzzleItems": [{"puzzle": w} for w in ("CAT", "ACT", "TAC")]}
        b = {"words": "XYZ", "PuzzleItems": [{"puzzle": w} for w in ("CAT", "ACT", "DOG", "GOD")]}
        c = {"words": "QRS", "PuzzleItems": [{"puzzle": w} for w in ("CAT", "EEL", "ELK", "OWL")]}
        self.assertTrue(has(self.problems([a, b]), "share more than half"))
        self.assertEqual(self.problems([a, c] + [
            {"words": "Q", "PuzzleItems": [{"puzzle": f"W{i}"}]} for i in range(100)]), [])
        many = [{"words": "A", "PuzzleItems": [{"puzzle": "CAT"}, {"puzzle": f"W{i}"},
                                               {"puzzle": f"V{i}"}]} for i in range(60)]
        self.assertTrue(has(self.problems(many), "stand on more than"))

    def test_repeated_tray_letters_fail(self):
        data = words_data(["TEA", "EAT", "ATE", "ETA"])
        lvs = [cross(1, "TEA", "TEA", "TEA"), cross(2, "ABC", "ATE", "ATE"),
               cross(3, "ETA", "EAT", "ETA")]
        lvs[0] = record(1, "TEA", [("TEA", 0, 0, H)])
        lvs[1] = record(2, "ETA", [("ETA", 0, 0, H)])
        lvs[2] = record(3, "AET", [("ATE", 0, 0, H)])
        got = level_problems("en", lvs, data)
        self.assertTrue(has(got, "repeat an earlier level's"), got)

    def test_generator_keeps_levels_apart(self):
        m = levels.LevelMaker("en", ["CAT", "ACT", "DOG"], {"CAT"}, 3, 1)
        m.accept(frozenset({"CAT", "ACT", "DOG", "GOD"}), "X")
        self.assertTrue(m.too_close(frozenset({"CAT", "ACT", "EEL"})))
        self.assertFalse(m.too_close(frozenset({"CAT", "EEL", "ELK"})))


class LetterRuleTest(unittest.TestCase):
    def test_fold_per_language(self):
        cases = [("fr", "ÉLÈVE", "ELEVE"), ("fr", "CŒUR", "COEUR"), ("es", "NIÑO", "NIÑO"),
                 ("es", "CANCIÓN", "CANCION"), ("pt", "AÇÃO", "ACAO"), ("it", "PERCHÉ", "PERCHE"),
                 ("ru", "ЁЛКА", "ЕЛКА"), ("de", "ÜBER", "ÜBER"), ("pl", "ŻÓŁW", "ŻÓŁW")]
        for code, word, want in cases:
            with self.subTest(word):
                self.assertEqual(fold(code, word), want)

    def test_own_letters_must_reach_the_boards(self):
        common = ["PÅ", "HÄR", "ÅR", "TVÅ", "HUS", "STOR"] * 2
        cases = [("none of å, ä", [("HUS", "HUS"), ("ROTS", "STOR")], ["Å", "Ä"]),
                 ("every letter", [("PÅH", "PÅ"), ("RÄH", "HÄR"), ("VTÅ", "TVÅ"),
                                   ("SUH", "HUS"), ("ROTS", "STOR"), ("RÅ", "ÅR")], [])]
        for name, boards, missing in cases:
            with self.subTest(name):
                rep = checks.Report()
                lvs = [{"words": t, "PuzzleItems": [{"puzzle": w}]} for t, w in boards]
                checks.check_own_letters(rep, "se", lvs, common)
                for ch in missing:
                    self.assertTrue(has(rep.problems, f"letter {ch} "), rep.problems)
                if not missing:
                    self.assertEqual(rep.problems, [])

    def test_marked_letters_the_rule_folds_fail(self):
        for code, tray, word in (("fr", "ETE", "ÉTÉ"), ("ru", "ЁЖИ", "ЁЖ")):
            with self.subTest(code):
                rep = checks.Report()
                checks.check_letters(rep, code, code, [record(1, tray, [(word, 0, 0, H)])], {})
                self.assertTrue(has(rep.problems, "letter rule"), rep.problems)


class ClueTest(unittest.TestCase):
    def test_clues_that_give_the_answer_away(self):
        cases = [("DESKTOP", "The top of a desk", True), ("REMOVAL", "The act of removing", True),
                 ("RUN", "Move fast on foot", False), ("TREE", "A tall woody plant", False),
                 ("DATE", "Dated material", True), ("SUNSET", "When the sun goes down", True),
                 ("OUTREACH", "The act of reaching out", True),
                 ("PLANET", "A large body that circles a star", False)]
        for word, clue, leak in cases:
            with self.subTest(word):
                self.assertEqual(clues.leaks(word, clue), leak)

    def test_clues_cut_off_mid_phrase(self):
        class Glosses:
            def definitions(self, lemma, pos):
                return {("slide", "n"): ["a small flat rectangular piece of glass on which "
                                         "specimens can be mounted for microscopic study"],
                        ("toy", "n"): ["an artifact designed to be played with"],
                        ("cite", "v"): ["refer to", "refer to for illustration or proof"],
                        ("once", "r"): ["on one occasion", "as soon as"]}.get(
                    (lemma, pos), [])
        wn = Glosses()
        cases = [("SLIDE", "A small flat rectangular piece of glass on", True),
                 ("SLIDE", "A small flat rectangular piece of glass", False),
                 ("TOY", "An artifact designed to be played with", False),  # the whole gloss
                 ("CITE", "Refer to", False),  # one whole gloss, though another goes on
                 ("ONCE", "As soon as", False),
                 ("GOAL", "What a plan is intended to achieve and", True),
                 ("RULE", "A generalization that is accepted as true", False)]
        for word, clue, cut in cases:
            with self.subTest(clue):
                self.assertEqual(clues.cut_off(word, clue, wn), cut)
        rep = checks.Report()
        lv = record(1, "SLIDE", [("SLIDE", 0, 0, H)])
        lv["PuzzleItems"][0]["wordclue"] = cases[0][1]
        checks.check_clues(rep, "en clue level 1", lv, wn)
        self.assertTrue(has(rep.problems, "cut off mid-phrase"), rep.problems)

    def test_clues_of_grim_or_sexual_senses(self):
        cases = [("Sexually excited or exciting", True), ("Euphemisms for death", True),
                 ("An amount of alcohol sufficient to intoxicate", True),
                 ("Having a high temperature", False), ("A state of inaction", False),
                 ("Having died recently", True), ("A packet of illegal drugs", True),
                 ("A gun emplacement", True), ("Police van for transporting prisoners", True),
                 ("A floor that runs across a ship", False)]
        for clue, grim in cases:
            with self.subTest(clue):
                self.assertEqual(clues.grim_sense(clue), grim)
        rep = checks.Report()
        lv = record(1, "REST", [("REST", 0, 0, H)])
        lv["PuzzleItems"][0]["wordclue"] = "Euphemisms for death"
        checks.check_clues(rep, "en clue level 1", lv)
        self.assertTrue(has(rep.problems, "grim or sexual sense"), rep.problems)

    def test_gloss_artefacts_are_trimmed(self):
        self.assertEqual(clues._proper("an area in which something operates:"),
                         "an area in which something operates")
        self.assertEqual(clues._proper("reach a goal, e.g.,"), "reach a goal")

    def test_long_glosses_keep_a_whole_head(self):
        gloss = ("a small flat rectangular piece of glass on which specimens can be mounted "
                 "for microscopic study")
        self.assertEqual(clues._clean(gloss, "slide"), "A small flat rectangular piece of glass")

    def test_a_repeated_word_needs_a_new_clue(self):
        a = record(1, "ABC", [("CAT", 0, 0, H)])
        b = record(2, "ABD", [("CAT", 0, 0, H)])
        a["PuzzleItems"][0]["wordclue"] = b["PuzzleItems"][0]["wordclue"] = "A small pet"
        rep = checks.Report()
        checks.check_repeated_clues(rep, [a, b])
        self.assertTrue(has(rep.problems, "clue of level 1 again"), rep.problems)
        b["PuzzleItems"][0]["wordclue"] = "Feline that purrs"
        rep = checks.Report()
        checks.check_repeated_clues(rep, [a, b])
        self.assertEqual(rep.problems, [])


class MeaningGateTest(unittest.TestCase):
    class NoWordNet:
        def meanings(self, w):
            return []

    def test_board_words_need_cards_and_cards_show_no_offensive_sense(self):
        import json
        text = json.dumps([{"Word": "boy", "PartOfSpeechMeanings": [
            {"PartOfSpeech": "n", "MeaningList": ["a youthful male person",
                                                  "(offensive) a term for a man"]}]}])
        rep = checks.Report()
        checks.check_meanings(rep, text, {"BOY", "THE"}, {"BOY", "THE"}, self.NoWordNet())
        self.assertTrue(has(rep.problems, "offensive sense"), rep.problems)
        self.assertTrue(has(rep.problems, "board words have no meaning"), rep.problems)

    def test_function_words_get_our_cards(self):
        entries = clues.meanings_entries({"THE", "WITH"}, self.NoWordNet())
        self.assertEqual([e["Word"] for e in entries], ["the", "with"])

    def test_our_card_comes_before_rarer_wordnet_senses(self):
        class CanOnly:
            def meanings(self, w):
                return [("n", ["airtight sealed metal container"])] if w == "can" else []
        parts = clues.meanings_entries({"CAN"}, CanOnly())[0]["PartOfSpeechMeanings"]
        self.assertEqual([p["PartOfSpeech"] for p in parts], ["v", "n"])


class PublishedTest(unittest.TestCase):
    def test_a_changed_published_level_fails_unless_meant(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        lvs = [cross(1, "TEA", "TEA", "TEA"), cross(2, "DOG", "DOG", "DOG")]
        published.write("xx", lvs, folder)
        changed = [lvs[0], cross(2, "GOD", "GOD", "GOD")]
        for new, allow, fails in ((lvs + [cross(3, "ABC", "ABC", "ABC")], False, False),
                                  (changed, False, True), (changed, True, False),
                                  (lvs[:1], False, True)):
            rep = checks.Report()
            published.check(rep, "xx", new, allow, folder)
            self.assertEqual(bool(rep.problems), fails, rep.problems)


if __name__ == "__main__":
    unittest.main()
