"""Helpers of cross_promotion.sh: the tiles the local game server serves,
the driver script that plays the shipped English level 8 to its completion
screen (unlocked level 9, where the strip is asked for), and the checks of
the analytics record and the log.

tiles DIR                 writes the served folder (PushConfig.json, tiles)
script LETTERFALL ASSETS STRIP [LEVEL]   prints the driver script (STRIP: shown / hidden;
                          LEVEL: the level completed, 8 unless given)
check DATA RUN            checks analytics.jsonl and log.txt of one run"""

import json
import os
import struct
import sys
import zlib

ONE = "com.example.wordgarden"
TWO = "com.example.tilequest"
BROKEN = "com.example.brokentile"


def png(size, top, bottom, mark):
    """A size x size tile: a vertical gradient with a light disc in the middle."""
    rows = []
    c = size / 2
    for y in range(size):
        t = y / (size - 1)
        base = [round(top[i] + (bottom[i] - top[i]) * t) for i in range(3)]
        row = bytearray([0])
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            # The disc, with a soft one-pixel rim.
            a = max(0.0, min(1.0, size * 0.3 - d))
            px = [round(base[i] * (1 - a) + mark[i] * a) for i in range(3)]
            row += bytes(px + [255])
        rows.append(bytes(row))
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def tiles(folder):
    base = os.path.join(folder, "VozaRazari", "CrossPromote_Common")
    os.makedirs(base, exist_ok=True)
    pictures = {ONE: png(220, (72, 170, 96), (28, 110, 60), (250, 240, 190)),
                TWO: png(220, (90, 110, 220), (50, 60, 160), (255, 210, 120))}
    for name, data in pictures.items():
        with open(os.path.join(base, name), "wb") as f:
            f.write(data)
    with open(os.path.join(base, BROKEN), "w") as f:
        f.write("<html>not a picture</html>")
    config = {
        "PushList": [
            {"packageName": ONE, "assetSize": len(pictures[ONE]), "PushMode_Install": False},
            {"packageName": TWO, "assetSize": len(pictures[TWO]), "PushMode_Install": False},
            {"packageName": BROKEN, "assetSize": 26, "PushMode_Install": False},
            # A name that would leave the tile folder is left out.
            {"packageName": "../../prefs.sqlite3", "assetSize": 10, "PushMode_Install": False},
        ],
        "PanelSetting": {"PanelWidth": 1080, "PanelHeight": 200, "ItemWidth": 180,
                         "ItemHeight": 180, "SpacingWidth": 10, "SpaceHeight": 10},
        "minPushCount": 1, "PushMode_random": False, "PushMode_Install": False,
    }
    with open(os.path.join(base, "PushConfig.json"), "w") as f:
        json.dump(config, f)


def script(letterfall, assets, strip, order=8):
    import subprocess
    out = subprocess.run([letterfall, "content", "levels", "--lang", "en", "--resources", assets],
                         check=True, capture_output=True, text=True).stdout
    level = [json.loads(line) for line in out.splitlines()][order - 1]
    # Today's gift was taken and no offer is due at 10:00, so nothing holds the play button.
    # A second after home shows, the scene flow takes the switch to play.
    lines = ["frames 130", "expect scene == Home", "expect popups.length == 0", "wait 1",
             f"expect level == {order}", "tap PlayButton", "frames 60", "expect scene == GamePlay"]
    if order == 8:  # the guide of level 8
        lines += ["tap GotItButton", "frames 10"]
    for item in level["PuzzleItems"]:
        lines += [f"swipe {item['puzzle']}", "frames 40"]
    lines += ["frames 300", "expect scene == GameComplete", f"expect level == {order}", "wait 1"]
    if strip == "shown":
        lines += ["expect promo.shown == true", "expect promo.tiles.length == 2",
                  f"expect promo.tiles.0 == PushTile_{ONE}", f"expect promo.tiles.1 == PushTile_{TWO}",
                  "expect promo.y == 24", "expect promo.lifted == true", "expect promo.bottomY == 190",
                  "screenshot strip.png",
                  # The shown reports go out one every 5 s.
                  "wait 11", "expect promo.pendingReports == 0",
                  f"tap PushTile_{ONE}", "frames 10"]
    else:
        lines += ["expect promo.shown == false", "expect promo.lifted == false",
                  "expect promo.bottomY == 0", "screenshot no_strip.png"]
    # Leaving the screen (the series' reward after level 8, else the next
    # level) pulls the strip and brings the buttons back down.
    lines += ["key Return", "frames 240", "expect promo.shown == false",
              "expect promo.bottomY == 0", "quit"]
    print(f"# Generated by cross_promotion.py from the shipped English level {order}.")
    print("\n".join(lines))


def check(data, run):
    events = []
    with open(os.path.join(data, "analytics.jsonl"), encoding="utf-8") as f:
        for line in f:
            event = json.loads(line)
            if event["name"].startswith("Push"):
                events.append((event["name"], event["params"]))
    with open(os.path.join(data, "log.txt"), encoding="utf-8") as f:
        log = f.read()
    expected = {
        "served": [("PushShow", {"pkg": ONE}), ("PushShow", {"pkg": TWO}),
                   ("PushClick", {"pkg": ONE})],
        "cached": [("PushShow", {"pkg": ONE}), ("PushShow", {"pkg": TWO}),
                   ("PushClick", {"pkg": ONE})],
        "down": [],
        "installed": [("PushInstalled", {"pkg": ONE})],
    }[run]
    if events != expected:
        sys.exit(f"{run}: cross-promotion events {events}, expected {expected}")
    if run in ("served", "cached") and f"open: https://letterfall.net/apps/{ONE}" not in log:
        sys.exit(f"{run}: the clicked tile's store page was not opened")
    if run == "served":
        for needed in [f"tile {BROKEN} not kept", "is not a package id; left out"]:
            if needed not in log:
                sys.exit(f"served: the log lacks '{needed}'")
    print(f"{run}: cross-promotion events as expected")


if __name__ == "__main__":
    if sys.argv[1] == "tiles":
        tiles(sys.argv[2])
    elif sys.argv[1] == "script":
        script(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]) if len(sys.argv) > 5 else 8)
    else:
        check(sys.argv[2], sys.argv[3])
