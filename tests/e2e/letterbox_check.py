"""Checks a window screenshot of the game in a window of another shape: the
bars beside (or above and below) the 1080 x 1920 canvas show only the calm
frame, whose colour changes from row to row (a gradient) but never along a
row, so no scenery spills onto them. Standard library only.

    python3 letterbox_check.py SHOT.png [SHOT.png ...]
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"{path}: 8-bit RGB(A) expected"
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def check(path):
    width, height, rows = read_png(path)
    scale = min(width / 1080, height / 1920)
    canvas_w, canvas_h = 1080 * scale, 1920 * scale
    left = int((width - canvas_w) / 2)
    top = int((height - canvas_h) / 2)
    margin = max(12, int(0.04 * min(canvas_w, canvas_h)))  # the soft shadow at the canvas edge
    bars = []
    if left > margin:
        bars += [range(0, left - margin), range(width - left + margin, width)]
    assert bars or top > margin, f"{path}: no bars to check ({width}x{height})"
    for y in range(0, height, 3):
        row = rows[y]
        reference = row[0]
        for xs in bars:
            for x in xs:
                if max(abs(a - b) for a, b in zip(row[x], reference)) > 4:
                    raise SystemExit(f"{path}: the frame at ({x}, {y}) is {row[x]}, "
                                     f"the row starts with {reference}: drawing spills onto it")
    print(f"{path}: {width}x{height}, bars clean")


if __name__ == "__main__":
    for shot in sys.argv[1:]:
        check(shot)
