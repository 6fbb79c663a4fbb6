#!/usr/bin/env python3
"""Writes the 22 power-up icons (24 x 24, one .art per identifier) and the choice menu's panel and
selection frame. Each icon is one bold object built from a few shaded shapes, lit from the top
left and outlined in ink, with a colour family of its own so the three choices of an offer never
look alike at 1x. Run it from anywhere; it writes next to itself and under ../UI/PowerUps."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
import artlib as A  # noqa: E402

N = 24
NOTE = "Written by make_power_up_art.py; edit the shapes there."

# Light, middle and shade of each material.
RED = (A.ORANGE, A.RED, A.WARM_DARK)
PINK = (A.PURPLE_PALE, A.PURPLE_LIGHT, A.PURPLE_MID)
GOLD = (A.PALE, A.YELLOW, A.AMBER)
STEEL = (A.GREY_PALE, A.GREY_LIGHT, A.GREY_MID)
DARK = (A.GREY_MID, A.GREY, A.GREY_DARK)
GREEN = (A.GREEN_PALE, A.GREEN_LIGHT, A.GREEN_MID)
DGREEN = (A.GREEN_LIGHT, A.GREEN_MID, A.GREEN)
BLUE = (A.BLUE_PALE, A.BLUE_LIGHT, A.BLUE_MID)
DBLUE = (A.BLUE_LIGHT, A.BLUE_MID, A.BLUE)
PURPLE = (A.PURPLE_LIGHT, A.PURPLE_MID, A.PURPLE)
BROWN = (A.AMBER, A.SKIN_MID, A.SKIN_DARK)
MEAT = (A.SKIN_MID, A.SKIN_DARK, A.WARM_DARK)
WHITE = (A.WHITE, A.GREY_PALE, A.GREY_LIGHT)
SKIN = (A.SKIN, A.SKIN_MID, A.SKIN_DARK)
FLAME = (A.PALE, A.YELLOW, A.ORANGE)


class Icon:
    """Shapes painted in order (later ones on top); each shape is shaded on its own outline."""

    def __init__(self):
        self.pix = {}

    def paint(self, pts, mat, flat=False):
        pts = {(x, y) for (x, y) in pts if 0 <= x < N and 0 <= y < N}
        for (x, y) in pts:
            if flat:
                self.pix[(x, y)] = mat if isinstance(mat, str) else mat[1]
                continue
            lit = (x - 1, y) not in pts or (x, y - 1) not in pts
            dark = (x + 1, y) not in pts or (x, y + 1) not in pts
            c = mat[1]
            if dark:
                c = mat[2]
            if lit:
                c = mat[0]
            self.pix[(x, y)] = c
        return self

    def dot(self, x, y, colour):
        if 0 <= x < N and 0 <= y < N:
            self.pix[(x, y)] = colour
        return self

    def done(self, name):
        return A.named(A.clipped(A.outlined(self.pix), N, N), name)


# ---------------------------------------------------------------- shapes
def rect(x0, y0, x1, y1):
    return [(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]


def disc(cx, cy, r):
    return A.disc(cx, cy, r)


def ellipse(cx, cy, rx, ry):
    return [(x, y) for x in range(int(cx - rx) - 1, int(cx + rx) + 2) for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0]


def poly(points):
    """Pixels whose centres fall inside the polygon."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    out = []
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
                out.append((x, y))
    return out


def thick_line(x0, y0, x1, y1, r):
    out = set()
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        out |= set(disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r))
    return list(out)


def heart(cx, cy, s):
    """A heart about 2s wide, centred on (cx, cy)."""
    out = set(disc(cx - s * 0.5, cy - s * 0.25, s * 0.55)) | set(disc(cx + s * 0.5, cy - s * 0.25, s * 0.55))
    out |= set(poly([(cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 1.05)]))
    return list(out)


def plus(cx, cy, arm, t=1):
    return rect(cx - arm, cy - t, cx + arm, cy + t - 1) + rect(cx - t, cy - arm, cx + t - 1, cy + arm)


def bullet(cx, cy, angle, length=5, r=1.6):
    dx, dy = math.cos(angle), math.sin(angle)
    return thick_line(cx - dx * length / 2, cy - dy * length / 2, cx + dx * length / 2, cy + dy * length / 2, r)


def shine(icon, pts):
    for (x, y) in pts:
        icon.dot(x, y, A.WHITE)


# ---------------------------------------------------------------- icons, catalogue order
def adenine():
    i = Icon().paint(heart(11, 12, 8), RED)
    shine(i, [(6, 8), (7, 7), (6, 9)])
    i.paint(disc(18, 18, 5), GREEN)
    i.paint(plus(18, 18, 3), A.WHITE, flat=True)
    return i


def steroids():
    i = Icon()
    # A syringe across the icon: barrel, green dose, plunger and needle.
    i.paint(thick_line(6, 18, 16, 8, 3.0), WHITE)
    i.paint(thick_line(8, 16, 13, 11, 1.8), GREEN)
    i.paint(thick_line(16, 8, 21, 3, 0.6), STEEL)
    i.paint(thick_line(3, 21, 6, 18, 1.0), DARK)
    i.paint(thick_line(1, 19, 5, 23, 0.8), DARK)
    shine(i, [(9, 13), (10, 12)])
    return i


def anxiety():
    i = Icon()
    i.paint(rect(10, 1, 13, 3), STEEL)
    i.paint(disc(12, 13.5, 9.5), STEEL)
    i.paint(disc(12, 13.5, 7.5), WHITE)
    for a in range(12):
        ang = a * math.pi / 6
        i.dot(int(12 + 6.5 * math.cos(ang)), int(13.5 + 6.5 * math.sin(ang)), A.GREY_MID)
    i.paint(thick_line(12, 13.5, 12, 8, 0.6), A.INK, flat=True)
    i.paint(thick_line(12, 13.5, 16.5, 11, 0.6), A.RED, flat=True)
    # A sweat drop: the hurry of it.
    i.paint(poly([(20, 1), (23.5, 7), (16.5, 7)]) + disc(20, 7, 3), BLUE)
    return i


def motor_skills():
    i = Icon()
    # A running shoe with speed lines behind it.
    i.paint(poly([(7, 8), (13, 8), (14, 13), (21, 15), (22, 19), (7, 19)]), RED)
    i.paint(rect(7, 19, 22, 21), WHITE)
    i.paint(rect(9, 11, 13, 12), WHITE, flat=True)
    for y, x0 in ((9, 1), (13, 0), (17, 2)):
        i.paint(rect(x0, y, x0 + 4, y), A.BLUE_LIGHT, flat=True)
    return i


def heart_eater():
    i = Icon().paint(heart(11, 13, 9), PINK)
    # A big bite out of the right lobe; the stumps of its edge read as tooth marks.
    for (x, y) in disc(21, 6, 6.0):
        i.pix.pop((x, y), None)
    for (x, y) in ((14, 4), (14, 5), (16, 10), (17, 11), (19, 12), (20, 12)):
        i.pix[(x, y)] = A.PURPLE_MID
    shine(i, [(5, 9), (6, 8)])
    return i


def lock_picker():
    i = Icon()
    i.paint(A.ring(11, 9, 3.5, 6.0), STEEL)
    i.paint(rect(3, 10, 18, 22), GOLD)
    i.paint(disc(10.5, 15, 2), A.INK, flat=True)
    i.paint(rect(10, 16, 11, 19), A.INK, flat=True)
    # The pick slid into the keyhole.
    i.paint(thick_line(11, 16, 22, 8, 0.7), STEEL)
    i.paint(disc(22, 7, 1.6), RED)
    return i


def flying_meatball():
    i = Icon()
    i.paint(poly([(1, 6), (8, 9), (9, 14), (3, 13)]), WHITE)
    i.paint(poly([(23, 6), (16, 9), (15, 14), (21, 13)]), WHITE)
    i.paint(disc(12, 14, 7), MEAT)
    for (x, y) in ((9, 12), (14, 11), (12, 16), (16, 15), (8, 16)):
        i.dot(x, y, A.WARM_DEEP)
    shine(i, [(9, 10), (10, 9)])
    return i


def devils_advocate():
    i = Icon()
    i.paint(poly([(4, 1), (9, 8), (5, 9)]), GOLD)
    i.paint(poly([(20, 1), (15, 8), (19, 9)]), GOLD)
    i.paint(disc(12, 14, 8), RED)
    for x, y in ((8, 12), (9, 12), (15, 12), (16, 12)):
        i.dot(x, y, A.YELLOW)
    i.paint(rect(9, 17, 15, 17), A.WARM_DEEP, flat=True)
    i.dot(9, 16, A.WARM_DEEP).dot(15, 16, A.WARM_DEEP)
    i.dot(10, 18, A.WHITE).dot(14, 18, A.WHITE)
    return i


def chicken_ally():
    i = Icon()
    i.paint(poly([(9, 2), (11, 0), (13, 2), (15, 0), (16, 4), (9, 5)]), RED)
    i.paint(ellipse(12, 13, 7, 8), WHITE)
    i.paint(poly([(18, 11), (23, 13), (18, 15)]), GOLD)
    i.paint(poly([(16, 16), (18, 16), (17, 21)]), RED)
    i.dot(14, 10, A.INK).dot(15, 10, A.INK)
    return i


def multishot():
    i = Icon()
    for ang, (cx, cy) in ((-0.6, (15, 6)), (0.0, (17, 12)), (0.6, (15, 18))):
        i.paint(bullet(cx, cy, ang, 6, 1.8), GOLD)
    for (x0, y0, x1, y1) in ((2, 12, 9, 12), (3, 10, 9, 8), (3, 14, 9, 16)):
        i.paint(thick_line(x0, y0, x1, y1, 0.5), A.AMBER, flat=True)
    i.paint(disc(4, 12, 2.5), FLAME)
    return i


def split_shot():
    i = Icon()
    i.paint(disc(12, 12, 4), GOLD)
    for ang in (0.25, 0.25 + math.pi / 2, 0.25 + math.pi, 0.25 + 3 * math.pi / 2):
        cx, cy = 12 + 8.5 * math.cos(ang), 12 + 8.5 * math.sin(ang)
        i.paint(thick_line(12 + 4.5 * math.cos(ang), 12 + 4.5 * math.sin(ang), cx, cy, 0.5), A.AMBER, flat=True)
        i.paint(disc(cx, cy, 2.2), FLAME)
    shine(i, [(10, 10)])
    return i


def chicken_hormones():
    i = Icon()
    # A drumstick with an arrow of growth.
    i.paint(thick_line(14, 14, 20, 20, 1.2), WHITE)
    i.paint(disc(21, 21, 1.8) + disc(19.5, 22.5, 1.5) + disc(22.5, 19.5, 1.5), WHITE)
    i.paint(ellipse(10, 10, 7.5, 6.5), BROWN)
    shine(i, [(6, 7), (7, 6)])
    i.paint(poly([(3, 22), (3, 15), (0, 15), (5, 10), (10, 15), (7, 15), (7, 22)]), GREEN)
    return i


def extreme_focus():
    i = Icon()
    i.paint(poly([(1, 12), (6, 6), (12, 4), (18, 6), (23, 12), (18, 18), (12, 20), (6, 18)]), WHITE)
    i.paint(disc(12, 12, 5), DBLUE)
    i.paint(disc(12, 12, 2.2), A.INK, flat=True)
    i.dot(10, 10, A.WHITE).dot(11, 10, A.WHITE)
    return i


def large_lungs():
    i = Icon()
    i.paint(rect(11, 1, 12, 9), WHITE)
    i.paint(ellipse(6.5, 14, 5.5, 8.5), PINK)
    i.paint(ellipse(17.5, 14, 5.5, 8.5), PINK)
    i.paint(thick_line(12, 9, 8, 13, 0.6), A.PURPLE_MID, flat=True)
    i.paint(thick_line(12, 9, 16, 13, 0.6), A.PURPLE_MID, flat=True)
    shine(i, [(4, 9), (15, 9)])
    return i


def embryo():
    i = Icon()
    i.paint(disc(12, 12, 10.5), (A.GREEN_PALE, A.GREEN_LIGHT, A.GREEN_MID))
    i.paint(disc(12, 12, 9), (A.GREEN_PALE, A.GREEN_PALE, A.GREEN_LIGHT))
    i.paint(disc(13.5, 9, 4.5), SKIN)
    i.paint(A.ring(11, 13, 2.5, 5.5), SKIN)
    for (x, y) in disc(14, 14, 2.6):
        i.pix[(x, y)] = A.GREEN_PALE
    i.dot(15, 8, A.INK)
    shine(i, [(6, 6), (7, 5)])
    return i


def deal_with_the_devil():
    i = Icon()
    i.paint(poly([(4, 2), (8, 7), (5, 8)]), DARK)
    i.paint(poly([(20, 2), (16, 7), (19, 8)]), DARK)
    i.paint(heart(12, 13, 8.5), (A.RED, A.WARM_DARK, A.WARM_DEEP))
    i.paint(rect(8, 13, 16, 14), A.WHITE, flat=True)
    return i


def pro_dealer():
    i = Icon()
    # Two fanned cards: a heart and a spade.
    i.paint(poly([(2, 7), (11, 3), (16, 18), (7, 22)]), WHITE)
    i.paint(poly([(9, 4), (18, 2), (21, 19), (12, 21)]), WHITE)
    i.paint(heart(8.5, 12, 2.5), RED)
    i.paint(heart(15.5, 10.5, 2.6) + rect(15, 12, 16, 15), DARK)
    for (x, y) in list(i.pix):
        if i.pix[(x, y)] == A.GREY_MID and (x, y) in heart(15.5, 10.5, 2.6):
            i.pix[(x, y)] = A.GREY
    return i


def economic_growth():
    i = Icon()
    for k, (x, h) in enumerate(((3, 5), (9, 9), (15, 14))):
        i.paint(rect(x, 22 - h, x + 4, 22), (GREEN, DGREEN, DGREEN)[k])
    i.paint(thick_line(2, 12, 12, 6, 0.8), GOLD)
    i.paint(thick_line(12, 6, 17, 8, 0.8), GOLD)
    i.paint(poly([(16, 4), (23, 1), (20, 8)]), GOLD)
    return i


def prosperity():
    i = Icon()
    for cy in (19, 15, 11):
        i.paint(ellipse(10, cy, 8, 3), GOLD)
    i.paint(ellipse(10, 8, 8, 3.2), GOLD)
    i.paint(rect(9, 7, 11, 8), A.AMBER, flat=True)
    for (x, y) in plus(20, 5, 3, 1)[:]:
        i.dot(x, y, A.PALE)
    i.dot(20, 5, A.WHITE)
    return i


def explosive_chyme():
    i = Icon()
    i.paint(disc(10.5, 14.5, 8), DARK)
    i.paint(rect(14, 5, 17, 8), STEEL)
    i.paint(thick_line(16, 5, 19, 2, 0.6), BROWN)
    i.paint(disc(20.5, 2.5, 2.4), FLAME)
    i.dot(20, 2, A.WHITE)
    shine(i, [(6, 10), (7, 9), (6, 11)])
    return i


def money_printer():
    i = Icon()
    i.paint(rect(4, 3, 19, 10), (A.GREEN_PALE, A.GREEN_LIGHT, A.GREEN_MID))
    i.paint(rect(10, 5, 13, 8), A.GREEN, flat=True)
    i.paint(rect(1, 10, 22, 20), STEEL)
    i.paint(rect(4, 12, 19, 13), A.INK, flat=True)
    i.paint(disc(18.5, 17, 1.3), GREEN, flat=True)
    i.paint(rect(3, 21, 20, 22), DARK)
    return i


def self_love():
    i = Icon()
    i.paint(A.ring(12, 12, 9.5, 11.5), PURPLE)
    i.paint(heart(12, 12, 6.5), PINK)
    i.dot(10, 11, A.INK).dot(14, 11, A.INK)
    i.dot(10, 14, A.PURPLE).dot(11, 15, A.PURPLE).dot(12, 15, A.PURPLE).dot(13, 15, A.PURPLE).dot(14, 14, A.PURPLE)
    shine(i, [(7, 8), (8, 7)])
    return i


ICONS = [
    ("adenine", adenine), ("steroids", steroids), ("anxiety", anxiety), ("motor_skills", motor_skills),
    ("heart_eater", heart_eater), ("lock_picker", lock_picker), ("flying_meatball", flying_meatball),
    ("devils_advocate", devils_advocate), ("chicken_ally", chicken_ally), ("multishot", multishot),
    ("split_shot", split_shot), ("chicken_hormones", chicken_hormones), ("extreme_focus", extreme_focus),
    ("large_lungs", large_lungs), ("embryo", embryo), ("deal_with_the_devil", deal_with_the_devil),
    ("pro_dealer", pro_dealer), ("economic_growth", economic_growth), ("prosperity", prosperity),
    ("explosive_chyme", explosive_chyme), ("money_printer", money_printer), ("self_love", self_love),
]


# ---------------------------------------------------------------- menu panel and frame
PANEL_W, PANEL_H = 172, 104
ICON_SLOT_Y = 26  # centre of the icon's slot, from the panel's top


def panel():
    """A sheet of paper pinned on a dark board: a pale face, a darker rim lit from the top left, and
    a sunken slot for the icon."""
    pix = {}
    for y in range(PANEL_H):
        for x in range(PANEL_W):
            corner = min(x, PANEL_W - 1 - x) + min(y, PANEL_H - 1 - y)
            if corner < 3:
                continue
            edge = min(x, y, PANEL_W - 1 - x, PANEL_H - 1 - y)
            if edge < 2:
                c = A.GREY_PALE if (x < 2 or y < 2) else A.GREY_MID
            elif edge < 3:
                c = A.GREY_LIGHT
            else:
                c = A.GREY_DARK
            pix[(x, y)] = c
    cx = PANEL_W // 2
    for y in range(ICON_SLOT_Y - 16, ICON_SLOT_Y + 16):
        for x in range(cx - 16, cx + 16):
            edge = min(x - (cx - 16), y - (ICON_SLOT_Y - 16), cx + 15 - x, ICON_SLOT_Y + 15 - y)
            if edge == 0:
                pix[(x, y)] = A.INK if (x == cx - 16 or y == ICON_SLOT_Y - 16) else A.GREY_LIGHT
            else:
                pix[(x, y)] = A.GREY
    # A thin rule between the name and the line under it.
    for x in range(14, PANEL_W - 14):
        pix[(x, 60)] = A.GREY
    return A.named(A.outlined(pix), "panel")


def outline_frame(phase):
    """The selection: a bright frame just outside the panel, its corners marked, the brighter
    corner marks walking round on the second frame."""
    w, h = PANEL_W + 6, PANEL_H + 6
    pix = {}
    for y in range(h):
        for x in range(w):
            edge = min(x, y, w - 1 - x, h - 1 - y)
            if edge < 2:
                pix[(x, y)] = A.YELLOW if edge == 0 else A.PALE
    for (x0, y0, sx, sy) in ((0, 0, 1, 1), (w - 1, 0, -1, 1), (0, h - 1, 1, -1), (w - 1, h - 1, -1, -1)):
        for d in range(10):
            for t in range(4):
                c = A.WHITE if phase else A.PALE
                pix[(x0 + sx * d, y0 + sy * t)] = c
                pix[(x0 + sx * t, y0 + sy * d)] = c
    return A.named(pix, "frame%d" % phase)


def main():
    for ident, draw in ICONS:
        A.write_art(os.path.join(HERE, ident + ".art"), [draw().done(ident)],
                    ["Power-up icon of \"%s\"." % ident, NOTE], N)
    ui = os.path.join(HERE, os.pardir, "UI", "PowerUps")
    A.write_art(os.path.join(ui, "ChoiceButton.art"), [panel()],
                ["The choice menu's panel: the icon's slot on top, then the name and the line.", NOTE],
                (PANEL_W, PANEL_H))
    A.write_art(os.path.join(ui, "PowerUpOutline.art"), [outline_frame(0), outline_frame(1)],
                ["The frame round the selected choice; two frames for its glint.", NOTE],
                (PANEL_W + 6, PANEL_H + 6))
    if "--preview" in sys.argv:
        sheet = {}
        for k, (ident, draw) in enumerate(ICONS):
            ox, oy = (k % 11) * 26 + 1, (k // 11) * 26 + 1
            for (x, y), c in draw().done(ident).items():
                sheet[(ox + x, oy + y)] = c
        A.preview_png(sys.argv[sys.argv.index("--preview") + 1], 11 * 26, 2 * 26, sheet, 3)


if __name__ == "__main__":
    main()
