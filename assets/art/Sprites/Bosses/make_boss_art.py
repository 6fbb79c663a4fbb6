#!/usr/bin/env python3
"""Writes the level-4 bosses' pictures (.art): the Failed Experiment, the Disembodied Soul, the
soul's clones, and an intro portrait of each.

Both are drawn by shape functions rather than grids, so that every pose (a squash before a dash,
a stretch while dashing, a swell before a spit, a fade) is the same creature bent by a few numbers.
Light comes from the top left; every figure gets the one-pixel ink outline and a soft floor shadow.

The Failed Experiment is a hulking green mass of stitched flesh under a cracked glass jar with a
brain in it, one great yellow eye and a toothed mouth; its attacks light the brain and ring it
with the enemy-shot magentas, so the player reads what is coming. The Disembodied Soul is a pale
ice-blue ghost with hollow eyes and a curling tail; its fades dissolve it by an ordered dither,
and its clones are smaller and tinted violet so that the one to watch stays clear.

Sheets (frames in reading order):
  FailedExperiment 64 x 64, 8 columns: Stand 0-3, StartRight 4-6, StartLeft 7-9, Right 10-11,
    Left 12-13, EndRight 14-16, EndLeft 17-19, ChargedAttack 20-27, BulletSpiralAttack 28-33,
    SmallFollowingBulletAttack 34-38.
  DisembodiedSoul 48 x 56, 6 columns: Standard 0-3, FadeOut 4-9, FadeIn 10-15, Laughter 16-19.
  DisembodiedSoulClone 32 x 36, 5 columns: FadeIn 0-4, Standard 5-8.
  FailedExperimentIntro, DisembodiedSoulIntro: one 72 x 64 portrait each.
Run from anywhere: python3 make_boss_art.py [--preview DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREEN, GREEN_DARK,  # noqa: E402
                    GREEN_LIGHT, GREEN_MID, GREEN_PALE, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, INK,
                    ORANGE, PALE, PURPLE, PURPLE_DARK, PURPLE_LIGHT, PURPLE_MID, PURPLE_PALE, RED, WARM_DARK,
                    WARM_DEEP, WHITE, YELLOW, named, outlined, preview_png, write_art)

NOTE = "Written by make_boss_art.py; edit the drawing there."
BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def lit(nx, ny):
    """Light on a surface whose outward normal is (nx, ny) (plus the bulge toward the viewer)."""
    nz = math.sqrt(max(0.0, 1.0 - min(1.0, nx * nx + ny * ny)))
    return max(0.0, -0.55 * nx - 0.6 * ny + 0.6 * nz)


def pick(ramp, v):
    """The colour of ramp (dark to light) for a light value in [0, 1]."""
    i = int(v * len(ramp))
    return ramp[max(0, min(len(ramp) - 1, i))]


def add_shadow(f, cx, cy, rx, ry):
    """A soft floor shadow under what is drawn: only where nothing else is."""
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
            if d <= 1.0 and (x, y) not in f and (d < 0.55 or (x + y) % 2 == 0):
                f[(x, y)] = GREY_DARK
    return f


def mirrored(f, w, name):
    return named({(w - 1 - x, y): c for (x, y), c in f.items()}, name)


# ---------------------------------------------------------------- the Failed Experiment
FLESH = (GREEN_DARK, GREEN, GREEN_MID, GREEN_LIGHT, GREEN_PALE)
FE = 64


def experiment(name, squash=0.0, lean=0.0, mouth=0.0, glow=0.0, eye=1.0, bob=0, arm=0.0, streaks=0, brain=0.0,
               size=FE, height=FE, dx=0):
    """One pose. squash > 0 flattens and widens (crouch, skid), < 0 stretches tall; lean tilts the
    top toward +x (a dash); mouth opens 0..1; glow rings it in magenta 0..1; eye 0 shut .. 1 open;
    arm raises the arms 0..1; streaks draws that many speed lines behind; brain lights the jar."""
    f = {}
    cx = size / 2.0 + dx
    floor = height - 8
    rx = 19.0 * (1.0 + 0.18 * squash)
    ry = 15.0 * (1.0 - 0.2 * squash)
    cy = floor - 4 - ry + bob
    # Legs: two stubs under the mass.
    for side in (-1, 1):
        lx = cx + side * 9
        for y in range(int(cy + ry - 4), floor):
            for x in range(int(lx - 4), int(lx + 4)):
                if abs(x + 0.5 - lx) <= 3.6:
                    nx = (x + 0.5 - lx) / 4.0
                    f[(x, y)] = pick(FLESH[:4], 0.25 + 0.5 * lit(nx, -0.2))
        for x in range(int(lx - 4), int(lx + 5)):  # toes
            f[(x, floor - 1)] = GREEN_DARK
    # The mass, leaning: each row shifts by lean in proportion to its height.
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        u = (y + 0.5 - cy) / ry
        shift = -lean * 5.0 * u
        for x in range(int(cx - rx) - 6, int(cx + rx) + 7):
            v = (x + 0.5 - cx - shift) / rx
            # A lumpy outline: the surface swells in three places.
            lump = 0.06 * math.sin(5.0 * math.atan2(u, v) + 1.3)
            if v * v + u * u <= (1.0 + lump) ** 2:
                light = lit(v * 0.9, u * 0.9)
                c = pick(FLESH, 0.1 + 0.85 * light)
                # Sickly spots.
                if (int(x * 7 + y * 13) % 23 == 0) and light < 0.7:
                    c = GREEN_DARK
                f[(x, y)] = c
    # Stitches across the belly.
    for i in range(-9, 10):
        x = int(cx - lean * 2 + i)
        y = int(cy + 6 + 0.08 * i * i)
        if (x, y) in f:
            f[(x, y)] = WARM_DARK
            if i % 3 == 0:
                f[(x, y - 1)] = GREY_PALE
                f[(x, y + 1)] = GREY_PALE
    # Bolts on the shoulders.
    for side in (-1, 1):
        bx, by = int(cx + side * (rx - 4) - lean * 2), int(cy - ry * 0.45)
        for (px, py) in ((bx, by), (bx + 1, by), (bx, by + 1), (bx + 1, by + 1)):
            f[(px, py)] = GREY_LIGHT if (px, py) == (bx, by) else GREY_MID
        f[(bx - side * 2, by + 1)] = GREY
    # Arms: hanging at the sides, raised by arm.
    for side in (-1, 1):
        ax0, ay0 = cx + side * (rx - 1), cy - 2
        ax1, ay1 = cx + side * (rx + 5), cy + 9 - 16 * arm
        for k in range(9):
            t = k / 8.0
            px, py = ax0 + (ax1 - ax0) * t, ay0 + (ay1 - ay0) * t
            for (ox, oy) in ((0, 0), (1, 0), (0, 1), (1, 1), (-1, 0)):
                f[(int(px + ox), int(py + oy))] = GREEN_MID if oy == 0 and ox <= 0 else GREEN
        for ox in (-1, 0, 1):  # claws
            f[(int(ax1 + ox), int(ay1 + 2))] = GREY_PALE
    # The jar on top, with its brain; the jar sits back as the mass leans.
    jx, jy = cx + lean * 5.0, cy - ry - 3
    jr, jh = 9.0, 8.0
    for y in range(int(jy - jh) - 1, int(jy + 3)):
        for x in range(int(jx - jr) - 1, int(jx + jr) + 2):
            v, u = (x + 0.5 - jx) / jr, (y + 0.5 - jy) / jh
            if v * v + u * u <= 1.0 or (u > 0 and abs(v) <= 1.0):
                edge = v * v + u * u > 0.7 or u > 0.25
                c = BLUE_LIGHT if edge else BLUE_PALE
                br = ((x + 0.5 - jx) / 6.5) ** 2 + ((y + 0.5 - jy + 2) / 4.8) ** 2
                if br <= 1.0:
                    folds = (x * 3 + y * 5) % 7 < 2
                    hot = brain > 0.5
                    c = (WHITE if hot else PURPLE_PALE) if not folds else (PURPLE_LIGHT if hot else PURPLE_MID)
                f[(x, y)] = c
    for (px, py) in ((int(jx - 5), int(jy - 5)), (int(jx - 4), int(jy - 6)), (int(jx - 6), int(jy - 3))):
        f[(px, py)] = WHITE  # glint
    for k in range(4):  # crack
        f[(int(jx + 3 + k // 2), int(jy - 6 + k))] = GREY_MID
    for x in range(int(jx - jr), int(jx + jr) + 1):  # steel collar
        f[(x, int(jy + 2))] = GREY_LIGHT if x < jx else GREY_MID
        f[(x, int(jy + 3))] = GREY
    # The eye.
    ex, ey = cx + lean * 1.5 + 1, cy - 3
    er = 5.2
    for y in range(int(ey - er) - 1, int(ey + er) + 2):
        for x in range(int(ex - er) - 1, int(ex + er) + 2):
            d = math.hypot(x + 0.5 - ex, (y + 0.5 - ey) / max(0.15, eye))
            if d <= er and abs(y + 0.5 - ey) <= er * eye + 0.5:
                c = WHITE if d > 3.2 else (AMBER if d > 1.6 else INK)
                if d <= 3.2 and d > 2.4:
                    c = YELLOW
                f[(x, y)] = c
    if eye > 0.3:
        f[(int(ex - 2), int(ey - 2))] = WHITE
    else:
        for x in range(int(ex - er), int(ex + er) + 1):
            f[(x, int(ey))] = GREEN_DARK
    # The mouth: a toothed slit that opens.
    mx, my = cx - lean * 1.0, cy + 10 - 2 * mouth
    mw, mh = 7.0 + 2 * mouth, 0.6 + 4.0 * mouth
    for y in range(int(my - mh) - 1, int(my + mh) + 2):
        for x in range(int(mx - mw) - 1, int(mx + mw) + 2):
            v, u = (x + 0.5 - mx) / mw, (y + 0.5 - my) / mh
            if v * v + u * u <= 1.0:
                tooth = (x % 3 == 0) and (abs(u) > 0.45 or mouth < 0.2)
                f[(x, y)] = PALE if tooth else (WARM_DEEP if mouth > 0.2 else WARM_DARK)
    if mouth > 0.5:
        for x in range(int(mx - 2), int(mx + 3)):
            f[(x, int(my + 1))] = PURPLE_LIGHT  # the goo welling up
    out = outlined(f)
    # Speed lines behind a dash (toward -x).
    for i in range(streaks):
        y = int(cy - 8 + i * 7)
        for x in range(int(cx - rx - 12 - 3 * (i % 2)), int(cx - rx - 3)):
            if (x, y) not in out and 0 <= x:
                out[(x, y)] = GREY_PALE if x % 3 else GREY_LIGHT
    # The charge: a magenta ring of sparks around the body.
    if glow > 0:
        rad = rx + 4 + 6 * glow
        for a in range(0, 360, 6):
            r = rad + (2 if (a // 6) % 2 else 0)
            px = int(cx + r * math.cos(math.radians(a + 40 * glow)))
            py = int(cy - 4 + r * 0.8 * math.sin(math.radians(a + 40 * glow)))
            if (px, py) not in out:
                out[(px, py)] = PURPLE_PALE if (a // 6) % 3 == 0 else (PURPLE_LIGHT if glow > 0.5 else PURPLE_MID)
    add_shadow(out, cx, floor + 1, rx + 2, 3.5)
    return named({k: v for k, v in out.items() if 0 <= k[0] < size and 0 <= k[1] < height}, name)


def experiment_frames():
    frames = [experiment("stand%d" % i, squash=(0.05, 0.1, 0.05, 0.0)[i], bob=(0, 1, 1, 0)[i],
                         mouth=(0.0, 0.1, 0.0, 0.0)[i], eye=(1, 1, 1, 0.2)[i]) for i in range(4)]
    start = [experiment("startright%d" % i, squash=s, lean=l) for i, (s, l) in
             enumerate(((0.3, -0.2), (0.5, -0.35), (0.1, 0.4)))]
    right = [experiment("right%d" % i, squash=-0.15 - 0.05 * i, lean=0.7 + 0.1 * i, streaks=3, bob=-i)
             for i in range(2)]
    end = [experiment("endright%d" % i, squash=s, lean=l, streaks=st) for i, (s, l, st) in
           enumerate(((0.2, -0.5, 2), (0.4, -0.3, 0), (0.15, -0.1, 0)))]
    frames += start + [mirrored(f, FE, f.name.replace("right", "left")) for f in start]
    frames += right + [mirrored(f, FE, f.name.replace("right", "left")) for f in right]
    frames += end + [mirrored(f, FE, f.name.replace("right", "left")) for f in end]
    # The charge: arms up, the brain lights, the magenta ring grows; the lasers leave on frame 5.
    charge = [(0.1, 0.2, 0.2, 0.0), (0.25, 0.45, 0.4, 0.2), (0.45, 0.7, 0.6, 0.3), (0.65, 0.9, 0.8, 0.5),
              (0.85, 1.0, 1.0, 0.6), (1.0, 1.0, 1.0, 1.0), (0.6, 0.7, 0.7, 0.8), (0.25, 0.3, 0.3, 0.3)]
    frames += [experiment("charged%d" % i, glow=g, arm=a, brain=b, mouth=m, squash=-0.08 * a)
               for i, (g, a, b, m) in enumerate(charge)]
    # The spiral: it swells, spits on frame 3, and settles.
    spiral = [(0.2, 0.2), (0.35, 0.5), (0.45, 0.9), (-0.2, 1.0), (-0.05, 0.6), (0.05, 0.1)]
    frames += [experiment("spiral%d" % i, squash=s, mouth=m, brain=m * 0.6, bob=1 if s > 0.3 else 0)
               for i, (s, m) in enumerate(spiral)]
    # The small rings: a quick hiccup, the shot on frame 2.
    small = [(0.15, 0.3), (0.3, 0.7), (-0.15, 0.9), (0.0, 0.4), (0.05, 0.0)]
    frames += [experiment("small%d" % i, squash=s, mouth=m, eye=1.0 if i != 2 else 0.6)
               for i, (s, m) in enumerate(small)]
    return frames


# ---------------------------------------------------------------- the Disembodied Soul
SOUL = (PURPLE, BLUE_MID, BLUE_LIGHT, BLUE_PALE, WHITE)
CLONE = (PURPLE_DARK, PURPLE, PURPLE_MID, BLUE_LIGHT, BLUE_PALE)


def ghost(name, w, h, scale, ramp, t=0.0, mouth=0.2, laugh=0.0, fade=0.0, eyes_glow=YELLOW):
    """A ghost facing +x: a round head, a body narrowing into a curling tail that waves with t.
    mouth opens 0..1; laugh squeezes the eyes into arcs and shakes; fade 0..1 dissolves it."""
    f = {}
    cx = w / 2.0 - 2 * scale + (1 if laugh and int(t) % 2 else 0)
    hy = 15.0 * scale + (1 if laugh and int(t) % 2 == 0 else 0) + 1.5 * math.sin(t * 1.6)
    hr = 11.5 * scale
    for y in range(h):
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            inside = False
            nx = ny = 0.0
            d = math.hypot(px - cx, py - hy)
            if d <= hr:
                inside, nx, ny = True, (px - cx) / hr, (py - hy) / hr
            elif py > hy:
                # Below the head the body narrows and sways into the tail.
                k = (py - hy) / (h - 6 * scale - hy)
                if k <= 1.0:
                    sway = 4.0 * scale * math.sin(k * 3.0 + t * 1.6) * k - 5.0 * scale * k * k
                    half = hr * (1.0 - 0.85 * k) + 1.2 * math.sin(py * 0.9 + t * 2.0) * k
                    if abs(px - cx - sway) <= half:
                        inside, nx, ny = True, (px - cx - sway) / max(1.0, half) * 0.9, 0.3 + 0.5 * k
            if inside:
                c = pick(ramp, 0.1 + 0.9 * lit(nx, ny))
                f[(x, y)] = c
    # Hollow eyes, looking ahead (+x), each with a small glowing pupil; arcs while laughing.
    for side, ox in ((0, -3.5), (1, 4.5)):
        ex, ey = cx + ox * scale, hy - 1.5 * scale
        for y in range(int(ey - 4 * scale), int(ey + 4 * scale) + 1):
            for x in range(int(ex - 3 * scale), int(ex + 3 * scale) + 1):
                v, u = (x + 0.5 - ex) / (2.4 * scale), (y + 0.5 - ey) / (3.2 * scale)
                if laugh:
                    if v * v + u * u <= 1.0 and u < 0 and v * v + u * u > 0.35:
                        f[(x, y)] = PURPLE_DARK
                elif v * v + u * u <= 1.0:
                    f[(x, y)] = PURPLE_DARK if u > -0.5 else INK
        if not laugh:
            f[(int(ex + 0.8 * scale), int(ey + 0.5 * scale))] = eyes_glow
    # The mouth: a dark oval, wide open with a wobble while laughing.
    mo = max(mouth, laugh)
    mx, my = cx + 1.5 * scale, hy + 6 * scale
    mw, mh = (2.5 + 2.0 * mo) * scale, (1.0 + 3.0 * mo) * scale
    for y in range(int(my - mh) - 1, int(my + mh) + 2):
        for x in range(int(mx - mw) - 1, int(mx + mw) + 2):
            v, u = (x + 0.5 - mx) / mw, (y + 0.5 - my) / mh
            if v * v + u * u <= 1.0:
                f[(x, y)] = INK if u < 0.3 else PURPLE
    # Wisps trailing behind (-x).
    for i in range(3):
        y = int(hy + (4 + 6 * i) * scale)
        x0 = int(cx - hr + 2 - (2 + i) * scale - 2 * math.sin(t + i))
        for x in range(x0 - int(3 * scale), x0):
            if (x, y) not in f and 0 <= x < w:
                f[(x, y)] = ramp[2] if (x + i) % 2 else ramp[3]
    out = outlined(f, ink=PURPLE_DARK if ramp is SOUL else INK)
    # Dissolve: an ordered dither removes more pixels as the fade goes on.
    if fade > 0:
        out = {k: v for k, v in out.items() if BAYER4[k[1] % 4][k[0] % 4] >= fade * 16.0}
    # It floats: a faint shadow far below.
    if fade < 0.75:
        add_shadow(out, cx - 1, h - 2.5, 7 * scale, 2.0)
    return named({k: v for k, v in out.items() if 0 <= k[0] < w and 0 <= k[1] < h}, name)


def soul_frames():
    W, H = 48, 56
    standard = [ghost("standard%d" % i, W, H, 1.0, SOUL, t=i * math.pi / 2, mouth=0.2) for i in range(4)]
    fade_out = [ghost("fadeout%d" % i, W, H, 1.0, SOUL, t=i * 0.8, mouth=0.5, fade=(i + 1) / 6.0) for i in range(6)]
    fade_in = [ghost("fadein%d" % i, W, H, 1.0, SOUL, t=i * 0.8, mouth=0.3, fade=(5 - i) / 6.0) for i in range(6)]
    laugh = [ghost("laughter%d" % i, W, H, 1.0, SOUL, t=float(i), laugh=1.0 if i % 2 == 0 else 0.8) for i in range(4)]
    return standard + fade_out + fade_in + laugh


def clone_frames():
    W, H = 32, 36
    fade_in = [ghost("fadein%d" % i, W, H, 0.62, CLONE, t=i * 0.9, fade=(4 - i) / 5.0, eyes_glow=PURPLE_PALE)
               for i in range(5)]
    standard = [ghost("standard%d" % i, W, H, 0.62, CLONE, t=i * math.pi / 2, eyes_glow=PURPLE_PALE) for i in range(4)]
    return fade_in + standard


# ---------------------------------------------------------------- intro portraits
def experiment_intro():
    f = experiment("intro", glow=0.7, arm=1.0, brain=1.0, mouth=1.0, size=72, height=64, squash=-0.05)
    return f


def soul_intro():
    return ghost("intro", 72, 64, 1.25, SOUL, t=1.0, laugh=1.0)


def main():
    preview = None
    if "--preview" in sys.argv:
        preview = sys.argv[sys.argv.index("--preview") + 1]
    sheets = [
        ("FailedExperiment", experiment_frames(), (FE, FE), 8,
         "Failed Experiment, 64x64, 8 a row: Stand 0-3, StartRight 4-6, StartLeft 7-9, Right 10-11, Left 12-13, "
         "EndRight 14-16, EndLeft 17-19, ChargedAttack 20-27 (lasers on 25), BulletSpiralAttack 28-33 "
         "(spit on 31), SmallFollowingBulletAttack 34-38 (shot on 36)."),
        ("DisembodiedSoul", soul_frames(), (48, 56), 6,
         "Disembodied Soul, 48x56, 6 a row: Standard 0-3, FadeOut 4-9, FadeIn 10-15, Laughter 16-19. Faces right."),
        ("DisembodiedSoulClone", clone_frames(), (32, 36), 5,
         "Disembodied Soul's clone, 32x36, 5 a row: FadeIn 0-4, Standard 5-8. Faces right."),
        ("FailedExperimentIntro", [experiment_intro()], (72, 64), None, "The Failed Experiment's intro portrait."),
        ("DisembodiedSoulIntro", [soul_intro()], (72, 64), None, "The Disembodied Soul's intro portrait."),
    ]
    for name, frames, size, columns, what in sheets:
        write_art(os.path.join(HERE, name + ".art"), frames, [what, NOTE], size, columns)
        if preview:
            w, h = size
            cols = columns or 1
            rows = (len(frames) + cols - 1) // cols
            pix = {}
            for i, fr in enumerate(frames):
                ox, oy = (i % cols) * w, (i // cols) * h
                for (x, y), c in fr.items():
                    pix[(ox + x, oy + y)] = c
            preview_png(os.path.join(preview, name + ".png"), cols * w, rows * h, pix, 3)


if __name__ == "__main__":
    main()
