"""Reads the pixels of an 8-bit RGB or RGBA PNG without interlace (what
rsvg-convert and SDL_image write), with nothing but the standard library."""
import struct
import zlib


def read_png(data):
    """(width, height, channels, rows) of the PNG in `data`: each row a
    bytearray of width x channels bytes (channels 3 for RGB, 4 for RGBA)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + n
    if header is None:
        raise ValueError("a PNG without its header")
    w, h, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("expected 8-bit RGB or RGBA without interlace, not depth %d, colour type %d, interlace %d" %
                         (depth, colour, interlace))
    step = 3 if colour == 2 else 4
    raw, stride, prev = zlib.decompress(b"".join(chunks)), w * step, bytearray(w * step)
    rows = []
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a, b = line[i - step] if i >= step else 0, prev[i]
            c = prev[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, step, rows
