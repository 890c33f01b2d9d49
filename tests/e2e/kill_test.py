#!/usr/bin/env python3
"""Kills the real game at random moments while it plays scripted levels, and
checks that the store never holds a half-made game step.

The scenario plays the first series (levels 1-8) from a fresh start, with
hints, bonus words and the series reward, through the completion screens.

1. A reference run records every commit and the end of every script command
   (LETTERFALL_STORE_TRACE). The state after each command is a step boundary.
   A second reference run must record the same trace (the run is
   deterministic, or nothing below would mean anything).
2. Each kill run starts the same scenario on a fresh data folder and ends it
   at a random moment: SIGKILL, or SIGTERM (a normal quit) for every fourth.
   The file must pass SQLite's integrity check, hold no damaged copy, and its
   progress must equal one of the step boundaries (before the first command,
   the independent first-start writes also count, and so do the first play
   page's one-shot flags).
3. From each distinct state reached, the game is restarted on that folder and
   plays the rest of the scenario; its progress at the end must equal the
   uninterrupted run's: every coin and point of the steps before the kill is
   kept, none is paid twice.

Usage: kill_test.py LETTERFALL SOURCE_DIR OUT [--kills N] [--seed S] [--jobs J]
The default of 200 kills runs in well under a minute; KILL_TEST_KILLS=N (or
--kills) runs more.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

# (level, actions before the words, words) in play order; "hint" taps the hint button.
LEVELS = [
    (1, [], ["WHO", "HOW"]),
    (2, ["hint"], ["WAS", "SAW"]),
    (3, [], ["ARE", "ERA", "EAR"]),
    (4, [], ["NOT", "TON"]),
    (5, ["hint"], ["TOP", "OPT"]),
    (6, ["BETS"], ["BEST", "SET", "BET"]),
    (7, ["DAIS", "hint"], ["SAID", "AID", "SAD"]),
    (8, ["MANE"], ["NAME", "MEN", "MEAN", "MAN"]),
]
LAST_LEVEL = 8  # ends the series: its completion pays the series reward
GAME_ARGS = ["--headless", "--seed", "1", "--now", "2026-03-02T10:00:00",
             "--device-language", "English"]
# The player has had the first-play guides (guides_first_play.txt covers
# them), so the scripted levels are played straight through.
SEED = {"First_Play_Level_1": 1, "First_Play_Level_3": 1, "First_Play_Level_8": 1,
        "First_onBonusWordReveal": 1, "First_Close_interstitial_ad": 1,
        "first_FinishSeries_AtChapterSelectPage": 1}
# What the resumed runs are compared on at the end.
PROGRESS_KEYS = ["player_own_coins", "brilliance_point", "current_unlock_level",
                 "last_playing_order", "Complete_Game_Count", "player_Hint_time",
                 "IsAllLevelComplete", "matched_level_word", "bonus_Dictionary_Word"]


def level_commands(level, actions, words, skip=lambda action: False):
    lines = [f"expect level == {level}"]
    for action in actions + words:
        if skip(action):
            continue
        lines += ["tap HintButton" if action == "hint" else f"swipe {action}", "frames 40"]
    lines += ["frames 150", "expect scene == GameComplete", "frames 60"]
    if level == LAST_LEVEL:
        lines += ["tap CollectButton", "frames 120"]
    else:
        lines += ["tap ContinueButton", "frames 60"]
    return lines


# The bonus words' table is built by a worker in real time; frames are fast, so
# the home screen idles long enough for it (a bonus word swiped before it is
# ready is judged wrong, which would change the run).
# Every start of the run's day is greeted by the daily gift (never taken here).
START = ["frames 130", "expect scene == Home", "frames 6000",
         "expect popups.0 == DailyRewardPopup", "tap CloseButton", "frames 60",
         "expect popups.length == 0"]


def scenario():
    lines = START + ["tap PlayButton", "frames 60"]
    for level, actions, words in LEVELS:
        lines += level_commands(level, actions, words)
    return lines


def resume_script(state):
    """The rest of the scenario from a stored state, as a player restarting would play it."""
    current = int(state.get("last_playing_order", 1))
    lines = list(START)
    if current > LAST_LEVEL:
        return lines
    lines += ["tap PlayButton", "frames 60"]
    found = set(filter(None, str(state.get("matched_level_word", "")).split(",")))
    found |= set(filter(None, str(state.get("bonus_Dictionary_Word", "")).split(",")))
    hints_used = int(state.get("player_Hint_time", 0))
    hints_before = 0
    for level, actions, words in LEVELS:
        if level < current:
            hints_before += actions.count("hint")
            continue
        if level == current:
            hint_done = hints_used > hints_before

            def skip(action, hint_done=hint_done):
                return (action == "hint" and hint_done) or action in found

            lines += level_commands(level, actions, words, skip)
        else:
            lines += level_commands(level, actions, words)
    return lines


def write_script(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_state(data):
    """Progress in the store file: {key: value}; raises on a damaged file."""
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"))
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        if check != "ok":
            raise AssertionError(f"integrity check: {check}")
        tables = db.execute("SELECT name FROM sqlite_master WHERE name = 'prefs'").fetchall()
        # Killed before the table was made: an empty store.
        rows = db.execute("SELECT key, kind, value FROM prefs").fetchall() if tables else []
    finally:
        db.close()
    return {key: (float(value) if kind == "float" else value) for key, kind, value in rows}


# One-shot flags the first play page sets one by one as it opens (first run over,
# played before, the on-sale counter): each stands alone, none is progress.
FIRST_PLAY_FLAGS = {"IsFirstIn_Letterfall", "play_before", "lastxLevelLessThanParticularValue"}
# Closing the game (SIGTERM) plans the reminders and keeps their ids: one
# write of its own after the last step, not part of the play.
LEAVING_KEYS = ("key_invite_notification_id",)


def normal(state):
    return tuple(sorted((k, float(v) if isinstance(v, (int, float)) else v)
                        for k, v in state.items() if not k.startswith(LEAVING_KEYS)))


def replay_trace(path):
    """States at every commit and at every mark: (commit states, mark states by line)."""
    state, commits, marks = dict(SEED), [dict(SEED)], {}
    with open(path) as f:
        for line in f:
            entry = json.loads(line)
            if "mark" in entry:
                marks[entry["mark"]] = dict(state)
                continue
            if entry["cleared"]:
                state.clear()
            for key in entry["deleted"]:
                state.pop(key, None)
            state.update(entry["set"])
            commits.append(dict(state))
    return commits, marks


class Runner:
    def __init__(self, letterfall, source, out):
        self.letterfall, self.source, self.out = letterfall, source, out

    def command(self, data, script):
        return [self.letterfall, *GAME_ARGS, "--resources", os.path.join(self.source, "assets"),
                "--data-dir", data, "--script", script]

    def fresh(self, name):
        folder = os.path.join(self.out, name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(os.path.join(folder, "data"))
        db = sqlite3.connect(os.path.join(folder, "data", "prefs.sqlite3"))
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                   "CHECK (kind IN ('int','float','text')), value NOT NULL)")
        db.executemany("INSERT INTO prefs VALUES (?, 'int', ?)", SEED.items())
        db.commit()
        db.close()
        # The play passes the adverts' levels: interstitials are not what is killed here.
        with open(os.path.join(folder, "data", "settings.json"), "w") as settings:
            settings.write('{"ads": {"available": false}}\n')
        return folder

    def run(self, folder, script_lines, trace=None, timeout=120):
        script = os.path.join(folder, "script.txt")
        write_script(script, script_lines)
        env = dict(os.environ)
        env.pop("LETTERFALL_STORE_TRACE", None)
        if trace:
            env["LETTERFALL_STORE_TRACE"] = trace
        started = time.monotonic()
        result = subprocess.run(self.command(os.path.join(folder, "data"), script), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                timeout=timeout)
        if result.returncode != 0:
            raise AssertionError(f"{folder}: exit {result.returncode}: {result.stderr[-2000:]}")
        return time.monotonic() - started

    def interrupted(self, folder, script_lines, after, sig):
        script = os.path.join(folder, "script.txt")
        write_script(script, script_lines)
        env = {k: v for k, v in os.environ.items() if k != "LETTERFALL_STORE_TRACE"}
        game = subprocess.Popen(self.command(os.path.join(folder, "data"), script), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(after)
        game.send_signal(sig)
        try:
            code = game.wait(timeout=60)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            raise AssertionError(f"{folder}: the game did not end after signal {sig}")
        if sig == signal.SIGTERM and code not in (0, -signal.SIGTERM):
            raise AssertionError(f"{folder}: a quit signal ended the game with {code}")
        return code


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("letterfall")
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--kills", type=int, default=int(os.environ.get("KILL_TEST_KILLS", 200)))
    parser.add_argument("--seed", type=int, default=20261224)
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    runner = Runner(args.letterfall, args.source, args.out)
    lines = scenario()

    # 1. Reference runs.
    traces, durations = [], []
    for name in ("reference", "reference2"):
        folder = runner.fresh(name)
        trace = os.path.join(folder, "trace.jsonl")
        durations.append(runner.run(folder, lines, trace))
        traces.append(replay_trace(trace))
    commits, marks = traces[0]
    if [normal(s) for s in commits] != [normal(s) for s in traces[1][0]]:
        print("two uninterrupted runs committed differently: the scenario is not deterministic")
        return 1
    final = commits[-1]
    expected_final = {k: final.get(k) for k in PROGRESS_KEYS}
    first_mark = min(marks)
    boundaries = {normal(s): line for line, s in marks.items()}
    # Before the first command ends, the first start writes independent settings one by one.
    start_mark_commit = next(i for i, s in enumerate(commits) if normal(s) == normal(marks[first_mark]))
    for state in commits[:start_mark_commit + 1]:
        boundaries.setdefault(normal(state), 0)
    # So do the states between the first play page's flags.
    for before, state in zip(commits, commits[1:]):
        changed = {k for k in set(before) | set(state) if before.get(k) != state.get(k)}
        if changed <= FIRST_PLAY_FLAGS and normal(before) in boundaries:
            boundaries.setdefault(normal(state), boundaries[normal(before)])
    span = max(durations)
    print(f"reference: {len(commits) - 1} commits, {len(marks)} commands, "
          f"{len(set(boundaries.values()))} step boundaries, {span:.2f} s per run; "
          f"final coins {final.get('player_own_coins')}")

    # 2. Kills at random moments.
    rng = random.Random(args.seed)
    plan = [(i, rng.uniform(0.0, span * 1.1), signal.SIGTERM if i % 4 == 3 else signal.SIGKILL)
            for i in range(args.kills)]

    def kill_once(entry):
        i, after, sig = entry
        folder = runner.fresh(f"kill{i % (args.jobs * 2)}-{i}")
        runner.interrupted(folder, lines, after, sig)
        data = os.path.join(folder, "data")
        damaged = [n for n in os.listdir(data) if "damaged" in n]
        if not os.path.exists(os.path.join(data, "prefs.sqlite3")):
            shutil.rmtree(folder, ignore_errors=True)
            return i, sig, after, None, None, "no store yet"
        state = read_state(data)
        step = boundaries.get(normal(state))
        problem = None
        if damaged:
            problem = f"left a damaged copy {damaged}"
        elif step is None:
            problem = "the store holds no step boundary: " + json.dumps(state, sort_keys=True)
        return i, sig, after, folder, state, problem

    failures, reached = [], {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for i, sig, after, folder, state, problem in pool.map(kill_once, plan):
            name = "SIGTERM" if sig == signal.SIGTERM else "SIGKILL"
            if problem == "no store yet":
                continue
            if problem:
                failures.append(f"kill {i} ({name} after {after:.3f} s): {problem}")
                continue
            key = normal(state)
            if key not in reached:
                reached[key] = folder
            else:
                shutil.rmtree(folder, ignore_errors=True)

    # 3. Resume from every distinct state reached.
    def resume(item):
        key, folder = item
        state = dict(key)
        runner.run(folder, resume_script(state))
        after = read_state(os.path.join(folder, "data"))
        got = {k: after.get(k) for k in PROGRESS_KEYS}
        if normal(got) != normal(expected_final):
            diff = {k: (got[k], expected_final[k]) for k in PROGRESS_KEYS
                    if normal({k: got[k]}) != normal({k: expected_final[k]})}
            return f"resumed from step at line {boundaries[key]}: (got, uninterrupted) {diff}"
        shutil.rmtree(folder, ignore_errors=True)
        return None

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for problem in pool.map(resume, reached.items()):
            if problem:
                failures.append(problem)

    lines_hit = sorted({boundaries[k] for k in reached})
    print(f"{args.kills} interruptions ({args.kills // 4} of them SIGTERM): "
          f"{len(reached)} distinct states, at {len(lines_hit)} step boundaries; "
          f"each resumed to the uninterrupted end")
    for failure in failures[:20]:
        print("FAIL " + failure)
    print(f"{args.kills + len(reached) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
