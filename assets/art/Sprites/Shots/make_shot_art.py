#!/usr/bin/env python3
"""Writes the player's shot pictures (.art): the plain shot, the homing shot, the split shot, the
Fish bubble and the explosive chyme with its blast.

Player shots are warm yellow with a light core and an ink outline (the Fish bubble is water blue,
so it never reads as a coin), 6-8 px across inside a 12 px frame so their bursts have room to
spread; the bomb's frames are 64 px so its blast shows the area it hurts. Shapes are drawn from their geometry frame by frame.
Run from anywhere: python3 make_shot_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_LIGHT, BLUE_PALE, GREY, GREY_LIGHT, GREY_MID, INK, ORANGE,  # noqa: E402
                    PALE, RED, WARM_DARK, WHITE, YELLOW, clipped, disc, outlined, ring, write_art)

NOTE = "Written by make_shot_art.py; edit the drawing there."
# Smoke of the bomb's blast.
SMOKE_DARK = GREY
SMOKE = GREY_MID
SMOKE_LIGHT = GREY_LIGHT


def paint(f, cells, colour):
    for c in cells:
        f[c] = colour


def hashed(x, y, seed):
    h = (x * 73856093) ^ (y * 19349663) ^ (seed * 83492791)
    h &= 0xFFFFFFFF
    h ^= h >> 13
    h = (h * 0x5BD1E995) & 0xFFFFFFFF
    h ^= h >> 15
    return (h % 1000) / 1000.0


def framed(pix, size, name):
    return clipped(pix, size, size, name)


def orb(c, r, body, core, light=WHITE, shade=None):
    """A lit ball: body colour, a lighter core up and left, one highlight pixel, optional shade."""
    f = {}
    paint(f, disc(c, c, r), body)
    if shade:
        for (x, y) in disc(c, c, r):
            if (x + 0.5 - c) + (y + 0.5 - c) > r * 0.9:
                f[(x, y)] = shade
    paint(f, disc(c - 0.6, c - 0.6, r * 0.55), core)
    f[(int(c - r * 0.45), int(c - r * 0.45))] = light
    return outlined(f)


def burst(c, r, t, seed, flash=PALE, mid=YELLOW, edge=AMBER, late=ORANGE):
    """A small burst at step t of five: flash, ring, ring with sparks, scattered sparks, embers."""
    f = {}
    if t == 0:
        paint(f, disc(c, c, r + 0.5), mid)
        paint(f, disc(c, c, r - 0.6), flash)
        paint(f, disc(c, c, r * 0.4), WHITE)
        return outlined(f)
    if t == 1:
        paint(f, ring(c, c, r - 0.2, r + 1.6), mid)
        paint(f, disc(c, c, r - 0.8), flash)
        return f
    if t == 2:
        paint(f, ring(c, c, r + 0.8, r + 2.2), edge)
        for k in range(8):
            a = k * math.pi / 4 + seed
            f[(int(c + math.cos(a) * (r + 2.6)), int(c + math.sin(a) * (r + 2.6)))] = mid
        paint(f, disc(c, c, 1.2), flash)
        return f
    if t == 3:
        for k in range(8):
            a = k * math.pi / 4 + seed + 0.35
            f[(int(c + math.cos(a) * (r + 3.2)), int(c + math.sin(a) * (r + 3.2)))] = edge if k % 2 else mid
        return f
    for k in range(4):
        a = k * math.pi / 2 + seed + 0.8
        f[(int(c + math.cos(a) * (r + 3.8)), int(c + math.sin(a) * (r + 3.8)))] = late
    return f


SHOT = 12
C = SHOT / 2.0


# ---------------------------------------------------------------- plain shot
def bullet():
    # The shimmer swaps how much of the ball is pale, never darkens it: a plain shot must stay the
    # brightest warm thing on every floor, dark stone or white tiles (the ink rim carries those).
    frames = [framed(orb(C, 3.2, YELLOW, PALE), SHOT, "standard0"),
              framed(orb(C, 3.2, YELLOW, PALE, WHITE, shade=AMBER), SHOT, "standard1")]
    frames += [framed(burst(C, 3.0, t, 0.2), SHOT, "explode%d" % t) for t in range(5)]
    return frames


TRAIL = 8
TC = TRAIL / 2.0


def bullet_trail():
    """Two fading blobs that follow a plain shot: it reads as moving, and which way, at 1x."""
    near = {}
    paint(near, disc(TC, TC, 2.2), AMBER)
    paint(near, disc(TC - 0.3, TC - 0.3, 1.0), YELLOW)
    far = {}
    paint(far, disc(TC, TC, 1.3), ORANGE)
    return [framed(outlined(near), TRAIL, "near"), framed(outlined(far), TRAIL, "far")]


# ---------------------------------------------------------------- homing shot
def homing():
    frames = []
    # A twinkle: straight rays, then diagonal ones, long then short, so a homing shot reads apart
    # from a plain one while it turns.
    for i, (diagonal, reach) in enumerate(((False, 4.6), (False, 3.6), (True, 5.4), (True, 4.4))):
        f = {}
        for k in range(4):
            a = k * math.pi / 2 + (math.pi / 4 if diagonal else 0.0)
            d = 2.9
            while d <= reach:
                f[(int(C + math.cos(a) * d), int(C + math.sin(a) * d))] = YELLOW if d < 3.8 else PALE
                d += 0.7
        f = outlined(f)
        ball = orb(C, 2.4, AMBER, PALE)
        for k, v in ball.items():
            if v != INK or k not in f:
                f[k] = v
        frames.append(framed(f, SHOT, "standard%d" % i))
    frames += [framed(burst(C, 2.5, t, 0.6, mid=AMBER, edge=ORANGE, late=RED), SHOT, "explode%d" % t)
               for t in range(5)]
    return frames


# ---------------------------------------------------------------- split shot
def split_orb(r, turn, body=AMBER, core=YELLOW):
    f = {}
    paint(f, disc(C, C, r), body)
    paint(f, disc(C - 0.5, C - 0.5, r * 0.5), core)
    # Three light seeds at 120 degrees: the three shots it will scatter.
    for k in range(3):
        a = turn + k * 2 * math.pi / 3 - math.pi / 2
        f[(int(C + math.cos(a) * r * 0.62), int(C + math.sin(a) * r * 0.62))] = PALE
    return outlined(f)


def split_shot():
    frames = []
    for i, r in enumerate((1.4, 2.4, 3.4)):
        f = {}
        paint(f, disc(C, C, r + 0.6), PALE)
        paint(f, disc(C, C, r * 0.5), WHITE)
        frames.append(framed(outlined(f), SHOT, "spawn%d" % i))
    frames.append(framed(split_orb(3.4, 0.0), SHOT, "standard0"))
    frames.append(framed(split_orb(3.4, math.pi / 3, ORANGE, AMBER), SHOT, "standard1"))
    frames += [framed(burst(C, 3.4, t, 0.0, mid=YELLOW, edge=AMBER), SHOT, "explode%d" % t) for t in range(5)]
    return frames


# ---------------------------------------------------------------- bubble
# Water blues, not the warm shot colours: the Fish's bubbles must not read as coins on the floor.
BUBBLE_DEEP = BLUE
BUBBLE_RIM = BLUE_LIGHT
BUBBLE_FILM = BLUE_PALE


def bubble_look(rx, ry):
    f = {}
    for (x, y) in disc(C, C, max(rx, ry) + 1):
        u, v = (x + 0.5 - C) / rx, (y + 0.5 - C) / ry
        d = u * u + v * v
        if 0.45 <= d <= 1.05:
            # The rim is lit from the top left and darker toward the bottom right.
            f[(x, y)] = BUBBLE_DEEP if u + v > 0.9 else BUBBLE_RIM
        elif 0.2 <= d < 0.45 and u + v > 0.55:
            f[(x, y)] = BUBBLE_FILM  # a crescent of film inside the shaded rim; the floor shows through the rest
    # An ink edge only on the shaded half keeps the bubble light and see-through.
    for (x, y) in list(f):
        for dx, dy in ((1, 0), (0, 1)):
            if (x + dx, y + dy) not in f and (x + dx + 0.5 - C) + (y + dy + 0.5 - C) > 0:
                f[(x + dx, y + dy)] = INK
    hx, hy = int(C - rx * 0.45), int(C - ry * 0.45)
    paint(f, ((hx, hy), (hx + 1, hy), (hx, hy + 1)), WHITE)
    return f


def bubble():
    frames = [framed(bubble_look(rx, ry), SHOT, "standard%d" % i)
              for i, (rx, ry) in enumerate(((3.6, 3.6), (3.9, 3.4), (3.6, 3.6), (3.4, 3.9)))]
    for t in range(4):
        f = {}
        r = 3.8 + t * 0.8
        n = 8 if t < 2 else 6
        for k in range(n):
            a = k * 2 * math.pi / n + t * 0.3
            f[(int(C + math.cos(a) * r), int(C + math.sin(a) * r))] = (WHITE, BUBBLE_FILM, BUBBLE_RIM, BUBBLE_DEEP)[t]
        if t == 0:
            paint(f, ring(C, C, 2.6, 4.0), BUBBLE_FILM)
        frames.append(framed(f, SHOT, "pop%d" % t))
    return frames


# ---------------------------------------------------------------- bomb
BOMB = 64
B = BOMB / 2.0


def bomb_ball(spark, flash=False):
    f = {}
    r = 3.6
    for (x, y) in disc(B, B, r):
        lit = (x + 0.5 - B) + (y + 0.5 - B)
        f[(x, y)] = PALE if flash else (ORANGE if lit > r * 0.8 else AMBER)
    if not flash:
        paint(f, disc(B - 1.0, B - 1.0, 1.6), YELLOW)
        f[(int(B - 2), int(B - 2))] = WHITE
    # The fuse: a short wick up and right of the ball.
    f[(int(B + 2), int(B - 4))] = WARM_DARK
    f[(int(B + 3), int(B - 5))] = WARM_DARK
    f = outlined(f)
    sx, sy = int(B + 4), int(B - 6)
    for (dx, dy, c) in spark:
        f[(sx + dx, sy + dy)] = c
    return f


def bomb_fire(t):
    """The blast at step t of seven, about the size of the area it hurts (radius 30)."""
    f = {}
    if t == 0:
        paint(f, disc(B, B, 11), YELLOW)
        paint(f, disc(B, B, 8), PALE)
        paint(f, disc(B, B, 4), WHITE)
        return outlined(f)
    radius = (20, 27, 30, 30, 30, 29)[t - 1]
    for (x, y) in disc(B, B, radius):
        d = math.hypot(x + 0.5 - B, y + 0.5 - B) / radius
        n = hashed(x // 2, y // 2, t)
        if t == 1:
            c = WHITE if d < 0.3 else PALE if d < 0.55 else YELLOW if d < 0.8 else AMBER
        elif t == 2:
            c = PALE if d < 0.3 else YELLOW if d < 0.55 + 0.1 * n else AMBER if d < 0.85 else ORANGE
        elif t == 3:
            if d > 0.75 and n < 0.35:
                continue
            c = YELLOW if d < 0.3 else AMBER if d < 0.55 + 0.15 * n else ORANGE if d < 0.8 else RED
        elif t == 4:
            if n < 0.25 + 0.3 * d:
                continue
            c = ORANGE if d < 0.35 + 0.2 * n else SMOKE if n > 0.7 else RED if d < 0.7 else SMOKE_DARK
        elif t == 5:
            if n < 0.5 + 0.3 * d:
                continue
            c = SMOKE_LIGHT if n > 0.85 else SMOKE if d < 0.75 else SMOKE_DARK
            if d < 0.3 and n > 0.9:
                c = ORANGE
        else:
            if n < 0.8 + 0.1 * d:
                continue
            c = SMOKE if n > 0.93 else SMOKE_DARK
        f[(x, y)] = c
    return outlined(f) if t <= 2 else f


def bomb():
    sparks = [
        [(0, 0, WHITE), (1, -1, YELLOW), (-1, 0, AMBER)],
        [(0, 0, YELLOW), (1, 0, PALE), (0, -1, AMBER), (2, -1, YELLOW)],
        [(0, 0, PALE), (-1, -1, YELLOW), (1, 1, AMBER)],
        [(0, 0, WHITE), (0, -1, PALE), (1, -2, YELLOW), (-1, 1, AMBER)],
    ]
    frames = [framed(bomb_ball(s), BOMB, "fuse%d" % i) for i, s in enumerate(sparks)]
    frames.append(framed(bomb_ball([(0, 0, WHITE)], flash=True), BOMB, "fuse_blink"))
    frames += [framed(bomb_fire(t), BOMB, "blast%d" % t) for t in range(7)]
    return frames


def write(name, frames, comment, size):
    write_art(os.path.join(HERE, name), frames, (comment, NOTE), size)


def main():
    write("Bullet.art", bullet(),
          "Plain shot, 12x12 (a 6 px orb). Frames 0-1 \"Standard\", 2-6 \"Explode\".", SHOT)
    write("BulletTrail.art", bullet_trail(),
          "Plain shot's trail, 8x8. Frame 0 the blob right behind the shot, 1 the fainter one after it.", TRAIL)
    write("HomingBullet.art", homing(),
          "Homing shot, 12x12 (a 5 px orb with a turning glint). Frames 0-3 \"Standard\", 4-8 \"Explode\".", SHOT)
    write("PlayerSplitShotBullet.art", split_shot(),
          "Split shot, 12x12 (a 7 px orb with three seeds). Frames 0-2 \"Spawn\", 3-4 \"Standard\", "
          "5-9 \"Explode\".", SHOT)
    write("PlayerBubble.art", bubble(),
          "Fish bubble, 12x12 (an 8 px bubble). Frames 0-3 \"Standard\" wobble, 4-7 \"Explode\" pop.", SHOT)
    write("PlayerBomb.art", bomb(),
          "Explosive chyme, 64x64 (an 8 px ball, a blast of radius 30). Frames 0-3 fuse sparks, 4 the "
          "last blink, 5-11 \"Explode\".", BOMB)


if __name__ == "__main__":
    main()
