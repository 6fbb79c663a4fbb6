#!/usr/bin/env python3
"""Writes the hazards' pictures (.art): the fire puff, the three lasers (start cap, beam, end cap)
and the two enemy bombs with their blasts.

Hazards must read as deadly at a glance: the enemy lasers and bombs use the enemy-shot magentas
with a white-hot core and an ink edge, the ice laser ice blues, the fire the warm reds and ambers
with a pale heart. Every beam frame is 16 px long so it tiles when stretched along its length;
its energy bands move frame to frame, so even a still beam visibly runs.
Run from anywhere: python3 make_hazard_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, INK,  # noqa: E402
                    ORANGE, PALE, PURPLE, PURPLE_DARK, PURPLE_LIGHT, PURPLE_MID, PURPLE_PALE, RED, WARM_DARK,
                    WHITE, YELLOW, disc, named, outlined, write_art)

NOTE = "Written by make_hazard_art.py; edit the drawing there."

MAGENTA = (PURPLE_DARK, PURPLE_MID, PURPLE_LIGHT, PURPLE_PALE, WHITE)
ICE = (BLUE, BLUE_MID, BLUE_LIGHT, BLUE_PALE, WHITE)


def flame(t):
    """A 16 px flame puff, frame t of four: a licking outline around a pale heart."""
    f = {}
    c = 8.0
    for y in range(16):
        for x in range(16):
            dx, dy = x + 0.5 - c, y + 0.5 - c - 1
            a = math.atan2(dy, dx)
            r = 5.2 + 1.3 * math.sin(3 * a + t * 1.7) + (1.4 if dy < 0 and abs(dx) < 2.5 + (t % 2) else 0)
            d = math.hypot(dx, dy * 0.9)
            if d <= r:
                k = d / r
                f[(x, y)] = PALE if k < 0.3 else (YELLOW if k < 0.5 else (AMBER if k < 0.72 else (ORANGE if k < 0.9 else RED)))
    return named(outlined(f, ink=WARM_DARK), "flame%d" % t)


def beam(t, h, colours):
    """A 16 x h beam frame: dark edges, bright bands, a white core; bands move 4 px a frame."""
    dark, mid, light, pale, core = colours
    f = {}
    half = h / 2.0
    for y in range(h):
        v = abs(y + 0.5 - half) / half
        for x in range(16):
            band = ((x + 4 * t) % 8) < 3
            if v > 0.86:
                c = INK
            elif v > 0.66:
                c = dark if not band else mid
            elif v > 0.4:
                c = mid if not band else light
            elif v > 0.18:
                c = light if not band else pale
            else:
                c = core if band or (x + t) % 2 else pale
            f[(x, y)] = c
    return named(f, "beam%d" % t)


def cap(t, size, colours, burst):
    """The beam's origin (a glowing orb with a pulsing ring) or its end (sparks splashing)."""
    dark, mid, light, pale, core = colours
    f = {}
    c = size / 2.0
    r = size * 0.3
    for (x, y) in disc(c, c, r + (t % 2) * 0.6):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / (r + 0.6)
        f[(x, y)] = core if d < 0.35 else (pale if d < 0.6 else (light if d < 0.85 else mid))
    if burst:
        for i in range(6):
            a = i * math.pi / 3 + t * 0.5
            rr = r + 1.5 + (t * 1.3 + i) % 3
            x, y = int(c + math.cos(a) * rr), int(c + math.sin(a) * rr)
            if 0 <= x < size and 0 <= y < size:
                f[(x, y)] = pale if i % 2 else light
    else:
        ring_r = r + 1.5 + t % 4 * 0.8
        for i in range(24):
            a = i * math.pi / 12
            x, y = int(c + math.cos(a) * ring_r), int(c + math.sin(a) * ring_r)
            if 0 <= x < size and 0 <= y < size and (x, y) not in f and (i + t) % 3:
                f[(x, y)] = mid
    out = outlined({k: v for k, v in f.items() if v != mid or not burst}, skip=lambda p, col: col == mid)
    out.update({k: v for k, v in f.items()})
    return named(out, ("end%d" if burst else "start%d") % t)


def bomb_frames(size, r, body, shine, fuse_len):
    """Frames 0-3 the lit fuse, 4 the white blink of the last moments, 5-11 the blast."""
    frames = []
    c = size / 2.0
    for t in range(5):
        f = {}
        for (x, y) in disc(c, c + 1, r):
            d = (x + 0.5 - c) + (y + 0.5 - c - 1)
            f[(x, y)] = WHITE if t == 4 else (shine if d < -r * 0.6 else (body if d < r * 0.7 else PURPLE_DARK))
        hx, hy = int(c - r * 0.4), int(c + 1 - r * 0.45)
        f[(hx, hy)] = WHITE
        # The fuse: a short cord up and right, its spark flickering.
        fx, fy = int(c + r * 0.5), int(c + 1 - r)
        for i in range(fuse_len):
            f[(fx + i // 2, fy - i)] = GREY_LIGHT
        sx, sy = fx + fuse_len // 2, fy - fuse_len
        spark = [(0, 0), (1, 0), (0, -1), (-1, 0), (0, 1)][: 3 + t % 3]
        for (dx, dy) in spark:
            f[(sx + dx, sy + dy)] = YELLOW if (dx, dy) == (0, 0) else ORANGE
        frames.append(named(outlined(f), "fuse%d" % t))
    blast_r = size / 2.0 - 2
    for t in range(7):
        f = {}
        k = (t + 1) / 7.0
        outer = blast_r * min(1.0, 0.45 + k)
        inner = blast_r * max(0.0, k * 1.1 - 0.35)
        for y in range(size):
            for x in range(size):
                d = math.hypot(x + 0.5 - c, y + 0.5 - c)
                wobble = 1.5 * math.sin(math.atan2(y - c, x - c) * 5 + t)
                if inner < d <= outer + wobble:
                    rel = (d - inner) / max(outer - inner, 1)
                    if t < 2:
                        col = WHITE if rel < 0.5 else (PURPLE_PALE if rel < 0.8 else PURPLE_LIGHT)
                    elif t < 4:
                        col = PURPLE_PALE if rel < 0.3 else (PURPLE_LIGHT if rel < 0.7 else PURPLE_MID)
                    else:
                        col = GREY_MID if rel < 0.4 else (GREY if rel < 0.8 else GREY_DARK)
                        if (x * 7 + y * 3 + t) % 5 == 0:
                            continue
                    f[(x, y)] = col
        frames.append(named(f, "blast%d" % t))
    return frames


write_art(os.path.join(HERE, "Fire.art"), [flame(t) for t in range(4)], ["Fire puff, 16x16, four flickering frames", NOTE], 16)
for name, colours, beam_h, cap_size in (("Laser", MAGENTA, 10, 16), ("LargeLaser", MAGENTA, 18, 24), ("IceLaser", ICE, 10, 16)):
    write_art(os.path.join(HERE, name + "Mid.art"), [beam(t, beam_h, colours) for t in range(4)],
              ["%s beam, 16x%d (stretched along x), four running frames" % (name, beam_h), NOTE], (16, beam_h))
    write_art(os.path.join(HERE, name + "Start.art"), [cap(t, cap_size, colours, False) for t in range(4)],
              ["%s origin cap, %dx%d, four pulsing frames" % (name, cap_size, cap_size), NOTE], cap_size)
    write_art(os.path.join(HERE, name + "End.art"), [cap(t, cap_size, colours, True) for t in range(4)],
              ["%s end cap, %dx%d, four splashing frames" % (name, cap_size, cap_size), NOTE], cap_size)
write_art(os.path.join(HERE, "Bomb.art"), bomb_frames(48, 5.5, PURPLE, PURPLE_LIGHT, 4),
          ["Enemy bomb, 48x48: frames 0-3 fuse, 4 the blink, 5-11 the blast (radius 22)", NOTE], 48)
write_art(os.path.join(HERE, "SuperBomb.art"), bomb_frames(32, 7.0, PURPLE_MID, PURPLE_PALE, 5),
          ["Super bomb, 32x32: frames 0-3 fuse, 4 the blink, 5-11 the burst", NOTE], 32)
