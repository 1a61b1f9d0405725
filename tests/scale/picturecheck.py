#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""picturecheck.py XWD X Y W H [BITMAP]

Reads a screenshot in X's own dump format (xwd) and measures how a picture inside the rectangle
X, Y, W, H (device pixels) was scaled: the share of its inked columns and rows that repeat their
neighbour exactly. A picture blown up by repeating pixels repeats at least every other column at
200 % and every third at 150 %; one drawn for the scale, or smoothly scaled, seldom does.
Prints "columns=R rows=R" with R between 0 and 1, and with BITMAP (an uncompressed 24-bit
Windows bitmap of W x H) "same=R", the share of pixels equal to it."""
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


def main():
    path, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    rows = read_xwd(path, x, y, w, h)
    columns = [list(c) for c in zip(*rows)]
    result = f"columns={repeats(columns):.3f} rows={repeats(rows):.3f}"
    if len(sys.argv) > 6:
        reference = read_bmp(sys.argv[6])
        same = sum(a == b for got, want in zip(rows, reference) for a, b in zip(got, want))
        result += f" same={same / (w * h):.3f}"
    print(result)


main()
