#!/usr/bin/env python3
"""Writes the player's shared pictures (.art): the shadow, the death burst and grave, the plane of
the Desert, the submarine of the Depths, the ice block and the special-move effects.

Vehicles are drawn as grids of region letters shaded by the light from the top left; bursts, rings
and shards are drawn from their geometry frame by frame. Every solid shape gets an ink outline.
Run from anywhere: python3 make_player_art.py [--preview DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import INK, Frame, clipped, disc, outlined, preview_png, ring, shade, write_art  # noqa: E402

# The header these sheets have always carried: they were first written with the character script's writer.
NOTE = "Written by make_character_art.py; edit the figure there."


def from_grid(rows, regions, fixed, x0, y0):
    pix = {}
    lay = [["."] * (len(rows[0]) + 2)] + [["."] + list(r) + ["."] for r in rows] + [["."] * (len(rows[0]) + 2)]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            if ch in regions:
                pix[(x + x0, y + y0)] = regions[ch][shade(lay, x + 1, y + 1, ch)]
            else:
                pix[(x + x0, y + y0)] = fixed[ch]
    return pix


# ---------------------------------------------------------------- shadow
def shadow():
    f = Frame()
    for x in range(14):
        for y in range(5):
            if ((x + 0.5 - 7) / 7) ** 2 + ((y + 0.5 - 2.5) / 2.5) ** 2 <= 1.0:
                f[(x + 1, y)] = INK
    f.name = "shadow"
    return [f]


# ---------------------------------------------------------------- death
GRAVE = [
    "...SSSS...",
    "..SSSSSS..",
    ".SSSwwSSS.",
    ".SSwwwwSS.",
    ".SSSwwSSS.",
    ".SSSwwSSS.",
    ".SSSSSSSS.",
    ".SSSSSSSS.",
    ".SSSSSSSS.",
    "GGGGGGGGGG",
]
GRAVE_REGIONS = {"S": ("#c5cce0", "#8b93af", "#5d6480"), "G": ("#4fa34a", "#2f6b3a", "#1d3b2f")}
GRAVE_FIXED = {"w": "#3e4257"}


def death():
    frames = []
    cx, cy = 12, 14
    burst = [("#fff3b0", 3, None), ("#ffd86b", 5, 2), ("#f5a04a", 7, 4.5), ("#c5cce0", 8, 6.5)]
    for i, (core, r, hole) in enumerate(burst):
        pix = {}
        for p in disc(cx, cy, r):
            pix[p] = core
        if i >= 1:
            for p in disc(cx, cy, r - 2):
                pix[p] = "#fff3b0" if i == 1 else "#ffd86b"
        if hole:
            for p in disc(cx, cy, hole):
                del pix[p]
        # Sparks flung out on the diagonals.
        for k in range(8):
            a = k * math.pi / 4 + 0.3
            d = r + 2 + i
            pix[(int(cx + math.cos(a) * d), int(cy + math.sin(a) * d))] = "#ffd86b" if i < 2 else "#f4f4f8"
        f = clipped(outlined(pix, skip=lambda p, c: c in ("#ffd86b", "#f4f4f8")) if i < 2 else pix, 24, 24)
        f.name = "burst%d" % i
        frames.append(f)
    for i, rise in enumerate([4, 2, 0, 0]):
        pix = outlined(from_grid(GRAVE, GRAVE_REGIONS, GRAVE_FIXED, 7, 11 + rise))
        # The last puffs of smoke drift off.
        if i < 2:
            for (sx, sy) in ((4, 8 - i * 2), (19, 7 - i * 2), (12, 4 - i)):
                for p in disc(sx, sy, 1.6 - i * 0.5):
                    pix.setdefault(p, "#8b93af")
        f = clipped(pix, 24, 24)
        f.name = "grave%d" % i
        frames.append(f)
    return frames


# ---------------------------------------------------------------- plane
PLANE = [
    "......WWWW..........",
    ".....WWWWWW.........",
    "..........hh........",
    "T........hgghB......",
    "TT.....BBBBBBBBBB...",
    "TTBBBBBBBBBBBBBBBBn.",
    ".TBBBBBBBBBBBBBBBBn.",
    "...BBBBBBBBBBBBBBn..",
    "......WWWWWWWW......",
    ".....WWWWWWWWWW.....",
    ".........n..n.......",
    "........nn..nn......",
]
PLANE_REGIONS = {"B": ("#e0683f", "#a8453d", "#6e2f34"), "W": ("#ffd86b", "#f5a04a", "#a8453d"),
                 "T": ("#e0683f", "#a8453d", "#6e2f34")}
PLANE_FIXED = {"h": "#8a5a44", "g": "#7cd3f2", "n": "#3e4257"}


def plane():
    frames = []
    for i in range(2):
        pix = outlined(from_grid(PLANE, PLANE_REGIONS, PLANE_FIXED, 1, 6))
        # Propeller: a long blade, then a short blur.
        span = range(7, 16) if i == 0 else range(10, 13)
        for y in span:
            pix[(21, y)] = "#c5cce0" if i == 0 else "#8b93af"
        pix[(20, 11)] = "#3e4257"
        f = clipped(pix, 24, 24)
        f.name = "plane%d" % i
        frames.append(f)
    return frames


# ---------------------------------------------------------------- submarine
SUB = [
    ".........nn.........",
    ".........n..........",
    ".........n..........",
    "........YYYY........",
    "..YYYYYYYYYYYYYY....",
    ".YYYYYYYYYYpgYYpgY..",
    "YYYYYYYYYYYppYYppYY.",
    "YYYYYYYYYYYYYYYYYYY.",
    "YYYYYYYYYYYYYYYYYYY.",
    ".YYYYYYYYYYYYYYYYY..",
    "..YYYYYYYYYYYYYYY...",
]
SUB_REGIONS = {"Y": ("#fff3b0", "#ffd86b", "#f5a04a")}
SUB_FIXED = {"p": "#2353a0", "g": "#c8f4ff", "n": "#5d6480"}


def submarine():
    frames = []
    blades = [[(0, -2), (0, -1), (0, 1), (0, 2)], [(-1, -1), (1, 1)], [(-1, 0), (-2, 0), (1, 0)],
              [(-1, 1), (1, -1)]]
    for i in range(4):
        pix = outlined(from_grid(SUB, SUB_REGIONS, SUB_FIXED, 3, 8))
        hub = (2, 15)
        pix[hub] = "#3e4257"
        for (dx, dy) in blades[i]:
            pix[(hub[0] + dx, hub[1] + dy)] = "#8b93af"
        # A bubble rises from the stern.
        by = 12 - i * 3
        for p in ring(1.5, by + 0.5, 0.6, 1.6):
            if p[0] >= 0 and p[1] >= 0:
                pix.setdefault(p, "#c8f4ff")
        f = clipped(pix, 24, 24)
        f.name = "submarine%d" % i
        frames.append(f)
    return frames


# ---------------------------------------------------------------- ice stone
def ice_block(height):
    pix = {}
    top = 22 - height
    for x in range(4, 20):
        for y in range(max(top, 2), 22):
            edge_l = x == 4 or y == max(top, 2)
            edge_r = x == 19 or y == 21
            col = "#c8f4ff" if edge_l else ("#3a8ee6" if edge_r else "#7cd3f2")
            pix[(x, y)] = col
    # Facets and a glint catching the top-left light.
    for k in range(0, 30):
        x, y = 6 + k // 2, 20 - k
        if (x, y) in pix and k % 3 != 0:
            pix[(x, y)] = "#c8f4ff"
    for (x, y) in ((6, top + 2), (7, top + 2), (6, top + 3)):
        if (x, y) in pix:
            pix[(x, y)] = "#f4f4f8"
    return outlined(pix)


def ice_stone():
    frames = [Frame()]
    frames[0].name = "none"
    for i, h in enumerate([5, 10, 15, 20]):
        f = clipped(ice_block(h), 24, 24)
        f.name = "freeze%d" % i
        frames.append(f)
    shards = [(-1, -1), (1, -1), (-1, 0.3), (1, 0.4), (0, -1.2), (-0.5, 1), (0.6, 1)]
    for i in range(4):
        pix = {}
        d = 3 + i * 3
        for j, (dx, dy) in enumerate(shards):
            sx, sy = 12 + dx * d, 12 + dy * d + i * i * 0.6
            size = 3 - (i + j) % 2 if i < 3 else 1
            for a in range(size):
                for b in range(size - a):
                    pix[(int(sx) + a, int(sy) + b)] = "#c8f4ff" if a == 0 else "#7cd3f2"
        f = clipped(outlined(pix) if i < 3 else pix, 24, 24)
        f.name = "break%d" % i
        frames.append(f)
    return frames


# ---------------------------------------------------------------- special effect (32 x 32)
def effect():
    frames = [Frame()]
    frames[0].name = "none"
    cx, cy = 16, 16
    for i in range(6):
        r = 4 + i * 2.4
        width = 2.2 if i < 4 else 1.2
        pix = {}
        for p in ring(cx, cy, r - width, r):
            pix[p] = "#fff3b0" if i < 2 else ("#ffd86b" if i < 4 else "#f5a04a")
        for p in ring(cx, cy, r - width - 1, r - width):
            pix.setdefault(p, "#f4f4f8" if i < 3 else "#ffd86b")
        for k in range(4):  # four-point stars on the ring
            a = k * math.pi / 2 + i * 0.4
            sx, sy = int(cx + math.cos(a) * (r + 1)), int(cy + math.sin(a) * (r + 1))
            for (dx, dy) in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                pix[(sx + dx, sy + dy)] = "#f4f4f8" if (dx, dy) == (0, 0) else "#ffd86b"
        f = clipped(pix, 32, 32)
        f.name = "special%d" % i
        frames.append(f)
    for i in range(8):
        pix = {}
        grow = min(i, 3) if i < 6 else 7 - i
        half = 2 + grow if i < 6 else 5 - i + 2
        for x in range(cx - half, cx + half):
            for y in range(2, 28):
                core = abs(x + 0.5 - cx) < half - 1.5
                pix[(x, y)] = "#f4f4f8" if core else "#c8f4ff"
        # The ground glow where the figure will stand.
        for p in ring(cx, 26, 0, 4 + grow):
            pix.setdefault(p, "#7cd3f2")
        for k in range(6):  # sparkles rising in the beam
            sx = cx - 6 + (k * 5) % 13
            sy = 26 - ((i * 3 + k * 7) % 24)
            for (dx, dy) in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                pix[(sx + dx, sy + dy)] = "#fff3b0" if (dx, dy) == (0, 0) else "#ffd86b"
        f = clipped(pix, 32, 32)
        f.name = "revive%d" % i
        frames.append(f)
    return frames


def main():
    sheets = [("Shadow", shadow(), 16, 5, "the soft shadow under the player (drawn half transparent)"),
              ("Death", death(), 24, 24, "death: burst 0-3, grave rising 4-7"),
              ("Plane", plane(), 24, 24, "the Desert plane: propeller 0-1"),
              ("Submarine", submarine(), 24, 24, "the Depths submarine: propeller 0-3"),
              ("IceStone", ice_stone(), 24, 24, "ice: none 0, closing 1-4, shards 5-8"),
              ("SpecialMoveVisualEffect", effect(), 32, 32, "effects: none 0, special ring 1-6, revive light 7-14")]
    preview = sys.argv[sys.argv.index("--preview") + 1] if "--preview" in sys.argv else None
    rows = []
    for name, frames, w, h, comment in sheets:
        write_art(os.path.join(HERE, name + ".art"), frames, (comment, NOTE), (w, h))
        rows.append((frames, w, h))
    if preview:
        os.makedirs(preview, exist_ok=True)
        pix = {}
        y0 = 0
        for frames, w, h in rows:
            for i, f in enumerate(frames):
                for (x, y), c in f.items():
                    pix[(i * 33 + x, y0 + y)] = c
            y0 += h + 2
        preview_png(os.path.join(preview, "player.png"), 15 * 33, y0, pix, 4)


if __name__ == "__main__":
    main()
