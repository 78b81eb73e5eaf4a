#!/usr/bin/env python3
"""Draws the game's four default piece symbols and writes them as ICO files.

    tools/make_symbols.py [output folder]      (default: data/ beside this script's folder)

Writes "player00.ico" (defender), "player10.ico" (attacker), "home0.ico" (Home corner) and
"king0.ico" (King), each holding 32-bit BGRA images of several sizes on a transparent
background. Shapes are drawn from signed distance functions, so every size is anti-aliased and
drawn for its own pixel grid rather than scaled from another. Standard library only; the output
is the same on every run.
"""

import math
import os
import struct
import sys

# Largest first: a reader that takes only the first image gets the most detail.
SIZES = (128, 64, 48, 32, 24, 16)


# --- geometry: signed distances in the unit square, negative inside ---------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Scaled circle: exact enough for the small highlight it draws.
    k = min(rx, ry)
    return lambda x, y: math.hypot((x - cx) / rx, (y - cy) / ry) * k - k


def polygon(points):
    pts = list(points)

    def dist(x, y):
        best = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
        sign = 1.0
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            bx, by = wx - ex * t, wy - ey * t
            best = min(best, bx * bx + by * by)
            above, below, left = y >= yi, y < yj, ex * wy > ey * wx
            if (above and below and left) or not (above or below or left):
                sign = -sign
            j = i
        return sign * math.sqrt(best)

    return dist


def rect(x0, y0, x1, y1):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def ring(shape, width):
    return lambda x, y: abs(shape(x, y)) - width / 2


def shifted(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


# --- colour ------------------------------------------------------------------------------------

def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def solid(colour):
    return lambda x, y: colour


def radial(cx, cy, radius, inner, outer):
    return lambda x, y: mix(inner, outer, math.hypot(x - cx, y - cy) / radius)


def vertical(y0, y1, top, bottom):
    return lambda x, y: mix(top, bottom, (y - y0) / (y1 - y0))


class Layer:
    """A shape filled with a colour; `soft` widens the edge (in units) for shadows."""

    def __init__(self, shape, paint, alpha=1.0, soft=0.0):
        self.shape, self.paint, self.alpha, self.soft = shape, paint, alpha, soft


def coverage(distance, pixel, soft):
    # Distance in pixels through a one-pixel ramp: the area of the pixel inside the edge.
    width = 1.0 + soft / pixel
    return max(0.0, min(1.0, 0.5 - distance / pixel / width))


def render(layers, size):
    """Straight-alpha RGBA rows, top row first, each value 0..255."""
    pixel = 1.0 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = (px + 0.5) * pixel, (py + 0.5) * pixel
            r = g = b = a = 0.0  # premultiplied while compositing
            for layer in layers:
                cover = coverage(layer.shape(x, y), pixel, layer.soft) * layer.alpha
                if cover <= 0.0:
                    continue
                cr, cg, cb = layer.paint(x, y)
                r = cr * cover + r * (1 - cover)
                g = cg * cover + g * (1 - cover)
                b = cb * cover + b * (1 - cover)
                a = cover + a * (1 - cover)
            if a > 0.0:
                row.append((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


# --- the four symbols ----------------------------------------------------------------------------

def shadow(radius, cx=0.5, cy=0.5):
    return Layer(circle(cx + 0.015, cy + 0.03, radius), solid((0, 0, 0)), alpha=0.35, soft=0.05)


def piece(base, light, rim, mark):
    """A round playing piece: dark rim, domed face, a turned groove and a shine."""
    face = circle(0.5, 0.5, 0.385)
    layers = [
        shadow(0.43),
        Layer(circle(0.5, 0.5, 0.43), radial(0.5, 0.5, 0.43, rim, mix(rim, (0, 0, 0), 0.3))),
        Layer(face, radial(0.38, 0.34, 0.62, light, base)),
        Layer(ring(circle(0.5, 0.5, 0.25), 0.05), solid(mix(base, (0, 0, 0), 0.45)), alpha=0.8),
        Layer(ring(circle(0.5, 0.52, 0.25), 0.025), solid(mix(light, (255, 255, 255), 0.4)),
              alpha=0.45),
    ]
    layers += mark
    layers.append(Layer(ellipse(0.39, 0.3, 0.13, 0.07), solid((255, 255, 255)), alpha=0.45,
                        soft=0.04))
    return layers


def defender():
    base, light, rim = (44, 158, 62), (150, 226, 130), (16, 86, 30)
    # A raised boss: the defenders' pieces read lighter than the attackers' at a glance.
    boss = [Layer(circle(0.5, 0.5, 0.12), radial(0.46, 0.44, 0.16, (200, 244, 180), base))]
    return piece(base, light, rim, boss)


def attacker():
    base, light, rim = (190, 32, 30), (246, 120, 100), (96, 10, 12)
    # A dark hollow instead of a boss, so the sides differ in more than their colour.
    hollow = [Layer(circle(0.5, 0.5, 0.12), radial(0.54, 0.57, 0.16, (250, 140, 120),
                                                      (110, 14, 14)))]
    return piece(base, light, rim, hollow)


def crown_shape():
    body = polygon([(0.25, 0.66), (0.22, 0.37), (0.37, 0.5), (0.5, 0.27), (0.63, 0.5),
                    (0.78, 0.37), (0.75, 0.66)])
    jewels = union(circle(0.22, 0.35, 0.05), circle(0.5, 0.25, 0.055), circle(0.78, 0.35, 0.05))
    band = rect(0.25, 0.62, 0.75, 0.72)
    return union(body, jewels, band)


def king():
    gold_light, gold, gold_dark = (255, 236, 150), (226, 170, 32), (120, 78, 8)
    crown = crown_shape()
    return [
        shadow(0.47),
        Layer(circle(0.5, 0.5, 0.47), radial(0.5, 0.5, 0.47, (14, 70, 26), (6, 40, 14))),
        Layer(circle(0.5, 0.5, 0.43), radial(0.36, 0.32, 0.7, (70, 170, 80), (20, 104, 40))),
        Layer(shifted(crown, 0.0, 0.02), solid((0, 0, 0)), alpha=0.45, soft=0.03),
        Layer(crown, solid(gold_dark)),
        Layer(lambda x, y: crown(x, y) + 0.022, vertical(0.25, 0.72, gold_light, gold)),
        Layer(rect(0.27, 0.64, 0.73, 0.665), solid(gold_dark), alpha=0.55),
        Layer(circle(0.5, 0.67, 0.025), solid((190, 30, 40))),
        Layer(ellipse(0.4, 0.24, 0.12, 0.05), solid((255, 255, 255)), alpha=0.3, soft=0.04),
    ]


def home():
    outline = (44, 50, 62)
    roof = polygon([(0.1, 0.5), (0.5, 0.13), (0.9, 0.5)])
    chimney = rect(0.66, 0.18, 0.76, 0.4)
    walls = rect(0.2, 0.45, 0.8, 0.86)
    house = union(roof, chimney, walls)
    inset = lambda shape: (lambda x, y: shape(x, y) + 0.035)
    return [
        Layer(shifted(house, 0.015, 0.03), solid((0, 0, 0)), alpha=0.3, soft=0.05),
        Layer(house, solid(outline)),
        Layer(inset(walls), vertical(0.45, 0.86, (240, 236, 226), (204, 198, 184))),
        Layer(inset(chimney), solid((150, 84, 64))),
        Layer(inset(roof), vertical(0.13, 0.5, (214, 98, 72), (160, 58, 44))),
        Layer(rect(0.43, 0.6, 0.57, 0.86), solid(outline)),
        Layer(rect(0.455, 0.625, 0.545, 0.86), vertical(0.6, 0.86, (122, 84, 52), (84, 56, 34))),
        Layer(rect(0.27, 0.56, 0.37, 0.67), solid(outline)),
        Layer(rect(0.285, 0.575, 0.355, 0.655), solid((150, 196, 232))),
        Layer(rect(0.63, 0.56, 0.73, 0.67), solid(outline)),
        Layer(rect(0.645, 0.575, 0.715, 0.655), solid((150, 196, 232))),
    ]


SYMBOLS = {
    "player00.ico": defender,
    "player10.ico": attacker,
    "home0.ico": home,
    "king0.ico": king,
}


# --- ICO file --------------------------------------------------------------------------------------

def dib(rows):
    """A 32-bit BITMAPINFOHEADER image: BGRA rows bottom-up, then the 1-bit AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    mask = bytearray()
    mask_stride = (size + 31) // 32 * 4
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            pixels += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def ico(images):
    count = len(images)
    directory = struct.pack("<HHH", 0, 1, count)
    offset = 6 + 16 * count
    entries = b""
    for size, data in images:
        side = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, data in images)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    for name, draw in SYMBOLS.items():
        layers = draw()
        images = [(size, dib(render(layers, size))) for size in SIZES]
        with open(os.path.join(folder, name), "wb") as out:
            out.write(ico(images))
        print(os.path.normpath(os.path.join(folder, name)))


if __name__ == "__main__":
    main()
