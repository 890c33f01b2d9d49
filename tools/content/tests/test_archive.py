import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lfcontent import zipcrypto  # noqa: E402

PW = "pw-for-tests"


class ArchiveTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def test_round_trip_of_utf8_entries(self):
        entries = {"b.txt": "ÅNGSTRÖM ЁЖ ひらがな\n" * 50, "a.txt": "", "c.json": "[1]"}
        zipcrypto.write_archive(self.path("x.zip"), entries, PW, 1)
        self.assertEqual(zipcrypto.read_archive(self.path("x.zip"), PW), entries)

    def test_wrong_password_is_refused(self):
        zipcrypto.write_archive(self.path("x.zip"), {"a.txt": "secret"}, PW, 1)
        with self.assertRaises(RuntimeError):
            zipcrypto.read_archive(self.path("x.zip"), "other")

    def test_same_entries_give_same_bytes_whatever_their_order(self):
        zipcrypto.write_archive(self.path("1.zip"), {"a": "x", "b": "y"}, PW, 7)
        zipcrypto.write_archive(self.path("2.zip"), {"b": "y", "a": "x"}, PW, 7)
        with open(self.path("1.zip"), "rb") as f1, open(self.path("2.zip"), "rb") as f2:
            self.assertEqual(f1.read(), f2.read())

    @unittest.skipUnless(shutil.which("unzip"), "Info-ZIP unzip not installed")
    def test_info_zip_reads_it(self):
        zipcrypto.write_archive(self.path("x.zip"), {"en_levels.txt": "{}" * 1000}, PW, 3)
        out = subprocess.run(["unzip", "-P", PW, "-t", self.path("x.zip")],
                             capture_output=True, text=True)
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)


if __name__ == "__main__":
    unittest.main()
