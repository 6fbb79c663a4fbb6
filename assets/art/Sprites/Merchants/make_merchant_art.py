#!/usr/bin/env python3
"""Writes the merchants' sheets (.art): the camel (its arrival out of a swirl of sand and its idle),
the carpets (unrolling, then stirring tassels), the dealer (stepping out of smoke, then swaying
with its contract), the dealer's circle and the two secret places' swirls. Shapes are filled
masks shaded from the top left and outlined in ink. Run it from anywhere; it writes next to itself."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, BLUE_PALE, GREY, GREY_DARK,  # noqa: E402
                    GREY_LIGHT, GREY_MID, GREY_PALE, INK, ORANGE, PALE, PURPLE, PURPLE_DARK, PURPLE_LIGHT,
                    PURPLE_MID, PURPLE_PALE, RED, SKIN, SKIN_DARK, SKIN_MID, WARM_DARK, WARM_DEEP, WHITE,
                    YELLOW, named, outlined, write_art)

NOTE = "Written by make_merchant_art.py; edit the shapes there."


def ellipse(cx, cy, rx, ry):
    return {(x, y) for x in range(int(cx - rx) - 1, int(cx + rx) + 2) for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0}


def box(x0, y0, x1, y1):
    return {(x, y) for x in range(x0, x1) for y in range(y0, y1)}


def thick_line(x0, y0, x1, y1, r):
    pts = set()
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(n + 1):
        t = i / n
        pts |= ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r)
    return pts


def shaded(points, lit, mid, dark):
    """Colours for a filled set lit from the top left: the top-left rim lit, the bottom-right rim dark."""
    out = {}
    for (x, y) in points:
        l = (x - 1, y) not in points or (x, y - 1) not in points
        d = (x + 1, y) not in points or (x, y + 1) not in points
        out[(x, y)] = lit if l and not d else dark if d and not l else mid
    return out


def layer(*parts):
    pix = {}
    for p in parts:
        pix.update(p)
    return pix


def shift(pix, dx, dy):
    return {(x + dx, y + dy): c for (x, y), c in pix.items()}


def clip(pix, w, h):
    return {k: v for k, v in pix.items() if 0 <= k[0] < w and 0 <= k[1] < h}


def grains(cx, cy, radius, count, seed, colours):
    """A ring of sand grains (or smoke motes) turning with the seed."""
    pix = {}
    for i in range(count):
        a = seed * 0.7 + i * 2 * math.pi / count
        r = radius * (0.6 + 0.4 * ((i * 37) % 5) / 4.0)
        x, y = int(round(cx + r * math.cos(a))), int(round(cy + 0.5 * r * math.sin(a)))
        pix[(x, y)] = colours[i % len(colours)]
        if i % 3 == 0:
            pix[(x + 1, y)] = colours[(i + 1) % len(colours)]
    return pix


# ------------------------------------------------------------------ camel
CW, CH = 56, 48


def camel_body(chew, tail, bob):
    """The camel facing left, its trade blanket and bags on; chew 0-1 moves the jaw, tail -1..1."""
    body = ellipse(31, 26, 14, 8) | ellipse(33, 18, 7, 6)          # barrel and hump
    neck = thick_line(19, 24, 12, 12 + bob, 3)
    head = ellipse(9, 11 + bob, 5, 3.5) | box(3, 11 + bob, 8, 15 + bob)  # skull and muzzle
    legs = set()
    for lx in (21, 25, 36, 40):
        legs |= box(lx, 31, lx + 3, 44)
    pix = layer(shaded(legs, SKIN_MID, SKIN_DARK, WARM_DARK),
                shaded(body | neck | head, SKIN, SKIN_MID, SKIN_DARK))
    for lx in (21, 25, 36, 40):  # hooves
        for x in range(lx, lx + 3):
            pix[(x, 43)] = WARM_DEEP
    # The blanket over the barrel with its stripes and tassels, and two bags.
    for x in range(24, 42):
        for y in range(20, 30):
            if (x, y) in body:
                pix[(x, y)] = RED if (y - 20) % 4 < 2 else (YELLOW if (x + y) % 6 < 3 else PURPLE_MID)
    for x in range(24, 42, 3):
        pix[(x, 30)] = YELLOW
    for bag in (ellipse(24, 31, 3, 3), ellipse(42, 31, 3, 3)):
        pix.update(shaded(bag, ORANGE, WARM_DARK, WARM_DEEP))
    # Face: eye, ear, nostril, the chewing jaw.
    pix[(8, 10 + bob)] = INK
    pix[(11, 8 + bob)] = SKIN_DARK
    pix[(12, 7 + bob)] = SKIN_DARK
    pix[(4, 12 + bob)] = INK
    for x in range(3, 8):
        pix[(x, 15 + bob + chew)] = SKIN_MID
    pix[(4, 14 + bob + chew)] = WARM_DARK
    # Tail at the back.
    for k in range(6):
        pix[(45 + k // 3, 24 + k + (tail if k > 2 else 0))] = SKIN_DARK
    pix[(46 + (1 if tail > 0 else 0), 30 + tail)] = WARM_DARK
    return clip(outlined(pix), CW, CH)


def camel_sheet():
    idle = [camel_body(0, 0, 0), camel_body(1, 0, 0), camel_body(0, 1, 1), camel_body(1, -1, 0)]
    sand = (YELLOW, AMBER, PALE, ORANGE)
    spawn = []
    for k in range(6):
        swirl = grains(28, 36, 6 + 5 * k, 10 + 4 * k, k, sand)
        if k < 2:
            frame = swirl
        else:
            cut = CH - int((k - 1) / 4.0 * CH)  # the camel shows from the ground up
            rising = {p: c for p, c in idle[0].items() if p[1] >= cut}
            frame = layer(rising, grains(28, 36, 20 + 3 * k, max(20 - 4 * (k - 2), 4), k, sand))
        spawn.append(named(clip(frame, CW, CH), "spawn %d" % k))
    frames = spawn + [named(f, "standard %d" % i) for i, f in enumerate(idle)]
    write_art(os.path.join(HERE, "Camel.art"), frames,
              ["The camel shop's camel: spawn 0-5 (out of a swirl of sand), standard 6-9 (chewing, tail).", NOTE],
              (CW, CH), columns=len(frames))


# ------------------------------------------------------------------ carpet
RW, RH = 40, 24


def carpet(width, roll, tassel_phase):
    """A rug seen from above, `width` of its 34 px unrolled; a roll at its right end while unrolling."""
    pix = {}
    x0, y0, h = 3, 5, 14
    for x in range(x0, x0 + width):
        for y in range(y0, y0 + h):
            u, v = x - x0, y - y0
            if v in (0, h - 1) or u in (0, 33):
                c = WARM_DARK
            elif v in (1, h - 2) or u in (1, 32):
                c = YELLOW
            elif (u + v) % 6 == 0 or (u - v) % 6 == 0:
                c = AMBER
            elif 11 <= u <= 22 and 4 <= v <= 9:
                c = PURPLE_MID if (u + v) % 2 else PURPLE
            else:
                c = RED
            pix[(x, y)] = c
    if roll:
        for y in range(y0 - 1, y0 + h + 1):
            for dx in range(4):
                pix[(x0 + width + dx, y)] = (RED, WARM_DARK, RED, WARM_DEEP)[dx]
    else:
        for i, y in enumerate(range(y0 + 1, y0 + h - 1, 3)):  # tassels on both ends
            sway = (i + tassel_phase) % 2
            pix[(x0 - 1, y + sway)] = PALE
            pix[(x0 - 2, y + sway)] = YELLOW
            pix[(x0 + 34, y + 1 - sway)] = PALE
            pix[(x0 + 35, y + 1 - sway)] = YELLOW
    return clip(outlined(pix), RW, RH)


def carpet_sheet():
    frames = [named(carpet(w, True, 0), "spawn %d" % i) for i, w in enumerate((6, 14, 24, 30))]
    frames += [named(carpet(34, False, p), "standard %d" % p) for p in (0, 1)]
    write_art(os.path.join(HERE, "Carpet.art"), frames,
              ["A camel shop carpet: spawn 0-3 (unrolling), standard 4-5 (tassels).", NOTE], (RW, RH),
              columns=len(frames))


# ------------------------------------------------------------------ swirls and the circle
PW, PH = 32, 20


def swirl(k, rim, dashes, centre):
    pix = {}
    for (x, y) in ellipse(16, 10, 13, 7):
        d = ((x + 0.5 - 16) / 13.0) ** 2 + ((y + 0.5 - 10) / 7.0) ** 2
        a = math.atan2((y + 0.5 - 10) * 13 / 7.0, x + 0.5 - 16)
        if d > 0.62:
            turn = (a + k * math.pi / 8) % (math.pi / 3)
            pix[(x, y)] = dashes[0] if turn < math.pi / 9 else rim
        elif d > 0.3:
            turn = (a - k * math.pi / 6 + d * 6) % (math.pi / 2)
            pix[(x, y)] = dashes[1] if turn < math.pi / 6 else centre[0]
        else:
            pix[(x, y)] = centre[1]
    return named(outlined(pix), "swirl %d" % k)


def portal_sheets():
    desert = [swirl(k, AMBER, (PALE, YELLOW), (ORANGE, WARM_DARK)) for k in range(4)]
    write_art(os.path.join(HERE, "DesertPortal.art"), desert,
              ["The camel's secret place: a turning ring of sand (looping).", NOTE], (PW, PH), columns=4)
    depths = [swirl(k, BLUE, (BLUE_PALE, BLUE_LIGHT), (BLUE_MID, BLUE_DARK)) for k in range(4)]
    write_art(os.path.join(HERE, "DepthsPortal.art"), depths,
              ["The dealer's secret place: a turning pool of dark water (looping).", NOTE], (PW, PH), columns=4)

    circle = []
    for k in range(4):
        pix = {}
        glow = (PURPLE_LIGHT, PURPLE_PALE, PURPLE_LIGHT, PURPLE_MID)[k]
        for (x, y) in ellipse(16, 10, 14, 8):
            d = ((x + 0.5 - 16) / 14.0) ** 2 + ((y + 0.5 - 10) / 8.0) ** 2
            if d > 0.72:
                pix[(x, y)] = glow
            elif d > 0.55:
                pix[(x, y)] = PURPLE_DARK
        for i in range(5):  # a star of five strokes inside the ring
            a0 = -math.pi / 2 + i * 4 * math.pi / 5
            a1 = -math.pi / 2 + (i + 1) * 4 * math.pi / 5
            for t in range(13):
                u = t / 12.0
                x = 16 + 11 * ((1 - u) * math.cos(a0) + u * math.cos(a1))
                y = 10 + 6 * ((1 - u) * math.sin(a0) + u * math.sin(a1))
                pix[(int(x), int(y))] = PURPLE_MID if (t + k) % 4 else glow
        for i in range(6):  # runes around the ring, lit in turn
            a = i * math.pi / 3 + 0.3
            pix[(int(16 + 12.2 * math.cos(a)), int(10 + 6.6 * math.sin(a)))] = WHITE if i % 4 == k else PURPLE_PALE
        circle.append(named(pix, "pulse %d" % k))
    write_art(os.path.join(HERE, "DealCircle.art"), circle,
              ["The circle in front of the dealer where the deal is struck (pulsing).", NOTE], (PW, PH), columns=4)


# ------------------------------------------------------------------ dealer
DW, DH = 40, 48


def dealer_body(sway, blink, flutter):
    """The dealer: a hooded red-faced figure with horns, floating in its robe, a contract in hand."""
    robe = set()
    for y in range(18, 44):
        half = 5 + (y - 18) * 0.38
        for x in range(int(20 - half), int(20 + half) + 1):
            robe.add((x + (sway if y < 30 else 0), y))
    hood = ellipse(20 + sway, 14, 7, 7)
    pix = layer(shaded(robe, PURPLE_MID, PURPLE, PURPLE_DARK), shaded(hood, PURPLE_MID, PURPLE, PURPLE_DARK))
    for y in range(40, 44):  # the robe's hem fades into smoke
        for x in range(8, 33):
            if (x, y) in pix and (x + y) % 3 == 0:
                pix[(x, y)] = GREY_MID
    face = ellipse(20 + sway, 15, 4.5, 4.5)
    pix.update(shaded(face, ORANGE, RED, WARM_DARK))
    for dx in (-2, 2):
        pix[(20 + sway + dx, 14)] = WARM_DEEP if blink else YELLOW
        if not blink:
            pix[(20 + sway + dx, 13)] = PALE
    for x in range(18, 23):  # the grin
        pix[(x + sway, 17)] = WARM_DEEP
    pix[(19 + sway, 18)] = WHITE
    pix[(21 + sway, 18)] = WHITE
    for side in (-1, 1):  # horns through the hood
        for k in range(4):
            pix[(20 + sway + side * (5 + k // 2), 8 - k)] = GREY_PALE if k < 3 else WHITE
            pix[(20 + sway + side * (4 + k // 2), 9 - k)] = GREY_LIGHT
    # Sleeve and the contract held out to the left.
    for (x, y) in thick_line(15 + sway, 24, 9 + sway, 28, 1.6):
        pix[(x, y)] = PURPLE
    scroll = box(3 + sway, 24 - flutter, 10 + sway, 33 - flutter)
    pix.update(shaded(scroll, WHITE, PALE, GREY_PALE))
    for y in range(26 - flutter, 32 - flutter, 2):
        for x in range(5 + sway, 9 + sway):
            pix[(x, y)] = GREY_LIGHT
    pix[(8 + sway, 31 - flutter)] = RED  # the seal
    return clip(outlined(pix), DW, DH)


def dealer_sheet():
    idle = [dealer_body(0, False, 0), dealer_body(1, False, 1), dealer_body(0, True, 0), dealer_body(-1, False, 1)]
    smoke = (GREY_LIGHT, GREY_MID, PURPLE_MID, GREY_PALE)
    spawn = []
    for k in range(6):
        puff = {}
        for i in range(7):
            a = i * 2 * math.pi / 7 + k * 0.4
            r = 4 + 3 * k
            puff.update(shaded(ellipse(20 + r * math.cos(a), 30 + 0.6 * r * math.sin(a), 4 - k * 0.4 if k < 5 else 1.5,
                                       3.5 - k * 0.4 if k < 5 else 1.2), smoke[0], smoke[1], smoke[2]))
        if k < 2:
            frame = outlined(puff)
        else:
            shown = {p: c for p, c in idle[0].items() if (p[0] + p[1] + k) % (6 - k) == 0} if k < 4 else idle[0]
            frame = layer(shown, outlined(puff) if k < 5 else {})
        spawn.append(named(clip(frame, DW, DH), "spawn %d" % k))
    frames = spawn + [named(f, "standard %d" % i) for i, f in enumerate(idle)]
    write_art(os.path.join(HERE, "Dealer.art"), frames,
              ["The dealer: spawn 0-5 (out of smoke), standard 6-9 (swaying, blinking, contract fluttering).", NOTE],
              (DW, DH), columns=len(frames))


if __name__ == "__main__":
    camel_sheet()
    carpet_sheet()
    portal_sheets()
    dealer_sheet()
