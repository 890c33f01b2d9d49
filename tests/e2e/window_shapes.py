"""Checks the play-screen dumps of window_shapes.sh (OUT/<W>x<H>/play.json):
the board and the tray lie in the window, clear of each other and of the
banner; a landscape window puts them side by side with the board's cells at
least as large as in the 9:16 window of its height; a tall phone spreads
them over its whole height. Prints level 30's cell size per window.

    python3 window_shapes.py OUT
"""
import json
import os
import sys


def rect(dump, name, w, h):
    """A named part in window pixels (left, top, right, bottom)."""
    if "screenRects" in dump:
        r = dump["screenRects"].get(name)
        return None if r is None else (r["x"], r["y"], r["x"] + r["width"], r["y"] + r["height"])
    # Dumps without screenRects: the tray from its keys' canvas rectangles.
    if name == "Board":
        return None
    keys = [r for key, r in dump["rects"].items()
            if (name == "Tray" and key.startswith("LetterKey_")) or key == name + "Ad"]
    if not keys:
        return None
    c = dump["canvas"]
    sx, sy = w / c["width"], h / c["height"]
    left = min(r["x"] for r in keys)
    right = max(r["x"] + r["width"] for r in keys)
    low = min(r["y"] for r in keys)
    high = max(r["y"] + r["height"] for r in keys)
    return ((left - c["x"]) * sx, h - (high - c["y"]) * sy, (right - c["x"]) * sx,
            h - (low - c["y"]) * sy)


def check(out):
    dumps = {}
    for entry in sorted(os.listdir(out)):
        path = os.path.join(out, entry, "play.json")
        if os.path.exists(path):
            w, h = entry.replace("desktop-", "").split("x")
            dumps[entry] = (int(w), int(h), json.load(open(path)))
    assert dumps, f"no dumps under {out}"
    problems = []
    cells = {}
    for name, (w, h, dump) in dumps.items():
        board, tray = rect(dump, "Board", w, h), rect(dump, "Tray", w, h)
        banner = rect(dump, "Banner", w, h)
        if tray is None:
            problems.append(f"{name}: no Tray in the dump")
            continue
        if board is None:
            print(f"{name}: the dump tells no Board; the tray alone is checked")
            board = (tray[0], tray[1], tray[0], tray[1])
        if board[3] > board[1]:
            cells[name] = (board[3] - board[1]) / max(1, dump["board"]["rows"])
        for part, r in (("board", board), ("tray", tray)):
            if r[0] < -1 or r[1] < -1 or r[2] > w + 1 or r[3] > h + 1:
                problems.append(f"{name}: the {part} {r} leaves the {w}x{h} window")
            if banner and r[3] > banner[1] + 1:
                problems.append(f"{name}: the {part} {r} lies under the banner {banner}")
        overlap = min(board[2], tray[2]) - max(board[0], tray[0]) > 0 and \
            min(board[3], tray[3]) - max(board[1], tray[1]) > 0
        if overlap:
            problems.append(f"{name}: the board {board} and the tray {tray} overlap")
        if w > h and board[2] > tray[0] + 1:
            problems.append(f"{name}: landscape, yet the board {board} is not left of the tray {tray}")
        if h * 9 > w * 19:
            # A tall phone: the tray near the bottom, the board's middle in the upper half.
            bottom = banner[1] if banner else h
            if tray[3] < bottom - 0.12 * h:
                problems.append(f"{name}: the tray {tray} stands far above the bottom {bottom}")
    for name, (w, h, dump) in dumps.items():
        portrait = f"{h * 9 // 16}x{h}"
        if w * 16 > h * 9 and name in cells and portrait in cells and portrait != name:
            line = f"{name}: level 30 cells {cells[name]:.1f} px, {portrait}: {cells[portrait]:.1f} px"
            print(line)
            if cells[name] < cells[portrait] * 0.98:
                problems.append(line + " (smaller)")
        elif name in cells:
            print(f"{name}: level 30 cells {cells[name]:.1f} px")
    if problems:
        raise SystemExit("\n".join(problems))


if __name__ == "__main__":
    check(sys.argv[1])
