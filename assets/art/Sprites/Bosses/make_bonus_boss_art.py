#!/usr/bin/env python3
"""Writes the pictures (.art) of the two bonus levels' bosses: the War Helicopter with its turning
machine gun, the Giant Piranha, and an intro portrait of each.

Both face left, toward the player, from the right part of the screen. The helicopter is olive
drab that reads on the Desert's warm sand, with a glinting canopy and a rotor that spins in four
frames; the piranha is slate grey with a blood-red belly on the Depths' deep blues, and its mouth
glows with the colour of what it is about to spit.
Run from anywhere: python3 make_bonus_boss_art.py [--preview DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREEN, GREEN_DARK, GREEN_LIGHT,  # noqa: E402
                    GREEN_MID, GREEN_PALE, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, INK, ORANGE, PALE,
                    PURPLE_LIGHT, PURPLE_MID, PURPLE_PALE, RED, WARM_DARK, WARM_DEEP, WHITE, YELLOW, disc, named,
                    outlined, preview_png, write_art)

NOTE = "Written by make_bonus_boss_art.py; edit the drawing there."


def ellipse(cx, cy, rx, ry):
    return [(x, y) for x in range(int(cx - rx) - 1, int(cx + rx) + 2) for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0]


def lit(f, points, tones, cx, cy, rx, ry):
    """Three tones by the way each point faces: light top left, dark bottom right."""
    light, mid, dark = tones
    for (x, y) in points:
        d = ((x + 0.5 - cx) / rx) * 0.6 + ((y + 0.5 - cy) / ry)
        f[(x, y)] = light if d < -0.55 else (dark if d > 0.55 else mid)


def paint(f, points, colour):
    for p in points:
        f[p] = colour


def clip(f, w, h):
    return {k: v for k, v in f.items() if 0 <= k[0] < w and 0 <= k[1] < h}


# ---------------------------------------------------------------- War Helicopter, 80x48, facing left
OLIVE = (GREEN_MID, GREEN, GREEN_DARK)


def helicopter(t):
    f = {}
    # Tail boom, fin and the tail rotor's blur.
    paint(f, [(x, y) for x in range(56, 76) for y in range(21 + (x - 56) // 10, 27 - (x - 56) // 8)], GREEN)
    paint(f, [(x, 21 + (x - 56) // 10) for x in range(56, 76)], GREEN_MID)
    paint(f, [(x, y) for x in range(71, 77) for y in range(11, 22) if x - 71 >= (21 - y) // 3], GREEN_DARK)
    for i in range(4):
        a = t * math.pi / 4 + i * math.pi / 2
        for r in range(1, 6):
            x, y = int(round(74 + math.cos(a) * r)), int(round(14 + math.sin(a) * r))
            f[(x, y)] = GREY_LIGHT if i % 2 == 0 else GREY_MID
    # The fuselage and its stub wing with a rocket pod.
    body = ellipse(36, 26, 24, 10)
    lit(f, body, OLIVE, 36, 26, 24, 10)
    paint(f, [(x, 33) for x in range(20, 52)], GREEN_DARK)
    paint(f, [(x, y) for x in range(34, 48) for y in range(29, 32)], GREY)
    paint(f, [(x, 29) for x in range(34, 48)], GREY_MID)
    for x in (34, 38, 42, 46):
        f[(x, 30)] = RED
    # Engine housing and the rotor mast.
    paint(f, [(x, y) for x in range(30, 50) for y in range(14, 17)], GREEN)
    paint(f, [(x, 14) for x in range(30, 50)], GREEN_MID)
    paint(f, [(39, 12), (40, 12), (39, 13), (40, 13)], GREY)
    # The canopy: a bubble of glass with a glint that slides round as the rotor turns.
    canopy = ellipse(19, 23, 9, 6.5)
    for (x, y) in canopy:
        f[(x, y)] = BLUE_LIGHT if (x + y) < 38 else BLUE_MID
    paint(f, [(x, 23) for x in range(11, 28)], GREEN_DARK)  # the frame between the two seats
    g = (t % 4) * 2
    paint(f, [(14 + g, 19), (15 + g, 18)], BLUE_PALE)
    # Skids.
    paint(f, [(x, 41) for x in range(14, 52)], GREY_DARK)
    paint(f, [(13, 40), (52, 40)], GREY_DARK)
    for sx in (22, 44):
        paint(f, [(sx, y) for y in range(35, 41)], GREY)
    # Markings: a pale star on the door.
    paint(f, [(36, 23), (35, 24), (36, 24), (37, 24), (36, 25)], PALE)
    out = outlined(f)
    # The main rotor, spinning in four lengths, drawn over the outline with its own ink.
    spans = [(2, 78), (12, 68), (26, 54), (12, 68)]
    a, b = spans[t]
    for x in range(a, b):
        out[(x, 10)] = GREY_LIGHT if t != 2 else GREY_MID
        out[(x, 9)] = INK
        out[(x, 11)] = INK
    if t in (1, 3):
        for x in range(a - 8, a):
            if x % 2 == 0:
                out[(x, 10)] = GREY
        for x in range(b, b + 8):
            if x % 2 == 1:
                out[(x, 10)] = GREY
    return named(clip(out, 80, 48), "rotor%d" % t)


def helicopter_gun(flash):
    """A 32x12 three-barrel gun turning about its mount at the centre; the barrels point left."""
    f = {}
    paint(f, [(x, y) for x in range(13, 20) for y in range(3, 9)], GREY)
    paint(f, [(x, 3) for x in range(13, 20)], GREY_MID)
    paint(f, [(x, y) for x in range(16, 23) for y in range(4, 8)], GREY_DARK)  # the mount
    for y in (4, 6):
        paint(f, [(x, y) for x in range(3, 13)], GREY_LIGHT if y == 4 else GREY_MID)
    paint(f, [(x, 5) for x in range(3, 13)], GREY_DARK)
    paint(f, [(8, y) for y in range(4, 7)], GREY)  # the barrel clamp
    out = outlined(f)
    if flash:
        core, rim = (WHITE, YELLOW) if flash == 1 else (YELLOW, AMBER)
        paint(out, [(2, 5), (1, 5), (2, 4), (2, 6)], core)
        paint(out, [(0, 5), (1, 4), (1, 6)] + ([(0, 3), (0, 7)] if flash == 1 else []), rim)
    return named(clip(out, 32, 12), "gun%d" % flash)


# ---------------------------------------------------------------- Giant Piranha, 64x48, facing left
SLATE = (GREY_LIGHT, GREY_MID, GREY)


def piranha(name, tail, mouth, glow=None, pulse=0):
    """mouth: 0 shut (teeth showing), 1 open; glow: the colours lighting the open mouth."""
    f = {}
    # Tail fin, flapping.
    for i in range(10):
        spread = 2 + i
        for dy in range(-spread, spread + 1):
            f[(54 + i, 24 + dy + tail * (i // 3))] = GREY_MID if abs(dy) < spread - 1 else GREY
    body = ellipse(33, 24, 22, 15)
    lit(f, body, SLATE, 33, 24, 22, 15)
    # The red belly below the lateral line, and a scale pattern along the flank.
    for (x, y) in body:
        if y >= 28 + (x - 33) // 9:
            f[(x, y)] = ORANGE if y < 31 + (x - 33) // 9 else (RED if y < 36 else WARM_DARK)
    for (x, y) in body:
        if 14 < y < 27 and x > 24 and (x + 2 * y) % 7 == 0 and f[(x, y)] != GREY_LIGHT:
            f[(x, y)] = GREY
    # Dorsal fin and the pectoral fin.
    paint(f, [(x, y) for x in range(30, 46) for y in range(4, 10) if y >= 4 + (x - 30) // 3 and y > 9 - (45 - x)], GREY)
    paint(f, [(x, y) for x in range(34, 41) for y in range(30, 34 + tail) if x - 34 <= y - 29], GREY_MID)
    # The eye under a heavy brow.
    paint(f, [(x, y) for x in range(17, 22) for y in range(14, 18)], YELLOW)
    paint(f, [(19, 15), (20, 15), (19, 16), (20, 16)], INK)
    paint(f, [(x, 13) for x in range(16, 24)], GREY_DARK)
    # The jaw: an underbite of teeth when shut, a dark maw lit from within when open.
    if mouth == 0:
        paint(f, [(x, 26) for x in range(11, 24)], INK)
        for x in range(12, 24, 2):
            f[(x, 25)] = WHITE
            f[(x + 1, 27)] = WHITE
    else:
        maw = ellipse(15, 27, 7, 5)
        for (x, y) in maw:
            f[(x, y)] = WARM_DEEP
        for x in range(10, 22, 2):
            f[(x, 23)] = WHITE
            f[(x + 1, 31)] = WHITE
        if glow:
            core, mid, rim = glow
            for (x, y) in disc(14, 27, 3.2 + pulse):
                d = math.hypot(x + 0.5 - 14, y + 0.5 - 27)
                f[(x, y)] = core if d < 1.3 + pulse * 0.5 else (mid if d < 2.4 + pulse * 0.5 else rim)
        # The mouth opens out of the outline: carve the front away.
        for y in range(24, 31):
            for x in range(6, 9):
                f.pop((x, y), None)
    return named(clip(outlined(f), 64, 48), name)


PINK = (WHITE, PURPLE_PALE, PURPLE_LIGHT)
LIME = (WHITE, GREEN_PALE, PURPLE_LIGHT)

PIRANHA = ([piranha("swim%d" % t, tail, 0) for t, tail in enumerate((-1, 0, 1, 0))] +
           [piranha("open%d" % t, tail, 1) for t, tail in enumerate((-1, 1))] +
           [piranha("super%d" % t, 0, 1, PINK, t) for t in range(2)] +
           [piranha("science%d" % t, 0, 1, LIME, t) for t in range(2)])


# ---------------------------------------------------------------- intro portraits, 72x64
def portrait(source, offset, backdrop):
    """The boss's first frame over a round backdrop, framed for the intro band."""
    f = {}
    for (x, y) in disc(36, 32, 30):
        d = math.hypot(x + 0.5 - 36, y + 0.5 - 32)
        f[(x, y)] = backdrop[0] if d < 18 else (backdrop[1] if d < 26 else backdrop[2])
    ox, oy = offset
    for (x, y), c in source.items():
        f[(x + ox, y + oy)] = c
    return named(clip(f, 72, 64), "portrait")


def main():
    preview = sys.argv[sys.argv.index("--preview") + 1] if "--preview" in sys.argv else None
    heli = [helicopter(t) for t in range(4)]
    gun = [helicopter_gun(i) for i in range(3)]
    sheets = [
        ("WarHelicopter.art", heli, (80, 48),
         ["War Helicopter, 80x48, facing left. Frames 0-3 \"Standard\", the rotor spinning."]),
        ("WarHelicopterGun.art", gun, (32, 12),
         ["The War Helicopter's gun, 32x12, turning about its mount at the centre; barrels point left.",
          "Frame 0 the gun, frames 1-2 the muzzle flash of a burst."]),
        ("GiantPiranha.art", PIRANHA, (64, 48),
         ["Giant Piranha, 64x48, facing left. Frames 0-3 mouth shut, 4-5 mouth open,",
          "6-7 the super bullet glowing in its mouth, 8-9 the science bullet."]),
        ("WarHelicopterIntro.art", [portrait(heli[1], (-4, 8), (GREEN_LIGHT, AMBER, ORANGE))], (72, 64),
         ["The War Helicopter's intro portrait."]),
        ("GiantPiranhaIntro.art", [portrait(PIRANHA[4], (4, 8), (BLUE_MID, BLUE, BLUE_DARK))], (72, 64),
         ["The Giant Piranha's intro portrait."]),
    ]
    for fname, frames, size, header in sheets:
        write_art(os.path.join(HERE, fname), frames, header + [NOTE], size)
        if preview:
            w, h = size
            pix = {}
            for i, fr in enumerate(frames):
                for (x, y), c in fr.items():
                    pix[(x + i * (w + 1), y)] = c
            preview_png(os.path.join(preview, fname.replace(".art", ".png")), len(frames) * (w + 1), h, pix, 4)


if __name__ == "__main__":
    main()
