#!/usr/bin/env python3
"""Draws the program icon, a simple clock face, and writes it as an .ico file:
256 px as PNG, then 48, 32, 24 and 16 px as 32-bit bitmaps with alpha and mask.
Run it again only when the artwork changes: python3 tools/make_icon.py OUT.ico"""
import math
import struct
import sys
import zlib

def coverage(size, x, y, sub=4):
    """Colour of pixel (x, y) of a clock face SIZE pixels wide, supersampled."""
    acc = [0.0, 0.0, 0.0, 0.0]
    c = size / 2.0
    r_out = size * 0.47
    r_face = size * 0.39
    for sy in range(sub):
        for sx in range(sub):
            px = x + (sx + 0.5) / sub
            py = y + (sy + 0.5) / sub
            dx, dy = px - c, py - c
            d = math.hypot(dx, dy)
            if d > r_out:
                continue
            if d > r_face:
                t = (py / size)
                rgb = (40 + 30 * t, 110 - 40 * t, 200 - 60 * t)  # blue rim, darker below
            else:
                rgb = (250, 250, 246)
                ang = math.atan2(dy, dx)
                # twelve hour marks
                k = round(ang / (math.pi / 6))
                near = abs(ang - k * math.pi / 6) * d
                if r_face * 0.78 < d < r_face * 0.95 and near < max(size * 0.025, 0.6):
                    rgb = (60, 60, 70)
                # hands: hour towards ten, minute towards two
                for hand_ang, length, width in ((-math.pi * 5 / 6, 0.55, 0.045),
                                                (-math.pi / 6 * 2, 0.85, 0.03)):
                    hx, hy = math.cos(hand_ang), math.sin(hand_ang)
                    along = dx * hx + dy * hy
                    across = abs(-dx * hy + dy * hx)
                    if 0 <= along <= r_face * length and across < max(size * width, 0.7):
                        rgb = (200, 40, 30)
                if d < max(size * 0.04, 0.8):
                    rgb = (200, 40, 30)
            acc[0] += rgb[0]; acc[1] += rgb[1]; acc[2] += rgb[2]; acc[3] += 255
    n = sub * sub
    a = acc[3] / n
    if a == 0:
        return (0, 0, 0, 0)
    cov = acc[3] / 255
    return (int(acc[0] / cov), int(acc[1] / cov), int(acc[2] / cov), int(round(a)))

def image(size):
    return [[coverage(size, x, y) for x in range(size)] for y in range(size)]

def png(size, px):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in px)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

def dib(size, px):
    head = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(px) for p in row)
    stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(px):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return head + xor + mask

def main(out):
    images = [(256, png(256, image(256)))] + [(s, dib(s, image(s))) for s in (48, 32, 24, 16)]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, blob in images:
        data += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset + len(body))
        body += blob
    with open(out, "wb") as f:
        f.write(data + body)

if __name__ == "__main__":
    main(sys.argv[1])
