#!/usr/bin/env python3
"""stamps.py EPOCH FILE...: every time stamp, owner and order a .deb (its ar members, both tar
archives and their gzip headers) or a .zip holds. Prints one line per entry that is not stamped
EPOCH, not owned by root, or (in a .deb's data and a zip) out of order, and exits 1 if there was any."""
import io
import struct
import sys
import tarfile
import time
import zipfile

problems = []


def tar_entries(where, data, epoch):
    if data[:2] == b"\x1f\x8b":
        stamp = struct.unpack("<I", data[4:8])[0]
        if stamp not in (0, epoch):
            problems.append(f"{where}: gzip header time {stamp}")
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:*") as tar:
        names = []
        for m in tar.getmembers():
            names.append(m.name)
            if m.mtime != epoch:
                problems.append(f"{where}: {m.name} time {m.mtime}")
            if (m.uid, m.gid, m.uname, m.gname) != (0, 0, "root", "root"):
                problems.append(f"{where}: {m.name} owner {m.uid}:{m.gid} {m.uname}:{m.gname}")
        # The control archive's two files come in CPack's fixed order; the data's are many.
        if "data.tar" in where and names != sorted(names):
            problems.append(f"{where}: entries not in order of their names")


def deb(path, epoch):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"!<arch>\n":
        problems.append(f"{path}: not an ar archive")
        return
    at = 8
    while at < len(data):
        header = data[at:at + 60]
        name = header[0:16].decode().strip().rstrip("/")
        stamp, uid, gid = int(header[16:28]), int(header[28:34]), int(header[34:40])
        size = int(header[48:58])
        body = data[at + 60:at + 60 + size]
        if stamp != epoch:
            problems.append(f"{path}: member {name} time {stamp}")
        if (uid, gid) != (0, 0):
            problems.append(f"{path}: member {name} owner {uid}:{gid}")
        if ".tar" in name:
            tar_entries(f"{path}:{name}", body, epoch)
        at += 60 + size + (size & 1)


def zip_(path, epoch):
    # A zip's times are local ones of two-second steps: the build writes them in UTC.
    want = time.gmtime(epoch - epoch % 2)[:6]
    with zipfile.ZipFile(path) as z:
        names = [i.filename for i in z.infolist()]
        if names != sorted(names):
            problems.append(f"{path}: entries not in order of their names")
        for i in z.infolist():
            if i.date_time != want:
                problems.append(f"{path}: {i.filename} time {i.date_time}, not {want}")
            if i.extra:
                problems.append(f"{path}: {i.filename} has extra fields {i.extra.hex()}")


epoch = int(sys.argv[1])
for path in sys.argv[2:]:
    (zip_ if path.endswith(".zip") else deb)(path, epoch)
for p in problems[:40]:
    print(p)
if len(problems) > 40:
    print(f"... and {len(problems) - 40} more")
sys.exit(1 if problems else 0)
