"""Series and chapters of a language's level list: sizes, names, colours and
background pictures."""

import json

from .names import BACKGROUNDS, CHAPTER_BACKGROUNDS, ROMAN, chapter_names, series_names

# The theme's colour of the series at each of the first 48 positions; later
# series repeat the cycle, so the chapter file's own colour matches what is shown.
THEME_COLOURS = """ca45e6 f255be f24a82 54c900 19c20a 0abf28 0abf55 09ba7f ffd51a ffdd1a ffe51f
ffed21 fff726 d839e6 ac39e6 9039e6 7b45e6 6255f2 f0dd0c f0e10c f2ea0c f2ee0c f5f50c f7b40c
f5a70c f2960c f28b0c f2820a f26179 f26191 f261aa f261c2 f25cd9 13b370 14bf94 14bfb1 15bdcc
0cb0e6 f22f2f f2502f f26924 f27a24 f28b24 60bf00 42b308 09b325 09b36c 0abfa1""".split()

SERIES_MIN, SERIES_MAX, SERIES_TYPICAL = 8, 20, 16


def luminance(hex6):
    def chan(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (int(hex6[i:i + 2], 16) for i in (0, 2, 4))
    return 0.2126 * chan(r) + 0.7152 * chan(g) + 0.0722 * chan(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def digit_colour(fill):
    """White digits where they read well on the fill, else the darkest navy that does."""
    for c in ("ffffff", "1d2440", "0b0f1e", "000000"):
        if contrast(fill, c) >= 4.5:
            return c
    return "000000"


def series_sizes(total):
    """Level counts of consecutive series: two short ones for a gentle start,
    then as close to 16 as the total allows, each within 8..20."""
    sizes = []
    rest = total
    for first in (8, 12):
        if rest >= first + SERIES_MIN:
            sizes.append(first)
            rest -= first
    if rest <= 0:
        return sizes
    m = max(1, round(rest / SERIES_TYPICAL))
    while rest / m > SERIES_MAX:
        m += 1
    while m > 1 and rest / m < SERIES_MIN:
        m -= 1
    base, extra = divmod(rest, m)
    sizes += [base + (1 if i < extra else 0) for i in range(m)]
    return sizes


def extended_sizes(total, shipped=()):
    """Series sizes for `total` levels that keep the shipped series as they are
    (levels stay in their series) and add series of the usual size after them."""
    keep = []
    for n in shipped:
        if sum(keep) + n > total:
            break
        keep.append(n)
    rest = total - sum(keep)
    if not keep:
        return series_sizes(total)
    if rest == 0:
        return keep
    m = max(1, round(rest / SERIES_TYPICAL))
    while rest / m > SERIES_MAX:
        m += 1
    while m > 1 and rest / m < SERIES_MIN:
        m -= 1
    if rest < SERIES_MIN:  # too few for a series of their own: share the last one's
        both = keep.pop() + rest
        return keep + ([both] if both <= SERIES_MAX else [both - both // 2, both // 2])
    base, extra = divmod(rest, m)
    return keep + [base + (1 if i < extra else 0) for i in range(m)]


def shipped_sizes(text):
    """Series sizes of a chapter file."""
    return [se["levels"] for ch in json.loads(text) for se in ch["chapters"]]


def build(code, total, shipped=()):
    """The chapter file's array for `total` levels; `shipped`: series sizes to keep."""
    snames = series_names(code)
    cnames = chapter_names(code)
    sizes = extended_sizes(total, shipped)
    chapters = []
    s = 0
    c = 0
    while s < len(sizes):
        group = CHAPTER_BACKGROUNDS[c % len(CHAPTER_BACKGROUNDS)]
        entries = []
        for _ in group:
            if s >= len(sizes):
                break
            pos = s % len(BACKGROUNDS)
            fill = THEME_COLOURS[pos]
            entries.append({
                "name": snames[pos] + ROMAN[min(s // len(BACKGROUNDS), len(ROMAN) - 1)],
                "levels": sizes[s],
                "digit_color": digit_colour(fill),
                "fill_color": fill,
                "bgimg": BACKGROUNDS[pos] + ".jpg",
            })
            s += 1
        chapters.append({
            "package_name": cnames[c % len(cnames)] + ROMAN[min(c // len(cnames), len(ROMAN) - 1)],
            "chapters": entries,
        })
        c += 1
    return chapters


def series_of_levels(chapters):
    """Series name of each level, in level order."""
    out = []
    for ch in chapters:
        for se in ch["chapters"]:
            out += [se["name"]] * se["levels"]
    return out


def dumps(chapters):
    return json.dumps(chapters, ensure_ascii=False, indent=1)
