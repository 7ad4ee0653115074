#!/usr/bin/env python3
"""Shows a screenshot as a player with deuteranopia (no green cones) sees it.

    deuteranopia.py in.png out.png [--crop X,Y,W,H] [--zoom N]
    deuteranopia.py --colours R,G,B R,G,B ...   (components 0..1)

Uses the Machado, Oliveira and Fernandes (2009) matrix for full deuteranopia
on linear RGB. Plain Python (zlib only): reads and writes 8-bit RGB or RGBA
PNG files without interlacing, which is what the game's screenshots are.
"""
import struct
import sys
import zlib

MACHADO_DEUTERANOPIA = (
    (0.367322, 0.860646, -0.227968),
    (0.280085, 0.672501, 0.047413),
    (-0.011820, 0.042940, 0.968881),
)


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(1.0, max(0.0, c))
    return c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def simulate(rgb):
    """An sRGB colour (0..1 each) as seen with deuteranopia."""
    lin = [to_linear(c) for c in rgb]
    return tuple(to_srgb(sum(m * c for m, c in zip(row, lin))) for row in MACHADO_DEUTERANOPIA)


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB or RGBA PNG without interlacing")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) >= 2 and argv[0] == "--colours":
        for arg in argv[1:]:
            rgb = tuple(float(v) for v in arg.split(","))
            seen = simulate(rgb)
            print(f"{arg} -> {seen[0]:.3f},{seen[1]:.3f},{seen[2]:.3f}")
        return
    if len(argv) < 2:
        sys.exit(__doc__)
    rows = read_png(argv[0])
    crop, zoom = None, 1
    for i, a in enumerate(argv[2:]):
        if a == "--crop":
            crop = [int(v) for v in argv[2 + i + 1].split(",")]
        if a == "--zoom":
            zoom = int(argv[2 + i + 1])
    if crop:  # top-left origin, as image viewers count
        x, y, w, h = crop
        rows = [row[x:x + w] for row in rows[y:y + h]]
    cache = {}
    out = []
    for row in rows:
        line = []
        for px in row:
            if px not in cache:
                cache[px] = tuple(round(c * 255) for c in simulate([v / 255 for v in px]))
            line.extend([cache[px]] * zoom)
        out.extend([line] * zoom)
    write_png(argv[1], out)


if __name__ == "__main__":
    main(sys.argv[1:])
