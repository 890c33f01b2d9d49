#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments while it buys a coin
pack and ad removal, restarts it on what is left, and checks that every
purchase the store's account holds is paid exactly once and nothing else is.

The store's account (billing_account.json) is the record of what was paid
for; the progress store must match it after the restart: the pack's coins
once if the pack is in the account, ad removal if it is, one counted
purchase per entry, and no entry left unfinished.

Usage: purchase_kill_test.py LETTERFALL SOURCE_DIR OUT [--kills N] [--jobs J]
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

GAME_ARGS = ["--headless", "--seed", "1", "--now", "2026-03-02T10:00:00",
             "--device-language", "English"]
SEED = [("current_unlock_level", "int", 10), ("last_playing_order", "int", 10),
        ("play_before", "int", 0), ("player_own_coins", "float", 10.0),
        ("First_Play_Level_1", "int", 1), ("First_Play_Level_3", "int", 1),
        ("First_onBonusWordReveal", "int", 1)]
START_COINS = 10.0
PACK = ("org.quillmaze.puzzle.tie5", 1340)
AD_REMOVAL = "org.quillmaze.puzzle.adremove"
BUY = """frames 130
tap CloseButton
wait 3
tap PlayButton
frames 60
tap HintButton
frames 40
tap BuyButton_3
frames 10
tap ConfirmButton
frames 300
back
frames 60
tap SettingsButton
frames 30
tap StoreButton
frames 30
tap BuyButton_0
frames 10
tap ConfirmButton
frames 60
"""
RESTART = """frames 130
wait 2
"""


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "data"))
    db = sqlite3.connect(os.path.join(folder, "data", "prefs.sqlite3"))
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
               "CHECK (kind IN ('int','float','text')), value NOT NULL)")
    db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", SEED)
    db.commit()
    db.close()
    for name, text in (("buy.txt", BUY), ("restart.txt", RESTART)):
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)


def command(game, source, folder, script):
    return [game, *GAME_ARGS, "--resources", os.path.join(source, "assets"),
            "--data-dir", os.path.join(folder, "data"), "--script", os.path.join(folder, script)]


def run(game, source, folder, script, kill_after=None):
    # The purchase's info line is read from the terminal, where info is asked for.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", LETTERFALL_LOG_LEVEL="info")
    started = time.monotonic()
    process = subprocess.Popen(command(game, source, folder, script), env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if kill_after is None:
        _, err = process.communicate(timeout=300)
        if process.returncode != 0:
            raise AssertionError(f"{folder}: {script} exit {process.returncode}: {err[-1500:]}")
        return time.monotonic() - started
    try:
        process.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
    process.communicate()
    return time.monotonic() - started


def reference_run(game, source, folder):
    """Runs the scenario whole; returns (seconds to the first purchase, seconds to the end)."""
    # The purchase's info line is read from the terminal, where info is asked for.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", LETTERFALL_LOG_LEVEL="info")
    started = time.monotonic()
    process = subprocess.Popen(command(game, source, folder, "buy.txt"), env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    first = None
    for line in process.stderr:
        if first is None and "Purchasing product" in line:
            first = time.monotonic() - started
    process.wait()
    assert process.returncode == 0 and first is not None, f"{folder}: the reference run failed"
    return first, time.monotonic() - started


def state(folder):
    data = os.path.join(folder, "data")
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"))
    assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", folder
    values = dict(db.execute("SELECT key, value FROM prefs").fetchall())
    db.close()
    account = []
    path = os.path.join(data, "billing_account.json")
    if os.path.exists(path):
        with open(path) as text:
            account = json.load(text)["purchases"]
    return values, account


def check(folder):
    values, account = state(folder)
    bought = [entry["product"] for entry in account]
    assert all(entry["state"] != "pending" for entry in account), f"{folder}: unfinished {account}"
    assert len(bought) == len(set(bought)), f"{folder}: bought twice {account}"
    coins = START_COINS + (PACK[1] if PACK[0] in bought else 0)
    assert values.get("player_own_coins") == coins, \
        f"{folder}: coins {values.get('player_own_coins')} for {bought}"
    assert values.get("player_iap_count", 0) == len(bought), f"{folder}: count for {bought}"
    removed = values.get("DontShowADEveryAgain", 0) == 1
    assert removed == (AD_REMOVAL in bought), f"{folder}: ad removal {removed} for {bought}"
    granted = [key for key in values if key.startswith("iap_granted_")]
    assert len(granted) == len(bought), f"{folder}: {granted} for {bought}"
    return tuple(sorted(bought))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("source")
    parser.add_argument("out")
    parser.add_argument("--kills", type=int, default=int(os.environ.get("KILL_TEST_KILLS", 24)))
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--seed", type=int, default=15)
    args = parser.parse_args()
    reference = os.path.join(args.out, "reference")
    fresh(reference)
    first, duration = reference_run(args.game, args.source, reference)
    assert check(reference) == tuple(sorted([PACK[0], AD_REMOVAL])), "the reference run buys both"
    print(f"reference run: both purchases paid once; buying from {first:.2f} s to {duration:.2f} s")
    # Kills land from just before the first purchase to the end of the run.
    chance = random.Random(args.seed)
    moments = [chance.uniform(max(0.0, first - 0.1), duration) for _ in range(args.kills)]

    def one(i):
        folder = os.path.join(args.out, f"kill{i}")
        fresh(folder)
        run(args.game, args.source, folder, "buy.txt", kill_after=moments[i])
        values, account = state(folder)  # whole after the kill
        unpaid = [e for e in account if "iap_granted_" + e["token"] not in values]
        if unpaid:
            print(f"kill {i}: paid for but not yet paid out: {[e['product'] for e in unpaid]}")
        run(args.game, args.source, folder, "restart.txt")
        return check(folder)

    seen = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for i, bought in enumerate(pool.map(one, range(args.kills))):
            seen[bought] = seen.get(bought, 0) + 1
    for bought, count in sorted(seen.items()):
        print(f"{count} kills left {list(bought) or 'no purchase'}: paid once each after the restart: 1")
    shutil.rmtree(args.out, ignore_errors=True)


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        print(f"purchase kill test failed: {error}")
        sys.exit(1)
