"""Prints every character the game's text fonts must carry.

Latin with the accents of the European languages, Cyrillic, punctuation,
kana, the JIS level-1 kanji (which cover everyday Japanese, so interface
texts written later still show), and any character found in the shipped
interface texts.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

RANGES = [
    (0x20, 0x7E), (0xA0, 0x24F),  # Latin, Latin-1, Latin Extended-A/B
    (0x2B0, 0x2FF), (0x300, 0x36F),  # spacing modifiers, combining marks
    (0x400, 0x4FF),  # Cyrillic
    (0x1E00, 0x1EFF),  # Latin Extended Additional
    (0x2000, 0x206F), (0x20A0, 0x20CF), (0x2100, 0x215F), (0x2190, 0x21FF),
    (0x2200, 0x22FF), (0x2460, 0x24FF), (0x25A0, 0x25FF), (0x2600, 0x26FF),
    (0x3000, 0x303F), (0x3040, 0x309F), (0x30A0, 0x30FF), (0x31F0, 0x31FF),
    (0xFF00, 0xFFEF),
]


def jis_level1_and_symbols():
    chars = set()
    # EUC-JP rows 1-8 (symbols, kana, Greek, Cyrillic, box drawing) and 16-47 (level-1 kanji).
    rows = list(range(1, 9)) + list(range(16, 48))
    for row in rows:
        for cell in range(1, 95):
            try:
                chars.add(bytes([0xA0 + row, 0xA0 + cell]).decode("euc_jp"))
            except UnicodeDecodeError:
                pass
    return chars


def shipped_text_characters():
    chars = set()
    candidates = [ROOT / "assets" / "LocalizationConfig.json"]
    candidates += sorted((ROOT / "assets" / "Localization").rglob("*.json"))
    for path in candidates:
        if path.is_file():
            try:
                chars.update(path.read_text(encoding="utf-8"))
            except (OSError, UnicodeDecodeError):
                print(f"skipping unreadable {path}", file=sys.stderr)
    return chars


def main():
    chars = set()
    for first, last in RANGES:
        chars.update(chr(c) for c in range(first, last + 1))
    chars |= jis_level1_and_symbols()
    chars |= shipped_text_characters()
    chars = {c for c in chars if c.isprintable() or c == "\u3000"}
    sys.stdout.write("".join(sorted(chars)))


if __name__ == "__main__":

    main()
