import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lfcontent import chapters, clues, localization, texts  # noqa: E402
from lfcontent.languages import LANGUAGES  # noqa: E402


class TextsTest(unittest.TestCase):
    def test_every_language_has_every_key_with_the_english_placeholders(self):
        en = texts.table("en")
        for lang in LANGUAGES:
            table = texts.table(lang.code)
            for key, text in en.items():
                with self.subTest(lang=lang.code, key=key):
                    self.assertTrue(table[key].strip())
                    self.assertEqual(sorted(localization.PLACEHOLDER.findall(text)),
                                     sorted(localization.PLACEHOLDER.findall(table[key])))


class ClueTest(unittest.TestCase):
    def test_leaks(self):
        cases = [
            ("EAT", "Take in solid food", False),
            ("CAT", "Feline mammal: domestic cats", True),
            ("RUN", "The act of running", True),
            ("HOUSE", "A dwelling for families", False),
            ("TRADE", "Traded goods", True),
            ("STAR", "A celestial body", False),
            ("USE", "The act of using", True),
            ("RUN", "Running fast", True),
            ("TRY", "He tried hard", True),
        ]
        for word, text, leak in cases:
            with self.subTest(word):
                self.assertEqual(clues.leaks(word, text), leak)


class ChapterTest(unittest.TestCase):
    def test_series_sizes_tile_the_levels(self):
        for total in (16, 40, 500, 999, 1000, 1234, 3000):
            with self.subTest(total):
                sizes = chapters.series_sizes(total)
                self.assertEqual(sum(sizes), total)
                self.assertTrue(all(8 <= s <= 20 for s in sizes), sizes)

    def test_digits_read_on_every_theme_colour(self):
        for fill in chapters.THEME_COLOURS:
            self.assertGreaterEqual(chapters.contrast(fill, chapters.digit_colour(fill)), 4.5)


if __name__ == "__main__":
    unittest.main()
