import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import check_arrows  # noqa: E402

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixture")


def run(root):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = check_arrows.main(["--root", root])
    return code, out.getvalue().splitlines()


class CheckArrowsTest(unittest.TestCase):
    # The fixture: mid links base without including it, top's .cpp includes
    # base without linking it, top's header includes mid linked PRIVATE, top's
    # test includes mid without linking it, ping and pong include each other
    # (their links match their includes), and no target builds loose/.
    def test_every_mismatch_is_named_with_its_file_and_line(self):
        code, lines = run(FIXTURE)
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            "src/loose/Loose.h: no target builds it: give its folder a CMakeLists.txt",
            "src/mid/CMakeLists.txt:2: unused link: lf_mid links lf_base but none of its"
            " sources include base/; remove it",
            "src/top/Top.cpp:3: missing link: lf_top includes base/ (lf_base) but does not"
            " link it; add PRIVATE lf_base at src/top/CMakeLists.txt:1",
            "src/top/CMakeLists.txt:1: wrong scope: lf_top links lf_mid PRIVATE but a header"
            " includes it (src/top/Top.h:3); make it PUBLIC",
            "tests/top/TopTest.cpp:2: missing link: test_top includes mid/ (lf_mid) but does"
            " not link it; add lf_mid to DEPS at tests/top/CMakeLists.txt:1",
            "cycle: lf_ping -> lf_pong -> lf_ping; includes: src/ping/Ping.cpp:1 (lf_pong),"
            " src/pong/Pong.cpp:1 (lf_ping)",
            "6 problem(s) in the arrows between the libraries",
        ])

    def test_the_tree_passes_once_the_suggested_changes_are_made(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        shutil.copytree(FIXTURE, root, dirs_exist_ok=True)

        def write(path, text):
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)

        write("src/mid/CMakeLists.txt", "letterfall_library(lf_mid)\n")
        write("src/top/CMakeLists.txt", "letterfall_library(lf_top PUBLIC lf_mid PRIVATE lf_base)\n")
        write("tests/top/CMakeLists.txt", "letterfall_tests(test_top DEPS lf_mid lf_top)\n")
        write("src/pong/Pong.cpp", '#include "pong/Pong.h"\n')
        write("src/pong/CMakeLists.txt", "add_library(lf_pong STATIC Pong.cpp)\n")
        shutil.rmtree(os.path.join(root, "src", "loose"))
        self.assertEqual(run(root), (0, []))


if __name__ == "__main__":
    unittest.main()
