#!/usr/bin/env python3
"""Writes the companions' sheets (.art): the chicken (standing, walking, and riding its saucer on the
bonus levels), the flying meatball and the devil's advocate, a little imp in a suit.

Allies are on the player's side, so they stay out of the enemy-shot magentas: the chicken is white
with a red comb, the meatball brown with sauce, the imp red with a dark suit and purple bat wings.
Each figure is drawn as fill letters and gets its ink outline from artlib; light comes from the top
left. The chicken faces left and is mirrored by the game when it walks right.
Run from anywhere: python3 make_ally_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
import artlib as A  # noqa: E402

NOTE = "Written by make_ally_art.py; edit the drawing there."

# ---------------------------------------------------------------- the chicken (facing left)
# w white, s pale grey (the shaded side), g light grey (deep shade), r comb and wattle, y beak,
# a beak shade, e eye.
CHICKEN_BODY = [
    "................",
    ".....r.r........",
    "....rrrr........",
    "....wwww........",
    "...wwwwww.....s.",
    ".yywewwww....wsg",
    "..ayywwww...wwsg",
    "...rwwwwww.wwwsg",
    "...rwwwwwwwwwwsg",
    "....wwwwwwswwwsg",
    "....swwwwsswwwsg",
    ".....swwwwwwwsg.",
    "......sswwwwsg..",
    "........ggggg...",
]
CHICKEN_COLOURS = {"w": A.WHITE, "s": A.GREY_PALE, "g": A.GREY_LIGHT, "r": A.RED, "y": A.YELLOW,
                   "a": A.AMBER, "e": A.INK}
HEAD_ROWS = 7  # rows 0-6 are the head: they thrust forward on a stride


def grid_pixels(rows, colours, dx=0, dy=0, only_rows=None, shift_rows=None):
    pix = {}
    for y, row in enumerate(rows):
        if only_rows is not None and y not in only_rows:
            continue
        sx = dx + (shift_rows.get(y, 0) if shift_rows else 0)
        for x, ch in enumerate(row):
            if ch != ".":
                pix[(x + sx, y + dy)] = colours[ch]
    return pix


def legs(pix, feet, top, lifted=None):
    """Two thin orange legs ending in feet that point forward (left); a lifted leg is one pixel shorter."""
    for i, x in enumerate(feet):
        bottom = top + (0 if lifted == i else 1)
        for y in range(top, bottom + 1):
            pix[(x, y)] = A.ORANGE
        pix[(x - 1, bottom)] = A.ORANGE


def chicken(dx, dy, bob, head_forward, feet, lifted=None, blink=False, name=""):
    shift = {y: -1 for y in range(HEAD_ROWS)} if head_forward else None
    body = grid_pixels(CHICKEN_BODY, CHICKEN_COLOURS, dx, dy + bob, shift_rows=shift)
    if blink:
        for p, c in list(body.items()):
            if c == A.INK:
                body[p] = A.GREY_LIGHT
    out = A.outlined(body)
    leg = {}
    legs(leg, [dx + f for f in feet], dy + len(CHICKEN_BODY) + bob, lifted)
    for p, c in leg.items():
        out.setdefault(p, c)
    return A.named(out, name)


def saucer(t):
    """Frame t of four: the chicken in a glass dome on a grey saucer whose rim lights chase round."""
    bob = (0, 0, 1, 1)[t]
    rider = grid_pixels(CHICKEN_BODY, CHICKEN_COLOURS, 4, 2 + bob, only_rows=range(11))
    pix = A.outlined(rider)
    # The dome: a thin pale arc over the rider.
    cx, cy = 11.5, 12.5 + bob
    for i in range(40):
        a = math.pi + i * math.pi / 39
        x, y = int(round(cx + math.cos(a) * 10.5)), int(round(cy + math.sin(a) * 10.5))
        if (x, y) not in pix:
            pix[(x, y)] = A.BLUE_LIGHT if i % 9 else A.BLUE_PALE
    # Tinted glass behind the rider, so the white bird reads against it.
    for y in range(24):
        for x in range(24):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 < 10.0 ** 2 and y < cy and (x, y) not in pix:
                pix[(x, y)] = A.BLUE if (x + y) % 7 else A.BLUE_MID
    # The saucer: an ellipse, lit on top, with a row of lights round its rim.
    disc = {}
    for y in range(24):
        for x in range(24):
            u, v = (x + 0.5 - 12) / 11.5, (y + 0.5 - (15.5 + bob)) / 3.6
            if u * u + v * v <= 1.0:
                disc[(x, y)] = A.GREY_PALE if v < -0.4 else (A.GREY_LIGHT if v < 0.3 else A.GREY_MID)
    rim = int(15 + bob)
    for x in range(2, 23):
        if (x, rim) in disc and x % 3 == t % 3:
            disc[(x, rim)] = A.YELLOW if (x // 3) % 2 else A.ORANGE
    disc = A.outlined(disc)
    pix.update(disc)
    # A glow under the saucer, flickering.
    for x in range(9, 15):
        if (x + t) % 2 == 0:
            pix.setdefault((x, rim + 5), A.PALE)
    return A.clipped(pix, 24, 24, "ufo%d" % t)


def chicken_sheet():
    dx, dy = 4, 8
    frames = [chicken(dx, dy, 0, False, (8, 11), name="stand0"),
              chicken(dx, dy, 0, False, (8, 11), blink=True, name="stand1")]
    # Walk: spread, passing (body down, head thrust, back foot lifted), spread, passing (other foot).
    frames += [chicken(dx, dy, 0, False, (7, 11), name="walk0"),
               chicken(dx, dy, 1, True, (8, 10), lifted=1, name="walk1"),
               chicken(dx, dy, 0, False, (8, 12), name="walk2"),
               chicken(dx, dy, 1, True, (9, 11), lifted=0, name="walk3")]
    frames += [saucer(t) for t in range(4)]
    return [A.clipped(f, 24, 24, f.name) for f in frames]


# ---------------------------------------------------------------- the flying meatball
def meatball(t):
    """A 10 px meatball, lit from the top left, with a lick of sauce; its crumbs turn a quarter a frame."""
    c = 5.0
    pix = {}
    for (x, y) in A.disc(c, c, 3.9):
        d = (x + 0.5 - c) + (y + 0.5 - c)
        pix[(x, y)] = A.SKIN_MID if d < -2.5 else (A.SKIN_DARK if d < 2.8 else A.WARM_DARK)
    for i in range(3):
        a = t * math.pi / 2 + i * 2 * math.pi / 3
        x, y = int(c + math.cos(a) * 2.2), int(c + math.sin(a) * 2.2)
        pix[(x, y)] = A.WARM_DEEP if i else A.AMBER
    for (x, y) in ((3, 2), (4, 2), (5, 2), (6, 3), (4, 3)):
        pix[(x, y)] = A.RED
    pix[(3, 3)] = A.ORANGE
    return A.clipped(A.outlined(pix), 10, 10, "meatball%d" % t)


# ---------------------------------------------------------------- the devil's advocate (facing us)
# Left half, mirrored into the right: h horn, R skin, y eye, e pupil, w teeth and shirt, t tie,
# k suit, H a raised hand.
DEVIL_HALF = [
    ".h.....",
    ".hh....",
    "..hh...",
    "...hRRR",
    "...RRRR",
    "..RyeRR",
    "..RRRRR",
    "..RRwww",
    "...RRRw",
    "....RRR",
    "...kkwt",
    "..kkkwt",
    ".Rkkkkt",
    ".Rkkkkt",
    "..kkkkk",
    "...kkkk",
    "...kkk.",
    "...RR..",
]
SKIN = (A.ORANGE, A.RED, A.WARM_DARK)
SUIT = (A.GREY, A.GREY_DARK, A.GREY_DARK)
HORN = (A.PALE, A.AMBER, A.AMBER)
# Bat wings, the left one (the right is its mirror), rows from the shoulder line; three poses.
WINGS = {
    "up": ["m....", "mm...", "mmm..", "mmmmm", ".mmmm", "...mm"],
    "mid": ["", "", "mm...", "mmmm.", "mmmmm", ".m.mm"],
    "down": ["", "", "", "..mmm", ".mmmm", "mmmmm", "mm.mm", "m...."],
}
WING_TOP = 6  # the wing grids start at this body row


def mirrored(half):
    return [row + row[::-1] for row in half]


def devil(pose, bob, hands_up=False, glow=0, glow_eyes=False, name=""):
    rows = mirrored(DEVIL_HALF)
    if hands_up:
        rows = [r.replace("R", "k") if 12 <= y <= 13 else r for y, r in enumerate(rows)]
        rows[12] = "k" + rows[12][1:-1] + "k"
        rows[13] = "." + rows[13][1:-1] + "."
        for y in (10, 11):
            rows[y] = "R" + rows[y][1:-1] + "R"
    w, h = len(rows[0]), len(rows)
    ox, oy = 5, 2 + bob
    body = {}
    groups = {}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                groups.setdefault(ch, set()).add((x, y))
    for ch, pts in groups.items():
        for (x, y) in pts:
            lit = (x - 1, y) not in pts or (x, y - 1) not in pts
            dark = (x + 1, y) not in pts or (x, y + 1) not in pts
            if ch == "R":
                c = SKIN[0] if lit and not dark else (SKIN[2] if dark and not lit else SKIN[1])
            elif ch == "k":
                c = SUIT[0] if lit and not dark else SUIT[1]
            elif ch == "h":
                c = HORN[0] if lit else HORN[1]
            elif ch == "y":
                c = A.PALE if glow_eyes else A.YELLOW
            elif ch == "e":
                c = A.YELLOW if glow_eyes else A.INK
            elif ch == "w":
                c = A.WHITE
            else:  # the tie
                c = A.RED if y < 12 else A.WARM_DARK
            body[(x + ox, y + oy)] = c
    # The tail curls out at the lower right and ends in an arrowhead.
    for (x, y) in ((12, 15), (13, 15), (14, 14), (15, 13), (15, 12)):
        body.setdefault((x + ox, y + oy), A.RED)
    for (x, y) in ((14, 11), (15, 11), (16, 11), (15, 10)):
        body.setdefault((x + ox, y + oy), A.ORANGE)
    wings = {}
    for i, row in enumerate(WINGS[pose]):
        for j, ch in enumerate(row):
            if ch == "m":
                y = WING_TOP + i + oy
                top = i == 0 or j >= len(WINGS[pose][i - 1]) or WINGS[pose][i - 1][j] != "m"
                col = A.PURPLE_MID if top else A.PURPLE
                wings[(ox - 5 + j, y)] = col
                wings[(ox + w + 4 - j, y)] = col
    pix = A.outlined(wings)
    pix.update(A.outlined(body))
    if glow:
        hx, hy = ox + w - 1, oy + 9
        for (x, y) in A.disc(hx + 0.5, hy + 0.5 - glow, 0.6 + glow * 0.7):
            pix[(x, y)] = A.PALE if (x, y) == (hx, hy - glow) else A.YELLOW
        pix[(hx, hy - glow)] = A.WHITE
    return A.clipped(pix, 24, 24, name)


def devil_sheet():
    standard = [devil("up", 0, name="hover0"), devil("mid", 0, name="hover1"),
                devil("down", 1, name="hover2"), devil("mid", 1, name="hover3")]
    # The cast: hands up, a spark gathers in the right hand, flares (the shot leaves), fades, rest.
    attack = [devil("up", 0, hands_up=True, name="cast0"),
              devil("up", 0, hands_up=True, glow=1, glow_eyes=True, name="cast1"),
              devil("up", -1, hands_up=True, glow=2, glow_eyes=True, name="cast2"),
              devil("mid", 0, hands_up=True, glow=1, name="cast3"),
              devil("down", 1, name="cast4")]
    return standard + attack


A.write_art(os.path.join(HERE, "ChickenAlly.art"), chicken_sheet(),
            ["Chicken ally, 24x24: 0-1 stand, 2-5 walk (facing left), 6-9 the saucer of the bonus levels", NOTE], 24)
A.write_art(os.path.join(HERE, "FlyingMeatball.art"), [meatball(t) for t in range(4)],
            ["Flying meatball, 10x10, four turning frames", NOTE], 10)
A.write_art(os.path.join(HERE, "DevilsAdvocate.art"), devil_sheet(),
            ["Devil's advocate, 24x24: 0-3 hovering, 4-8 casting (the shot leaves on 6)", NOTE], 24)
