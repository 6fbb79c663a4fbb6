#!/usr/bin/env python3
"""Writes the art of the screens outside a run (.art): the stone backdrop, the title, buttons,
panels, the padlock, rank and attribute pips, the master-mode switch and the main menu's idle
character. Light from the top left, one-pixel ink outline, Trapdoor 32 colours.
Run from anywhere: python3 make_menu_art.py [--preview DIR]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
ART = os.path.join(HERE, os.pardir, os.pardir, os.pardir)
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ART, "Sprites", "Character"))
from artlib import (AMBER, BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREEN_DARK, GREEN, GREY, GREY_DARK,  # noqa: E402
                    GREY_LIGHT, GREY_MID, GREY_PALE, INK, ORANGE, PALE, RED, WARM_DARK, WARM_DEEP, WHITE, YELLOW,
                    Frame, disc, named, outlined, preview_png, ring, write_art)
import make_character_art as chars  # noqa: E402

NOTE = "Written by make_menu_art.py; edit the drawing there."
SWITCH_DIR = os.path.join(ART, "Sprites")


def h32(x, y, seed):
    """A fixed pseudo-random 32-bit value of a pixel, so the art is the same on every run."""
    v = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    v = ((v ^ (v >> 13)) * 1274126177) & 0xFFFFFFFF
    return v ^ (v >> 16)


# ---------------------------------------------------------------- backdrop
def backdrop(variant):
    """64 x 64 of dark stone blocks (32 x 16, every other row offset), seamless on every side."""
    f = Frame()
    for y in range(64):
        for x in range(64):
            row = y // 16
            bx = (x + (16 if row % 2 else 0)) % 64
            lx, ly = bx % 32, y % 16
            if lx == 31 or ly == 15:
                f[(x, y)] = INK
                continue
            brick = (bx // 32, row)
            c = GREY_DARK
            if lx == 0 or ly == 0:
                c = GREY
            elif lx == 30 or ly == 14:
                c = INK if (h32(x, y, 7) % 3 == 0) else "#2a2a3a"
            n = h32(x, y, variant + 3) % 97
            if n < 4 and c == GREY_DARK:
                c = GREY
            elif n < 7 and c == GREY_DARK:
                c = INK
            # Moss creeps along the mortar of some blocks, a crack splits others.
            seed = h32(brick[0], brick[1], variant + 11) % 5
            if seed == 0 and ly >= 12 and h32(x, y, 5) % 3 == 0:
                c = GREEN_DARK if h32(x, y, 9) % 4 else GREEN
            if seed == 1 and abs(lx - 10 - ly // 2) == 0 and 3 < ly < 13:
                c = INK
            f[(x, y)] = c
    return named(f, "stone%d" % variant)


# ---------------------------------------------------------------- title
LETTERS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}
BLOCK = 4


def title():
    word = "TRAPDOOR"
    cells = set()
    for i, ch in enumerate(word):
        for gy, row in enumerate(LETTERS[ch]):
            for gx, v in enumerate(row):
                if v == "#":
                    for dy in range(BLOCK):
                        for dx in range(BLOCK):
                            cells.add((2 + i * 24 + gx * BLOCK + dx, 2 + gy * BLOCK + dy))
    ramp = [PALE, YELLOW, YELLOW, AMBER, AMBER, ORANGE, ORANGE, RED]
    pix = {}
    for (x, y) in cells:
        c = ramp[min(len(ramp) - 1, (y - 2) * len(ramp) // (7 * BLOCK))]
        if (x - 1, y) not in cells or (x, y - 1) not in cells:
            c = PALE
        elif (x + 1, y) not in cells or (x, y + 1) not in cells:
            c = WARM_DARK
        pix[(x, y)] = c
    out = outlined(pix)
    # A deep shadow two pixels down, under the outline.
    for (x, y) in list(out):
        for d in (1, 2):
            if (x, y + d) not in out:
                out[(x, y + d)] = WARM_DEEP
    return named(out, "title")


# ---------------------------------------------------------------- buttons and panels
def rounded_box(w, h, fill, light, dark, rim=1):
    """A box with an ink outline, its corners cut, lit along the top and left."""
    f = Frame()
    for y in range(h):
        for x in range(w):
            corner = (x in (0, w - 1)) and (y in (0, h - 1))
            if corner:
                continue
            if x in (0, w - 1) or y in (0, h - 1):
                f[(x, y)] = INK
            elif y <= rim or x <= rim:
                f[(x, y)] = light
            elif y >= h - 1 - rim or x >= w - 1 - rim:
                f[(x, y)] = dark
            else:
                f[(x, y)] = fill
    return f


def button_frames(w, h, draw=None):
    frames = []
    for i in range(4):
        f = rounded_box(w, h, GREY_MID, GREY_LIGHT, GREY)
        # A row of rivets along the bottom shade, like the trap door's iron.
        for x in range(6, w - 6, 10):
            f[(x, h - 3)] = GREY_DARK
        if draw:
            draw(f)
        if i:
            gx = 4 + (w - 8) * i // 4
            for k in range(6):
                for x in (gx + k, gx + k + 1):
                    y = 1 + k
                    if 0 < x < w - 1 and 0 < y < h - 2 and f.get((x, y)) not in (INK, None):
                        f[(x, y)] = WHITE if k < 3 else GREY_PALE
        frames.append(named(f, "glint%d" % i))
    return frames


def arrow(f, right):
    """A yellow arrow head in the middle of a 28 x 28 button."""
    pts = {}
    for dy in range(-6, 7):
        span = 6 - abs(dy)
        for dx in range(span + 1):
            x = 14 + (dx - 2 if right else 2 - dx)
            pts[(x, 14 + dy)] = YELLOW if abs(dy) < 4 else AMBER
    for (x, y) in list(pts):
        if (x, y - 1) not in pts:
            pts[(x, y)] = PALE
    for p, c in outlined(pts).items():
        f[p] = c


def panel(w, h):
    f = Frame()
    fill = "#14101ee6"
    for y in range(h):
        for x in range(w):
            edge = min(x, y, w - 1 - x, h - 1 - y)
            if (x in (0, w - 1)) and (y in (0, h - 1)):
                continue
            if edge == 0:
                f[(x, y)] = INK
            elif edge == 1:
                f[(x, y)] = GREY_LIGHT if (x == 1 or y == 1) else GREY
            elif edge == 2:
                f[(x, y)] = GREY_MID if (x == 2 or y == 2) else GREY_DARK
            else:
                f[(x, y)] = fill
    for (x, y) in ((4, 4), (w - 5, 4), (4, h - 5), (w - 5, h - 5)):
        f[(x, y)] = GREY_LIGHT
    return named(f, "panel")


def setting_row(w, h):
    """A faint lit band behind a settings row: darker in the middle, a warm rule along the bottom."""
    f = Frame()
    for y in range(h):
        for x in range(w):
            edge = min(x, w - 1 - x)
            if edge < 2 and (x + y) % 2:
                continue
            if y == h - 1:
                f[(x, y)] = AMBER if 8 <= x < w - 8 else WARM_DARK
            elif y == 0:
                f[(x, y)] = GREY
            else:
                f[(x, y)] = "#3e425799"
    return named(f, "row")


def pedestal():
    f = Frame()
    w, h = 72, 14
    for y in range(h):
        inset = max(0, 3 - y) if y < 4 else 0
        for x in range(inset, w - inset):
            if y == 0 or x == inset or x == w - 1 - inset or y == h - 1:
                f[(x, y)] = INK
            elif y <= 2:
                f[(x, y)] = GREY_LIGHT
            elif y <= 4:
                f[(x, y)] = GREY_MID
            else:
                f[(x, y)] = GREY if (x + y) % 9 else GREY_DARK
    return named(f, "pedestal")


def padlock():
    pix = {}
    for (x, y) in ring(12, 11, 5, 8):
        if y <= 12:
            pix[(x, y)] = GREY_PALE if x < 12 else GREY_LIGHT
    for y in range(12, 28):
        for x in range(3, 21):
            c = YELLOW
            if y == 12 or x == 3:
                c = PALE
            elif y >= 25 or x >= 19:
                c = AMBER
            pix[(x, y)] = c
    for (x, y) in disc(12, 18, 2.2):
        pix[(x, y)] = INK
    for y in range(19, 24):
        pix[(11, y)] = INK
        pix[(12, y)] = INK
    return named(outlined(pix), "padlock")


def star(size, light, mid, dark):
    c = size / 2.0
    pix = {}
    import math
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            lim = (c - 1.2) * (0.55 + 0.45 * abs(math.cos(2.5 * (a + math.pi / 2))))
            if r <= lim:
                pix[(x, y)] = light if dx + dy < -1 else (dark if dx + dy > 2 else mid)
    return outlined(pix)


def stat_pip(on):
    pix = {}
    for y in range(1, 7):
        for x in range(1, 7):
            if on:
                pix[(x, y)] = BLUE_PALE if (x + y) <= 3 else (BLUE_LIGHT if x + y < 9 else BLUE_MID)
            else:
                pix[(x, y)] = INK if (x in (1, 6) or y in (1, 6)) else GREY_DARK
    return named(outlined(pix) if on else pix, "on" if on else "slot")


def switch(on):
    w, h = 72, 20
    f = rounded_box(w, h, RED if on else GREY, ORANGE if on else GREY_MID, WARM_DARK if on else GREY_DARK)
    kx0 = 44 if on else 2
    knob = rounded_box(26, 16, GREY_PALE, WHITE, GREY_LIGHT)
    for (x, y), c in knob.items():
        f[(kx0 + x, 2 + y)] = c
    for y in range(6, 14):
        for x in (kx0 + 10, kx0 + 13, kx0 + 16):
            f[(x, y)] = GREY_LIGHT
    return named(f, "on" if on else "off")


def start_field():
    f = rounded_box(30, 14, INK, GREY_DARK, GREY)
    return named(f, "field")


# ---------------------------------------------------------------- torch
def torch(i):
    """A wall torch, 16 x 32: an iron bracket and a flame that flickers over four frames."""
    pix = {}
    for y in range(18, 31):
        for x in range(6, 10):
            pix[(x, y)] = GREY_LIGHT if x == 6 else (GREY_MID if x < 9 else GREY)
    for x in range(3, 13):
        pix[(x, 17)] = GREY_MID
        pix[(x, 18)] = GREY
    sway = (0, 1, 0, -1)[i]
    tall = (0, 1, 2, 1)[i]
    for y in range(3 - tall, 17):
        t = (y - (3 - tall)) / float(17 - (3 - tall))
        half = 1.2 + 5.0 * t if t < 0.7 else 4.7 - 9 * (t - 0.7)
        cx = 8 + sway * (1 - t)
        for x in range(16):
            d = abs(x + 0.5 - cx)
            if d <= half:
                core = d <= half * 0.45 and t > 0.35
                pix[(x, y)] = PALE if core and t > 0.6 else (YELLOW if core else (AMBER if d < half * 0.8 else ORANGE))
    return named(outlined(pix, skip=lambda p, c: c in (ORANGE, AMBER, YELLOW, PALE) and p[1] < 12), "flame%d" % i)


# ---------------------------------------------------------------- the main menu's character
def idle_portrait(fig, bob, blink):
    """The selection screen's picture of the character, breathing and blinking like its idle."""
    fig = dict(fig)
    if blink:
        grid = [list(r) for r in fig["grid"]]
        for (ex, ey) in fig["eyes"]:
            grid[ey][ex] = fig["blink"]
        fig["grid"] = ["".join(r) for r in grid]
    cells = chars.figure_cells(fig, ((0, 0), (0, 0)))
    legs = {k: v for k, v in cells.items() if k[1] >= fig["hip"] - 1 and v == "L"}
    body = {(x, y + bob): v for (x, y), v in cells.items() if (x, y) not in legs}
    legs.update(body)
    big = outlined(chars.paint(fig, chars.scale2x(legs)))
    return big


def menu_character():
    fig = chars.FIGURES["RD-001_Alpha"]
    frames = [idle_portrait(fig, chars.IDLE_BOB[i], i == chars.BLINK_FRAME) for i in range(4)]
    xs = [x for f in frames for x, _ in f]
    ys = [y for f in frames for _, y in f]
    ox = (48 - (max(xs) - min(xs) + 1)) // 2 - min(xs)
    oy = 48 - 2 - max(ys)
    return [named({(x + ox, y + oy): c for (x, y), c in f.items()}, "idle%d" % i) for i, f in enumerate(frames)]


def main():
    preview = None
    if "--preview" in sys.argv:
        preview = sys.argv[sys.argv.index("--preview") + 1]
        os.makedirs(preview, exist_ok=True)
    out = {}

    def put(name, frames, size, header, folder=HERE, columns=None):
        write_art(os.path.join(folder, name + ".art"), frames, (header, NOTE), size, columns)
        out[name] = (frames, size)

    put("Backdrop", [backdrop(v) for v in range(4)], 64, "Menu backdrop: four 64x64 variants of the stone wall")
    t = title()
    put("Title", [t], (max(x for x, _ in t) + 2, max(y for _, y in t) + 2), "The game's name over the main menu")
    put("Button", button_frames(112, 28), (112, 28), "Menu button, 112x28: plain, then a glint in three steps")
    put("TallButton", button_frames(112, 38), (112, 38), "Upgrade button with room for its cost, 112x38")
    put("ArrowLeft", button_frames(28, 28, lambda f: arrow(f, False)), 28, "Previous-character button")
    put("ArrowRight", button_frames(28, 28, lambda f: arrow(f, True)), 28, "Next-character button")
    put("AttributesPanel", [panel(264, 196)], (264, 196), "Panel behind a character's attributes")
    put("PromptPanel", [panel(360, 150)], (360, 150), "Panel of the continue prompt")
    put("TallyPanel", [panel(240, 120)], (240, 120), "Panel of the coin tally")
    put("SettingsPanel", [panel(600, 240)], (600, 240), "Panel of the settings screen's rows")
    put("SummaryPanel", [panel(420, 50)], (420, 50), "Panel of a finished run's summary under the coin tally")
    put("RunsPanel", [panel(620, 286)], (620, 286), "Panel of the Runs screen's list")
    put("SeedField", [panel(124, 18)], (124, 18), "The selection screen's seed field")
    put("SettingsRow", [setting_row(560, 26)], (560, 26), "The band under the row the keys have selected")
    put("Pedestal", [pedestal()], (72, 14), "Stone plinth the shown character stands on")
    put("Padlock", [padlock()], (24, 30), "Padlock over a character not yet unlocked")
    put("RankPip", [named(star(11, PALE, YELLOW, AMBER), "star")], 11, "One upgrade rank")
    put("RankSlot", [named(star(11, GREY, GREY_DARK, GREY_DARK), "slot")], 11, "A rank not reached yet")
    put("StatPip", [stat_pip(True)], 8, "One pip of an attribute bar")
    put("StatSlot", [stat_pip(False)], 8, "An empty place of an attribute bar")
    put("StartField", [start_field()], (30, 14), "Test mode's start-level field")
    put("Torch", [torch(i) for i in range(4)], (16, 32), "Wall torch beside the title: 4 flicker frames")
    put("MenuCharacter", menu_character(), 48, "RD-001_Alpha idling behind the main menu: 4 frames")
    put("MasterModeSwitch", [switch(False)], (72, 20), "Master-mode switch, off", SWITCH_DIR)
    put("MasterModeSwitch2", [switch(True)], (72, 20), "Master-mode switch, on", SWITCH_DIR)
    if preview:
        y0, pix, width = 0, {}, 0
        for name, (frames, size) in out.items():
            w, h = (size, size) if isinstance(size, int) else size
            for i, f in enumerate(frames):
                for (x, y), c in f.items():
                    pix[(i * (w + 2) + x, y0 + y)] = c[:7]
            width = max(width, len(frames) * (w + 2))
            y0 += h + 2
        preview_png(os.path.join(preview, "menus.png"), width, y0, pix, 2)


if __name__ == "__main__":
    main()
