#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""picturecheck.py XWD X Y W H [BITMAP [PLAIN [PX PY PW PH]]]

Reads a screenshot in X's own dump format (xwd) and measures how a picture inside the rectangle
X, Y, W, H (device pixels) was scaled: the share of its inked columns and rows that repeat their
neighbour exactly. A picture blown up by repeating pixels repeats at least every other column at
200 % and every third at 150 %; one drawn for the scale, or smoothly scaled, seldom does.
Prints "columns=R rows=R" with R between 0 and 1, and with BITMAP (an uncompressed 24-bit
Windows bitmap of W x H) "same=R", the share of pixels equal to it. With PLAIN, the plain
drawing that BITMAP is the fine (2x) drawing of, it also prints "fine=D plain=D": how far the
picture is, on average per colour channel, from each drawing resampled into the rectangle: a
picture drawn from the fine drawing keeps edges that the plain one, blown up, has lost. PX PY PW
PH, in device pixels too but fractional, are where the picture lies when its place in logical
pixels does not fall on whole device pixels (the default is X Y W H)."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pictures import read_xwd  # noqa: E402


def repeats(lines):
    inked = [i for i, line in enumerate(lines) if any(p != 0xFFFFFF for p in line)]
    pairs = [(i, i + 1) for i in inked if i + 1 < len(lines) and i + 1 in inked]
    if not pairs:
        return 1.0
    return sum(lines[a] == lines[b] for a, b in pairs) / len(pairs)


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack("<I", data[10:14])[0]
    width, height = struct.unpack("<ii", data[18:26])
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        stored = height - 1 - y if height > 0 else y
        line = data[offset + stored * stride:offset + stored * stride + 3 * width]
        rows.append([line[i + 2] << 16 | line[i + 1] << 8 | line[i]
                     for i in range(0, 3 * width, 3)])
    return rows


def resampled(image, w, h, place):
    """`image` drawn by bilinear interpolation between pixel centres into `place` (x, y, width,
    height), seen through the w x h device pixels of the rectangle, as Qt's smooth drawing does."""
    sh, sw = len(image), len(image[0])
    dx, dy, pw, ph = place

    def taps(n, offset, size, shown):
        u = min(max((n + 0.5 - offset) * size / shown - 0.5, 0.0), size - 1.0)
        low = int(u)
        return low, min(low + 1, size - 1), u - low

    columns = [taps(x, dx, sw, pw) for x in range(w)]
    result = []
    for y in range(h):
        y0, y1, fy = taps(y, dy, sh, ph)
        row = []
        for x0, x1, fx in columns:
            pixel = []
            for shift in (16, 8, 0):
                def at(yy, xx):
                    return image[yy][xx] >> shift & 0xFF
                top = at(y0, x0) * (1 - fx) + at(y0, x1) * fx
                bottom = at(y1, x0) * (1 - fx) + at(y1, x1) * fx
                pixel.append(top * (1 - fy) + bottom * fy)
            row.append(pixel)
        result.append(row)
    return result


def distance(rows, reference):
    total = 0.0
    for got, want in zip(rows, reference):
        for p, q in zip(got, want):
            total += sum(abs((p >> s & 0xFF) - c) for s, c in zip((16, 8, 0), q))
    return total / (3 * len(rows) * len(rows[0]))


def main():
    path, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    rows = read_xwd(path, x, y, w, h)
    columns = [list(c) for c in zip(*rows)]
    result = f"columns={repeats(columns):.3f} rows={repeats(rows):.3f}"
    if len(sys.argv) > 6:
        reference = read_bmp(sys.argv[6])
        same = sum(a == b for got, want in zip(rows, reference) for a, b in zip(got, want))
        result += f" same={same / (w * h):.3f}"
    if len(sys.argv) > 7:
        px, py, pw, ph = map(float, sys.argv[8:12]) if len(sys.argv) > 11 else (x, y, w, h)
        place = (px - x, py - y, pw, ph)
        fine = distance(rows, resampled(reference, w, h, place))
        plain = distance(rows, resampled(read_bmp(sys.argv[7]), w, h, place))
        result += f" fine={fine:.2f} plain={plain:.2f}"
    print(result)


main()
