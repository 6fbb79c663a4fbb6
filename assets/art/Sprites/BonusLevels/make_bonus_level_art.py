#!/usr/bin/env python3
"""Writes the scenery sheets (.art) of the two bonus levels and the Depths bubble.

Each level has a still backdrop (320 px wide, shown twice side by side), a far strip that drifts and
repeats every 960 px (drawn as one seamless strip from periodic shapes and cut into three 320 px
frames) and four 64 x 64 pieces of the near band (their top edges meet at the same height, so any
order joins). Gradients are ordered-dithered between palette colours; light comes from the top
left. Run it from anywhere; it writes next to itself."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREEN, GREEN_DARK,  # noqa: E402
                    GREEN_LIGHT, GREEN_MID, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, INK, ORANGE,
                    PALE, PURPLE, PURPLE_DARK, PURPLE_LIGHT, PURPLE_MID, PURPLE_PALE, RED, SKIN_MID, WARM_DARK,
                    WARM_DEEP, WHITE, YELLOW, named, outlined, write_art)

NOTE = "Written by make_bonus_level_art.py; edit the shapes there."
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
FAR_W, FAR_H, FRAMES = 960, 140, 3
PIECE = 64


def dither(x, y, t):
    """True where a pixel at the mix t (0..1) of two colours takes the second one."""
    return t * 16.0 > BAYER[y % 4][x % 4] + 0.5


def gradient(stops, t, x, y):
    """The colour at t (0 top .. 1 bottom) of evenly spaced stops, dithered between neighbours."""
    t = min(max(t, 0.0), 0.9999)
    pos = t * (len(stops) - 1)
    i = int(pos)
    return stops[i + 1] if dither(x, y, pos - i) else stops[i]


def wave(x, period, terms):
    """A height that repeats every `period` px: terms are (amplitude, whole cycles, phase)."""
    return sum(a * math.sin(2.0 * math.pi * k * x / period + p) for a, k, p in terms)


def hash01(*v):
    h = 2166136261
    for n in v:
        h = ((h ^ (n & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    return h / 4294967295.0


def cut(strip, w, h, names):
    return [named({(x - i * w, y): c for (x, y), c in strip.items() if i * w <= x < (i + 1) * w}, n)
            for i, n in enumerate(names)]


def shaded_ridge(pix, heights, colours, x0_lit=True):
    """Fills below heights[x] (one per column); the lit face (height rising to the right, facing the
    top-left light) takes colours[0], flat ground colours[1] and the shaded face colours[2]; the
    top pixel of each column is lit one step."""
    lit, mid, dark, rim = colours
    w = len(heights)
    for x in range(w):
        top = heights[x]
        slope = heights[(x + 1) % w] - heights[(x - 1) % w]
        face = lit if slope > 0.6 else dark if slope < -0.6 else mid
        for y in range(max(int(top), 0), FAR_H):
            depth = y - top
            c = face if depth < 10 else mid
            if depth < 1:
                c = rim
            pix[(x, y)] = c


# ------------------------------------------------------------------ Desert
def desert_sky():
    w, h = 320, 280
    stops = (BLUE, BLUE_MID, BLUE_LIGHT, BLUE_PALE, PALE)
    pix = {}
    for y in range(h):
        for x in range(w):
            pix[(x, y)] = gradient(stops, min(y / 200.0, 1.0), x, y)
    # Thin high clouds, kept clear of the edges so the two copies join.
    for cx, cy, length in ((60, 42, 46), (205, 70, 60), (140, 118, 34), (270, 24, 28)):
        for dx in range(-length // 2, length // 2):
            fall = abs(dx) / (length / 2.0)
            thick = 2 if fall < 0.55 else 1
            for dy in range(thick):
                x, y = cx + dx, cy + dy
                pix[(x, y)] = WHITE if dy == 0 and fall < 0.8 else GREY_PALE
            if fall < 0.3:
                pix[(cx + dx + 3, cy - 1)] = WHITE
    write_art(os.path.join(HERE, "DesertSky.art"), [named(pix, "sky")],
              ["The Desert's still sky down to the horizon, two copies side by side.", NOTE], (w, h))


def desert_sun():
    n = 40
    pix = {}
    for x in range(n):
        for y in range(n):
            d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2)
            if d <= 10:
                pix[(x, y)] = WHITE if d < 7 else PALE
            elif d <= 13:
                pix[(x, y)] = YELLOW
            elif d <= 17 and dither(x, y, (17 - d) / 4.0 * 0.6):
                pix[(x, y)] = PALE
    write_art(os.path.join(HERE, "DesertSun.art"), [named(pix, "sun")],
              ["The Desert's sun with its dithered glow.", NOTE], n)


MESAS = ((40, 200, 26), (330, 430, 44), (560, 760, 18), (840, 905, 52))  # left, right, top row


def mesa_height(x):
    best = FAR_H
    for left, right, top in MESAS:
        for shift in (-FAR_W, 0, FAR_W):
            l, r = left + shift, right + shift
            if l <= x <= r:
                best = min(best, top + 2 * (1 if (x - l) % 37 < 3 else 0))
            elif l - 30 < x < l:
                best = min(best, top + (l - x) * 2.2)
            elif r < x < r + 24:
                best = min(best, top + (x - r) * 2.8)
    return best


def desert_far():
    pix = {}
    for x in range(FAR_W):
        top = mesa_height(x)
        for y in range(int(top), FAR_H):
            depth = y - top
            left_edge = mesa_height(x - 1) > top + 1
            right_edge = mesa_height(x + 1) > top + 1
            c = RED
            if depth < 2:
                c = ORANGE
            elif right_edge or mesa_height(x + 2) > top + 3:
                c = WARM_DARK
            elif left_edge:
                c = ORANGE
            elif (y // 9) % 2 == 1 and dither(x, y, 0.3):
                c = WARM_DARK  # strata
            pix[(x, y)] = c
    back = [62 + wave(x, FAR_W, ((7, 2, 0.4), (4, 5, 1.9), (2, 11, 0.3))) for x in range(FAR_W)]
    shaded_ridge(pix, back, (YELLOW, AMBER, ORANGE, PALE))
    front = [92 + wave(x, FAR_W, ((9, 3, 2.2), (5, 7, 0.1), (2, 13, 1.2))) for x in range(FAR_W)]
    shaded_ridge(pix, front, (PALE, YELLOW, AMBER, PALE))
    for x in range(FAR_W):  # wind ripples on the near dune
        for y in range(int(front[x]) + 6, FAR_H, 7):
            if (x + 2 * y) % 23 < 5:
                pix[(x, y)] = AMBER
    frames = cut(pix, 320, FAR_H, ["far 0-320", "far 320-640", "far 640-960"])
    write_art(os.path.join(HERE, "DesertFar.art"), frames,
              ["The Desert's far strip: mesas and two dune ridges, 960 px seamless, cut in three.", NOTE],
              (320, FAR_H), columns=FRAMES)


GROUND_TOP = 28


def ground_top(x):
    return GROUND_TOP + round(1.5 * math.sin(2 * math.pi * x / PIECE))


def sand_piece(dark_stops):
    pix = {}
    for x in range(PIECE):
        top = ground_top(x)
        for y in range(top, PIECE):
            t = (y - top) / (PIECE - top)
            c = gradient(dark_stops, t, x, y)
            if y == top:
                c = PALE
            elif (x + 3 * y) % 29 < 4 and y > top + 3:
                c = AMBER if c != ORANGE else RED
            pix[(x, y)] = c
    return pix


def paint(pix, shape, colours, ink=True):
    """shape: {(x, y): 0 lit, 1 mid, 2 shade}; drawn outlined in ink over pix."""
    body = {p: colours[s] for p, s in shape.items()}
    for p, c in (outlined(body) if ink else body).items():
        pix[p] = c


def lit_blob(points):
    """Light steps of a filled set: top-left rim lit, bottom-right rim shaded."""
    s = set(points)
    out = {}
    for (x, y) in s:
        lit = (x - 1, y) not in s or (x, y - 1) not in s
        dark = (x + 1, y) not in s or (x, y + 1) not in s
        out[(x, y)] = 0 if lit and not dark else 2 if dark and not lit else 1
    return out


def desert_ground():
    stops = (YELLOW, YELLOW, AMBER, ORANGE)
    plain = sand_piece(stops)

    cactus = sand_piece(stops)
    trunk = [(x, y) for x in range(29, 36) for y in range(6, GROUND_TOP + 4)]
    trunk += [(x, y) for x in range(30, 35) for y in range(4, 6)]
    arm_l = [(x, y) for x in range(21, 25) for y in range(12, 21)] + [(x, y) for x in range(21, 29) for y in range(18, 22)]
    arm_r = [(x, y) for x in range(40, 44) for y in range(8, 17)] + [(x, y) for x in range(36, 44) for y in range(14, 18)]
    shape = lit_blob(trunk + arm_l + arm_r)
    for (x, y) in list(shape):
        if x in (31, 33) and shape[(x, y)] == 1 and y % 3 == 0:
            shape[(x, y)] = 2  # ribs
    paint(cactus, shape, (GREEN_LIGHT, GREEN_MID, GREEN))
    for y in range(GROUND_TOP + 2, GROUND_TOP + 5):
        for x in range(26, 40):
            cactus[(x, y)] = AMBER if (x + y) % 3 else ORANGE  # its shadow on the sand

    rocks = sand_piece(stops)
    big = [(x, y) for x in range(16, 40) for y in range(18, GROUND_TOP + 6)
           if ((x - 27) / 12.5) ** 2 + ((y - (GROUND_TOP + 6)) / 14.0) ** 2 <= 1.0]
    small = [(x, y) for x in range(40, 52) for y in range(24, GROUND_TOP + 6)
             if ((x - 46) / 6.0) ** 2 + ((y - (GROUND_TOP + 6)) / 8.0) ** 2 <= 1.0]
    paint(rocks, lit_blob(big), (GREY_PALE, GREY_LIGHT, GREY_MID))
    paint(rocks, lit_blob(small), (GREY_LIGHT, GREY_MID, GREY))
    for x in range(21, 33):
        rocks[(x, 23 + (x - 21) // 4)] = GREY_MID  # a crack

    bones = sand_piece(stops)
    skull = [(x, y) for x in range(22, 35) for y in range(GROUND_TOP - 8, GROUND_TOP + 3)
             if ((x - 28) / 6.5) ** 2 + ((y - (GROUND_TOP - 3)) / 5.5) ** 2 <= 1.0]
    skull += [(x, y) for x in range(25, 32) for y in range(GROUND_TOP + 2, GROUND_TOP + 5)]
    horn = [(x, y) for x in range(34, 46) for y in range(GROUND_TOP - 12, GROUND_TOP - 4)
            if abs(y - (GROUND_TOP - 6 - (x - 34) * 0.5)) < 1.6 - (x - 34) * 0.09]
    paint(bones, lit_blob(skull + horn), (WHITE, GREY_PALE, GREY_LIGHT))
    for x, y in ((25, GROUND_TOP - 4), (26, GROUND_TOP - 4), (30, GROUND_TOP - 4), (31, GROUND_TOP - 4),
                 (25, GROUND_TOP - 3), (31, GROUND_TOP - 3), (28, GROUND_TOP)):
        bones[(x, y)] = INK  # eyes and nose
    rib = [(x, y) for x in range(40, 56) for y in range(GROUND_TOP + 1, GROUND_TOP + 3)]
    paint(bones, lit_blob(rib), (WHITE, GREY_PALE, GREY_LIGHT))

    write_art(os.path.join(HERE, "DesertGround.art"),
              [named(plain, "sand"), named(cactus, "cactus"), named(rocks, "rocks"), named(bones, "skull")],
              ["The Desert's near band: 64 px pieces of sand, a cactus, rocks and a skull.", NOTE],
              PIECE, columns=4)


# ------------------------------------------------------------------ Depths
def depths_water():
    w, h = 320, 360
    stops = (BLUE_MID, BLUE, BLUE, BLUE_DARK, BLUE_DARK, PURPLE_DARK)
    pix = {}
    for y in range(h):
        for x in range(w):
            c = gradient(stops, y / (h - 1), x, y)
            # Shafts of light slanting down to the right, wrapping at the piece's width.
            for x0, width in ((40, 26), (150, 14), (238, 34)):
                u = (x - x0 - 0.45 * y) % w
                if u < width and y < 250:
                    strength = (1.0 - y / 250.0) * (1.0 - abs(u - width / 2) / (width / 2)) * 0.7
                    if dither(x, y, strength):
                        c = {BLUE_MID: BLUE_LIGHT, BLUE: BLUE_MID, BLUE_DARK: BLUE}.get(c, c)
            pix[(x, y)] = c
    for i in range(70):  # motes drifting in the water
        x = int(hash01(i, 1) * w)
        y = int(hash01(i, 2) * (h - 40))
        pix[(x, y)] = BLUE_PALE if hash01(i, 3) < 0.3 else BLUE_LIGHT
    for x in range(w):  # the surface glitter at the top
        if (x * 7) % 11 < 4:
            pix[(x, 0)] = BLUE_PALE
        if (x * 5) % 13 < 3:
            pix[(x, 1)] = BLUE_LIGHT
    write_art(os.path.join(HERE, "DepthsWater.art"), [named(pix, "water")],
              ["The Depths' still water, darkening downward, with shafts of light; two copies side by side.",
               NOTE], (w, h))


def depths_far():
    pix = {}
    back = [48 + wave(x, FAR_W, ((14, 2, 1.1), (8, 5, 0.2), (4, 12, 2.5))) for x in range(FAR_W)]
    for x in range(FAR_W):
        for y in range(int(back[x]), FAR_H):
            pix[(x, y)] = BLUE if y - back[x] < 1 else BLUE_DARK if dither(x, y, min((y - back[x]) / 30.0, 1)) else BLUE
    # Kelp strands far off, swaying as they rise.
    for i in range(26):
        root = int(i * FAR_W / 26 + hash01(i, 7) * 20) % FAR_W
        height = 40 + int(hash01(i, 8) * 50)
        for k in range(height):
            y = FAR_H - 1 - k
            x = (root + int(3 * math.sin(k / 7.0 + i))) % FAR_W
            c = GREEN_DARK if (k // 3) % 2 else GREEN
            pix[(x, y)] = c
            pix[((x + 1) % FAR_W, y)] = GREEN_DARK
            if k % 9 == 4:
                pix[((x + 2) % FAR_W, y - 1)] = GREEN
    front = [96 + wave(x, FAR_W, ((10, 3, 0.7), (6, 8, 2.0), (3, 17, 0.9))) for x in range(FAR_W)]
    shaded_ridge(pix, front, (GREY_MID, GREY, GREY_DARK, GREY_LIGHT))
    for x in range(FAR_W):
        for y in range(int(front[x]) + 4, FAR_H, 5):
            if (3 * x + y) % 31 < 3:
                pix[(x, y)] = BLUE_DARK
    frames = cut(pix, 320, FAR_H, ["far 0-320", "far 320-640", "far 640-960"])
    write_art(os.path.join(HERE, "DepthsFar.art"), frames,
              ["The Depths' far strip: a rock ridge, kelp and nearer rocks, 960 px seamless, cut in three.", NOTE],
              (320, FAR_H), columns=FRAMES)


def depths_seabed():
    stops = (GREY_LIGHT, GREY_MID, GREY, GREY_DARK)

    def bed():
        pix = {}
        for x in range(PIECE):
            top = ground_top(x)
            for y in range(top, PIECE):
                c = gradient(stops, (y - top) / (PIECE - top), x, y)
                if y == top:
                    c = GREY_PALE
                elif (2 * x + 5 * y) % 37 < 3:
                    c = BLUE_DARK  # pebbles
                pix[(x, y)] = c
        return pix

    plain = bed()

    weed = bed()
    for j, (root, tall, phase) in enumerate(((20, 26, 0.0), (30, 34, 1.7), (41, 22, 3.1))):
        strand = []
        for k in range(tall):
            x = root + int(round(2.5 * math.sin(k / 5.0 + phase)))
            strand += [(x, GROUND_TOP + 2 - k), (x + 1, GROUND_TOP + 2 - k)]
            if k % 6 == 3:
                strand += [(x + 2, GROUND_TOP + 2 - k), (x - 1, GROUND_TOP + 1 - k)]
        paint(weed, lit_blob(strand), (GREEN_LIGHT, GREEN_MID, GREEN))

    coral = bed()
    branches = []
    for bx, by, length, lean in ((32, GROUND_TOP + 2, 20, 0.0), (32, GROUND_TOP - 6, 11, -0.9),
                                 (32, GROUND_TOP - 10, 10, 0.8), (26, GROUND_TOP - 12, 7, -0.3),
                                 (38, GROUND_TOP - 15, 7, 0.3)):
        for k in range(length):
            x = int(round(bx + lean * k))
            y = by - k
            branches += [(x, y), (x + 1, y)]
    paint(coral, lit_blob(branches), (PURPLE_PALE, PURPLE_LIGHT, PURPLE_MID))
    fan = [(x, y) for x in range(44, 56) for y in range(GROUND_TOP - 8, GROUND_TOP + 3)
           if ((x - 50) / 6.0) ** 2 + ((y - (GROUND_TOP + 3)) / 11.0) ** 2 <= 1.0]
    paint(coral, lit_blob(fan), (YELLOW, AMBER, ORANGE))

    rock = bed()
    stone = [(x, y) for x in range(12, 44) for y in range(10, GROUND_TOP + 6)
             if ((x - 28) / 16.0) ** 2 + ((y - (GROUND_TOP + 6)) / 19.0) ** 2 <= 1.0]
    paint(rock, lit_blob(stone), (GREY_LIGHT, GREY_MID, GREY))
    for x in range(18, 36):  # moss on its crown
        y = min(y for (xx, y) in stone if xx == x)
        rock[(x, y)] = GREEN_MID
        if x % 3:
            rock[(x, y + 1)] = GREEN
    star = {}
    for a in range(5):
        ang = -math.pi / 2 + a * 2 * math.pi / 5
        for r in range(5):
            star[(int(round(50 + r * math.cos(ang))), int(round(GROUND_TOP + 1 + r * math.sin(ang))))] = 1
    star[(50, GROUND_TOP + 1)] = 0
    paint(rock, star, (AMBER, ORANGE, RED))

    write_art(os.path.join(HERE, "DepthsSeabed.art"),
              [named(plain, "sand"), named(weed, "seaweed"), named(coral, "coral"), named(rock, "rock")],
              ["The Depths' near band: 64 px pieces of sea bed, seaweed, coral and a rock with a starfish.", NOTE],
              PIECE, columns=4)


def depths_bubble():
    frames = []
    for i, (hx, hy) in enumerate(((2, 2), (3, 2), (2, 3))):
        pix = {}
        for x in range(8):
            for y in range(8):
                d = math.hypot(x + 0.5 - 4, y + 0.5 - 4)
                if 2.2 <= d <= 3.4:
                    pix[(x, y)] = BLUE_PALE if (x + y) < 8 else BLUE_LIGHT
        pix[(hx, hy)] = WHITE
        frames.append(named(pix, "shimmer %d" % i))
    write_art(os.path.join(HERE, "DepthsBubble.art"), frames,
              ["The bubble each shot lets rise in the Depths: a ring whose glint moves.", NOTE], 8, columns=3)


if __name__ == "__main__":
    desert_sky()
    desert_sun()
    desert_far()
    desert_ground()
    depths_water()
    depths_far()
    depths_seabed()
    depths_bubble()
