#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""pictures.py: screenshots of the program in X's own dump format (xwd), and the PNG pictures of
docs/ made from them, read and written without an image library.

    pictures.py png XWD X Y W H PNG    the rectangle X, Y, W, H of the dump written as PNG
    pictures.py differ A.png B.png     prints how many pixels differ (all, if the sizes do)
"""
import struct
import sys
import zlib


def read_xwd(path, x, y, w, h):
    """The pixels of the rectangle, row by row, as 0xRRGGBB."""
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    size, byte_order, bpp = header[0], header[7], header[11]
    stride, ncolours = header[12], header[19]
    if bpp not in (24, 32):
        sys.exit(f"picturecheck: {bpp} bits per pixel, expected 24 or 32")
    pixels = data[size + 12 * ncolours:]
    step = bpp // 8
    rows = []
    for row in range(y, y + h):
        line = pixels[row * stride + x * step:row * stride + (x + w) * step]
        if byte_order == 0:  # least significant byte first: blue, green, red
            rows.append([int.from_bytes(line[i:i + 3], "little")
                         for i in range(0, len(line), step)])
        else:
            rows.append([int.from_bytes(line[i + step - 3:i + step], "big")
                         for i in range(0, len(line), step)])
    return rows


def write_png(path, rows):
    """Rows of 0xRRGGBB pixels as an 8-bit RGB PNG, each row unfiltered."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(p.to_bytes(3, "big") for p in row) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def read_png(path):
    """An 8-bit RGB or RGBA PNG without interlacing as rows of 0xRRGGBB pixels."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"pictures: {path} is no PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"pictures: {path} is not 8-bit RGB(A) without interlacing")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    step = 3 if colour == 2 else 4
    stride = width * step
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            predicted = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            line[i] = (line[i] + predicted) & 0xFF
        rows.append([line[i] << 16 | line[i + 1] << 8 | line[i + 2]
                     for i in range(0, stride, step)])
        previous = line
    return rows


def differing_pixels(a, b):
    if len(a) != len(b) or len(a[0]) != len(b[0]):
        return max(len(a) * len(a[0]), len(b) * len(b[0]))
    return sum(p != q for row_a, row_b in zip(a, b) for p, q in zip(row_a, row_b))


def main():
    if sys.argv[1:2] == ["png"] and len(sys.argv) == 8:
        x, y, w, h = (int(v) for v in sys.argv[3:7])
        write_png(sys.argv[7], read_xwd(sys.argv[2], x, y, w, h))
    elif sys.argv[1:2] == ["differ"] and len(sys.argv) == 4:
        print(differing_pixels(read_png(sys.argv[2]), read_png(sys.argv[3])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
