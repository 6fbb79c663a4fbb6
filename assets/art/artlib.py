"""What the pixel-art scripts under Sprites/ share: the palette, the .art writer, the frame type and
the drawing helpers they all use the same way.

A script puts this folder on its import path relative to its own file, so it still runs from
anywhere, e.g. from Sprites/Shots:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir))
"""
import os
import struct
import zlib

# ---------------------------------------------------------------- palette (Trapdoor 32)
# Every row runs from dark to light.
INK = "#14101e"
GREY_DARK = "#2a2a3a"
GREY = "#3e4257"
GREY_MID = "#5d6480"
GREY_LIGHT = "#8b93af"
GREY_PALE = "#c5cce0"
WHITE = "#f4f4f8"

WARM_DEEP = "#3b1f2b"
WARM_DARK = "#6e2f34"
RED = "#a8453d"
ORANGE = "#e0683f"
AMBER = "#f5a04a"
YELLOW = "#ffd86b"
PALE = "#fff3b0"

GREEN_DARK = "#1d3b2f"
GREEN = "#2f6b3a"
GREEN_MID = "#4fa34a"
GREEN_LIGHT = "#9bd65c"
GREEN_PALE = "#d8f28a"

BLUE_DARK = "#16324f"
BLUE = "#2353a0"
BLUE_MID = "#3a8ee6"
BLUE_LIGHT = "#7cd3f2"
BLUE_PALE = "#c8f4ff"

PURPLE_DARK = "#2e1740"
PURPLE = "#5a2a7a"
PURPLE_MID = "#9b45b0"
PURPLE_LIGHT = "#e06bd1"
PURPLE_PALE = "#ff9be6"

SKIN_DARK = "#8a5a44"
SKIN_MID = "#c98b67"
SKIN = "#f0c3a0"

GREYS = (GREY_DARK, GREY, GREY_MID, GREY_LIGHT, GREY_PALE, WHITE)  # without the ink
WARMS = (WARM_DEEP, WARM_DARK, RED, ORANGE, AMBER, YELLOW, PALE)
GREENS = (GREEN_DARK, GREEN, GREEN_MID, GREEN_LIGHT, GREEN_PALE)
BLUES = (BLUE_DARK, BLUE, BLUE_MID, BLUE_LIGHT, BLUE_PALE)
PURPLES = (PURPLE_DARK, PURPLE, PURPLE_MID, PURPLE_LIGHT, PURPLE_PALE)
SKINS = (SKIN_DARK, SKIN_MID, SKIN)
PALETTE = (INK,) + GREYS + WARMS + GREENS + BLUES + PURPLES + SKINS

NEIGHBOURS4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


# ---------------------------------------------------------------- frames
class Frame(dict):
    """Pixels (x, y) -> '#rrggbb'; missing pixels are transparent. The name only documents the file."""
    name = ""


def named(pix, name):
    f = Frame(pix)
    f.name = name
    return f


def clipped(pix, w, h, name=""):
    """The pixels of pix that fall inside a w x h frame."""
    return named({k: v for k, v in pix.items() if 0 <= k[0] < w and 0 <= k[1] < h}, name)


# ---------------------------------------------------------------- drawing
def outlined(pix, skip=None, ink=INK):
    """A copy of pix with ink on every empty 4-neighbour of a painted pixel.
    skip(point, colour), when given and true, leaves that pixel without an outline (glows, sparks)."""
    out = dict(pix)
    for (x, y), c in pix.items():
        if skip is not None and skip((x, y), c):
            continue
        for dx, dy in NEIGHBOURS4:
            if (x + dx, y + dy) not in pix:
                out[(x + dx, y + dy)] = ink
    return out


def disc(cx, cy, r):
    """Pixels whose centres lie within r of (cx, cy)."""
    return [(x, y) for x in range(int(cx - r) - 1, int(cx + r) + 2) for y in range(int(cy - r) - 1, int(cy + r) + 2)
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r]


def ring(cx, cy, r0, r1):
    """Pixels whose centres lie between r0 and r1 of (cx, cy)."""
    return [(x, y) for x in range(int(cx - r1) - 1, int(cx + r1) + 2) for y in range(int(cy - r1) - 1, int(cy + r1) + 2)
            if r0 * r0 <= (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r1 * r1]


def shade(grid, x, y, letter):
    """Light step of a region cell lit from the top left: 0 lit edge, 1 middle, 2 shaded edge."""
    def same(xx, yy):
        return 0 <= yy < len(grid) and 0 <= xx < len(grid[yy]) and grid[yy][xx] == letter
    lit = not same(x - 1, y) or not same(x, y - 1)
    dark = not same(x + 1, y) or not same(x, y + 1)
    if dark and not lit:
        return 2
    if lit and not dark:
        return 0
    return 1


# ---------------------------------------------------------------- .art files
# Palette letters handed out in order of first use; 'k' is kept for the ink and 'l' is skipped
# because it reads like a 1 in the grids.
KEY_CHARS = "abcdefghijmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"


def write_art_rows(path, header, size, palette, frames, columns=None):
    """Writes a .art file from rows of palette letters.
    header: comment lines; size: (w, h); palette: (letter, colour) pairs besides '.';
    frames: (name, rows) pairs, each rows h strings of w letters."""
    w, h = size
    lines = ["# " + line for line in header] + ["size %d %d" % (w, h)]
    if columns:
        lines.append("columns %d" % columns)
    lines += ["palette", ". transparent"] + ["%s %s" % (ch, c) for ch, c in palette] + ["end"]
    for name, rows in frames:
        rows = list(rows)
        assert len(rows) == h and all(len(r) == w for r in rows), (path, name)
        lines.append("frame " + name if name else "frame")
        lines += rows
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write("\n".join(lines) + "\n")


def write_art(path, frames, header, size, columns=None):
    """Writes a .art file from colour frames ({(x, y): colour}, optionally named); size is w or (w, h).
    Letters follow the order colours first appear in; pixels outside the frame are dropped."""
    w, h = (size, size) if isinstance(size, int) else size
    colours = []
    for f in frames:
        for c in f.values():
            if c not in colours:
                colours.append(c)
    key, others = {}, iter(KEY_CHARS)
    for c in colours:
        key[c] = "k" if c == INK else next(others)
    rows = [(getattr(f, "name", ""),
             ["".join(key[f[(x, y)]] if (x, y) in f else "." for x in range(w)) for y in range(h)])
            for f in frames]
    write_art_rows(path, header, (w, h), [(ch, c) for c, ch in key.items()], rows, columns)


# ---------------------------------------------------------------- previews
def write_png(path, width, height, raw, alpha, level=-1):
    """raw: the scanlines, each a filter byte 0 then RGB (or RGBA with alpha) bytes per pixel."""
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    data += chunk(b"IDAT", zlib.compress(bytes(raw), level)) + chunk(b"IEND", b"")
    with open(path, "wb") as fh:
        fh.write(data)


def preview_png(path, width, height, pixels, scale):
    """pixels {(x, y): colour} enlarged by scale on a dark checkerboard, for looking at sheets."""
    raw = bytearray()
    for y in range(height * scale):
        raw += b"\0"
        for x in range(width * scale):
            c = pixels.get((x // scale, y // scale))
            if c is None:
                raw += bytes((40, 36, 52, 255)) if ((x // scale + y // scale) % 2) else bytes((48, 44, 62, 255))
            else:
                raw += bytes((int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16), 255))
    write_png(path, width * scale, height * scale, raw, alpha=True)
