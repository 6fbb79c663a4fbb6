#!/usr/bin/env python3
"""Writes the on-screen display's pictures (.art): hearts, coin, life, key, the special meter's
star, bar, fill and shine, and the level sign's plaque.

Icons are 12-16 px with an ink outline and light from the top left; the bar and the plaque are
drawn from their geometry. Run from anywhere: python3 make_hud_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREY, GREY_DARK, GREY_LIGHT,  # noqa: E402
                    GREY_MID, GREY_PALE, INK, ORANGE, PALE, RED, WARM_DARK, WHITE, YELLOW, clipped, named,
                    outlined, write_art)

NOTE = "Written by make_hud_art.py; edit the drawing there."


def grid(rows, colours, x0=0, y0=0):
    pix = {}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                pix[(x + x0, y + y0)] = colours[ch]
    return pix


# ---------------------------------------------------------------- hearts (15 x 13)
HEART = [
    "..bbb...bbb..",
    ".bwwbb.bbbbb.",
    "bbwbbbbbbbbbb",
    "bbbbbbbbbbbbs",
    "bbbbbbbbbbbbs",
    ".bbbbbbbbbbs.",
    "..bbbbbbbbs..",
    "...bbbbbbs...",
    "....bbbbs....",
    ".....bbs.....",
    "......s......",
]


def heart(full, glint):
    if full:
        colours = {"b": RED, "w": PALE, "s": WARM_DARK}
    else:
        colours = {"b": GREY_DARK, "w": GREY, "s": GREY_DARK}
    pix = grid(HEART, colours, 1, 1)
    if full:
        # Light from the top left: a warmer upper half so the heart reads round.
        for (x, y) in list(pix):
            if x + y < 9 and pix[(x, y)] == RED:
                pix[(x, y)] = ORANGE
        # The glint sweeps across once in a while.
        if glint is not None:
            for (x, y) in list(pix):
                if x - y == glint - 4 or x - y == glint - 3:
                    if pix[(x, y)] != INK:
                        pix[(x, y)] = PALE if x - y == glint - 4 else AMBER
    return clipped(outlined(pix), 15, 13)


def hearts():
    full = [named(heart(True, g), n) for g, n in ((None, "still"), (2, "glint0"), (6, "glint1"), (10, "glint2"))]
    empty = [named(heart(False, None), "empty%d" % i) for i in range(4)]
    return full, empty


# ---------------------------------------------------------------- coin (12 x 12), spinning
def coin():
    frames = []
    for i, half in enumerate((4.5, 3.0, 1.2, 3.0)):
        pix = {}
        for x in range(12):
            for y in range(12):
                dx = (x + 0.5 - 6) / half
                dy = (y + 0.5 - 6) / 4.5
                if dx * dx + dy * dy <= 1.0:
                    pix[(x, y)] = YELLOW
                    if dx + dy > 0.7:
                        pix[(x, y)] = AMBER
                    if dx * dx + dy * dy < 0.35 and half > 2:
                        pix[(x, y)] = AMBER if i != 3 else YELLOW
        if half > 2:
            pix[(int(6 - half * 0.5), 3)] = PALE
            pix[(int(6 - half * 0.5), 4)] = PALE
        if half <= 2:
            pix[(5, 3)] = PALE
        frames.append(named(outlined(pix), "spin%d" % i))
    return frames


# ---------------------------------------------------------------- life (12 x 12): a little helmeted head
# Steel and a blue visor, not gold: beside the coin counter a yellow face read as a second coin.
LIFE = [
    "...hhhh...",
    "..hwwhhh..",
    ".hwhhhhhd.",
    ".hvvvvvvd.",
    ".vbpbbbbv.",
    ".vpbbbbbv.",
    ".hvvvvvvd.",
    ".hhhhhhdd.",
    "..hddddd..",
    "...dddd...",
]


def life():
    pix = grid(LIFE, {"h": GREY_PALE, "w": WHITE, "d": GREY_LIGHT, "v": BLUE, "b": BLUE_MID, "p": BLUE_PALE},
               1, 1)
    return [named(outlined(pix), "life")]


# ---------------------------------------------------------------- key (14 x 14), glinting
KEY = [
    "..gggg........",
    ".gwhhgg.......",
    "gwg..ggg......",
    "gg....gggggggg",
    "gg....gggggggg",
    "ggg..ggg..g.gg",
    ".gggggg...g.g.",
    "..gggg........",
]


def key_icon():
    frames = []
    for i, glint in enumerate((None, 3, 8, 13)):
        pix = grid(KEY, {"g": YELLOW, "w": WHITE, "h": PALE}, 0, 3)
        for (x, y) in list(pix):
            if y >= 8 and pix[(x, y)] == YELLOW:
                pix[(x, y)] = AMBER
            if glint is not None and x + y in (glint, glint + 1) and pix[(x, y)] != INK:
                pix[(x, y)] = WHITE if x + y == glint else PALE
        frames.append(named(outlined(pix), "key%d" % i))
    return frames


# ---------------------------------------------------------------- special meter
STAR = [
    "....w....",
    "....b....",
    "...bbb...",
    "bbbbbbbbd",
    ".bbbbbbd.",
    "..bbbbd..",
    ".bbd.bbd.",
    ".bd...dd.",
]


def star():
    return [named(outlined(grid(STAR, {"w": BLUE_PALE, "b": BLUE_LIGHT, "d": BLUE_MID}, 1, 1)), "star")]


BAR_W, BAR_H = 60, 7


def bar_under():
    pix = {}
    for x in range(BAR_W):
        for y in range(BAR_H):
            edge = x in (0, BAR_W - 1) or y in (0, BAR_H - 1)
            pix[(x, y)] = INK if edge else (GREY_DARK if y > 1 else GREY)
    # Notches every quarter: the meter's progress reads at a glance.
    for q in (15, 30, 45):
        pix[(q, 1)] = GREY_MID
        pix[(q, BAR_H - 2)] = GREY_MID
    return [named(pix, "under")]


def bar_fill():
    pix = {}
    for x in range(1, BAR_W - 1):
        for y in range(1, BAR_H - 1):
            pix[(x, y)] = BLUE_PALE if y == 1 else BLUE_LIGHT if y == 2 else BLUE_MID if y < BAR_H - 2 else BLUE
    return [named(pix, "fill")]


def bar_shine():
    frames = [named({}, "off")]
    for i in range(6):
        pix = {}
        cx = 4 + i * 11
        for x in range(1, BAR_W - 1):
            for y in range(1, BAR_H - 1):
                d = abs((x - cx) + (y - 3))
                if d <= 1:
                    pix[(x, y)] = WHITE
                elif d <= 3:
                    pix[(x, y)] = BLUE_PALE
        frames.append(named(pix, "shine%d" % i))
    return frames


# ---------------------------------------------------------------- level sign (128 x 20)
SIGN_W, SIGN_H = 128, 20


def sign():
    pix = {}
    for x in range(SIGN_W):
        for y in range(SIGN_H):
            corner = (x in (0, SIGN_W - 1)) and (y in (0, SIGN_H - 1))
            if corner:
                continue
            if x in (0, SIGN_W - 1) or y in (0, SIGN_H - 1):
                pix[(x, y)] = INK
            elif x in (1, SIGN_W - 2) or y in (1, SIGN_H - 2):
                lit = x == 1 or y == 1
                pix[(x, y)] = GREY_LIGHT if lit else GREY
            else:
                pix[(x, y)] = GREY_DARK
    for (rx, ry) in ((4, 4), (SIGN_W - 5, 4), (4, SIGN_H - 5), (SIGN_W - 5, SIGN_H - 5)):
        pix[(rx, ry)] = GREY_PALE
        pix[(rx + 1, ry + 1)] = GREY
    # Chains it hangs from, leaving the top of the screen.
    return [named(pix, "plaque")]


def write(name, frames, comment, w, h):
    write_art(os.path.join(HERE, name), frames, (comment, NOTE), (w, h))


def main():
    full, empty = hearts()
    write("HeartFull.art", full, "Full heart, 15x13. Frame 0 still, 1-3 the glint.", 15, 13)
    write("HeartEmpty.art", empty, "Empty heart slot, 15x13 (four still frames, as the full one has).", 15, 13)
    write("Coin.art", coin(), "Coin counter icon, 12x12, four spin frames.", 12, 12)
    write("Life.art", life(), "Lives counter icon, 12x12.", 12, 12)
    write("Key.art", key_icon(), "Key carried, 14x14. Frame 0 still, 1-3 the glint.", 14, 14)
    write("SpecialStar.art", star(), "Special meter icon, 11x10.", 11, 10)
    write("SpecialBarUnder.art", bar_under(), "Special meter, empty bar, 60x7.", BAR_W, BAR_H)
    write("SpecialBarFill.art", bar_fill(), "Special meter, the fill, 60x7.", BAR_W, BAR_H)
    write("SpecialBarShine.art", bar_shine(),
              "Special meter, the full meter's shine, 60x7. Frame 0 nothing, 1-6 the shine crossing.", BAR_W, BAR_H)
    write("LevelSign.art", sign(), "Level sign plaque, 128x20.", SIGN_W, SIGN_H)


if __name__ == "__main__":
    main()
