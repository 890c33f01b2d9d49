"""Growing the shipped content: published levels stay in their places unless one
of their board words is no longer allowed, series stay as shipped, and the levels
after the first release ramp inside every block."""

import json
import os
import sys
import unittest
from types import SimpleNamespace

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lfcontent import chapters, checks, generate, levels, published  # noqa: E402

WORDS = """ate eat tea eta sea sat set ten net not ton one eon now own won tan ant nat
rat art tar tin nit sit its tis ore roe toe son nos rot tor sin ins are ear era
rate tear tare seat east teas eats sate neat ante rant tarn rent tern note tone
stone notes onset tones store rots sort stare tears rates aster inert inter niter
nitre stern terns tenor toner snore senor irate terse reset steer trees ester
seater teaser easter treats attest taste state stater tatters otter totes toast
""".upper().split()


def word_data(common):
    return SimpleNamespace(common=list(common), lexicon=set(WORDS), blocked=set(),
                           board=set(common), expand=lambda trays: None)


def made(data, count, published_records=()):
    lvs, maker = levels.generate("de", data, count, 7, 3, published=list(published_records))
    return [generate.level_json(lv, "s") for lv in lvs], maker


class PublishedLevelsTest(unittest.TestCase):
    def test_levels_keep_their_places_and_a_banned_word_repairs_only_its_level(self):
        first, _ = made(word_data(WORDS), 12)
        self.assertEqual(len(first), 12)
        banned = first[6]["PuzzleItems"][0]["puzzle"]
        hit = [i + 1 for i, lv in enumerate(first)
               if banned in {p["puzzle"] for p in lv["PuzzleItems"]}]
        again, maker = made(word_data([w for w in WORDS if w != banned]), 16, first)
        self.assertEqual(maker.repaired, hit)
        self.assertGreaterEqual(len(again), 13)
        for i, (old, new) in enumerate(zip(first, again)):
            with self.subTest(level=i + 1):
                same = published.fingerprint(old) == published.fingerprint(new)
                self.assertEqual(same, i + 1 not in hit)
                self.assertEqual(new["order"], i + 1)
                self.assertNotIn(banned, {p["puzzle"] for p in new["PuzzleItems"]})

    def test_series_sizes_stay_and_new_series_follow(self):
        cases = [(1000, [8, 12] + [16] * 61, 1000), (2000, [8, 12] + [16] * 61, 2000),
                 (1003, [8, 12] + [16] * 61, 1003), (40, [], 40)]
        for total, shipped, want in cases:
            with self.subTest(total=total):
                sizes = chapters.extended_sizes(total, shipped)
                self.assertEqual(sum(sizes), want)
                kept = [s for s in shipped if s]
                n = min(len(kept), len(sizes)) - (1 if total - sum(kept) < 8 and
                                                   total > sum(kept) else 0)
                self.assertEqual(sizes[:n], kept[:n])
                self.assertTrue(all(8 <= s <= 20 for s in sizes), sizes)


def synthetic(sizes_words):
    return [{"words": "A" * n, "PuzzleItems": [{"puzzle": f"W{i}_{j}"} for j in range(k)]}
            for i, (n, k) in enumerate(sizes_words)]


class BlockRampTest(unittest.TestCase):
    def problems(self, lvs, start):
        rep = checks.Report()
        checks.check_block_ramps(rep, "x", lvs, start)
        return rep.problems

    def test_every_block_after_the_first_release_ramps(self):
        ramp = [(6, 8)] * 100 + [(8, 12)] * 100
        flat = [(7, 10)] * 200
        self.assertEqual(self.problems(synthetic([(3, 2)] * 10 + ramp + ramp), 10), [])
        self.assertTrue(self.problems(synthetic([(3, 2)] * 10 + ramp + flat), 10))
        # the first release's levels are judged block against block, not here
        self.assertEqual(self.problems(synthetic(flat + ramp), 200), [])

    def test_schedule_after_ramps_and_has_no_five_letter_tray(self):
        import random
        slots = levels.schedule_after(1001, 1400, "de", random.Random(1))
        self.assertEqual(len(slots), 400)
        self.assertTrue(all(s.letters[0] >= 6 and s.late for s in slots))
        lvs = synthetic([(s.letters[0], s.words[1]) for s in slots])
        self.assertEqual(self.problems(lvs, 0), [])


if __name__ == "__main__":
    unittest.main()
