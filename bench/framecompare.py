#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""framecompare.py A.ppm B.ppm [--rows R,R...]: compares two frames pixel for pixel. Prints the
number of differing pixels and the rows they lie in; exits 1 when the sizes differ or when a
pixel differs outside the rows allowed (none unless given)."""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, with comments between
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def main():
    args = sys.argv[1:]
    allowed = set()
    if "--rows" in args:
        i = args.index("--rows")
        allowed = {int(r) for r in args[i + 1].split(",") if r}
        del args[i:i + 2]
    (wa, ha, a), (wb, hb, b) = read_ppm(args[0]), read_ppm(args[1])
    if (wa, ha) != (wb, hb):
        print(f"sizes differ: {wa}x{ha} against {wb}x{hb}")
        return 1
    stride = wa * 3
    rows, pixels = {}, 0
    for y in range(ha):
        ra, rb = a[y * stride:(y + 1) * stride], b[y * stride:(y + 1) * stride]
        if ra == rb:
            continue
        n = sum(1 for x in range(wa) if ra[x * 3:x * 3 + 3] != rb[x * 3:x * 3 + 3])
        rows[y] = n
        pixels += n
    outside = sorted(set(rows) - allowed)

    def listed(values):
        more = f" and {len(values) - 12} more" if len(values) > 12 else ""
        return ", ".join(map(str, values[:12])) + more
    print(f"{wa}x{ha}: {pixels} pixels differ, in {len(rows)} rows [{listed(sorted(rows))}]"
          + (f"; outside the allowed rows: [{listed(outside)}]" if outside else ""))
    return 1 if outside else 0


if __name__ == "__main__":
    sys.exit(main())
