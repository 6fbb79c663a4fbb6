#!/usr/bin/env python3
"""Writes the level-flow item sheets (.art): the key, the key arrow, the trap door with its sign and
bar. Shapes are drawn as filled masks, shaded from the top left and outlined in ink, so every frame
keeps the same light and outline. Run it from anywhere; it writes next to itself."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (AMBER, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, INK, ORANGE, PALE,  # noqa: E402
                    PURPLE, PURPLE_DARK, PURPLE_MID, RED, WARM_DARK, WARM_DEEP, WHITE, YELLOW, write_art_rows)

NOTE = 'Written by make_item_art.py; edit the shapes there.'
PAL = {
    'k': INK, 'g': GREY_DARK, 's': GREY, 'G': GREY_MID, 'l': GREY_LIGHT, 'L': GREY_PALE, 'w': WHITE,
    'b': WARM_DEEP, 'r': WARM_DARK, 'R': RED, 'o': ORANGE, 'O': AMBER, 'Y': YELLOW, 'H': PALE,
    'p': PURPLE_DARK, 'P': PURPLE, 'm': PURPLE_MID,
}


def blank(w, h):
    return [['.'] * w for _ in range(h)]


def put(g, x, y, c):
    if 0 <= y < len(g) and 0 <= x < len(g[0]):
        g[y][x] = c


def outline(g, ink='k'):
    """Ink on every empty pixel that touches a filled one (4-neighbours)."""
    h, w = len(g), len(g[0])
    out = [row[:] for row in g]
    for y in range(h):
        for x in range(w):
            if g[y][x] != '.':
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and g[ny][nx] not in '.':
                    out[y][x] = ink
                    break
    return out


def shade_mask(mask, light, mid, dark, w, h):
    """Colours a set of pixels: lit where open to the top left, dark where open to the bottom right."""
    g = blank(w, h)
    for (x, y) in mask:
        up_left = (x - 1, y) not in mask or (x, y - 1) not in mask
        down_right = (x + 1, y) not in mask or (x, y + 1) not in mask
        c = mid
        if down_right:
            c = dark
        if up_left:
            c = light
        put(g, x, y, c)
    return g


def key_mask(ox, oy):
    m = set()
    for y in range(8):
        for x in range(8):
            d = math.hypot(x - 3.5, y - 3.5)
            if 1.6 <= d <= 3.7:
                m.add((ox + x, oy + y))
    for x in range(7, 14):
        for y in (3, 4):
            m.add((ox + x, oy + y))
    for x, y in ((10, 5), (10, 6), (12, 5), (13, 5), (12, 6), (13, 6)):
        m.add((ox + x, oy + y))
    return m


def key_picture(w, h, ox, oy, glint=None, sparkles=()):
    g = shade_mask(key_mask(ox, oy), 'H', 'Y', 'O', w, h)
    if glint is not None:
        gx = ox + glint
        for y in range(h):
            if g[y][gx] in 'YOH':
                g[y][gx] = 'w'
                break
    g = outline(g)
    for (sx, sy, big) in sparkles:
        put(g, sx, sy, 'w')
        if big:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if g[sy + dy][sx + dx] == '.':
                    put(g, sx + dx, sy + dy, 'H')
    return g


def rows(g):
    return [''.join(r) for r in g]


def write(name, comment, w, h, frames, used):
    write_art_rows(os.path.join(HERE, name + '.art'), (comment, NOTE), (w, h),
                   [(ch, PAL[ch]) for ch in sorted(set(used) - {'.'})], [(fname, rows(g)) for fname, g in frames])


def used_chars(frames):
    s = set()
    for _, g in frames:
        for r in g:
            s |= set(r)
    return s


# ---------------------------------------------------------------- key (16 x 24, resting low)
def key_sheet():
    w, h = 16, 24
    rest = 14
    frames = []
    # The fall: high, lower, landing, a small bounce, settling, and a flash on touching down.
    for i, (dy, spark) in enumerate([(-12, ()), (-7, ()), (0, ()), (-3, ()), (0, ()), (0, ((1, rest - 1, True), (14, rest + 1, True)))]):
        frames.append(('drop%d' % i, key_picture(w, h, 1, rest + dy, sparkles=spark)))
    # The glow: a glint runs along the shaft while a star twinkles beside the ring.
    for i, (gl, sp) in enumerate([(8, ((1, rest - 2, True),)), (10, ((1, rest - 2, False),)),
                                   (12, ((14, rest - 1, True),)), (None, ((14, rest - 1, False),))]):
        frames.append(('glow%d' % i, key_picture(w, h, 1, rest, glint=gl, sparkles=sp)))
    write('Key', 'The key an enemy drops: six frames of "Drop" (fall and bounce), four of "Standard" (glint).',
          w, h, frames, used_chars(frames))


# ---------------------------------------------------------------- key arrow and badge
def indicator_sheets():
    w = h = 12
    frames = []
    for i, rim in enumerate(('Y', 'H')):
        g = blank(w, h)
        for y in range(h):
            for x in range(w):
                d = math.hypot(x - 5.5, y - 5.5)
                if d <= 5.0:
                    put(g, x, y, 'g')
                if 4.0 <= d <= 5.0:
                    put(g, x, y, rim)
        # A tiny key across the badge.
        for x, y in ((3, 4), (4, 4), (3, 5), (4, 5), (5, 5), (6, 5), (7, 5), (8, 5), (7, 6), (8, 6), (3, 6), (4, 6)):
            put(g, x, y, 'Y' if y < 6 else 'O')
        put(g, 3, 4, 'H')
        frames.append(('badge%d' % i, outline(g)))
    write('KeyPickupIndicator', 'Badge of the arrow that points at a far key; "Default" pulses its rim.', w, h, frames,
          used_chars(frames))

    w, h = 8, 9
    frames = []
    for i, shift in enumerate((0, 1)):
        g = blank(w, h)
        for y in range(1, 8):
            half = 3 - abs(y - 4)
            for x in range(1 + shift, 2 + shift + 2 * half):
                if x < w - 1:
                    put(g, x, y, 'Y')
        g = shade_mask({(x, y) for y in range(h) for x in range(w) if g[y][x] != '.'}, 'H', 'Y', 'O', w, h)
        frames.append(('arrow%d' % i, outline(g)))
    write('KeyPickupIndicatorArrow', 'The arrow itself, pointing right; "Default" nudges it outward.', w, h, frames,
          used_chars(frames))


# ---------------------------------------------------------------- trap door (40 x 40)
S = 40


def stone_rim(g):
    for y in range(S):
        for x in range(S):
            inner = 4 <= x < S - 4 and 4 <= y < S - 4
            corner = (x < 2 or x >= S - 2) and (y < 2 or y >= S - 2)
            if inner or corner:
                continue
            c = 'G'
            if x < 2 or y < 2:
                c = 'l'
            if x >= S - 2 or y >= S - 2:
                c = 's'
            # Mortar lines between the rim's blocks.
            if (x in (13, 26) and (y < 4 or y >= S - 4)) or (y in (13, 26) and (x < 4 or x >= S - 4)):
                c = 'g'
            put(g, x, y, c)


def hole(g, glow=None):
    for y in range(4, S - 4):
        for x in range(4, S - 4):
            d = max(abs(x - 19.5), abs(y - 19.5))
            c = 'k'
            if d > 14.5:
                c = 'p'
            elif d > 12.5:
                c = 'g'
            put(g, x, y, c)
    # Ladder rungs fading down into the dark.
    for i, y in enumerate((9, 15, 21, 27)):
        c = 'R' if i < 2 else 'r'
        for x in range(14, 26):
            put(g, x, y, c)
        if i == 0:
            for x in range(14, 26):
                put(g, x, y - 1, 'o')
    for y in range(5, 32):
        c = 'r' if y < 20 else 'b'
        put(g, 13, y, c)
        put(g, 26, y, c)
    if glow:
        # The rim of the open hole breathes light, so the way out reads from afar.
        for y in range(4, S - 4):
            for x in range(4, S - 4):
                if x in (4, S - 5) or y in (4, S - 5):
                    put(g, x, y, glow)


def planks(g, x0, x1, squash=1.0):
    """Wooden hatch between columns x0 and x1 (inclusive), planks vertical."""
    for y in range(5, S - 5):
        for x in range(x0, x1 + 1):
            c = 'R'
            rel = x - x0
            if rel % 6 == 5:
                c = 'b'
            elif rel % 6 == 0:
                c = 'o'
            if y in (5,):
                c = 'o'
            if y in (S - 6,):
                c = 'r'
            if y in (11, 12, 27, 28):
                c = 'G' if y in (11, 27) else 's'
                if rel % 8 == 3:
                    c = 'L'
            put(g, x, y, c)


def chain(g, sag=0, lock=True, open_shackle=False):
    for x in range(5, S - 5):
        y = 19 + round(sag * math.sin(math.pi * (x - 5) / (S - 10)))
        c = 'L' if (x // 2) % 2 == 0 else 'l'
        put(g, x, y, c)
        put(g, x, y + 1, 's')
    if lock:
        lx, ly = 16, 19 + sag
        # Shackle.
        top = ly - (6 if open_shackle else 4)
        for y in range(top, ly + 1):
            put(g, lx + 1, y, 'l')
            if not open_shackle or y > ly - 3:
                put(g, lx + 6, y, 'l')
        for x in range(lx + 1, lx + 7):
            put(g, x, top, 'L')
        # Brass body with its keyhole.
        for y in range(ly + 1, ly + 8):
            for x in range(lx, lx + 8):
                c = 'Y'
                if x == lx or y == ly + 1:
                    c = 'H'
                if x == lx + 7 or y == ly + 7:
                    c = 'O'
                put(g, x, y, c)
        put(g, lx + 3, ly + 3, 'k')
        put(g, lx + 4, ly + 3, 'k')
        put(g, lx + 3, ly + 4, 'k')
        put(g, lx + 4, ly + 4, 'k')
        put(g, lx + 4, ly + 5, 'b')


def finish(g):
    return outline(g)


def door_sheet():
    frames = []
    # Locked: the padlock glints on every other beat.
    for i in range(2):
        g = blank(S, S)
        stone_rim(g)
        planks(g, 4, S - 5)
        chain(g)
        if i == 1:
            put(g, 17, 21, 'w')
            put(g, 18, 21, 'w')
        frames.append(('locked%d' % i, finish(g)))
    # Opening: the shackle springs, the lock drops with the chain, the halves swing down.
    g = blank(S, S); stone_rim(g); planks(g, 4, S - 5); chain(g, open_shackle=True)
    frames.append(('opening0', finish(g)))
    g = blank(S, S); stone_rim(g); planks(g, 4, S - 5); chain(g, sag=4, lock=False)
    frames.append(('opening1', finish(g)))
    g = blank(S, S); stone_rim(g); planks(g, 4, S - 5)
    for y in range(5, S - 5):
        put(g, 19, y, 'k'); put(g, 20, y, 'k')
    frames.append(('opening2', finish(g)))
    for i, half in enumerate((11, 6, 2)):
        g = blank(S, S); stone_rim(g); hole(g)
        planks(g, 4, 4 + half)
        planks(g, S - 5 - half, S - 5)
        frames.append(('opening%d' % (3 + i), finish(g)))
    # Opened: the hole, its ladder and a rim of light that pulses.
    for i, glow in enumerate(('O', 'Y', 'H', 'Y')):
        g = blank(S, S); stone_rim(g); hole(g, glow=glow)
        frames.append(('opened%d' % i, finish(g)))
    write('TrapDoor', 'The trap door: "Locked" (2), "Opening" (6), "Opened" (4, the rim pulses). 40x40 on a 64 px cell.',
          S, S, frames, used_chars(frames))


def sign_and_bar():
    w, h = 14, 12
    frames = []
    for i, dy in enumerate((1, 0)):
        g = blank(w, h)
        for y in range(1 + dy, 10 + dy):
            for x in range(1, 13):
                if (x in (1, 12)) and (y in (1 + dy, 9 + dy)):
                    continue
                put(g, x, y, 'g')
        # A small key on the plate: the door wants one.
        for x, y in ((3, 4), (4, 4), (3, 5), (4, 5), (3, 6), (4, 6), (5, 5), (6, 5), (7, 5), (8, 5), (9, 5), (10, 5),
                     (8, 6), (10, 6), (8, 7), (10, 7)):
            put(g, x, y + dy, 'Y' if y < 6 else 'O')
        put(g, 3, 4 + dy, 'H')
        put(g, 4, 4 + dy, 'H')
        frames.append(('sign%d' % i, outline(g)))
    write('TrapDoorText', 'Sign over a locked door: a key on a dark plate, bobbing with "Locked".', w, h, frames,
          used_chars(frames))

    g = blank(34, 6)
    for y in range(1, 5):
        for x in range(1, 33):
            put(g, x, y, 'g' if y > 1 else 's')
    g = outline(g)
    write('TrapDoorBar', 'Background of the bar that fills while the player stands on the open door.', 34, 6,
          [('bar', g)], used_chars([('bar', g)]))
    g = blank(30, 4)
    for x in range(30):
        put(g, x, 0, 'H')
        put(g, x, 1, 'Y')
        put(g, x, 2, 'Y')
        put(g, x, 3, 'O')
    write('TrapDoorBarFill', 'The bar\'s fill, 30 px wide and centred on its origin; scaled by the fill ratio.', 30, 4,
          [('fill', g)], used_chars([('fill', g)]))


def key_shadow():
    g = [list(r) for r in ('..kkkkkkkk..', '.kkkkkkkkkk.', '..kkkkkkkk..')]
    write('KeyShadow', 'The soft shadow under a lying key (drawn half transparent).', 12, 3, [('shadow', g)],
          used_chars([('shadow', g)]))


if __name__ == '__main__':
    key_shadow()
    key_sheet()
    indicator_sheets()
    door_sheet()
    sign_and_bar()
