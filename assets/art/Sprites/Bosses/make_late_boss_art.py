#!/usr/bin/env python3
"""Writes the pictures (.art) of the level-8 and level-12 bosses: the Mecha Agent with its cannon,
the Head Scientist, the Revived Fossil with its two hands, the Fossil's Skull with its knock
effect, a soft shadow, and one intro portrait each.

Bosses are built from shaded parts: each part is a shape with a (dark, mid, light) ramp, lit from
the top left, separated from the parts under it by an ink line, and the whole figure gets the
one-pixel ink outline. Poses are parameters of one drawing, so every frame of a boss shares its
build. They are 56-72 px tall, twice and more the size of any enemy, and each has a colour of its
own that no enemy wears: the agent's mech in gunmetal and hazard amber, the scientist's brain jar
in sickly green, the fossil's bone ivory with violet eye-light.
Run from anywhere: python3 make_late_boss_art.py [--preview DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREEN, GREEN_DARK, GREEN_LIGHT,  # noqa: E402
                    GREEN_MID, GREEN_PALE, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, INK, ORANGE, PALE,
                    PURPLE, PURPLE_DARK, PURPLE_LIGHT, PURPLE_MID, PURPLE_PALE, RED, SKIN, SKIN_DARK, SKIN_MID,
                    WARM_DARK, WARM_DEEP, WHITE, YELLOW, named, outlined, preview_png, write_art)

NOTE = "Written by make_late_boss_art.py; edit the drawing there."

STEEL = (GREY, GREY_MID, GREY_LIGHT)
STEEL_DARK = (GREY_DARK, GREY, GREY_MID)
GLASS = (BLUE_DARK, BLUE, BLUE_MID)
HAZARD = (RED, AMBER, YELLOW)
COAT = (GREY_LIGHT, GREY_PALE, WHITE)
TROUSERS = (GREY_DARK, GREY, GREY_MID)
FLESH = (SKIN_MID, SKIN, SKIN)
BRAIN = (PURPLE_MID, PURPLE_LIGHT, PURPLE_PALE)
FLUID = (GREEN, GREEN_MID, GREEN_LIGHT)
BONE = (GREY_LIGHT, GREY_PALE, PALE)
BONE_DARK = (GREY_MID, GREY_LIGHT, GREY_PALE)
SUIT = (GREY_DARK, GREY, GREY_MID)
FIRE = (RED, ORANGE, YELLOW)


# ---------------------------------------------------------------- shapes (sets of pixels)
def ellipse(cx, cy, rx, ry):
    return {(x, y) for x in range(int(cx - rx) - 1, int(cx + rx) + 2) for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0}


def rect(x0, y0, x1, y1):
    """Inclusive corners."""
    return {(x, y) for x in range(int(x0), int(x1) + 1) for y in range(int(y0), int(y1) + 1)}


def rounded(x0, y0, x1, y1, r):
    s = rect(x0, y0, x1, y1)
    for (x, y) in list(s):
        for (cx, cy) in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
            if ((x < x0 + r and cx == x0 + r) or (x > x1 - r and cx == x1 - r)) and \
               ((y < y0 + r and cy == y0 + r) or (y > y1 - r and cy == y1 - r)):
                if (x - cx) ** 2 + (y - cy) ** 2 > r * r + 0.5:
                    s.discard((x, y))
    return s


def poly(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    out = set()
    for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
        for x in range(int(min(xs)) - 1, int(max(xs)) + 2):
            px, py = x + 0.5, y + 0.5
            inside = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                out.add((x, y))
    return out


def capsule(x0, y0, x1, y1, r):
    out = set()
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1.0
    for y in range(int(min(y0, y1) - r) - 1, int(max(y0, y1) + r) + 2):
        for x in range(int(min(x0, x1) - r) - 1, int(max(x0, x1) + r) + 2):
            px, py = x + 0.5, y + 0.5
            t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
            if (px - x0 - t * dx) ** 2 + (py - y0 - t * dy) ** 2 <= r * r:
                out.add((x, y))
    return out


def moved(shape, dx, dy):
    return {(x + dx, y + dy) for (x, y) in shape}


def mirrored(shape, w):
    return {(w - 1 - x, y) for (x, y) in shape}


# ---------------------------------------------------------------- a picture built from parts
class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = {}

    def part(self, shape, ramp, ink_edge=True, deep=False):
        """Paints a shaded part over what is there; its edge against earlier parts is inked.
        deep: a two-pixel shaded rim, for the big rounded parts."""
        dark, mid, light = ramp
        s = {p for p in shape if 0 <= p[0] < self.w and 0 <= p[1] < self.h}
        before = dict(self.px)
        for (x, y) in s:
            lit = (x - 1, y) not in s or (x, y - 1) not in s
            shaded = (x + 1, y) not in s or (x, y + 1) not in s or (deep and ((x + 2, y) not in s or (x, y + 2) not in s))
            self.px[(x, y)] = light if lit and not shaded else (dark if shaded and not lit else mid)
        if ink_edge:
            for (x, y) in s:
                for (dx, dy) in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    q = (x + dx, y + dy)
                    if q not in s and q in before:
                        self.px[(x, y)] = INK
                        break
        return s

    def fill(self, shape, colour):
        for p in shape:
            if 0 <= p[0] < self.w and 0 <= p[1] < self.h:
                self.px[p] = colour

    def dot(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[(int(x), int(y))] = colour

    def frame(self, name, glow=()):
        """The finished frame: outlined in ink, glowing colours left without an outline."""
        out = outlined(self.px, skip=lambda p, c: c in glow)
        return named({k: v for k, v in out.items() if 0 <= k[0] < self.w and 0 <= k[1] < self.h}, name)


def flame_shape(cx, top, length, width):
    """A teardrop of exhaust hanging down from (cx, top)."""
    return poly([(cx - width, top), (cx + width, top), (cx + width * 0.5, top + length * 0.6), (cx, top + length),
                 (cx - width * 0.5, top + length * 0.6)])


def paint_flame(p, cx, top, length, width, t):
    if length <= 0:
        return
    p.fill(flame_shape(cx, top, length, width), ORANGE)
    p.fill(flame_shape(cx, top, length * 0.7, width * 0.65), AMBER)
    p.fill(flame_shape(cx, top, length * 0.4, width * 0.35), PALE if t % 2 else YELLOW)


def dust(p, cx, ground, spread, t):
    """Puffs of dust rolling out along the ground from under a heavy landing."""
    for side in (-1, 1):
        for i in range(3):
            r = 2.6 + i * 0.6 - t * 0.5
            if r <= 0.8:
                continue
            x = cx + side * (spread + i * 6 + t * 4)
            y = ground - 1 - i % 2 - t
            p.part(ellipse(x, y, r, r * 0.8), (GREY_MID, GREY_LIGHT, GREY_PALE), ink_edge=False)


# ---------------------------------------------------------------- the Mecha Agent, 64 x 64
AGENT = 64


def agent_frame(name, bob=0, crouch=0, thrust=0, landing_dust=-1, light=True, t=0):
    p = Pic(AGENT, AGENT)
    ground = 56
    drop = bob + crouch
    # Rocket boots fire under the feet.
    for fx in (23, 41):
        paint_flame(p, fx, ground + 1, (0, 4, 7)[thrust], 3.5, t)
    # Legs (the far one first), thighs bending out as it crouches.
    for (hx, fx) in ((24, 23), (40, 41)):
        knee_x = hx + (-crouch if hx < 32 else crouch)
        p.part(capsule(hx, 42 + drop, knee_x, 47 + crouch // 2, 3.6), STEEL_DARK)
        p.part(capsule(knee_x, 47 + crouch // 2, fx, ground - 3, 3.2), STEEL)
        p.part(rounded(fx - 6, ground - 4, fx + 6, ground, 2), STEEL_DARK)
        p.fill(rect(fx - 5, ground - 1, fx + 5, ground - 1), GREY_DARK)
    # The far arm hangs at the left side, fist clenched.
    p.part(capsule(14, 28 + drop, 13, 38 + drop, 3.4), STEEL_DARK)
    p.part(ellipse(13.5, 41 + drop, 4.2, 3.8), STEEL)
    # Torso: a barrel of plate with a hazard band across the belly.
    torso = p.part(rounded(16, 19 + drop, 47, 44 + drop, 7), STEEL)
    band = {q for q in torso if 37 + drop <= q[1] <= 39 + drop and 18 < q[0] < 46}
    for (x, y) in band:
        p.px[(x, y)] = AMBER if ((x + y) // 2) % 2 else INK
    for x in range(21, 44, 7):
        p.dot(x, 33 + drop, GREY_DARK)  # rivets
        p.dot(x, 42 + drop, GREY_DARK)
    # Chest lamp: a red eye that blinks.
    p.part(ellipse(32, 31 + drop, 2.2, 2.0), (WARM_DARK, RED, ORANGE) if light else (WARM_DEEP, WARM_DARK, RED))
    if light:
        p.dot(31, 30 + drop, PALE)
    # Shoulders: heavy pauldrons with a red stripe.
    for cx in (15, 49):
        s = p.part(ellipse(cx, 24 + drop, 8, 6.5), STEEL_DARK)
        for (x, y) in s:
            if abs(x + 0.5 - cx) < 1.2 and y < 28 + drop:
                p.px[(x, y)] = RED
    # Exhaust stacks behind the cockpit.
    for sx in (24, 40):
        p.part(rect(sx - 2, 10 + drop, sx + 2, 17 + drop), STEEL_DARK)
        p.fill(rect(sx - 1, 10 + drop, sx + 1, 10 + drop), INK)
        if thrust:
            p.fill(rect(sx - 1, 7 + drop - t % 2, sx + 1, 9 + drop), GREY_PALE)
    # Cockpit: a glass dome with the agent inside, red hair and dark glasses.
    dome = p.part(ellipse(32, 19 + drop, 10.5, 9), GLASS)
    head = ellipse(32, 20 + drop, 5, 5.5)
    p.part(head, FLESH)
    p.part({q for q in ellipse(32, 17 + drop, 5.6, 4) if q[1] <= 17 + drop}, (WARM_DEEP, WARM_DARK, RED))
    p.fill(rect(28, 20 + drop, 36, 21 + drop), INK)
    p.dot(29, 20 + drop, GREY_MID)
    p.dot(34, 20 + drop, GREY_MID)
    p.fill(rect(31, 24 + drop, 33, 24 + drop), SKIN_DARK)
    # Shirt collar and tie at the bottom of the dome.
    p.fill(rect(29, 26 + drop, 35, 27 + drop), WHITE)
    p.fill(rect(32, 26 + drop, 32, 27 + drop), RED)
    # Glass shine from the top left; a steel rim under the dome.
    for (x, y) in ((26, 14), (27, 13), (28, 12), (26, 15)):
        p.dot(x, y + drop, BLUE_PALE)
    p.part({q for q in dome if q[1] >= 26 + drop}, STEEL_DARK)
    # The near arm reaches forward to hold the cannon (the cannon is its own picture).
    p.part(capsule(49, 28 + drop, 45, 37 + drop, 3.6), STEEL)
    p.part(ellipse(44.5, 38.5 + drop, 3.4, 3.2), STEEL_DARK)
    if landing_dust >= 0:
        dust(p, 32, ground + 1, 9, landing_dust)
    return p.frame(name, glow=(ORANGE, AMBER, YELLOW, PALE, GREY_PALE) if thrust else ())


def agent_sheet():
    frames = [agent_frame("standard%d" % i, bob=(0, 0, 1, 1)[i], light=i < 2, t=i) for i in range(4)]
    frames.append(agent_frame("jump_crouch", crouch=4))
    frames.append(agent_frame("jump_launch", crouch=1, thrust=1, t=0))
    frames.append(agent_frame("jump_rise0", thrust=2, t=0))
    frames.append(agent_frame("jump_rise1", thrust=2, t=1))
    frames.append(agent_frame("fall", thrust=1, t=1))
    frames.append(agent_frame("land_impact", crouch=4, landing_dust=0))
    frames.append(agent_frame("land_dust", crouch=2, landing_dust=1))
    frames.append(agent_frame("land_settle", crouch=0, landing_dust=2))
    return frames


def agent_gun(flash):
    """The cannon, 24 x 12, grip at (8, 6): its pivot. The barrel runs right at the muzzle's height."""
    p = Pic(24, 12)
    p.part(rounded(2, 3, 14, 9, 2), STEEL_DARK)                # receiver
    p.part(rect(12, 3, 21, 5), STEEL)                          # barrel, top at the muzzle line
    p.part(rect(12, 6, 18, 7), STEEL_DARK)                     # under-barrel
    p.part(rect(6, 8, 9, 11), (WARM_DEEP, WARM_DARK, RED))     # grip
    p.fill(rect(4, 5, 10, 5), AMBER)                           # hazard stripe
    p.dot(21, 4, INK)
    if flash:
        p.fill(ellipse(22.5, 4.5, 1.6, 3.2), YELLOW)
        p.fill({(22, 4), (23, 4), (22, 3), (22, 5)}, PALE)
        p.fill({(21, 1), (21, 7), (23, 1), (23, 7)}, AMBER)
    return p.frame("flash" if flash else "gun", glow=(YELLOW, PALE))


def agent_portrait():
    """The intro picture: the mech's head and shoulders up close, 64 x 56."""
    full = agent_frame("p", light=True)
    return named({(x, y - 4): c for (x, y), c in full.items() if 4 <= y < 60}, "portrait")


# ---------------------------------------------------------------- the Head Scientist, 56 x 64
SCI_W, SCI_H = 56, 64


def scientist_pic(pulse=0, arms=0.0, glow=0, bubbles=0):
    """arms 0 at the sides .. 1 raised over the jar; glow 0..2 the brain's charge."""
    p = Pic(SCI_W, SCI_H)
    cx = 28
    # Legs and shoes under the coat.
    for lx in (23, 33):
        p.part(rect(lx - 2, 52, lx + 2, 58), TROUSERS)
        p.part(rounded(lx - 3, 58, lx + 4, 61, 1), (INK, GREY_DARK, GREY))
    # Lab coat: wide at the hem, open down the front over a green tie.
    coat = p.part(poly([(cx - 9, 30), (cx + 9, 30), (cx + 14, 55), (cx - 14, 55)]), COAT)
    p.part(poly([(cx - 3, 30), (cx + 3, 30), (cx + 2, 46), (cx - 2, 46)]), (GREY_MID, GREY_LIGHT, GREY_PALE))
    p.fill(rect(cx - 1, 31, cx, 40), GREEN)
    p.dot(cx - 1, 41, GREEN_DARK)
    for y in (36, 42, 48):
        p.dot(cx + 4, y, GREY_LIGHT)  # buttons
    p.part(rect(cx + 5, 44, cx + 9, 48), (GREY_LIGHT, GREY_PALE, GREY_PALE))  # pocket
    p.fill(rect(cx + 6, 43, cx + 6, 45), BLUE_MID)  # a pen in it
    _ = coat
    # Arms: sleeves from the shoulders, hands bare; raised, they frame the jar.
    for side in (-1, 1):
        sx = cx + side * 9
        hx = cx + side * (13 - 2 * arms)
        hy = 46 - 30 * arms
        ex = cx + side * (15 + 2 * arms)
        ey = 40 - 16 * arms
        p.part(capsule(sx, 32, ex, ey, 3.2), COAT)
        p.part(capsule(ex, ey, hx, hy, 2.8), COAT)
        p.part(ellipse(hx, hy + (1 if arms < 0.5 else -1), 2.6, 2.6), FLESH)
    # Face under the jar: goggles, a grey moustache.
    p.part(rounded(cx - 6, 21, cx + 6, 31, 3), FLESH)
    for gx in (cx - 3, cx + 3):
        p.part(ellipse(gx, 24.5, 2.6, 2.4), (WARM_DARK, ORANGE, AMBER))
        p.dot(gx - 1, 23, PALE)
    p.fill(rect(cx - 1, 24, cx, 24), INK)
    p.part(poly([(cx - 5, 27), (cx + 5, 27), (cx + 3, 29), (cx - 3, 29)]), (GREY_LIGHT, GREY_PALE, WHITE))
    # The jar: green fluid, a brain floating in it, a steel collar at its foot.
    jar = ellipse(cx, 12, 12, 11)
    p.part(jar, FLUID)
    brain_ramp = ((PURPLE_LIGHT, PURPLE_PALE, WHITE) if glow >= 2 else
                  ((PURPLE_MID, PURPLE_LIGHT, PURPLE_PALE) if glow == 1 else (PURPLE, PURPLE_MID, PURPLE_LIGHT)))
    brain = p.part(ellipse(cx, 12 + (pulse % 2) * 0.5, 8.5 + 0.5 * (pulse % 2), 7), brain_ramp)
    # Folds of the brain: wavy grooves, the middle one splitting the halves.
    for (x, y) in brain:
        groove = math.sin((x + pulse) * 0.9) * 1.5 + math.cos(y * 1.3) * 1.0
        if x == cx and 7 < y < 18:
            p.px[(x, y)] = brain_ramp[0]
        elif abs(groove) < 0.22 and (x - cx) ** 2 + (y - 12) ** 2 < 40:
            p.px[(x, y)] = brain_ramp[0]
    # Bubbles rising through the fluid.
    for i, (bx, by0) in enumerate(((cx - 9, 18), (cx + 8, 20), (cx - 6, 8))):
        by = by0 - (bubbles + i * 3) % 12
        if (bx - cx) ** 2 / 121.0 + (by - 12) ** 2 / 100.0 < 0.9 and (bx, by) not in brain:
            p.dot(bx, by, GREEN_PALE)
    # Glass shine.
    for (x, y) in ((cx - 8, 5), (cx - 7, 4), (cx - 9, 7), (cx - 9, 6)):
        p.dot(x, y, BLUE_PALE)
    p.part(rounded(cx - 9, 20, cx + 9, 23, 1), STEEL)
    for x in range(cx - 7, cx + 8, 4):
        p.dot(x, 21, GREY_PALE)
    # Sparks around the jar while charging.
    if glow:
        for i in range(6 + 2 * glow):
            a = i * 2 * math.pi / (6 + 2 * glow) + pulse * 0.6
            r = 14 + (i + pulse) % 3
            x, y = cx + math.cos(a) * r, 12 + math.sin(a) * r * 0.9
            p.dot(x, y, BLUE_PALE if i % 2 else PURPLE_PALE)
            p.dot(x + math.cos(a), y + math.sin(a), WHITE if glow == 2 else BLUE_LIGHT)
    return p


SCI_GLOW = (PURPLE_PALE, BLUE_PALE, BLUE_LIGHT, WHITE)


def scientist_standard(i):
    return scientist_pic(pulse=i, bubbles=i * 3).frame("standard%d" % i, glow=SCI_GLOW)


def scientist_attack(i):
    arms = (0.3, 0.7, 1.0, 1.0, 1.0, 0.5)[i]
    glow = (0, 1, 1, 2, 2, 2)[i]
    return scientist_pic(pulse=i, arms=arms, glow=glow, bubbles=i * 4).frame("attack%d" % i, glow=SCI_GLOW)


def teleport_frame(k, steps, name):
    """Frame k of the blink-out: rows shear apart and the figure narrows to a bright seam."""
    base = scientist_standard(0)
    cx = SCI_W / 2.0
    squeeze = 1.0 - k / float(steps)
    out = {}
    if squeeze <= 0.05:
        for i in range(7):  # the last sparkle where it stood
            a = i * 0.9
            out[(int(cx + math.cos(a) * (3 + i % 3)), int(34 + math.sin(a) * (6 + i % 4)))] = \
                WHITE if i % 2 else BLUE_PALE
        return named(out, name)
    for (x, y), c in base.items():
        if k and y % 2 == (k % 2) and c != INK:
            continue  # every other line blinks out
        shift = (k if (y // 2) % 2 else -k)
        nx = int(round(cx + (x + 0.5 - cx) * squeeze - 0.5)) + shift
        col = c
        if k >= 2 and c not in (INK,):
            col = BLUE_PALE if (x + y) % 3 else WHITE
        if 0 <= nx < SCI_W:
            out[(nx, y)] = col
    return named(out, name)


def scientist_sheet():
    frames = [scientist_standard(i) for i in range(4)]
    frames += [scientist_attack(i) for i in range(6)]
    vanish = [teleport_frame(k, 5, "disappear%d" % k) for k in range(1, 6)]
    frames += vanish
    frames += [named(dict(f), "appear%d" % i) for i, f in enumerate(reversed(vanish))]
    return frames


def scientist_portrait():
    full = scientist_pic(pulse=1, glow=1, bubbles=2).frame("p", glow=SCI_GLOW)
    return named({(x + 4, y): c for (x, y), c in full.items() if y < 56}, "portrait")


# ---------------------------------------------------------------- the Revived Fossil, 72 x 72
FOSSIL = 72
FX, FY = 36, 36  # the body's origin inside a frame; the mouth sits 15 px below it


def dino_skull(p, cx, top, jaw_open=0, eye=1, mouth_glow=None, scale=1.0):
    """A horned skull seen from the front; its mouth centre lands near (cx, top + 27 * scale)."""
    s = scale

    def sx(v):
        return cx + v * s

    def sy(v):
        return top + v * s
    # Lower jaw first (behind), dropping as the mouth opens, with its own row of teeth.
    jo = jaw_open
    p.part(poly([(sx(-11), sy(25 + jo)), (sx(11), sy(25 + jo)), (sx(10), sy(31 + jo)), (sx(5), sy(35 + jo)),
                 (sx(-5), sy(35 + jo)), (sx(-10), sy(31 + jo))]), BONE_DARK, deep=True)
    for i in range(-8, 9, 4):
        p.part(poly([(sx(i - 1.3), sy(26.5 + jo)), (sx(i + 1.3), sy(26.5 + jo)), (sx(i), sy(23.5 + jo))]),
               (GREY_PALE, WHITE, WHITE), ink_edge=False)
    if jo and mouth_glow:
        p.part(ellipse(sx(0), sy(25 + jo * 0.5), 8.5 * s, (1.5 + jo * 0.5) * s), mouth_glow, ink_edge=False)
    # Horns sweeping up and out.
    for side in (-1, 1):
        p.part(poly([(sx(side * 9), sy(6)), (sx(side * 15), sy(-2)), (sx(side * 19), sy(-7)),
                     (sx(side * 17), sy(1)), (sx(side * 14), sy(9))]), BONE_DARK)
    # Cranium, cheekbones and the upper jaw.
    head = p.part(ellipse(sx(0), sy(11), 14.5 * s, 12.5 * s), BONE, deep=True)
    for side in (-1, 1):
        p.part(ellipse(sx(side * 10), sy(18), 4.5 * s, 3.5 * s), BONE, ink_edge=False, deep=True)
    p.part(rounded(sx(-10), sy(16), sx(10), sy(24), max(1, int(3 * s))), BONE, ink_edge=False, deep=True)
    # Cracks of old bone.
    for (x, y) in ((-4, 1), (-3, 2), (-3, 3), (-2, 4), (-2, 5), (8, 4), (9, 5)):
        p.dot(sx(x), sy(y), GREY_LIGHT)
    # Eye sockets, deep and dark, each with a violet light.
    for side in (-1, 1):
        p.part(ellipse(sx(side * 6), sy(11), 4.6 * s, 5.0 * s), (INK, GREY_DARK, GREY_DARK))
        if eye:
            glow = [PURPLE_MID, PURPLE_LIGHT, PURPLE_PALE][min(eye, 3) - 1]
            r = (1.6 + 0.4 * min(eye, 3)) * s
            p.fill(ellipse(sx(side * 6), sy(12), r, r * 1.1), glow)
            p.dot(sx(side * 6 - 0.5), sy(11.5), WHITE if eye >= 2 else PURPLE_PALE)
    # The nose: a dark notch between the cheeks.
    p.fill(poly([(sx(-2.2), sy(20.5)), (sx(2.2), sy(20.5)), (sx(0), sy(17))]), INK)
    # Upper teeth along the jaw line.
    for i in range(-9, 10, 3):
        p.part(poly([(sx(i - 1.3), sy(23.5)), (sx(i + 1.3), sy(23.5)), (sx(i), sy(27))]), (GREY_PALE, WHITE, WHITE),
               ink_edge=False)
        p.dot(sx(i + 1.5), sy(23.5), GREY_LIGHT)
    return head


def fossil_pic(bob=0, jaw=0, eye=1, glow=None, orb=0, fire=0, t=0):
    p = Pic(FOSSIL, FOSSIL)
    top = 10 + bob
    # Spine, collar bones reaching out to where the hands float, and a cage of ribs.
    spine_x = FX
    for side in (-1, 1):
        p.part(capsule(spine_x, top + 37, spine_x + side * 22, top + 33, 1.6), BONE_DARK)
        p.part(ellipse(spine_x + side * 23, top + 33, 2.4, 2.2), BONE_DARK)
    for i in range(7):
        y = top + 36 + i * 4
        p.part(ellipse(spine_x, y, 2.8 - i * 0.2, 1.9), BONE_DARK)
    for i in range(4):
        y = top + 40 + i * 5
        w = 17 - i * 3
        for side in (-1, 1):
            p.part(poly([(spine_x, y - 1), (spine_x + side * w * 0.6, y - 2), (spine_x + side * w, y + 2),
                         (spine_x + side * (w - 1), y + 5 - i * 0.5), (spine_x + side * w * 0.55, y + 1),
                         (spine_x, y + 1.5)]), BONE_DARK)
    # A veil of violet haze between the bones.
    for (x, y) in ellipse(FX, top + 46, 13, 10):
        if (x + y + t) % 4 == 0 and (x, y) not in p.px:
            p.px[(x, y)] = PURPLE
    dino_skull(p, FX, top, jaw_open=jaw, eye=eye, mouth_glow=glow)
    if orb:
        oy = top + 25 + jaw * 0.5
        p.fill(ellipse(FX, oy, 1.5 + orb * 1.2, 1.5 + orb * 1.2), PURPLE_LIGHT)
        p.fill(ellipse(FX, oy, 0.8 + orb * 0.7, 0.8 + orb * 0.7), PURPLE_PALE)
        p.dot(FX, oy, WHITE)
    if fire:
        oy = top + 25 + jaw * 0.5
        for i in range(4):
            fx = FX - 6 + i * 4
            paint_flame(p, fx, oy - 3, 5 + (i + t) % 3, 1.8, t + i)
    return p


FOSSIL_GLOW = (PURPLE_MID, PURPLE_LIGHT, PURPLE_PALE, WHITE, ORANGE, AMBER, YELLOW, PALE)


def fossil_sheet():
    frames = []
    for i in range(4):  # 0-3 "Stand": a slow float, the eyes breathing
        frames.append(fossil_pic(bob=(0, 1, 2, 1)[i], eye=(1, 2, 2, 1)[i], t=i).frame("stand%d" % i, glow=FOSSIL_GLOW))
    for i in range(2):  # 4-5 "HandAttack": the eyes flare as the hands strike
        frames.append(fossil_pic(bob=1 - i, eye=3, jaw=1, t=i).frame("hand%d" % i, glow=FOSSIL_GLOW))
    laser_glow = (PURPLE_DARK, PURPLE_MID, PURPLE_LIGHT)
    for i in range(4):  # 6-9 "LaserAttack": the jaw drops and a charge gathers in the mouth
        frames.append(fossil_pic(jaw=(2, 4, 5, 5)[i], eye=3, glow=laser_glow, orb=(1, 2, 3, 3)[i], t=i)
                      .frame("laser%d" % i, glow=FOSSIL_GLOW))
    fire_glow = (WARM_DARK, RED, ORANGE)
    for i in range(4):  # 10-13 "FireAttack": the jaw gapes on a throat of fire
        frames.append(fossil_pic(jaw=(3, 5, 5, 5)[i], eye=3, glow=fire_glow, fire=1 if i else 0, t=i)
                      .frame("fire%d" % i, glow=FOSSIL_GLOW))
    return frames


def hand_pic(pose, side, t=0):
    """A floating skeletal hand, 24 x 24: pose 0 open claws, 1 drawn back, 2 a striking fist."""
    p = Pic(24, 24)
    cx, cy = 12, 14
    # Wrist bones trailing off toward the body.
    p.part(capsule(cx - side * 9, cy + 4, cx - side * 3, cy + 2, 1.7), BONE_DARK)
    if pose == 2:
        p.part(rounded(cx - 6, cy - 7, cx + 6, cy + 1, 3), BONE, deep=True)
        for i in range(3):
            p.fill(rect(cx - 3 + i * 3, cy - 6, cx - 3 + i * 3, cy - 3), GREY_LIGHT)  # knuckle gaps
        p.part(capsule(cx + side * 5, cy, cx + side * 2, cy - 3, 1.6), BONE)  # thumb over the fist
    else:
        spread = 1.0 if pose == 0 else 0.6
        length = 9.5 if pose == 0 else 6.5
        for i in range(4):
            a = -math.pi / 2 + (i - 1.5) * 0.5 * spread
            x1, y1 = cx + math.cos(a) * length, cy - 1 + math.sin(a) * length
            p.part(capsule(cx + math.cos(a) * 2, cy - 1 + math.sin(a) * 2, x1, y1, 1.5), BONE)
            p.dot(x1, y1 - 1, WHITE)  # claw tips
        p.part(capsule(cx + side * 4, cy + 1, cx + side * 9, cy - 3, 1.5), BONE)  # thumb
        p.part(ellipse(cx, cy + 1, 5, 4), BONE, deep=True)
    # A violet wisp holding it together.
    p.dot(cx, cy, PURPLE_LIGHT if t % 2 else PURPLE_MID)
    p.dot(cx - 1, cy + 1, PURPLE_MID)
    return p.frame("hand%d" % pose, glow=(PURPLE_LIGHT, PURPLE_MID))


def fossil_portrait():
    full = fossil_pic(jaw=2, eye=3, glow=(PURPLE_DARK, PURPLE_MID, PURPLE_LIGHT), orb=2).frame("p", glow=FOSSIL_GLOW)
    return named({(x - 4, y - 8): c for (x, y), c in full.items() if 8 <= y < 64 and 4 <= x < 68}, "portrait")


# ---------------------------------------------------------------- the Fossil's Skull, 48 x 48
SKULL = 48


def skull_pic(jaw=0, eye=1, glow=None):
    p = Pic(SKULL, SKULL)
    dino_skull(p, SKULL / 2, 7, jaw_open=jaw, eye=eye, mouth_glow=glow, scale=0.92)
    return p


def rotated(pix, angle, size):
    """Unoutlined pixels turned about the frame's centre, sampled pixel by pixel, then outlined."""
    c = size / 2.0
    ca, sa = math.cos(angle), math.sin(angle)
    out = {}
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            q = (int(math.floor(ca * dx + sa * dy + c)), int(math.floor(-sa * dx + ca * dy + c)))
            if q in pix:
                out[(x, y)] = pix[q]
    return outlined(out, skip=lambda p_, col: col in FOSSIL_GLOW)


def skull_sheet():
    frames = []
    for i in range(4):  # 0-3 "Stand"
        frames.append(skull_pic(eye=(1, 2, 2, 1)[i]).frame("stand%d" % i, glow=FOSSIL_GLOW))
    charge = (PURPLE_DARK, PURPLE_MID, PURPLE_LIGHT)
    for i in range(6):  # 4-9 "StopAndAttack": the jaw drops, glows, snaps shut
        frames.append(skull_pic(jaw=(1, 3, 5, 5, 3, 1)[i], eye=3, glow=charge).frame("attack%d" % i, glow=FOSSIL_GLOW))
    base = skull_pic(eye=2).px
    for i in range(8):  # 10-17 "Rotate": a full turn in eight steps
        f = rotated(base, i * math.pi / 4, SKULL)
        frames.append(named({k: v for k, v in f.items() if 0 <= k[0] < SKULL and 0 <= k[1] < SKULL}, "roll%d" % i))
    return frames


def skull_portrait():
    p = Pic(56, 56)
    dino_skull(p, 28, 6, jaw_open=3, eye=3, mouth_glow=(PURPLE_DARK, PURPLE_MID, PURPLE_LIGHT), scale=1.15)
    return p.frame("portrait", glow=FOSSIL_GLOW)


def contact_frames():
    """Where the rolling skull strikes: bone chips and a white crack of impact, 24 x 24."""
    frames = []
    c = 12
    for t in range(5):
        f = {}
        r = 3 + t * 2.2
        if t < 2:
            for i in range(8):
                a = i * math.pi / 4
                for k in range(int(r * 0.4), int(r)):
                    f[(int(c + math.cos(a) * k), int(c + math.sin(a) * k))] = WHITE if t == 0 else GREY_PALE
        for i in range(6):
            a = i * math.pi / 3 + 0.4
            x, y = int(c + math.cos(a) * r), int(c + math.sin(a) * r + t * 0.6)
            if t < 4:
                f[(x, y)] = PALE if i % 2 else GREY_PALE
                f[(x + 1, y)] = GREY_LIGHT
        frames.append(named(outlined(f, skip=lambda p_, col: col == WHITE) if t < 4 else {}, "hit%d" % t))
    return frames


def shadow_frame():
    """The soft shadow under a boss, 40 x 10 (drawn half transparent)."""
    return named({p: INK for p in ellipse(20, 5, 19, 4.6)}, "shadow")


# ---------------------------------------------------------------- writing
def main():
    preview = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--preview" else None
    jobs = [
        ("AgentInSuit.art", agent_sheet(), (AGENT, AGENT), 6,
         "Mecha Agent, 64x64: 0-3 Standard, 4-7 Jump (crouch, launch, rise), 8-11 Fall (drop, impact, dust)"),
        ("AgentInSuitGun.art", [agent_gun(False), agent_gun(True)], (24, 12), None,
         "Mecha Agent cannon, 24x12, pivot at the grip (8, 6): 0 idle, 1 muzzle flash"),
        ("HeadScientist.art", scientist_sheet(), (SCI_W, SCI_H), 5,
         "Head Scientist, 56x64: 0-3 Standard, 4-9 Attack, 10-14 Disappear, 15-19 Appear"),
        ("RevivedFossil.art", fossil_sheet(), (FOSSIL, FOSSIL), 7,
         "Revived Fossil, 72x72: 0-3 Stand, 4-5 HandAttack, 6-9 LaserAttack, 10-13 FireAttack"),
        ("RevivedFossilLeftHand.art", [hand_pic(k, -1, k) for k in range(3)], (24, 24), None,
         "Revived Fossil left hand, 24x24: 0 open, 1 drawn back, 2 fist"),
        ("RevivedFossilRightHand.art", [named({(23 - x, y): c for (x, y), c in hand_pic(k, -1, k).items()}, "hand%d" % k)
                                        for k in range(3)], (24, 24), None,
         "Revived Fossil right hand, 24x24: 0 open, 1 drawn back, 2 fist"),
        ("FossilsSkull.art", skull_sheet(), (SKULL, SKULL), 6,
         "Fossil's Skull, 48x48: 0-3 Stand, 4-9 StopAndAttack, 10-17 Rotate"),
        ("SkullContact.art", contact_frames(), (24, 24), None, "Fossil's Skull impact, 24x24: 4 frames then blank"),
        ("BossShadow.art", [shadow_frame()], (40, 10), None, "Soft shadow under a boss (drawn half transparent)"),
        ("AgentInSuitIntro.art", [agent_portrait()], (64, 56), None, "Mecha Agent intro picture"),
        ("HeadScientistIntro.art", [scientist_portrait()], (64, 56), None, "Head Scientist intro picture"),
        ("RevivedFossilIntro.art", [fossil_portrait()], (64, 56), None, "Revived Fossil intro picture"),
        ("FossilsSkullIntro.art", [skull_portrait()], (56, 56), None, "Fossil's Skull intro picture"),
    ]
    for name, frames, size, columns, header in jobs:
        write_art(os.path.join(HERE, name), frames, [header, NOTE], size, columns)
        if preview:
            w, h = size
            cols = columns or len(frames)
            rows = (len(frames) + cols - 1) // cols
            pix = {}
            for i, f in enumerate(frames):
                ox, oy = (i % cols) * w, (i // cols) * h
                for (x, y), c in f.items():
                    if 0 <= x < w and 0 <= y < h:
                        pix[(ox + x, oy + y)] = c
            os.makedirs(preview, exist_ok=True)
            preview_png(os.path.join(preview, name.replace("/", "_").replace(".art", ".png")), cols * w, rows * h, pix, 3)


main()
