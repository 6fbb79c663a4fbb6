#!/usr/bin/env python3
"""Writes the pictures (.art) of the Laboratory and Haunted Woods enemies: the bomb maniac, the mad
scientist with his ray gun and its charge, the walking head, the frog, and the flamethrower agent
with his flamethrower.

Each kind must read on its world's floor: the Laboratory's white tiles want dark, saturated figures
(the maniac's maroon overalls, the scientist's blue coat) and the Haunted Woods' dark green ground
pale or bright ones (the head's bone, the frog's poison blue, the agent's silvered fire suit).
Figures face right; the game mirrors them. Light from the top left, an ink outline all round.
Run from anywhere: python3 make_enemy_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREEN, GREEN_DARK,  # noqa: E402
                    GREEN_LIGHT, GREEN_MID, GREEN_PALE, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, INK,
                    ORANGE, PALE, PURPLE, PURPLE_DARK, PURPLE_LIGHT, PURPLE_MID, RED, SKIN, SKIN_DARK, SKIN_MID,
                    WARM_DARK, WARM_DEEP, WHITE, YELLOW, disc, named, outlined, write_art)

NOTE = "Written by make_enemy_art.py; edit the drawing there."


# ---------------------------------------------------------------- drawing helpers
def block(p, x0, y0, x1, y1, ramp, round_corners=False):
    """Fills x0..x1, y0..y1 (inclusive) lit from the top left: ramp = (shade, mid, lit)."""
    shade, mid, lit = ramp
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            corner = (x in (x0, x1)) and (y in (y0, y1))
            if round_corners and corner and x1 - x0 > 1 and y1 - y0 > 1:
                continue
            if y == y0 or x == x0:
                c = lit
            elif y == y1 or x == x1:
                c = shade
            else:
                c = mid
            p[(x, y)] = c


def dots(p, pts, c):
    for pt in pts:
        p[pt] = c


def blob(p, cx, cy, rx, ry, ramp):
    """An ellipse lit from the top left."""
    shade, mid, lit = ramp
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            d = dx * dx + dy * dy
            if d <= 1.0:
                light = -dx * 0.6 - dy * 0.8
                p[(x, y)] = lit if light > 0.45 else (shade if light < -0.35 else mid)


def legs(p, phase, x, y, ramp, boot, length=3):
    """Two legs at x (back) and x + 3 (front) from row y down; the walk swings them by phase 0-3."""
    swing = (0, 1, 0, -1)[phase % 4]
    for i, lx in enumerate((x - swing, x + 3 + swing)):
        block(p, lx, y, lx + 1, y + length - 1, ramp)
        dots(p, [(lx, y + length - 1), (lx + 1, y + length - 1), (lx + 2, y + length - 1)], boot)


def bob(phase):
    return (0, -1, 0, -1)[phase % 4]


def shifted(p, dx, dy):
    return {(x + dx, y + dy): c for (x, y), c in p.items()}


def finish(p, name, w=16, h=16, ink=INK, skip=None):
    f = outlined(p, skip=skip, ink=ink)
    return named({k: v for k, v in f.items() if 0 <= k[0] < w and 0 <= k[1] < h}, name)


# ---------------------------------------------------------------- the bomb maniac (Laboratory)
OVERALLS = (WARM_DEEP, WARM_DARK, RED)
PACK = (GREY, GREY_MID, GREY_LIGHT)
BOMB = (INK, GREY_DARK, GREY)


def maniac(phase=0, pose="walk"):
    """16 x 16. pose: walk, reach (hand at the pack), lift (bomb over his head), swing, drop, after."""
    p = {}
    up = bob(phase) if pose == "walk" else 0
    squat = 1 if pose in ("drop", "swing") else 0
    legs(p, phase if pose == "walk" else 1, 6, 12 + squat, (GREY_DARK, GREY, GREY_MID), INK, 4 - squat)
    t = {}
    # The backpack and the two bomb tops peeking out of it.
    block(t, 2, 5, 5, 11, PACK)
    dots(t, [(3, 8), (4, 8)], GREY_DARK)
    if pose not in ("lift", "swing"):
        blob(t, 3.5, 4.3, 1.4, 1.3, BOMB)
    blob(t, 5.5, 3.8, 1.2, 1.2, BOMB)
    dots(t, [(5, 2)], AMBER)
    # Overalls with a brass buckle, the striped shirt arm.
    block(t, 6, 6, 11, 12, OVERALLS)
    dots(t, [(8, 8), (9, 8)], AMBER)
    # The head: wild eyes under a red bandana.
    block(t, 6, 1, 11, 5, (SKIN_MID, SKIN, SKIN), round_corners=True)
    block(t, 6, 0, 11, 1, (WARM_DARK, RED, ORANGE))
    dots(t, [(5, 1), (4, 2)], RED)  # the bandana's tails behind
    dots(t, [(10, 3)], INK)
    dots(t, [(9, 3)], WHITE)
    dots(t, [(10, 5), (11, 5)], SKIN_DARK)  # a grin
    # The arm and, in the throw, the bomb he holds.
    if pose == "walk":
        block(t, 8 + (1 if phase % 2 else 0), 8, 9 + (1 if phase % 2 else 0), 10, (SKIN_MID, SKIN, SKIN))
    elif pose == "reach":
        block(t, 5, 6, 7, 7, (SKIN_MID, SKIN, SKIN))
    elif pose == "lift":
        block(t, 9, 1, 10, 5, (SKIN_MID, SKIN, SKIN))
        blob(t, 10.0, -0.5, 2.2, 2.2, BOMB)  # clipped by the frame: held high
    elif pose == "swing":
        block(t, 11, 5, 12, 7, (SKIN_MID, SKIN, SKIN))
        blob(t, 13.5, 6.5, 2.2, 2.2, BOMB)
        dots(t, [(14, 3)], YELLOW)
    elif pose == "drop":
        block(t, 10, 9, 12, 10, (SKIN_MID, SKIN, SKIN))
        blob(t, 13.0, 12.5, 2.2, 2.2, BOMB)
        dots(t, [(13, 9)], YELLOW)
    else:
        block(t, 9, 8, 10, 10, (SKIN_MID, SKIN, SKIN))
    p.update(shifted(t, 0, up + squat))
    return p


def write_maniac():
    frames = [finish(maniac(i), "Walk%d" % i) for i in range(4)]
    for pose in ("reach", "reach", "lift", "swing", "drop", "after"):
        frames.append(finish(maniac(pose=pose), "Throw_" + pose))
    write_art(os.path.join(HERE, "BombManiac.art"), frames,
              ["Bomb maniac, 16x16, facing right. Frames 0-3 \"Walk\", 4-9 \"ThrowBomb\" (the bomb is set",
               "down at frame 8; the dropped bomb is its own object).", NOTE], 16, columns=10)


# ---------------------------------------------------------------- the mad scientist
COAT = (BLUE_DARK, BLUE, BLUE_MID)
GOGGLE = GREEN_LIGHT


def scientist(phase=0, pose="stand"):
    """16 x 16: blue lab coat, white shock of hair, green goggles. Drawn low like the agent, so his
    hands meet the gun's grip 5 px below his centre."""
    p = {}
    up = bob(phase) if pose == "walk" else (0 if pose != "stand" or phase == 0 else -1)
    legs(p, phase if pose == "walk" else 1, 6, 13, (GREY_DARK, GREY, GREY_MID), INK, 3)
    t = {}
    block(t, 5, 6, 11, 13, COAT)  # the coat, hem to the knees
    dots(t, [(8, 7), (8, 8), (8, 9), (8, 10)], BLUE_DARK)
    dots(t, [(7, 6), (9, 6)], GREY_PALE)  # collar
    block(t, 6, 1, 10, 5, (SKIN_MID, SKIN, SKIN), round_corners=True)
    # Shock of hair blown back, goggles on the brow.
    dots(t, [(5, 0), (6, 0), (7, 0), (4, 1), (5, 1), (5, 2), (4, 3), (5, 3), (8, 0), (9, 0)], GREY_PALE)
    dots(t, [(6, 0), (4, 2)], WHITE)
    dots(t, [(8, 2), (9, 2), (10, 2)], GOGGLE)
    dots(t, [(9, 2)], GREEN_PALE)
    dots(t, [(10, 4)], SKIN_DARK)
    if pose == "brace":
        dots(t, [(3, 12), (4, 12), (4, 13)], GREY_PALE)  # coat tails flung back
    if pose == "fire":
        dots(t, [(3, 11), (4, 11), (3, 12)], GREY_PALE)
    p.update(shifted(t, 0, up))
    return p


def ray_gun(glow):
    """30 x 14 centred on the grip pivot (15, 7); the muzzle is 12 px right and 5 px up of it.
    glow 0 at rest, 1-3 the coil charging, 4 the flash."""
    p = {}
    block(p, 16, 1, 24, 4, (GREY, GREY_MID, GREY_LIGHT))  # barrel
    block(p, 24, 1, 26, 4, (GREY_DARK, GREY, GREY_MID))  # muzzle ring
    dots(p, [(15, 5), (16, 5), (17, 5), (15, 6), (16, 6), (15, 7), (16, 7)], GREY_DARK)  # grip
    coil = [GREEN_DARK, GREEN_MID, GREEN_LIGHT, GREEN_PALE, WHITE][glow]
    for x in (18, 20, 22):
        dots(p, [(x, 2), (x, 3)], coil)
    f = outlined(p)
    if glow >= 2:
        dots(f, [(27, 2)], GREEN_LIGHT if glow < 4 else WHITE)
    if glow == 4:
        for pt in [(27, 1), (27, 3), (28, 2), (29, 2), (28, 1), (28, 3)]:
            f[pt] = GREEN_PALE
    return named(f, "gun%d" % glow)


def charge(i):
    """16 x 16 sparks drawn into the centre: i 0 blank, 1-7 closing in, the last a bright knot."""
    f = {}
    if i == 0:
        return named(f, "none")
    r = 7.0 * (1.0 - (i - 1) / 6.5)
    for k in range(6):
        a = k * math.pi / 3 + i * 0.35
        x, y = int(round(7.5 + r * math.cos(a))), int(round(7.5 + r * math.sin(a)))
        f[(x, y)] = GREEN_PALE if k % 2 else GREEN_LIGHT
        if r > 2:
            xi, yi = int(round(7.5 + (r + 1) * math.cos(a))), int(round(7.5 + (r + 1) * math.sin(a)))
            f.setdefault((xi, yi), GREEN_MID)
    core = disc(7.5, 7.5, 0.6 + i * 0.28)
    for pt in core:
        f[pt] = WHITE if i >= 6 else GREEN_PALE
    return named(f, "charge%d" % i)


def write_scientist():
    frames = [finish(scientist(0), "Stand0"), finish(scientist(1), "Stand1")]
    frames += [finish(scientist(i, "walk"), "Walk%d" % i) for i in range(4)]
    frames += [finish(scientist(pose="brace"), "AttackBrace"), finish(scientist(pose="fire"), "AttackHold")]
    write_art(os.path.join(HERE, "MadScientist.art"), frames,
              ["Mad scientist, 16x16, facing right. Frames 0-1 \"Stand\", 2-5 \"Walk\", 6-7 \"Attack\".", NOTE],
              16, columns=8)
    write_art(os.path.join(HERE, "MadScientistGun.art"), [ray_gun(g) for g in range(5)],
              ["The mad scientist's ray gun, 30x14, centred on the grip pivot; the muzzle is 12 px right and",
               "5 px up of the centre. Frame 0 at rest, 1-3 the coil charging, 4 the flash.", NOTE], (30, 14),
              columns=5)
    write_art(os.path.join(HERE, "ChargingEffect.art"), [charge(i) for i in range(8)],
              ["The ray gun's charge, 16x16: frame 0 nothing, 1-7 sparks drawn into the muzzle.", NOTE], 16,
              columns=8)


# ---------------------------------------------------------------- the walking head (Haunted Woods)
BONE = (GREY_LIGHT, GREY_PALE, WHITE)


def head(facing, phase):
    """16 x 16: a big pale head on two stubby legs, hopping; facing down, up, right or left."""
    p = {}
    hop = (0, -1, -2, -1)[phase]
    step = phase % 2
    # Stubby legs under the head.
    for i, lx in enumerate((5, 9)):
        lift = 1 if (i == step and hop < 0) else 0
        block(p, lx, 12 - lift, lx + 1, 14 - lift, (PURPLE_DARK, PURPLE, PURPLE_MID))
        dots(p, [(lx, 14 - lift), (lx + 1, 14 - lift)], INK)
    t = {}
    blob(t, 8.0, 6.5, 6.0, 5.6, BONE)
    if facing == "down":
        dots(t, [(5, 6), (6, 6), (5, 7), (6, 7), (9, 6), (10, 6), (9, 7), (10, 7)], PURPLE_DARK)
        dots(t, [(6, 6), (9, 6)], YELLOW)
        dots(t, [(6, 10), (7, 10), (8, 10), (9, 10)], PURPLE_DARK)
        dots(t, [(7, 10), (9, 10)], GREY_PALE)
        dots(t, [(7, 1), (8, 1)], GREY_LIGHT)
    elif facing == "up":
        dots(t, [(6, 3), (7, 4), (9, 3), (10, 5)], GREY_LIGHT)  # stitches on the back of the skull
        dots(t, [(7, 3), (8, 4), (9, 4)], GREY_MID)
    else:  # right; left is its mirror
        dots(t, [(10, 6), (11, 6), (10, 7), (11, 7)], PURPLE_DARK)
        dots(t, [(11, 6)], YELLOW)
        dots(t, [(10, 10), (11, 10), (12, 10), (13, 9)], PURPLE_DARK)
        dots(t, [(11, 10)], GREY_PALE)
        dots(t, [(4, 5), (4, 6), (5, 4)], GREY_LIGHT)  # an ear's ridge
    p.update(shifted(t, 0, hop))
    return p


def write_head():
    frames = []
    for facing in ("down", "up", "right", "left"):
        for i in range(4):
            pix = head("right" if facing == "left" else facing, i)
            if facing == "left":
                pix = {(15 - x, y): c for (x, y), c in pix.items()}
            frames.append(finish(pix, "%s%d" % (facing.capitalize(), i)))
    write_art(os.path.join(HERE, "WalkingHead.art"), frames,
              ["Walking head, 16x16, a row of four hopping frames per heading: \"Down\", \"Up\", \"Right\",",
               "\"Left\".", NOTE], 16, columns=4)


# ---------------------------------------------------------------- the frog
FROG = (BLUE, BLUE_MID, BLUE_LIGHT)


def frog(pose, breath=0):
    """16 x 24 (the upper 8 rows are headroom for the leap): a poison-blue frog with ink spots and
    yellow eyes. pose: sit, crouch, rise, air, high, land."""
    p = {}
    lift = {"sit": 0, "crouch": 0, "rise": 3, "air": 7, "high": 8, "land": 1}[pose]
    squash = {"crouch": 1, "land": 1}.get(pose, 0)
    base = 21
    # The shadow stays on the ground.
    if lift > 0:
        for x in range(5 - (lift < 4), 12 + (lift < 4)):
            p[(x, base + 1)] = GREY_DARK
    b = base - lift
    t = {}
    rx, ry = 5.2 + squash * 0.8, 3.6 - squash * 0.7 + breath * 0.3
    blob(t, 8.0, b - 3.2 + squash * 0.4, rx, ry, FROG)
    for (x, y) in [(6, b - 4), (10, b - 3), (8, b - 2)]:
        t[(x, y)] = INK  # spots
    t[(9, b - 5)] = BLUE_DARK
    # Eyes on top, a pale belly line, the mouth.
    for ex in (5, 10):
        blob(t, ex + 0.5, b - 6.2 + squash, 1.3, 1.3, (AMBER, YELLOW, PALE))
        t[(ex + 1, b - 6 + squash)] = INK
    for x in range(6, 11):
        t[(x, b - 1)] = BLUE_PALE
    t[(12, b - 3)] = BLUE_DARK
    # Legs: folded when sitting, stretched in the air.
    if pose in ("sit", "crouch", "land"):
        for x in (3, 4, 11, 12):
            t[(x, b)] = BLUE
        t[(3, b - 1)] = BLUE_MID
        t[(12, b - 1)] = BLUE_MID
    else:
        for i in range(3):
            t[(4 - i, b + i)] = BLUE
            t[(11 + i, b + i)] = BLUE
    p.update(t)
    return p


def write_frog():
    frames = [finish(frog("sit"), "Stand0", 16, 24), finish(frog("sit", 1), "Stand1", 16, 24)]
    for pose in ("crouch", "rise", "air", "high", "land", "sit"):
        frames.append(finish(frog(pose), "Jump_" + pose, 16, 24))
    write_art(os.path.join(HERE, "FrogEnemy.art"), frames,
              ["Frog, 16x24 (headroom for the leap), facing the viewer. Frames 0-1 \"Stand\", 2-7 \"Jump\":",
               "crouch, take-off, two in the air, landing, settling.", NOTE], (16, 24), columns=8)


# ---------------------------------------------------------------- the flamethrower agent
SUIT = (GREY_MID, GREY_LIGHT, GREY_PALE)


def flame_agent(phase=0, walk=False):
    """16 x 16: a silvered fire suit, an amber visor, a red fuel tank on his back."""
    p = {}
    up = bob(phase) if walk else (0 if phase == 0 else -1)
    legs(p, phase if walk else 1, 6, 13, (GREY, GREY_MID, GREY_LIGHT), INK, 3)
    t = {}
    block(t, 2, 5, 4, 11, (WARM_DARK, RED, ORANGE), round_corners=True)  # the tank
    dots(t, [(3, 4)], GREY_MID)
    block(t, 5, 6, 11, 13, SUIT)
    dots(t, [(5, 9), (6, 9), (7, 9), (8, 9), (9, 9), (10, 9), (11, 9)], GREY_MID)  # belt
    block(t, 6, 0, 11, 5, SUIT, round_corners=True)  # hood
    block(t, 8, 2, 11, 3, (ORANGE, AMBER, YELLOW))  # visor
    dots(t, [(9, 2)], PALE)
    p.update(shifted(t, 0, up))
    return p


def flamethrower():
    """30 x 14 centred on the grip pivot (15, 7); the nozzle is 13 px right and 2 px up of it,
    with its pilot flame."""
    p = {}
    block(p, 14, 3, 25, 6, (GREY_DARK, GREY, GREY_MID))  # body of the gun
    block(p, 25, 4, 27, 6, (INK, GREY_DARK, GREY))  # nozzle
    dots(p, [(15, 7), (16, 7), (15, 8), (16, 8)], WARM_DARK)  # grip
    dots(p, [(18, 4), (19, 4), (20, 4)], RED)  # fuel line
    f = outlined(p)
    f[(28, 5)] = AMBER
    f[(29, 5)] = YELLOW
    return named(f, "flamethrower")


def write_flame_agent():
    frames = [finish(flame_agent(0), "Stand0"), finish(flame_agent(1), "Stand1")]
    frames += [finish(flame_agent(i, True), "Walk%d" % i) for i in range(4)]
    write_art(os.path.join(HERE, "FlameThrowerAgent.art"), frames,
              ["Flamethrower agent, 16x16, facing right. Frames 0-1 \"Stand\", 2-5 \"Walk\".", NOTE], 16,
              columns=6)
    write_art(os.path.join(HERE, "FlameThrowerGun.art"), [flamethrower()],
              ["The flamethrower, 30x14, centred on the grip pivot; the nozzle is 13 px right and 2 px up",
               "of the centre, its pilot flame beyond it.", NOTE], (30, 14))


if __name__ == "__main__":
    write_maniac()
    write_scientist()
    write_head()
    write_frog()
    write_flame_agent()
