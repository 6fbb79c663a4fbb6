#!/usr/bin/env python3
"""Writes the pictures (.art) of the enemies outside the worlds' mixes: the penguin agent and his
bubble gun, the shotgun agent and his shotgun, the big foot, and the mini piranha.

Each figure is built from filled shapes lit from the top left, then given the ink outline.
Frames differ by whole pixels (a bob, a stride, a flick of the tail) so they stay crisp at 1x.
Run from anywhere: python3 make_other_enemy_art.py [--preview DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE_LIGHT, BLUE_MID, BLUE_PALE, BLUE, GREY, GREY_DARK, GREY_LIGHT, GREY_MID,  # noqa: E402
                    GREY_PALE, INK, ORANGE, PALE, PURPLE_LIGHT, PURPLE_PALE, RED, SKIN, SKIN_DARK, SKIN_MID,
                    WARM_DARK, WARM_DEEP, WHITE, YELLOW, disc, named, outlined, preview_png, write_art)

NOTE = "Written by make_other_enemy_art.py; edit the drawing there."


def ellipse(cx, cy, rx, ry):
    return [(x, y) for x in range(int(cx - rx) - 1, int(cx + rx) + 2) for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0]


def paint(f, points, colour):
    for p in points:
        f[p] = colour


def lit(f, points, light, mid, dark, cx, cy, rx, ry):
    """Fills an ellipse's points with three tones by where they face: top left light, bottom right dark."""
    for (x, y) in points:
        d = ((x + 0.5 - cx) / rx) + ((y + 0.5 - cy) / ry)
        f[(x, y)] = light if d < -0.9 else (dark if d > 0.7 else mid)


def shadow(f, cx, y, rx):
    """A soft ellipse on the floor under the feet, drawn in a grey under the outline."""
    for (x, yy) in ellipse(cx, y, rx, 1.2):
        if (x, yy) not in f:
            f[(x, yy)] = GREY_DARK


def finish(f, w, h, name, shadow_at=None):
    out = outlined(f)
    if shadow_at:
        cx, y, rx = shadow_at
        shadow(out, cx, y, rx)
    return named({k: v for k, v in out.items() if 0 <= k[0] < w and 0 <= k[1] < h}, name)


# ---------------------------------------------------------------- penguin agent, 16x16, facing right
def penguin(name, bob, feet, flipper):
    f = {}
    lit(f, ellipse(8, 10 + bob, 4.6, 4.4), GREY, GREY_DARK, GREY_DARK, 8, 10 + bob, 4.6, 4.4)
    lit(f, disc(8.6, 5 + bob, 3.4), GREY, GREY_DARK, GREY_DARK, 8.6, 5 + bob, 3.4, 3.4)
    for (x, y) in ellipse(9.6, 10.6 + bob, 2.5, 3.5):
        f[(x, y)] = GREY_PALE if x >= 11 or y >= 13 + bob else WHITE
    # Sunglasses with a glint, the beak, the red tie of the agency.
    paint(f, [(x, 4 + bob) for x in range(8, 12)], INK)
    f[(10, 4 + bob)] = BLUE_LIGHT
    paint(f, [(12, 5 + bob), (13, 5 + bob)], AMBER)
    f[(12, 6 + bob)] = ORANGE
    paint(f, [(9, 7 + bob), (9, 8 + bob), (10, 8 + bob)], RED)
    # The flipper at the back swings with the stride.
    paint(f, [(4, 9 + bob + flipper), (4, 10 + bob + flipper), (3, 11 + bob + flipper)], GREY)
    for fx in feet:
        paint(f, [(fx, 14), (fx + 1, 14)], ORANGE)
        f[(fx + 2, 14)] = AMBER
    return finish(f, 16, 16, name, (8, 15.2, 4.5))


PENGUIN = [penguin("stand0", 0, (5, 9), 0), penguin("stand1", 1, (5, 9), 0),
           penguin("walk0", 0, (4, 10), -1), penguin("walk1", 1, (5, 9), 0),
           penguin("walk2", 0, (6, 8), 1), penguin("walk3", 1, (5, 9), 0)]


def gun_frames(body_pixels, barrel_row, muzzle_x, flash):
    """A 30x14 gun centred on its grip pivot; frames 1-2 add the muzzle flash at (muzzle_x, barrel_row)."""
    frames = []
    base = outlined(body_pixels)
    frames.append(named(dict(base), "gun"))
    for t, (core, rim) in enumerate(flash):
        f = dict(base)
        pts = [(muzzle_x + 1, barrel_row), (muzzle_x + 2, barrel_row), (muzzle_x + 1, barrel_row - 1),
               (muzzle_x + 1, barrel_row + 1)]
        if t == 0:
            pts += [(muzzle_x + 2, barrel_row - 1), (muzzle_x + 2, barrel_row + 1)]
        for i, p in enumerate(pts):
            if 0 <= p[0] < 30:
                f[p] = core if i < 2 else rim
        frames.append(named(f, "flash%d" % t))
    return frames


def penguin_gun():
    """A stubby bubble blaster with an ice tank; the muzzle is 12 px right, 5 px up of the pivot."""
    f = {}
    paint(f, [(x, y) for x in range(17, 27) for y in range(1, 4)], BLUE)
    paint(f, [(x, 1) for x in range(17, 27)], BLUE_MID)
    paint(f, [(x, 3) for x in range(17, 27)], GREY_DARK)
    paint(f, [(27, 1), (27, 2), (27, 3)], GREY_LIGHT)  # the nozzle ring
    paint(f, [(x, y) for x in range(20, 25) for y in range(4, 6)], BLUE_LIGHT)  # the ice canister below
    paint(f, [(20, 4), (21, 4)], BLUE_PALE)
    paint(f, [(x, y) for x in range(15, 18) for y in range(4, 8)], GREY)
    paint(f, [(15, y) for y in range(4, 8)], GREY_MID)
    return gun_frames(f, 2, 27, ((WHITE, BLUE_PALE), (BLUE_PALE, BLUE_LIGHT)))


# ---------------------------------------------------------------- shotgun agent, 16x16, facing right
def shotgun_agent(name, bob, legs):
    f = {}
    # A long brown coat, broad in the shoulders.
    coat = [(x, y) for x in range(3, 13) for y in range(7 + bob, 14) if not (y == 7 + bob and x in (3, 12))]
    for (x, y) in coat:
        f[(x, y)] = WARM_DARK if x > 3 else RED
    paint(f, [(x, 7 + bob) for x in range(5, 11)], WARM_DEEP)  # the collar
    paint(f, [(x, 11) for x in range(4, 12)], WARM_DEEP)  # the belt
    f[(8, 11)] = YELLOW
    paint(f, [(7, y) for y in range(8 + bob, 11)], GREY_DARK)  # the coat's opening
    # Head: skin, a stubbled jaw, dark shades and a grey flat cap.
    for (x, y) in disc(8.5, 4.5 + bob, 3.2):
        f[(x, y)] = SKIN if (x + y) < 12 + bob else SKIN_MID
    paint(f, [(x, 6 + bob) for x in range(7, 12)], SKIN_DARK)
    paint(f, [(x, 4 + bob) for x in range(8, 12)], INK)
    f[(11, 4 + bob)] = GREY_LIGHT
    paint(f, [(x, 1 + bob) for x in range(6, 11)], GREY_MID)
    paint(f, [(x, 2 + bob) for x in range(5, 13)], GREY)
    paint(f, [(x, 3 + bob) for x in range(5, 8)], GREY)
    # Boots.
    for lx, ly in legs:
        paint(f, [(lx, ly), (lx + 1, ly), (lx, ly + 1), (lx + 1, ly + 1), (lx + 2, ly + 1)], GREY_DARK)
    return finish(f, 16, 16, name, (8, 15.4, 4.8))


SHOTGUN_AGENT = [shotgun_agent("stand0", 0, ((4, 13), (9, 13))), shotgun_agent("stand1", 1, ((4, 13), (9, 13))),
                 shotgun_agent("walk0", 0, ((3, 13), (10, 13))), shotgun_agent("walk1", 1, ((5, 12), (9, 13))),
                 shotgun_agent("walk2", 0, ((5, 13), (8, 13))), shotgun_agent("walk3", 1, ((4, 13), (9, 12)))]


def shotgun():
    """A pump shotgun: a long double barrel over a wooden stock; muzzle 13 px right, 2 px up."""
    f = {}
    paint(f, [(x, 4) for x in range(14, 28)], GREY_LIGHT)
    paint(f, [(x, 5) for x in range(14, 28)], GREY_MID)
    paint(f, [(x, 6) for x in range(18, 26)], WARM_DARK)  # the pump
    paint(f, [(x, 6) for x in range(12, 18)], GREY)
    paint(f, [(x, y) for x in range(8, 14) for y in range(5, 8)], RED)  # the stock
    paint(f, [(x, 8) for x in range(8, 12)], WARM_DARK)
    paint(f, [(15, 7), (15, 8), (16, 8)], GREY)  # trigger guard and grip
    return gun_frames(f, 5, 27, ((PALE, AMBER), (YELLOW, ORANGE)))


# ---------------------------------------------------------------- big foot, 32x32, facing right
FUR_LIGHT, FUR, FUR_DARK = SKIN_DARK, WARM_DARK, WARM_DEEP


def big_foot(name, step, arm, mouth, glow=0):
    """step: -1/0/1 which foot is lifted; arm: the arms' swing; mouth 0 closed .. 3 wide with the beam's glow."""
    f = {}
    # Legs and broad feet.
    for i, lx in enumerate((10, 17)):
        lift = 1 if (step == 1 and i == 0) or (step == -1 and i == 1) else 0
        paint(f, [(x, y) for x in range(lx, lx + 5) for y in range(24, 29 - lift)], FUR_DARK if i else FUR)
        paint(f, [(x, 29 - lift) for x in range(lx - 1, lx + 6)], SKIN_DARK)
        paint(f, [(x, 30 - lift) for x in range(lx - 1, lx + 6)], SKIN_MID if i == 0 else SKIN_DARK)
    lit(f, ellipse(15.5, 18, 9, 8.5), FUR_LIGHT, FUR, FUR_DARK, 15.5, 18, 9, 8.5)
    # Strands of fur catch the light across the body.
    for (x, y) in list(f):
        if y >= 11 and (x * 3 + y * 5) % 11 == 0 and f[(x, y)] in (FUR, FUR_DARK):
            f[(x, y)] = FUR_LIGHT if f[(x, y)] == FUR else FUR
    # Shaggy fringe along the belly.
    for x in range(9, 23, 2):
        f[(x, 26)] = FUR
    lit(f, disc(17.5, 10, 6.2), FUR_LIGHT, FUR, FUR_DARK, 17.5, 10, 6.2, 6.2)
    # Arms hang long and swing against the stride.
    for side, ax in ((0, 5), (1, 25)):
        swing = arm if side == 0 else -arm
        pts = ellipse(ax + 0.5, 19 + swing, 2.6, 5.5)
        paint(f, pts, FUR_LIGHT if side == 0 else FUR_DARK)
        paint(f, [(ax - 1 + side, 24 + swing), (ax + side, 25 + swing), (ax + 1 + side, 24 + swing)], SKIN_DARK)
    # The face: a pale muzzle patch, a heavy brow, small fierce eyes.
    for (x, y) in ellipse(20, 12, 4.6, 4):
        f[(x, y)] = SKIN_MID if x < 22 else SKIN_DARK
    paint(f, [(x, 9) for x in range(16, 24)], FUR_DARK)
    paint(f, [(18, 10), (22, 10)], INK)
    paint(f, [(19, 10), (23, 10)], YELLOW)
    f[(21, 12)] = SKIN_DARK  # the nose
    # The mouth, opening wider and glowing from within.
    if mouth == 0:
        paint(f, [(x, 14) for x in range(18, 24)], INK)
    else:
        top, bottom = 14 - (mouth > 1), 14 + mouth
        for y in range(top, bottom + 1):
            for x in range(18 - (mouth > 2), 24 + (mouth > 1)):
                edge = y in (top, bottom) or x in (18 - (mouth > 2), 23 + (mouth > 1))
                f[(x, y)] = INK if edge else WARM_DEEP
        paint(f, [(19, top + 1), (21, top + 1), (23, top + 1)], WHITE)  # teeth
        if mouth >= 2:
            core = [(x, y) for x in range(19, 24) for y in range(top + 2, bottom)]
            for (x, y) in core:
                d = abs(x - 21.5) + abs(y - (top + bottom) / 2.0)
                f[(x, y)] = WHITE if d < 1 + glow * 0.5 else (PURPLE_PALE if d < 2 + glow * 0.5 else PURPLE_LIGHT)
    return finish(f, 32, 32, name, (16, 30.6, 9))


BIG_FOOT = [big_foot("walk0", 1, 1, 0), big_foot("walk1", 0, 0, 0), big_foot("walk2", -1, -1, 0),
            big_foot("walk3", 0, 0, 0),
            big_foot("mouth0", 0, -1, 1), big_foot("mouth1", 0, -2, 2), big_foot("mouth2", 0, -2, 3),
            big_foot("breath0", 0, -2, 3, 1), big_foot("breath1", 0, -2, 3, 0)]


# ---------------------------------------------------------------- mini piranha, 12x10, facing left
def mini_piranha(name, tail, jaw):
    # A pale silver back, a bright orange belly and warm fins: the school swims over deep blue
    # water, so every part of the fish is lighter or warmer than the water behind it.
    f = {}
    body = ellipse(5.5, 5, 4.2, 3.2)
    for (x, y) in body:
        f[(x, y)] = (AMBER if y == 6 else ORANGE) if y >= 6 else (GREY_PALE if (x + y) < 6 else GREY_LIGHT)
    f[(4, 2)] = WHITE  # the light on the back
    # The tail fin flicks up, across and down.
    for dy in (-1, 0, 1):
        f[(10, 5 + dy + tail)] = ORANGE
    paint(f, [(11, 4 + tail), (11, 6 + tail)], ORANGE)
    f[(6, 2)] = ORANGE  # the dorsal fin
    f[(7, 1)] = ORANGE
    paint(f, [(3, 4)], YELLOW)  # the eye
    f[(3, 3)] = INK
    # Jaws and teeth at the front.
    f[(1, 5)] = WHITE
    f[(1, 6 + jaw)] = WHITE
    if jaw:
        f[(0, 6)] = INK
    return finish(f, 12, 10, name)


MINI_PIRANHA = [mini_piranha("swim0", -1, 0), mini_piranha("swim1", 0, 1), mini_piranha("swim2", 1, 0),
                mini_piranha("swim3", 0, 1)]


SHEETS = [
    ("PenguinAgent.art", PENGUIN, 16, ["Penguin agent, 16x16, facing right. Frames 0-1 \"Stand\", 2-5 \"Walk\"."]),
    ("PenguinGun.art", penguin_gun(), (30, 14),
     ["The penguin agent's bubble gun, 30x14, centred on the grip pivot; muzzle 12 px right and 5 px up.",
      "Frame 0 the gun, frames 1-2 the icy flash after a volley."]),
    ("ShotgunAgent.art", SHOTGUN_AGENT, 16, ["Shotgun agent, 16x16, facing right. Frames 0-1 \"Stand\", 2-5 \"Walk\"."]),
    ("ShotgunGun.art", shotgun(), (30, 14),
     ["The shotgun agent's shotgun, 30x14, centred on the grip pivot; muzzle 13 px right and 2 px up.",
      "Frame 0 the gun, frames 1-2 the blast's flash."]),
    ("BigFoot.art", BIG_FOOT, 32,
     ["Big foot, 32x32, facing right. Frames 0-3 \"Walk\", 4-6 the mouth opening, 7-8 the breath held."]),
    ("MiniPiranha.art", MINI_PIRANHA, (12, 10), ["Mini piranha, 12x10, facing left. Frames 0-3 \"Default\"."]),
]


def main():
    preview = sys.argv[sys.argv.index("--preview") + 1] if "--preview" in sys.argv else None
    for fname, frames, size, header in SHEETS:
        write_art(os.path.join(HERE, fname), frames, header + [NOTE], size)
        if preview:
            w, h = (size, size) if isinstance(size, int) else size
            pix = {}
            for i, fr in enumerate(frames):
                for (x, y), c in fr.items():
                    pix[(x + i * (w + 1), y)] = c
            preview_png(os.path.join(preview, fname.replace(".art", ".png")), len(frames) * (w + 1), h, pix, 6)


if __name__ == "__main__":
    main()
