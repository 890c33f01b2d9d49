"""The game's icon, drawn here at every size the desktop asks for: a sky
tile with a green hill, a white letter tile showing L in front, and two
smaller tiles falling towards it.

    python3 tools/media/make_icon.py   # writes assets/icons/letterfall-<size>.png
"""
import math
import pathlib

from make_textures import write_png

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "icons"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def rounded_box(px, py, cx, cy, half, radius, angle=0.0):
    """Signed distance (unit square coordinates) to a rounded square."""
    dx, dy = px - cx, py - cy
    if angle:
        c, s = math.cos(angle), math.sin(angle)
        dx, dy = c * dx + s * dy, -s * dx + c * dy
    qx, qy = abs(dx) - half + radius, abs(dy) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def box(px, py, x0, y0, x1, y1):
    qx = max(x0 - px, px - x1)
    qy = max(y0 - py, py - y1)
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def over(dst, colour, alpha):
    """Straight-alpha source over destination."""
    r, g, b, a = dst
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    blend = [(c * alpha + d * a * (1 - alpha)) / out_a for c, d in zip(colour, (r, g, b))]
    return (*blend, out_a)


SKY_TOP = (84, 196, 240)
SKY_BOTTOM = (34, 82, 170)
HILL = (92, 184, 98)
HILL_FAR = (150, 206, 120)
TILE = (255, 255, 255)
TILE_SHADE = (214, 224, 240)
INK = (30, 44, 96)
FALLING = (255, 206, 84)


def tile(pixel, px, py, cx, cy, half, angle, face, aa):
    d = rounded_box(px, py, cx, cy, half, half * 0.28, angle)
    shade = rounded_box(px, py - half * 0.12, cx, cy, half, half * 0.28, angle)
    pixel = over(pixel, (0, 0, 0), 0.25 * max(0.0, min(1.0, 0.5 - shade / (aa * 3))))
    cover = max(0.0, min(1.0, 0.5 - d / aa))
    t = max(0.0, min(1.0, (py - (cy - half)) / (2 * half)))
    return over(pixel, mix(face, TILE_SHADE if face == TILE else mix(face, (0, 0, 0), 0.12), t), cover), d


def icon(size):
    aa = 1.0 / size  # one pixel in unit coordinates

    def pixel(x, y):
        px, py = x / size, y / size
        out = (0.0, 0.0, 0.0, 0.0)
        body = rounded_box(px, py, 0.5, 0.5, 0.47, 0.2)
        cover = max(0.0, min(1.0, 0.5 - body / aa))
        if cover <= 0:
            return (0, 0, 0, 0)
        sky = mix(SKY_TOP, SKY_BOTTOM, py)
        far = math.hypot(px - 0.15, py - 1.25) - 0.5
        near = math.hypot(px - 0.75, py - 1.32) - 0.5
        if far < 0:
            sky = mix(sky, HILL_FAR, min(1.0, -far / aa))
        if near < 0:
            sky = mix(sky, HILL, min(1.0, -near / aa))
        out = over(out, sky, cover)
        # The two falling tiles, behind the main one.
        out, _ = tile(out, px, py, 0.27, 0.22, 0.085, 0.35, FALLING, aa)
        out, _ = tile(out, px, py, 0.74, 0.17, 0.065, -0.3, FALLING, aa)
        out, d = tile(out, px, py, 0.53, 0.58, 0.25, -0.08, TILE, aa)
        if d < 0:
            # The letter L, drawn in the tile's turned frame.
            c, s = math.cos(-0.08), math.sin(-0.08)
            dx, dy = px - 0.53, py - 0.58
            lx, ly = c * dx + s * dy, -s * dx + c * dy
            stroke = 0.055 if size >= 32 else 0.07
            letter = min(box(lx, ly, -0.11, -0.15, -0.11 + 2 * stroke, 0.15),
                         box(lx, ly, -0.11, 0.15 - 2 * stroke, 0.12, 0.15))
            out = over(out, INK, max(0.0, min(1.0, 0.5 - letter / aa)))
        return (*out[:3], out[3] * 255)

    return pixel


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        write_png(OUT / f"letterfall-{size}.png", size, size, icon(size))


if __name__ == "__main__":
    main()
