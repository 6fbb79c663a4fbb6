#!/usr/bin/env python3
"""Writes the player characters' sprite sheets (.art) from the hand-drawn figures below.

Each figure is drawn once as a grid of region letters (upper case: shaded by the light from the top
left) and fixed detail colours (lower case and symbols). This script adds the legs of every walk
pose, the breathing bob and blink of the idle, the raised blaster of the attack poses, and the
one-pixel ink outline, so that all eight characters share one build and one animation timing.

Sheet layout (24 x 24 frames, 6 columns):
  row 0: idle 0-3, stand-attack 4-5
  row 1: walk 6-11
  row 2: walk-attack 12-17
Run from anywhere: python3 make_character_art.py [--preview DIR]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import INK, Frame, outlined, preview_png, shade, write_art  # noqa: E402

NOTE = "Written by make_character_art.py; edit the figure there."
FRAME = 24
X0, Y0 = 5, 3          # top-left of the 14 x 15 figure grid inside a frame
GROUND = 17            # grid row of the feet (the grid continues below the upper body)
COLUMNS = 6

# Shared fixed colours (the figures may add their own).
FIXED = {
    "k": INK,
    "w": "#f4f4f8",
    "e": "#f4f4f8",     # eye white
    "p": "#14101e",     # pupil
    "m": "#6e2f34",     # mouth
    "b": "#ff9be6",     # blush
    "y": "#ffd86b",
    "o": "#e0683f",
    "c": "#7cd3f2",
    "C": "#c8f4ff",
    "g": "#4fa34a",
    "v": "#2a2a3a",
    "r": "#a8453d",
    "n": "#3e4257",
}

# Each figure: regions (letter -> light, mid, dark), grid rows, leg columns, leg region,
# hip row, eye pixels (blinked on one idle frame), attack arm row.
FIGURES = {
    "RD-001_Alpha": dict(
        regions={"M": ("#c5cce0", "#8b93af", "#5d6480"),
                 "B": ("#3a8ee6", "#2353a0", "#16324f"),
                 "A": ("#8b93af", "#5d6480", "#3e4257"),
                 "D": ("#5d6480", "#3e4257", "#2a2a3a"),
                 "L": ("#8b93af", "#5d6480", "#3e4257")},
        grid=[
            "......o.......",
            "......n.......",
            "...MMMMMMMM...",
            "..MMMMMMMMMM..",
            "..MMMvvvvvvM..",
            "..MMMvcvvvcM..",
            "..MMMvvvvvvM..",
            "..MMMMMMMMMM..",
            "....nnnnnn....",
            "..ABBBBBBBBA..",
            ".AABBBcCBBBAA.",
            ".AABBBBBBBBAA.",
            ".AA.BBBBBB.AA.",
            "....BBBBBB....",
            "....DDDDDD....",
        ],
        legs=((4, 5), (8, 9)), hip=15, eyes=[(6, 5), (10, 5)], blink="v", arm=10),
    "Epsilon_201-B": dict(
        regions={"H": ("#f5a04a", "#e0683f", "#a8453d"),
                 "S": ("#f0c3a0", "#f0c3a0", "#c98b67"),
                 "W": ("#f4f4f8", "#c5cce0", "#8b93af"),
                 "A": ("#f4f4f8", "#c5cce0", "#8b93af"),
                 "L": ("#5d6480", "#3e4257", "#2a2a3a")},
        grid=[
            "....HHHHHH....",
            "...HHHHHHHH...",
            "..HHHHHHHHHH..",
            "..HHHHHHHHHH..",
            "..HHHSSSSHHH..",
            "..HHSSSpSSpS..",
            "..HHSSSSSSSS..",
            "...HSSSSSmS...",
            "....SSSSSS....",
            "..AWWWWWWWWA..",
            ".AAWWggWWWWAA.",
            ".AAWWWWWWWWAA.",
            ".SS.WWWWWW.SS.",
            "....WWWWWW....",
            "....gggggg....",
        ],
        legs=((4, 5), (8, 9)), hip=15, eyes=[(7, 5), (10, 5)], blink="S", arm=10),
    "Onigiri": dict(
        regions={"R": ("#f4f4f8", "#f4f4f8", "#c5cce0"),
                 "N": ("#2f6b3a", "#1d3b2f", "#1d3b2f"),
                 "A": ("#f4f4f8", "#c5cce0", "#8b93af"),
                 "L": ("#f4f4f8", "#c5cce0", "#8b93af")},
        grid=[
            "......RR......",
            ".....RRRR.....",
            ".....RRRR.....",
            "....RRRRRR....",
            "....RRRRRR....",
            "...RRRRpRRp...",
            "...RRRRRRRR...",
            "..RRRRbRmRbR..",
            "..RRRRRRRRRR..",
            ".RRRRRRRRRRRR.",
            "AANNNNNNNNNNAA",
            "AANNNNNNNNNNAA",
            ".RNNNNNNNNNNR.",
            ".RRNNNNNNNNRR.",
            "..RRRRRRRRRR..",
        ],
        legs=((4, 5), (8, 9)), hip=15, eyes=[(7, 5), (10, 5)], blink="R", arm=10),
    "3Eyes": dict(
        regions={"P": ("#e06bd1", "#9b45b0", "#5a2a7a"),
                 "C": ("#4fa34a", "#2f6b3a", "#1d3b2f"),
                 "A": ("#4fa34a", "#2f6b3a", "#1d3b2f"),
                 "L": ("#5a2a7a", "#2e1740", "#2e1740")},
        grid=[
            "..............",
            "....PPPPPP....",
            "...PPPPPPPP...",
            "..PPPPPepPPP..",
            "..PPPPPPPPPP..",
            "..PPPPepPepP..",
            "..PPPPPPPPPP..",
            "...PPPPPmmP...",
            "....PPPPPP....",
            "..ACCCCCCCCA..",
            ".AACCCCCCCCAA.",
            ".AACCCyCCCCAA.",
            ".PP.CCCCCC.PP.",
            "....CCCCCC....",
            "....CCCCCC....",
        ],
        legs=((4, 5), (8, 9)), hip=15, eyes=[(7, 3), (8, 3), (6, 5), (7, 5), (9, 5), (10, 5)],
        blink="P", arm=10),
    "Coinlike": dict(
        regions={"G": ("#fff3b0", "#ffd86b", "#f5a04a"),
                 "O": ("#f5a04a", "#e0683f", "#a8453d"),
                 "A": ("#ffd86b", "#f5a04a", "#a8453d"),
                 "L": ("#f5a04a", "#e0683f", "#a8453d")},
        grid=[
            "..............",
            ".....OOOO.....",
            "...OOGGGGOO...",
            "..OGGGGGGGGO..",
            "..OGGGGGGGGO..",
            ".OGGGGGpGGpGO.",
            ".OGGGGGpGGpGO.",
            "AOGGGGGGGGGGOA",
            "AOGGGGmGGGGmOA",
            ".OGGGGGmmmmGO.",
            "..OGGGGGGGGO..",
            "..OGGGGGGGGO..",
            "...OOGGGGOO...",
            ".....OOOO.....",
            "..............",
        ],
        legs=((4, 5), (8, 9)), hip=13, eyes=[(7, 5), (10, 5), (7, 6), (10, 6)], blink="G", arm=8),
    "Toothlike": dict(
        regions={"T": ("#f4f4f8", "#f4f4f8", "#c5cce0"),
                 "A": ("#f4f4f8", "#c5cce0", "#8b93af"),
                 "L": ("#c5cce0", "#c5cce0", "#8b93af")},
        grid=[
            "..............",
            "..TTT.TT.TTT..",
            "..TTTTTTTTTT..",
            ".TTTTTTTTTTTT.",
            ".TTTTTkTTTkTT.",
            ".TTTTTTkTkkTT.",
            ".TTTTTorTTorT.",
            ".TTTTTTTTTTTT.",
            ".TTTTTkkkkkTT.",
            "ATTTTTkwkwkTTA",
            "ATTTTTTTTTTTTA",
            ".TTTTTTTTTTTT.",
            "..TTTTTTTTTT..",
            "..TTTTTTTTTT..",
            "...TTT..TTT...",
        ],
        legs=((4, 5), (8, 9)), hip=14, eyes=[(6, 6), (7, 6), (10, 6), (11, 6)], blink="T", arm=9),
    "Mummy": dict(
        regions={"B": ("#fff3b0", "#f0c3a0", "#c98b67"),
                 "A": ("#fff3b0", "#f0c3a0", "#c98b67"),
                 "L": ("#f0c3a0", "#c98b67", "#8a5a44")},
        extra={"l": "#c98b67"},
        grid=[
            "..............",
            "....BBBBBB....",
            "...BBBBBBBB...",
            "..BBlllBBlBB..",
            "..BBBBBBBBBB..",
            "..BBkkkykkyB..",
            "..BBBBBBBBBB..",
            "..BlBBBllBBB..",
            "...BBBBBBBB...",
            "..ABBlBBBBBA..",
            ".AABBBBllBBAA.",
            ".AABBBBBBBBAA.",
            ".AA.BlBBBB.AA.",
            "....BBBBlB....",
            "....BBBBBB....",
        ],
        legs=((4, 5), (8, 9)), hip=15, eyes=[(7, 5), (10, 5)], blink="k", arm=10),
    "Fish": dict(
        regions={"F": ("#7cd3f2", "#3a8ee6", "#2353a0"),
                 "W": ("#c8f4ff", "#c8f4ff", "#7cd3f2"),
                 "D": ("#fff3b0", "#ffd86b", "#f5a04a"),
                 "A": ("#ffd86b", "#f5a04a", "#e0683f"),
                 "L": ("#3a8ee6", "#2353a0", "#16324f")},
        grid=[
            ".....DD.......",
            "....DDDD......",
            "...DFFFFFF....",
            "..FFFFFFFFFF..",
            "..FFFFFFeeeF..",
            ".DFFFnFFeppF..",
            "DDFFFnFFeeeF..",
            ".DFFFnFFFFFFm.",
            "..FFFFFFFWWW..",
            "..AFFFFFWWWWA.",
            ".AAFFFFWWWWAA.",
            ".AAFFFFWWWWAA.",
            ".AA.FFFWWW.AA.",
            "....FFFFFF....",
            "....FFFFFF....",
        ],
        legs=((4, 5), (8, 9)), hip=15, eyes=[(8, 4), (9, 4), (10, 4), (8, 5), (9, 5), (10, 5)],
        blink="F", arm=10),
}

# Walk poses: (left leg dx, left lift, right leg dx, right lift, body bob).
WALK = [(1, 0, -1, 0, 0), (1, 0, -1, 0, 1), (0, 0, 0, 1, -1),
        (-1, 0, 1, 0, 0), (-1, 0, 1, 0, 1), (0, 1, 0, 0, -1)]
IDLE_BOB = [0, 0, -1, -1]
BLINK_FRAME = 3


def figure_cells(fig, legs):
    """Region letters of the standing figure (no bob, no blink, no blaster)."""
    cells = {}
    for (cols, (dx, lift)) in zip(fig["legs"], legs):
        bottom = GROUND - lift
        for y in range(fig["hip"] - 1, bottom + 1):
            for c in cols:
                cells[(c + dx, y)] = "L"
        cells[(cols[-1] + dx + 1, bottom)] = "L"
    for y, row in enumerate(fig["grid"]):
        for x, ch in enumerate(row):
            if ch != ".":
                cells[(x, y)] = ch
    return cells


def figure_pixels(fig, pose):
    """Returns {(x, y): colour} in frame pixels for one pose."""
    bob, legs, blink, attack, flash = pose
    grid = [list(r) for r in fig["grid"]]
    assert all(len(r) == 14 for r in grid), fig
    if blink:
        for (ex, ey) in fig["eyes"]:
            grid[ey][ex] = fig["blink"]
    cells = {}
    # Legs under the body, so the body covers their tops when it bobs down.
    for (cols, (dx, lift)) in zip(fig["legs"], legs):
        bottom = GROUND - lift
        for y in range(fig["hip"] - 1, bottom + 1):
            for c in cols:
                cells[(c + dx, y)] = "L"
        cells[(cols[-1] + dx + 1, bottom)] = "L"  # toe pointing forward
    body = {}
    for y, row in enumerate(grid):
        for x, ch in enumerate(row):
            if ch != ".":
                body[(x, y + bob)] = ch
    if attack:
        # The front arm swings up and holds the blaster level with the chest.
        for k in [k for k, v in body.items() if v == "A" and k[0] >= 7]:
            del body[k]
        ay = fig["arm"] + bob
        right = max(x for (x, y), v in body.items() if y == ay)
        for x in range(right + 1, right + 3):
            body[(x, ay)] = "A"
        for x in range(right + 2, right + 5):
            body[(x, ay - 1)] = "n"
        body[(right + 3, ay)] = "n"
        body[(right + 5, ay - 1)] = "y" if flash else "n"
    cells.update(body)
    out = paint(fig, cells)
    if attack and flash:
        ay = fig["arm"] + bob - 1
        tip = max(x for (x, y) in out if y == ay)
        out[(tip + 1, ay)] = "#fff3b0"
        out[(tip + 1, ay - 1)] = "#ffd86b"
        out[(tip + 1, ay + 1)] = "#ffd86b"
    out = outlined(out, skip=lambda p, col: attack and flash and col == "#fff3b0" and p[0] >= 14)
    return {(x + X0, y + Y0): c for (x, y), c in out.items()
            if 0 <= x + X0 < FRAME and 0 <= y + Y0 < FRAME}


def paint(fig, cells):
    """Colours a map of region letters: regions shaded by the top-left light, details fixed."""
    w = max(x for x, _ in cells) + 2
    h = max(y for _, y in cells) + 2
    lay = [["." for _ in range(w + 2)] for _ in range(h + 2)]
    for (x, y), ch in cells.items():
        lay[y + 1][x + 1] = ch
    palette = dict(FIXED)
    palette.update(fig.get("extra", {}))
    out = {}
    for (x, y), ch in cells.items():
        if ch in fig["regions"]:
            out[(x, y)] = fig["regions"][ch][shade(lay, x + 1, y + 1, ch)]
        else:
            out[(x, y)] = palette[ch]
    return out


def scale2x(cells):
    """Doubles a letter map with the Scale2x rule, so diagonals come out rounded, not stepped."""
    def at(x, y):
        return cells.get((x, y), ".")
    out = {}
    xs = [x for x, _ in cells]
    ys = [y for _, y in cells]
    for y in range(min(ys), max(ys) + 1):
        for x in range(min(xs), max(xs) + 1):
            p = at(x, y)
            a, b, c, d = at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            e = [p, p, p, p]
            if c == a and c != d and a != b:
                e[0] = a
            if a == b and a != c and b != d:
                e[1] = b
            if d == c and d != b and c != a:
                e[2] = c
            if b == d and b != a and d != c:
                e[3] = d
            for i, (dx, dy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
                if e[i] != ".":
                    out[(2 * x + dx, 2 * y + dy)] = e[i]
    return out


PORTRAIT = 48


def portrait(fig):
    """The selection screen's picture: the standing figure redrawn at twice the size."""
    bob, legs, blink, attack, flash = poses()[0][1]
    cells = figure_cells(fig, legs)
    big = outlined(paint(fig, scale2x(cells)))
    xs = [x for x, _ in big]
    ys = [y for _, y in big]
    ox = (PORTRAIT - (max(xs) - min(xs) + 1)) // 2 - min(xs)
    oy = PORTRAIT - 2 - max(ys)
    f = Frame({(x + ox, y + oy): c for (x, y), c in big.items()})
    f.name = "portrait"
    return f


def poses():
    idle = [(IDLE_BOB[i], ((0, 0), (0, 0)), i == BLINK_FRAME, False, False) for i in range(4)]
    stand_attack = [(0, ((0, 0), (0, 0)), False, True, True), (0, ((0, 0), (0, 0)), False, True, False)]
    walk = [(b, ((l, ll), (r, rl)), False, False, False) for (l, ll, r, rl, b) in WALK]
    walk_attack = [(b, ((l, ll), (r, rl)), False, True, i == 0) for i, (l, ll, r, rl, b) in enumerate(WALK)]
    names = (["idle%d" % i for i in range(4)] + ["stand_attack%d" % i for i in range(2)]
             + ["walk%d" % i for i in range(6)] + ["walk_attack%d" % i for i in range(6)])
    return list(zip(names, idle + stand_attack + walk + walk_attack))


def main():
    preview = None
    if "--preview" in sys.argv:
        preview = sys.argv[sys.argv.index("--preview") + 1]
        os.makedirs(preview, exist_ok=True)
    sheet_rows = []
    portraits = []
    for name, fig in FIGURES.items():
        frames = []
        for fname, pose in poses():
            f = Frame(figure_pixels(fig, pose))
            f.name = fname
            frames.append(f)
        write_art(os.path.join(HERE, name, name + ".art"), frames,
                  (name + ": idle 0-3, stand-attack 4-5, walk 6-11, walk-attack 12-17", NOTE), FRAME, COLUMNS)
        picture = "%s%d" % (name, 0 if name == "RD-001_Alpha" else 1)
        write_art(os.path.join(HERE, name, picture + ".art"), [portrait(fig)],
                  (name + " on the selection screen", NOTE), PORTRAIT)
        portraits.append(portrait(fig))
        sheet_rows.append(frames)
    if preview:
        pix = {}
        for r, frames in enumerate(sheet_rows):
            for i, f in enumerate(frames):
                for (x, y), c in f.items():
                    pix[(i * FRAME + x, r * FRAME + y)] = c
        preview_png(os.path.join(preview, "characters.png"), 18 * FRAME, len(sheet_rows) * FRAME, pix, 3)
        pix = {}
        for i, f in enumerate(portraits):
            for (x, y), c in f.items():
                pix[(i * PORTRAIT + x, y)] = c
        preview_png(os.path.join(preview, "portraits.png"), len(portraits) * PORTRAIT, PORTRAIT, pix, 3)


if __name__ == "__main__":
    main()
