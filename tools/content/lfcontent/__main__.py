"""Command line: `python3 -m lfcontent build` regenerates every shipped content
file under assets/ and checks it; `python3 -m lfcontent check` checks the files
that are there."""

import argparse
import json
import os
import sys
import time
from multiprocessing import Pool

from . import checks, generate, zipcrypto
from .languages import BY_CODE, LANGUAGES

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))))
ZIP_SEED = 5

# Heavy languages first, so the two workers finish together.
ORDER = ["en", "pl", "pt", "no", "fr", "de", "nl", "da", "es", "it", "se", "cs", "ru",
         "hu", "fi", "jp"]


def password(assets):
    with open(os.path.join(assets, "settings.json"), encoding="utf-8") as f:
        return json.load(f)["archive_password"]


def _work(args):
    code, count = args
    t = time.time()
    out = generate.build_language(code, count)
    out["seconds"] = round(time.time() - t, 1)
    return out


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def build(assets, codes, count, jobs):
    pw = password(assets)
    t0 = time.time()
    results = {}
    tasks = [(c, count) for c in ORDER if c in codes]
    with Pool(jobs) as pool:
        for r in pool.imap_unordered(_work, tasks):
            results[r["code"]] = r
            print(f"content: {r['code']} {r['count']} levels in {r['seconds']} s", flush=True)
    data = os.path.join(assets, "Data")
    os.makedirs(data, exist_ok=True)

    def existing(name):
        # A build of some languages keeps the other languages' entries.
        path = os.path.join(data, name)
        if set(codes) == set(ORDER) or not os.path.exists(path):
            return {}
        return zipcrypto.read_archive(path, pw)

    levels_entries = existing("levels_word.zip")
    special = existing("special_words.zip")
    chapters = existing("chapters.zip")
    bonus = existing("bonus_word.zip")
    for code, r in results.items():
        levels_entries[f"{code}_levels.txt"] = r["levels"]
        bonus[f"{code}_bonus_words.txt"] = r["bonus"]
        chapters[f"chapters_{code}.json"] = r["chapters"]
        if r["special"] is not None:
            special[f"{code}_special_words.txt"] = r["special"]
        if code == "en":
            levels_entries["en_levels_clue.txt"] = r["clue_levels"]
            bonus["en_bonus_words_clue.txt"] = r["clue_bonus"]
            meanings = json.dumps(r["meanings"], ensure_ascii=False, separators=(",", ":"))
            write_text(os.path.join(assets, "Data", "word_meanings.json"), meanings)
    zipcrypto.write_archive(os.path.join(data, "levels_word.zip"), levels_entries, pw, ZIP_SEED)
    zipcrypto.write_archive(os.path.join(data, "special_words.zip"), special, pw, ZIP_SEED + 1)
    zipcrypto.write_archive(os.path.join(data, "chapters.zip"), chapters, pw, ZIP_SEED + 2)
    zipcrypto.write_archive(os.path.join(data, "bonus_word.zip"), bonus, pw, ZIP_SEED + 3)
    from . import config, localization
    write_text(os.path.join(data, "ws_config.json"),
               json.dumps(config.ws_config(), ensure_ascii=False, indent=1) + "\n")
    localization.write(assets)
    write_stats(results)
    print(f"content: generated in {time.time() - t0:.0f} s", flush=True)
    return results


def write_stats(results):
    """A per-language summary next to the generator (kept in the repo for review)."""
    from collections import Counter
    lines = []
    for code in ORDER:
        r = results.get(code)
        if not r:
            continue
        lvs = json.loads(r["levels"])["LevelItems"]
        trays = Counter(len(l["words"]) for l in lvs)
        words = Counter(len(l["PuzzleItems"]) for l in lvs)
        lines.append(f"## {code} ({BY_CODE[code].name}): {len(lvs)} levels")
        if code == "en":
            lines.append(f"clue levels: {r['clue_count']}")
        lines.append("tray letters: " + ", ".join(f"{k}: {v}" for k, v in sorted(trays.items())))
        lines.append("board words: " + ", ".join(f"{k}: {v}" for k, v in sorted(words.items())))
        lines.append("sources: " + "; ".join(r["sources"]))
        if not r["first_exact"]:
            lines.append("level 1: no anagram pair in the tracing guides' key order")
        for n in (1, 50, 500):
            if n <= len(lvs):
                lv = lvs[n - 1]
                ws = " ".join(p["puzzle"] for p in lv["PuzzleItems"])
                lines.append(f"level {n}: tray {lv['words']}, {lv['rowLength']}x"
                             f"{lv['columnLength']}: {ws}")
        lines.append("")
    write_text(os.path.join(REPO, "tools", "content", "STATS.md"),
               "# Generated content\n\n" + "\n".join(lines))


def check(assets, codes, results=None):
    from . import sources
    from .wordnet import WordNet
    pw = password(assets)
    rep = checks.Report()
    data = os.path.join(assets, "Data")
    try:
        lv_zip = zipcrypto.read_archive(os.path.join(data, "levels_word.zip"), pw)
        sp_zip = zipcrypto.read_archive(os.path.join(data, "special_words.zip"), pw)
        ch_zip = zipcrypto.read_archive(os.path.join(data, "chapters.zip"), pw)
        bo_zip = zipcrypto.read_archive(os.path.join(data, "bonus_word.zip"), pw)
    except (OSError, RuntimeError, ValueError) as e:
        rep.add("archives", f"cannot be read: {e}")
        return rep
    from . import config, localization
    localization.check(assets, rep)
    try:
        with open(os.path.join(data, "ws_config.json"), encoding="utf-8") as f:
            config.check(json.load(f), rep)
    except (OSError, ValueError) as e:
        rep.add("ws_config", str(e))
    wn = WordNet()
    english_words = set()
    for code in codes:
        lang = BY_CODE[code]
        if results and code in results:
            r = results[code]
            common, lexicon, blocked = r["common"], r["lexicon"], r["blocked"]
        else:
            d = sources.load(lang)
            if code == "en":
                from . import english
                caps = sources.english_capitalised_forms()
                d.common = [w for w in d.common if english.board_ok(w.lower(), wn, caps)]
            common, lexicon, blocked = d.common, d.lexicon, d.blocked
        name = f"{code}_levels.txt"
        if name not in lv_zip:
            rep.add(code, "no level entry")
            continue
        lvs = checks.check_levels(rep, code, lv_zip[name], bo_zip.get(f"{code}_bonus_words.txt", ""),
                                  common, lexicon, blocked, lang.min_len, lang.min_levels)
        chapters = ch_zip.get(f"chapters_{code}.json")
        if chapters is None:
            rep.add(code, "no chapter entry")
        else:
            checks.check_chapters(rep, code, chapters, len(lvs))
        if code != "en":
            sp = sp_zip.get(f"{code}_special_words.txt")
            if sp is None:
                rep.add(code, "no special-word entry")
            else:
                checks.check_special(rep, code, sp, lvs)
        else:
            clue = lv_zip.get("en_levels_clue.txt")
            if clue is None:
                rep.add(code, "no clue level entry")
                continue
            clue_lvs = checks.check_levels(rep, code, clue, None, common, lexicon, blocked,
                                           3, 500, clue_mode=True)
            checks.check_clue_bonus(rep, bo_zip.get("en_bonus_words_clue.txt", ""), clue_lvs,
                                    lexicon, blocked)
            bonus = checks.parse_bonus(bo_zip.get("en_bonus_words.txt", ""))
            for lv in lvs + clue_lvs:
                english_words.update(p["puzzle"] for p in lv["PuzzleItems"])
            for ws in bonus.values():
                english_words.update(ws)
            english_words.update(w for w in bo_zip.get("en_bonus_words_clue.txt", "").split("\n") if w)
    if "en" in codes:
        path = os.path.join(data, "word_meanings.json")
        if not os.path.exists(path):
            rep.add("word_meanings", "missing")
        else:
            with open(path, encoding="utf-8") as f:
                checks.check_meanings(rep, f.read(), english_words, wn)
    return rep


def write_texts(assets):
    """Rewrites only the interface texts (fast: no word data needed) and checks them."""
    from . import localization
    localization.write(assets)
    rep = checks.Report()
    localization.check(assets, rep)
    for p in rep.problems:
        print("content check:", p)
    print(f"content check: {'passed' if rep.ok else f'{len(rep.problems)} problems'}")
    return 0 if rep.ok else 1


def main(argv=None):
    ap = argparse.ArgumentParser(prog="lfcontent")
    ap.add_argument("command", choices=["build", "check", "texts"])
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"))
    ap.add_argument("--langs", default=",".join(ORDER))
    ap.add_argument("--levels", type=int, default=None, help="levels per language (testing)")
    ap.add_argument("--jobs", type=int, default=2)
    args = ap.parse_args(argv)
    codes = [c for c in args.langs.split(",") if c]
    for c in codes:
        if c not in BY_CODE:
            ap.error(f"unknown language {c}")
    results = None
    if args.command == "texts":
        return write_texts(args.assets)
    if args.command == "build":
        results = build(args.assets, codes, args.levels, args.jobs)
    rep = check(args.assets, codes, results)
    if args.levels:
        rep.problems = [p for p in rep.problems if "fewer than" not in p]
    for p in rep.problems:
        print("content check:", p)
    print(f"content check: {'passed' if rep.ok else f'{len(rep.problems)} problems'}")
    return 0 if rep.ok else 1


if __name__ == "__main__":
    sys.exit(main())
