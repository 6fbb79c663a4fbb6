#!/usr/bin/env python3
"""Writes the pictures of the in-run menus (.art): the phone build's pause button, and the
tombstone plate the death menu shows its title on.

The pause button is a 24 px stone disc lit from the top left with two pale bars, then the same
pressed in (darker, bars one pixel lower). The plate is a dark slab with a warm rim, wide enough
for a two-times title. The victory banner is a night-blue slab in a gold frame, lit from the top
left, with a four-pointed star at each end, over the white of a won run. Run from anywhere: python3 make_in_run_menu_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_DARK, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, ORANGE, PALE,  # noqa: E402
                    RED, WARM_DARK, WARM_DEEP, WHITE, YELLOW, disc, named, outlined, write_art)

NOTE = "Written by make_in_run_menu_art.py; edit the drawing there."


def pause_button(pressed):
    f = {}
    c = 12.0
    for (x, y) in disc(c, c, 10.5):
        d = (x + 0.5 - c) + (y + 0.5 - c)
        if pressed:
            f[(x, y)] = GREY if d > -6 else GREY_MID
        else:
            f[(x, y)] = GREY_LIGHT if d < -7 else (GREY if d > 7 else GREY_MID)
    drop = 1 if pressed else 0
    bar = GREY_PALE if pressed else WHITE
    for x0 in (8, 14):
        for x in range(x0, x0 + 3):
            for y in range(7 + drop, 17 + drop):
                f[(x, y)] = bar
        for y in range(7 + drop, 17 + drop):
            f[(x0 + 3, y)] = GREY_DARK  # the bar's shadow, light from the top left
    return named(outlined(f), "pressed" if pressed else "up")


def death_plate():
    w, h = 200, 44
    f = {}
    for x in range(w):
        for y in range(h):
            edge = x in (0, w - 1) or y in (0, h - 1)
            rim = x in (1, 2, w - 2, w - 3) or y in (1, 2, h - 2, h - 3)
            if edge:
                f[(x, y)] = WARM_DARK
            elif rim:
                f[(x, y)] = RED if (x < 3 or y < 3) else WARM_DARK
            else:
                f[(x, y)] = WARM_DEEP if (x * 7 + y * 13) % 29 else GREY_DARK
    return named(outlined({k: v for k, v in f.items()}), "plate")


def victory_banner():
    w, h = 220, 52
    f = {}
    for x in range(w):
        for y in range(h):
            edge = x in (0, w - 1) or y in (0, h - 1)
            rim = x in (1, 2, w - 2, w - 3) or y in (1, 2, h - 2, h - 3)
            inner = x in (3, w - 4) or y in (3, h - 4)
            if edge:
                f[(x, y)] = WARM_DARK
            elif rim:
                f[(x, y)] = YELLOW if (x < 3 or y < 3) else AMBER
            elif inner:
                f[(x, y)] = ORANGE
            else:
                f[(x, y)] = BLUE if (x * 5 + y * 11) % 23 == 0 else BLUE_DARK
    # A star at each end: long arms across, short ones up and down, a pale heart.
    for cx in (16, w - 17):
        cy = h // 2
        for d in range(-6, 7):
            f[(cx + d, cy)] = YELLOW
        for d in range(-4, 5):
            f[(cx, cy + d)] = YELLOW
        for d in (-1, 1):
            f[(cx + d, cy + d)] = AMBER
            f[(cx + d, cy - d)] = AMBER
        f[(cx, cy)] = PALE
        for d in (-3, -2, 2, 3):
            f[(cx + d, cy)] = PALE if abs(d) == 2 else YELLOW
    return named(outlined(f), "banner")


write_art(os.path.join(HERE, "PauseButton.art"), [pause_button(False), pause_button(True)],
          ["Phone pause button, 24x24: up, pressed", NOTE], 24)
write_art(os.path.join(HERE, "DeathPlate.art"), [death_plate()], ["Death menu title plate, 200x44", NOTE], (200, 44))
write_art(os.path.join(HERE, "VictoryBanner.art"), [victory_banner()], ["Victory banner over the white, 220x52", NOTE],
          (220, 52))
