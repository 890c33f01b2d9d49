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
CLUE_MIN = 1000  # clue levels the English list must hold

# Heavy languages first, so the two workers finish together.
ORDER = ["en", "pl", "pt", "no", "fr", "de", "nl", "da", "es", "it", "se", "cs", "ru",
         "hu", "fi", "jp"]


def password(assets):
    with open(os.path.join(assets, "settings.json"), encoding="utf-8") as f:
        return json.load(f)["archive_password"]


def _work(args):
    code, count, shipped = args
    t = time.time()
    out = generate.build_language(code, count, shipped)
    out["seconds"] = round(time.time() - t, 1)
    return out


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def shipped_content(assets, pw, code):
    """What the game ships now for `code`: its level records (normal and clue) and
    series sizes, which a build keeps (published levels stay in their places)."""
    from .chapters import shipped_sizes
    data = os.path.join(assets, "Data")
    out = {}
    try:
        lv = zipcrypto.read_archive(os.path.join(data, "levels_word.zip"), pw)
        ch = zipcrypto.read_archive(os.path.join(data, "chapters.zip"), pw)
    except (OSError, RuntimeError, ValueError):
        return out
    if f"{code}_levels.txt" in lv:
        out["levels"] = json.loads(lv[f"{code}_levels.txt"])["LevelItems"]
    if code == "en" and "en_levels_clue.txt" in lv:
        out["clue_levels"] = json.loads(lv["en_levels_clue.txt"])["LevelItems"]
    if f"chapters_{code}.json" in ch:
        out["series"] = shipped_sizes(ch[f"chapters_{code}.json"])
    return out


def build(assets, codes, count, jobs):
    pw = password(assets)
    t0 = time.time()
    results = {}
    tasks = [(c, count, shipped_content(assets, pw, c)) for c in ORDER if c in codes]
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


def repetition(lvs):
    """(largest share of one level's words found on another level, pairs over half,
    repeated tray letter sets, the most used board word and its share of levels)."""
    from collections import Counter
    sets = [frozenset(p["puzzle"] for p in l["PuzzleItems"]) for l in lvs]
    levels_of = {}
    worst, over = 0.0, 0
    for i, ws in enumerate(sets):
        shared = Counter()
        for w in ws:
            for j in levels_of.get(w, ()):
                shared[j] += 1
        for j, k in shared.items():
            share = k / min(len(ws), len(sets[j]))
            worst = max(worst, share)
            over += share > 0.5
        for w in ws:
            levels_of.setdefault(w, []).append(i)
    trays = Counter("".join(sorted(l["words"])) for l in lvs)
    top = max(levels_of, key=lambda w: len(levels_of[w]))
    return worst, over, sum(1 for k in trays.values() if k > 1), top, len(levels_of[top]) / len(lvs)


def write_stats(results):
    """A per-language summary next to the generator (kept in the repo for review)."""
    from collections import Counter
    from .checks import block_stats, parse_bonus
    from .levels import block_size
    lines = ["Written by `tools/content/build`: what the shipped levels hold, per language.",
             "Blocks: 500 levels in English, 200 in the others; the ramp shows each block's",
             "mean tray letters, mean board words and share of 7-8 letter trays.", ""]
    for code in ORDER:
        r = results.get(code)
        if not r:
            continue
        lvs = json.loads(r["levels"])["LevelItems"]
        trays = Counter(len(l["words"]) for l in lvs)
        words = Counter(len(l["PuzzleItems"]) for l in lvs)
        bonus = parse_bonus(r["bonus"])
        counts = [len(bonus.get(l["words"], [])) for l in lvs]
        late = counts[100:]
        lines.append(f"## {code} ({BY_CODE[code].name}): {len(lvs)} levels")
        if code == "en":
            lines.append(f"clue levels: {r['clue_count']}")
        for key, label in (("repaired", "levels"), ("clue_repaired", "clue levels")):
            if r.get(key):
                lines.append(f"repaired published {label} ({len(r[key])}): "
                             + " ".join(map(str, r[key])))
        lines.append("tray letters: " + ", ".join(f"{k}: {v}" for k, v in sorted(trays.items())))
        lines.append("board words: " + ", ".join(f"{k}: {v}" for k, v in sorted(words.items())))
        lines.append("ramp: " + "; ".join(f"{first}+ {a:.2f} letters, {b:.2f} words, {c:.0%} long"
                                          for first, a, b, c in block_stats(lvs, block_size(code))))
        lines.append(f"bonus words per level: {sum(counts) / len(counts):.1f}; after level 100 "
                     f"{sum(1 for c in late if not c)} of {len(late)} levels have none")
        worst, over, trays_again, top, share = repetition(lvs)
        lines.append(f"repetition: at most {worst:.0%} of a level's words on another level "
                     f"({over} pairs over half); {trays_again} tray letter sets repeat; "
                     f"most used word {top} on {share:.1%} of levels")
        lines.append("words each gate removed: " + ", ".join(
            f"{k} {v}" for k, v in r["gates"].items()))
        lines.append("offensive words by the list that caught them: " + ", ".join(
            f"{k} {v}" for k, v in sorted(r["removed"].items(), key=lambda kv: -kv[1])))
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
    path = os.path.join(REPO, "tools", "content", "STATS.md")
    # A build of some languages keeps the other languages' sections.
    sections = {}
    head = "\n".join(lines[:4])
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for part in f.read().split("\n## ")[1:]:
                sections[part.split(" ", 1)[0]] = "## " + part.rstrip("\n") + "\n"
    body = "\n".join(lines[4:])
    for part in body.split("## ")[1:]:
        sections[part.split(" ", 1)[0]] = "## " + part.rstrip("\n") + "\n"
    text = "# Generated content\n\n" + head + "\n\n" + "\n".join(
        sections[c] for c in ORDER if c in sections)
    write_text(path, text)


def check(assets, codes, results=None, allow_changes=False):
    from . import deny, published, sources
    from .wordnet import WordNet
    pw = password(assets)
    rep = checks.Report()
    data_dir = data = os.path.join(assets, "Data")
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
    english_words, english_board = set(), set()
    english_policy = None
    shipped = {}  # entry name -> shipped levels, for the published fingerprints
    for code in codes:
        lang = BY_CODE[code]
        name = f"{code}_levels.txt"
        if name not in lv_zip:
            rep.add(code, "no level entry")
            continue
        bonus_text = bo_zip.get(f"{code}_bonus_words.txt", "")
        if results and code in results:
            data = results[code]["data"]
            if code == "en":
                data.policy.wordnet = wn
        else:
            data = sources.load(lang, wn if code == "en" else None)
            data.expand(list(checks.parse_bonus(bonus_text)))
        own = deny.read_own(code)
        data.stop = [w.lower() for w in own.get("stop", [])]
        data.offboard = [w.lower() for w in own.get("offboard", [])]
        lvs = checks.check_levels(rep, code, lv_zip[name], bonus_text, data, lang.min_len,
                                  lang.min_levels, planned=lang.target_levels)
        chapters = ch_zip.get(f"chapters_{code}.json")
        if chapters is None:
            rep.add(code, "no chapter entry")
        else:
            checks.check_chapters(rep, code, chapters, len(lvs))
        repaired = results[code]["repaired"] if results and code in results else ()
        published.check(rep, code, lvs, allow_changes, repaired=repaired)
        shipped[code] = lvs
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
            # Each clue word needs a different clue wherever it stands, so the clue list is
            # shorter than the normal one.
            clue_lvs = checks.check_levels(rep, code, clue, None, data, 3, CLUE_MIN,
                                           clue_mode=True)
            repaired = results[code]["clue_repaired"] if results and code in results else ()
            published.check(rep, "en_clue", clue_lvs, allow_changes, repaired=repaired)
            shipped["en_clue"] = clue_lvs
            checks.check_repeated_clues(rep, clue_lvs)
            checks.check_clue_bonus(rep, bo_zip.get("en_bonus_words_clue.txt", ""), clue_lvs,
                                    data)
            bonus = checks.parse_bonus(bonus_text)
            for lv in lvs + clue_lvs:
                english_board.update(p["puzzle"] for p in lv["PuzzleItems"])
            english_words.update(english_board)
            for ws in bonus.values():
                english_words.update(ws)
            english_words.update(w for w in bo_zip.get("en_bonus_words_clue.txt", "").split("\n") if w)
            english_policy = data.policy
    if "en" in codes:
        path = os.path.join(data_dir, "word_meanings.json")
        if not os.path.exists(path):
            rep.add("word_meanings", "missing")
        else:
            with open(path, encoding="utf-8") as f:
                checks.check_meanings(rep, f.read(), english_board, english_words, wn,
                                      english_policy)
    rep.shipped = shipped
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
    ap.add_argument("--republish", action="store_true",
                    help="accept changes to published levels and record the new ones")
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
    rep = check(args.assets, codes, results, allow_changes=args.republish or bool(args.levels))
    if args.levels:
        # A quick build of a few levels: no level count, ramp or publication gate.
        quick = ("fewer than", "do not rise", "fewer 7-8", "published", "only ")
        rep.problems = [p for p in rep.problems if not any(q in p for q in quick)]
    if args.command == "build" and rep.ok and not args.levels:
        from . import published
        for name, lvs in rep.shipped.items():
            published.write(name, lvs)
    for p in rep.problems:
        print("content check:", p)
    print(f"content check: {'passed' if rep.ok else f'{len(rep.problems)} problems'}")
    return 0 if rep.ok else 1


if __name__ == "__main__":
    sys.exit(main())
