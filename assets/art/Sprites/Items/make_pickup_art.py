#!/usr/bin/env python3
"""Writes the pickup sheets (.art): heart, coin, chest, mana potion, sack of coins and embryo. Each
is a small bold object lit from the top left and outlined in ink, animated in place (a bob, a spin
or a glint) so it reads as something to take. Run it from anywhere; it writes next to itself."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
import artlib as A  # noqa: E402

NOTE = "Written by make_pickup_art.py; edit the shapes there."

RED = (A.ORANGE, A.RED, A.WARM_DARK)
GOLD = (A.PALE, A.YELLOW, A.AMBER)
WOOD = (A.AMBER, A.ORANGE, A.RED)
DWOOD = (A.RED, A.WARM_DARK, A.WARM_DEEP)
STEEL = (A.GREY_PALE, A.GREY_LIGHT, A.GREY_MID)
GLASS = (A.BLUE_PALE, A.BLUE_LIGHT, A.BLUE_MID)
MANA = (A.BLUE_LIGHT, A.BLUE_MID, A.BLUE)
CLOTH = (A.SKIN, A.SKIN_MID, A.SKIN_DARK)
SKIN = (A.PURPLE_PALE, A.SKIN, A.SKIN_MID)
BUBBLE = (A.GREEN_PALE, A.GREEN_LIGHT, A.GREEN_MID)


class Pic:
    def __init__(self, w, h):
        self.w, self.h, self.pix = w, h, {}

    def paint(self, pts, mat, flat=False):
        pts = {p for p in pts if 0 <= p[0] < self.w and 0 <= p[1] < self.h}
        for (x, y) in pts:
            if flat:
                self.pix[(x, y)] = mat if isinstance(mat, str) else mat[1]
                continue
            lit = (x - 1, y) not in pts or (x, y - 1) not in pts
            dark = (x + 1, y) not in pts or (x, y + 1) not in pts
            self.pix[(x, y)] = mat[0] if lit else (mat[2] if dark else mat[1])
        return self

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.pix[(x, y)] = c
        return self

    def done(self, name, sparkle=None):
        out = A.outlined(self.pix)
        if sparkle:
            sx, sy, big = sparkle
            out[(sx, sy)] = A.WHITE
            if big:
                for dx, dy in A.NEIGHBOURS4:
                    out.setdefault((sx + dx, sy + dy), A.PALE)
        return A.clipped(out, self.w, self.h, name)


def rect(x0, y0, x1, y1):
    return [(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)]


def ellipse(cx, cy, rx, ry):
    if rx <= 0:
        return []
    return [(x, y) for x in range(int(cx - rx) - 1, int(cx + rx) + 2) for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0]


def heart(cx, cy, s):
    out = set(A.disc(cx - s * 0.5, cy - s * 0.25, s * 0.55)) | set(A.disc(cx + s * 0.5, cy - s * 0.25, s * 0.55))
    for y in range(int(cy - s), int(cy + s * 1.1) + 1):
        for x in range(int(cx - s * 1.1), int(cx + s * 1.1) + 1):
            py = y + 0.5 - (cy - s * 0.05)
            if 0 <= py <= s * 1.05 and abs(x + 0.5 - cx) <= s * 1.02 * (1 - py / (s * 1.05)):
                out.add((x, y))
    return list(out)


def write(name, comment, size, frames):
    A.write_art(os.path.join(HERE, name + ".art"), frames, [comment, NOTE], size)


# ---------------------------------------------------------------- heart: "Stantand", a slow bob
def heart_sheet():
    frames = []
    for k, (dy, spark) in enumerate(((0, (3, 3, True)), (-1, (3, 2, False)), (-2, None), (-1, None))):
        p = Pic(14, 16)
        p.paint(heart(7, 8 + dy, 5.2), RED)
        # The lit half of the heart, as the display's full heart has it.
        for (x, y), c in list(p.pix.items()):
            if c == A.RED and x + (y - dy) < 14:
                p.pix[(x, y)] = A.ORANGE
        p.dot(4, 6 + dy, A.WHITE).dot(5, 5 + dy, A.PALE)
        frames.append(p.done("bob%d" % k, spark))
    write("HeartPickup", 'The heart pickup: four frames of "Stantand", a bob with a glint.', (14, 16), frames)


# ---------------------------------------------------------------- coin: "Standard", a spin
def coin_sheet():
    frames = []
    for k, rx in enumerate((5.0, 4.0, 2.2, 1.0, 2.2, 4.0)):
        p = Pic(12, 14)
        p.paint(ellipse(6, 7, rx, 5.5), GOLD)
        if rx > 3:
            p.paint(rect(6, 5, 6, 9), A.AMBER, flat=True)
            p.dot(5, 4, A.WHITE)
        frames.append(p.done("spin%d" % k))
    write("CoinPickup", 'The coin pickup: six frames of "Standard", a spin.', (12, 14), frames)


# ---------------------------------------------------------------- chest: "Standard", a glint on the lock
def chest_sheet():
    frames = []
    for k, spark in enumerate((None, (12, 4, True), (12, 4, False), None)):
        p = Pic(16, 15)
        p.paint(rect(1, 3, 14, 6), WOOD)          # lid
        p.paint(rect(1, 7, 14, 13), DWOOD)        # body
        p.paint(rect(1, 6, 14, 7), STEEL)         # band
        for x in (3, 12):
            p.paint(rect(x, 3, x, 13), A.GREY_LIGHT, flat=True)
        p.paint(rect(6, 6, 9, 10), GOLD)          # lock
        p.dot(7, 8, A.INK).dot(8, 8, A.INK)
        frames.append(p.done("glint%d" % k, spark))
    write("PowerUpPickup", 'The power-up box (chest): four frames of "Standard", a glint on its lock.', (16, 15), frames)


# ---------------------------------------------------------------- mana potion: bubbles rising
def potion_sheet():
    frames = []
    for k in range(4):
        p = Pic(12, 16)
        p.paint(rect(4, 0, 7, 2), CLOTH)                      # cork
        p.paint(rect(4, 3, 7, 5), GLASS)                      # neck
        p.paint(A.disc(6, 10.5, 5.2), GLASS)                  # bowl
        p.paint([q for q in A.disc(6, 10.5, 4.0) if q[1] >= 9], MANA)
        by = 13 - (k * 2) % 6
        p.dot(5 + k % 2 * 2, by, A.BLUE_PALE)
        p.dot(3, 8, A.WHITE)
        frames.append(p.done("bubble%d" % k))
    write("ManaPotionPickup", 'The mana potion: four frames of "Standard", bubbles rising.', (12, 16), frames)


# ---------------------------------------------------------------- sack of coins: a sway
def sack_sheet():
    frames = []
    for k, lean in enumerate((0, 1, 0, -1)):
        p = Pic(16, 16)
        p.paint(ellipse(8, 10.5, 6.5, 5.3), CLOTH)
        p.paint([(x + lean, y) for (x, y) in rect(6, 2, 9, 4)], CLOTH)
        p.paint([(x + lean, y) for (x, y) in rect(5, 5, 10, 5)], A.RED, flat=True)  # the tie
        p.paint(rect(7, 8, 8, 13), A.AMBER, flat=True)                              # the coin mark
        p.paint(rect(6, 9, 9, 9) + rect(6, 12, 9, 12), A.AMBER, flat=True)
        p.dot(4, 8, A.PALE)
        frames.append(p.done("sway%d" % k))
    write("SackOFCoinsPickup", 'The sack of coins: four frames of "Standard", a sway of its neck.', (16, 16), frames)


# ---------------------------------------------------------------- embryo: a beat inside its bubble
def embryo_sheet():
    frames = []
    for k, r in enumerate((6.5, 6.8, 6.5, 6.2)):
        p = Pic(16, 16)
        p.paint(A.disc(8, 8, r), BUBBLE)
        p.paint(A.disc(8, 8, r - 1.3), (A.GREEN_PALE, A.GREEN_PALE, A.GREEN_LIGHT))
        p.paint(A.disc(9, 6, 2.6), SKIN)
        p.paint(A.ring(7.5, 9, 1.2, 3.2), SKIN)
        for q in A.disc(9, 9.5, 1.3):
            p.pix[q] = A.GREEN_PALE
        p.dot(10, 5, A.INK)
        p.dot(4, 4, A.WHITE)
        frames.append(p.done("beat%d" % k))
    write("EmbryoPickup", 'The extra life (embryo): four frames of "Standard", a beat inside its bubble.', (16, 16), frames)


def main():
    heart_sheet()
    coin_sheet()
    chest_sheet()
    potion_sheet()
    sack_sheet()
    embryo_sheet()
    if "--preview" in sys.argv:
        import importlib.util  # noqa: F401
        sheet, ox = {}, 1
        for name in ("HeartPickup", "CoinPickup", "PowerUpPickup", "ManaPotionPickup", "SackOFCoinsPickup", "EmbryoPickup"):
            w = None
            frames, cur, rows = [], None, []
            for line in open(os.path.join(HERE, name + ".art")):
                line = line.rstrip("\n")
                if line.startswith("size"):
                    w, h = map(int, line.split()[1:3])
                elif line.startswith("frame"):
                    if rows:
                        frames.append(rows)
                    rows = []
                    cur = True
                elif cur and line and not line.startswith("#"):
                    rows.append(line)
            frames.append(rows)
            pal = {}
            for line in open(os.path.join(HERE, name + ".art")):
                parts = line.split()
                if len(parts) == 2 and len(parts[0]) == 1 and parts[1].startswith("#"):
                    pal[parts[0]] = parts[1]
            for fi, rows in enumerate(frames):
                for y, r in enumerate(rows):
                    for x, ch in enumerate(r):
                        if ch in pal:
                            sheet[(ox + x, 1 + fi * 18 + y)] = pal[ch]
            ox += w + 2
        A.preview_png(sys.argv[sys.argv.index("--preview") + 1], ox, 6 * 18, sheet, 4)


if __name__ == "__main__":
    main()
