"""Acceptance sample: for random levels of each language, the words of three
letters or more that the tray spells and the language's spelling dictionary
accepts in lower case, and how many of them the game refuses (neither a board
nor a bonus word). `python3 -m lfcontent.sample [--levels N] [--within N]`."""

import argparse
import json
import os
import random
import statistics
import sys
from collections import Counter
from multiprocessing import Pool

from . import zipcrypto
from .__main__ import ORDER, REPO, password
from .checks import parse_bonus
from .languages import BY_CODE
from .letters import upper
from .sources import Voikko, hunspell_accepts, tray_strings

SEED = 30


def dictionary_words(code, trays):
    """{tray: the tray's letter strings the dictionary accepts, upper case}."""
    lang = BY_CODE[code]
    strings = {t: {s for s in tray_strings(t, len(t)) if s.isalpha()} for t in trays}
    every = sorted(set().union(*strings.values()))
    if code == "fi":
        voikko = Voikko()
        ok = voikko.accepts(every)
        voikko.close()
    else:
        ok = hunspell_accepts(lang.hunspell, every)
    return {t: {upper(s) for s in strings[t] & ok} for t in trays}


def sample_language(args):
    code, levels_text, bonus_text, count, within = args
    lvs = json.loads(levels_text)["LevelItems"][:within or None]
    picks = random.Random(SEED + sum(map(ord, code))).sample(range(len(lvs)), min(count, len(lvs)))
    bonus = parse_bonus(bonus_text)
    trays = [lvs[i]["words"] for i in picks]
    known = dictionary_words(code, trays)
    refused_per_level, total, accepted = [], 0, 0
    refused = Counter()
    for i in picks:
        lv = lvs[i]
        game = {p["puzzle"] for p in lv["PuzzleItems"]} | set(bonus.get(lv["words"], []))
        words = known[lv["words"]]
        missing = words - game
        refused.update(missing)
        refused_per_level.append(len(missing))
        total += len(words)
        accepted += len(words) - len(missing)
    return {"code": code, "median_refused": statistics.median(refused_per_level),
            "share": accepted / total if total else 1.0, "words": total,
            "top_refused": [w for w, _ in refused.most_common(12)]}


def main(argv=None):
    ap = argparse.ArgumentParser(prog="lfcontent.sample")
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"))
    ap.add_argument("--langs", default=",".join(c for c in ORDER if c != "jp"))
    ap.add_argument("--levels", type=int, default=100)
    ap.add_argument("--within", type=int, default=0, help="sample only the first N levels")
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args(argv)
    pw = password(args.assets)
    data = os.path.join(args.assets, "Data")
    lv_zip = zipcrypto.read_archive(os.path.join(data, "levels_word.zip"), pw)
    bo_zip = zipcrypto.read_archive(os.path.join(data, "bonus_word.zip"), pw)
    tasks = [(c, lv_zip[f"{c}_levels.txt"], bo_zip[f"{c}_bonus_words.txt"], args.levels,
              args.within) for c in args.langs.split(",")]
    with Pool(args.jobs) as pool:
        for r in pool.imap(sample_language, tasks):
            print(f"{r['code']}: {r['share']:.1%} of {r['words']} dictionary words accepted, "
                  f"median refused per level {r['median_refused']}; most refused: "
                  f"{' '.join(r['top_refused'])}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
