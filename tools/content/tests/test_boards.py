import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lfcontent import checks, levels  # noqa: E402
from lfcontent.crossword import H, V, Grid  # noqa: E402


def level(items, rows, cols, tray="ABCDEFGH"):
    return {"order": 1, "words": tray, "rowLength": rows, "columnLength": cols,
            "PuzzleItems": [{"puzzle": w, "row": r, "column": c, "direction": d}
                            for (w, r, c, d) in items]}


class GridTest(unittest.TestCase):
    def test_crossing_is_allowed_side_by_side_is_not(self):
        g = Grid()
        g.place("CAT", 0, 0, H)
        self.assertEqual(g.check("ACT", 0, 1, V), 1)  # crosses at A
        self.assertEqual(g.check("TEA", 1, 0, H), -1)  # runs along CAT
        self.assertEqual(g.check("CAB", 0, 3, H), -1)  # extends CAT to CATCAB
        self.assertEqual(g.check("DOG", 0, 1, V), -1)  # letter clash

    def test_size_limit(self):
        g = Grid(max_rows=3, max_cols=10)
        g.place("CAT", 0, 0, H)
        self.assertEqual(g.check("TOAST", 0, 2, V), -1)

    def test_alone_spot_keeps_a_free_ring(self):
        g = Grid()
        g.place("CAT", 0, 0, H)
        g.place("ACE", 0, 1, V)
        spots = g.alone_spots("DOG")
        self.assertTrue(spots)
        for r, c, d in spots:
            g2 = g.copy()
            g2.place("DOG", r, c, d)
            items, rows, cols = g2.normalised()
            rep = checks.Report()
            alone = checks.check_board(rep, "x", level(items, rows, cols), allow_alone=True)
            self.assertEqual(rep.problems, [])
            self.assertEqual(alone, ["DOG"])


class BoardCheckTest(unittest.TestCase):
    def problems(self, items, rows, cols, allow_alone=False):
        rep = checks.Report()
        checks.check_board(rep, "x", level(items, rows, cols), allow_alone)
        return rep.problems

    def test_table(self):
        cases = [
            ("valid cross", [("CAT", 0, 0, H), ("ACE", 0, 1, V)], 3, 3, []),
            ("letter clash", [("CAT", 0, 0, H), ("DOG", 0, 1, V)], 3, 3, ["clash"]),
            ("side by side", [("CAT", 0, 0, H), ("DOG", 1, 0, H)], 2, 3, ["runs"]),
            ("leaves board", [("CAT", 0, 0, H)], 1, 2, ["leaves"]),
            ("too wide", [("CAT", 0, 9, H)], 1, 12, ["exceeds"]),
            ("island in non-English", [("CAT", 0, 0, H), ("ACE", 0, 1, V), ("DOG", 4, 0, H)],
             5, 3, ["cross no other"]),
            ("two boards", [("CAT", 0, 0, H), ("ACE", 0, 1, V), ("DOG", 5, 0, H),
                            ("OAK", 5, 1, V)], 8, 3, ["apart"]),
        ]
        for name, items, rows, cols, expect in cases:
            with self.subTest(name):
                got = self.problems(items, rows, cols)
                if not expect:
                    self.assertEqual(got, [])
                for text in expect:
                    self.assertTrue(any(text in p for p in got), got)

    def test_english_island_must_not_touch(self):
        base = [("CAT", 0, 0, H), ("ACE", 0, 1, V)]
        self.assertEqual(self.problems(base + [("DOG", 4, 0, H)], 5, 3, True), [])
        touching = self.problems(base + [("DOG", 3, 2, H)], 4, 5, True)
        self.assertTrue(any("touches" in p for p in touching), touching)


class BonusLineTest(unittest.TestCase):
    def test_first_line_of_a_tray_wins_and_dash_rules(self):
        got = checks.parse_bonus("ABCDE-BAD;CAB;DAB\nABCDE-ACE\nXYZ\nQRS-\n")
        self.assertEqual(got["ABCDE"], ["BAD", "CAB", "DAB"])
        self.assertEqual(got["XYZ"], [])
        self.assertEqual(got["QRS"], [])


class FirstLevelTest(unittest.TestCase):
    def test_level_one_follows_the_tracing_guides(self):
        common = ["EAT", "TEA", "ATE", "CAT", "ACT", "SUN", "NUS"]
        cases = {"en": ("123", "231"), "es": ("321", "12"), "de": ("23", "123")}
        for code, (o1, o2) in cases.items():
            with self.subTest(code):
                m = levels.LevelMaker(code, common, set(common), 3, 1)
                lv, _ = m.first_level()
                p1, p2 = levels._complete(o1), levels._complete(o2)
                w1, w2 = lv.words[:2]
                self.assertEqual(w1, "".join(lv.tray[p] for p in p1))
                self.assertEqual(w2, "".join(lv.tray[p] for p in p2))


if __name__ == "__main__":
    unittest.main()
