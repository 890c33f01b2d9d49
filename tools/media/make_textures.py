"""Small pictures the renderer's test scene and the game use, drawn here.

    python3 tools/media/make_textures.py   # writes assets/Textures/*.png
"""
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "Textures"


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(round(c)))) for c in pixel(x + 0.5, y + 0.5)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def star_inside(x, y, cx, cy, outer, inner, points=5):
    angle = math.atan2(cx - x, cy - y)  # 0 at the top, clockwise
    radius = math.hypot(x - cx, y - cy)
    sector = 2 * math.pi / points
    a = (angle % sector) / sector  # 0..1 within one point
    edge = inner + (outer - inner) * abs(1 - 2 * a)
    return radius < edge


def coin(x, y, size=128):
    c = size / 2
    r = math.hypot(x - c, y - c)
    outer = size / 2 - 2
    alpha = max(0.0, min(1.0, outer - r + 0.5))
    if alpha <= 0:
        return (0, 0, 0, 0)
    t = min(1.0, r / outer)
    gold = (255 - 40 * t, 214 - 70 * t, 70 - 40 * t)
    if r > outer - 9:  # rim
        gold = (226, 150, 30)
    light = max(0.0, 1 - math.hypot(x - c * 0.7, y - c * 0.6) / (size * 0.6))
    gold = tuple(min(255, g + 60 * light) for g in gold)
    if star_inside(x, y, c, c + 2, outer * 0.55, outer * 0.24):
        gold = (255, 246, 190)
    return (*gold, 255 * alpha)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "coin.png", 128, 128, coin)


if __name__ == "__main__":
    main()
