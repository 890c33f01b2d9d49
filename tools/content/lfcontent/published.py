"""Published levels stay as they are: tools/content/published/<code>.txt holds a
fingerprint of every shipped level (its tray and its board), and a regeneration
that changes one fails the check unless it is built with --republish."""

import hashlib
import json
import os

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIR = os.path.join(HERE, "published")


def fingerprint(lv):
    board = [[p["puzzle"], p["row"], p["column"], p["direction"]] for p in lv["PuzzleItems"]]
    text = json.dumps([lv["words"], lv["rowLength"], lv["columnLength"], board],
                      separators=(",", ":"), ensure_ascii=False)
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:16]


def path_of(name, folder=None):
    return os.path.join(folder or DIR, f"{name}.txt")


def read(name, folder=None):
    path = path_of(name, folder)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip()]


def check(rep, name, lvs, allow_changes=False, folder=None, repaired=()):
    """Every published level of `name` is still the same level, except the levels
    the build `repaired` (made again because a board word is no longer allowed)."""
    if allow_changes:
        return
    old = read(name, folder)
    now = [fingerprint(lv) for lv in lvs]
    allowed = set(repaired)
    changed = [i + 1 for i, fp in enumerate(old)
               if (i >= len(now) or now[i] != fp) and i + 1 not in allowed]
    if changed:
        rep.add(name, f"{len(changed)} published levels changed or are gone, first level "
                      f"{changed[0]} (build with --republish if that is meant)")


def write(name, lvs, folder=None):
    path = path_of(name, folder)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(fingerprint(lv) + "\n" for lv in lvs))
