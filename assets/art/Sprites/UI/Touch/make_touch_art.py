#!/usr/bin/env python3
"""Writes the pictures the camera carries (.art): the touch stick's base and knob, the fire and
special buttons (unpressed and pressed), the special button's full-meter glint, the dialogue box,
the two fade pictures and the boss bar.

Buttons are bevelled discs lit from the top left: a light rim above, a dark rim below, a face with
a soft dome and a small highlight; pressed, the bevel turns over, the face darkens and the icon
sinks a pixel. Every solid shape gets an ink outline.
Run from anywhere: python3 make_touch_art.py [--preview FILE.png]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.dirname(HERE)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, os.pardir))
from artlib import INK, GREYS as GREY, outlined, write_art, write_png  # noqa: E402

NOTE = "Written by make_touch_art.py; edit the drawing there."

LIGHT = (-0.55, -0.65, 0.52)  # from the top left, a little in front
_l = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / _l for c in LIGHT)


class Frame(dict):
    """Pixels (x, y) -> '#rrggbb'; missing pixels are transparent."""

    def __init__(self, w, h, name=""):
        super().__init__()
        self.w, self.h, self.name = w, h, name

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self[(x, y)] = c

    def outline(self, colour=INK):
        """Ink around every painted pixel that touches transparency (4-neighbours), inside the frame."""
        for p, c in outlined(self, ink=colour).items():
            if p not in self and 0 <= p[0] < self.w and 0 <= p[1] < self.h:
                self[p] = c
        return self


def dist(x, y, cx, cy):
    return math.hypot(x + 0.5 - cx, y + 0.5 - cy)


def ramp(colours, t):
    t = min(max(t, 0.0), 0.999)
    return colours[int(t * len(colours))]


# ------------------------------------------------------------------ bevelled button
def button(size, r, face, rim_light, rim_dark, pressed, icon):
    """face: ramp dark -> light; icon(frame, cx, cy) paints the symbol."""
    f = Frame(size, size)
    cx = cy = size / 2.0
    bevel = 2.5
    for y in range(size):
        for x in range(size):
            d = dist(x, y, cx, cy)
            if d > r:
                continue
            nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            facing = (nx * LIGHT[0] + ny * LIGHT[1]) / max(math.hypot(nx, ny), 1e-6)  # >0 toward the light
            if d > r - bevel:
                up = facing > 0.15
                down = facing < -0.15
                if pressed:
                    up, down = down, up
                f[(x, y)] = rim_light if up else rim_dark if down else face[len(face) // 2]
            else:
                nz = math.sqrt(max(0.0, 1.0 - (d / r) ** 2))
                lum = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]
                t = 0.35 + 0.45 * lum if not pressed else 0.15 + 0.35 * lum
                f[(x, y)] = ramp(face, t)
    if not pressed:
        # a small highlight on the upper left of the face
        hx, hy = cx - r * 0.45, cy - r * 0.5
        for y in range(size):
            for x in range(size):
                if (x, y) in f and dist(x, y, hx, hy) < r * 0.16:
                    f[(x, y)] = face[-1]
    off = 1 if pressed else 0
    icon(f, cx + off, cy + off, pressed)
    return f.outline()


def fire_icon(f, cx, cy, pressed):
    # A crosshair: the ring, four ticks that reach past it and a dot in the middle, pale yellow
    # like the player's shots, edged dark so it reads on the red face.
    body, core, edge = ("#ffd86b", "#fff3b0", "#3b1f2b") if not pressed else ("#f5a04a", "#ffd86b", "#3b1f2b")
    pts = {}
    for y in range(f.h):
        for x in range(f.w):
            d = dist(x, y, cx, cy)
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            if 6.2 <= d <= 8.0:
                pts[(x, y)] = body
            elif (abs(dx) < 1.0 and 3.0 <= abs(dy) <= 11.5) or (abs(dy) < 1.0 and 3.0 <= abs(dx) <= 11.5):
                pts[(x, y)] = core if d < 6.2 else body
            elif d < 1.5:
                pts[(x, y)] = core
    ring = set()
    for (x, y) in pts:
        for ddx, ddy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (x + ddx, y + ddy)
            if q not in pts:
                ring.add(q)
    for q in ring:
        if q in f and f[q] != INK:
            f[q] = edge
    for q, c in pts.items():
        if q in f:
            f[q] = c


def star_points(cx, cy, r_out, r_in, n=5, turn=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def inside_polygon(px, py, poly):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def special_icon(f, cx, cy, pressed):
    poly = star_points(cx, cy + 0.5, 8.6, 3.7)
    lit, body, dark = ("#fff3b0", "#ffd86b", "#f5a04a") if not pressed else ("#ffd86b", "#f5a04a", "#e0683f")
    pts = {}
    for y in range(f.h):
        for x in range(f.w):
            if inside_polygon(x + 0.5, y + 0.5, poly):
                # facets: the upper-left half of the star catches the light
                s = (x + 0.5 - cx) + (y + 0.5 - cy)
                pts[(x, y)] = lit if s < -2.5 else dark if s > 3.0 else body
    edge = set()
    for (x, y) in pts:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (x + dx, y + dy)
            if q not in pts:
                edge.add(q)
    for q in edge:
        if q in f:
            f[q] = INK
    for q, c in pts.items():
        f[q] = c


def fire_buttons():
    face = ["#6e2f34", "#a8453d", "#a8453d", "#e0683f", "#e0683f"]
    mk = lambda pressed: button(44, 20.0, face + ["#f5a04a"], "#f5a04a", "#3b1f2b", pressed, fire_icon)
    return mk(False), mk(True)


def special_buttons():
    face = ["#16324f", "#2353a0", "#2353a0", "#3a8ee6", "#3a8ee6"]
    mk = lambda pressed: button(34, 15.0, face + ["#7cd3f2"], "#7cd3f2", "#16324f", pressed, special_icon)
    return mk(False), mk(True)


# ------------------------------------------------------------------ stick
def stick_base():
    size, r_out, r_in = 58, 27.5, 21.5
    f = Frame(size, size)
    c = size / 2.0
    for y in range(size):
        for x in range(size):
            d = dist(x, y, c, c)
            if d > r_out:
                continue
            nx, ny = (x + 0.5 - c) / d if d else 0, (y + 0.5 - c) / d if d else 0
            facing = nx * LIGHT[0] + ny * LIGHT[1]
            if d > r_in:
                # the raised metal ring: lit above, shaded below, a bright lip on its crest
                crest = abs(d - (r_in + r_out) / 2) < 0.9
                if facing > 0.35:
                    f[(x, y)] = GREY[4] if crest else GREY[3]
                elif facing < -0.35:
                    f[(x, y)] = GREY[1] if not crest else GREY[2]
                else:
                    f[(x, y)] = GREY[3] if crest else GREY[2]
            else:
                # the well: its upper-left wall is in shadow, the lower-right catches light
                if d > r_in - 2 and facing > 0.2:
                    f[(x, y)] = INK
                elif d > r_in - 2 and facing < -0.3:
                    f[(x, y)] = GREY[1]
                else:
                    f[(x, y)] = GREY[0]
    # four chevrons pointing out: the directions the thumb can push
    for k in range(4):
        a = k * math.pi / 2
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        for s in range(-3, 4):
            for t in (0, 1):
                px = c + ux * (15.5 - abs(s) * 0.9 + t) + vx * s
                py = c + uy * (15.5 - abs(s) * 0.9 + t) + vy * s
                col = GREY[3] if (ux + uy) < 0 or (ux == 0 and uy < 0) else GREY[2]
                f.put(int(math.floor(px)), int(math.floor(py)), col)
    # a faint dot in the middle: where the knob rests
    for y in range(size):
        for x in range(size):
            if dist(x, y, c, c) < 1.6:
                f[(x, y)] = GREY[1]
    return f.outline()


def stick_knob():
    size, r = 24, 10.0
    f = Frame(size, size)
    c = size / 2.0
    for y in range(size):
        for x in range(size):
            d = dist(x, y, c, c)
            if d > r:
                continue
            nx, ny = (x + 0.5 - c) / r, (y + 0.5 - c) / r
            nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
            lum = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]
            col = ramp([GREY[1], GREY[2], GREY[3], GREY[3], GREY[4], GREY[4], GREY[5]], 0.5 + 0.55 * lum)
            # the grip: a shallow ring pressed into the top
            if abs(d - 5.2) < 0.6:
                col = GREY[3] if lum < 0.62 else GREY[4]
            f[(x, y)] = col
    for y in range(size):
        for x in range(size):
            if (x, y) in f and dist(x, y, c - 4.2, c - 4.6) < 1.5:
                f[(x, y)] = GREY[5]
    return f.outline()


# ------------------------------------------------------------------ special glint
def special_glow():
    size = 44
    c = size / 2.0
    frames = [Frame(size, size, "none")]
    for i in range(6):
        f = Frame(size, size, "glint%d" % i)
        a = -math.pi / 2 + i * math.pi / 3
        # a trail of light along the ring, brightest at its head
        for k, col in ((0, "#fff3b0"), (1, "#ffd86b"), (2, "#ffd86b"), (3, "#f5a04a")):
            b = a - k * 0.16
            for y in range(size):
                for x in range(size):
                    d = dist(x, y, c, c)
                    ang = math.atan2(y + 0.5 - c, x + 0.5 - c)
                    da = math.atan2(math.sin(ang - b), math.cos(ang - b))
                    if 17.0 <= d <= 20.0 and abs(da) < 0.09 and (x, y) not in f:
                        f[(x, y)] = col
        # a four-point spark at the head
        hx, hy = c + 18.5 * math.cos(a), c + 18.5 * math.sin(a)
        for dx in range(-3, 4):
            f.put(int(hx + dx), int(hy), "#fff3b0" if abs(dx) < 2 else "#ffd86b")
        for dy in range(-3, 4):
            f.put(int(hx), int(hy + dy), "#fff3b0" if abs(dy) < 2 else "#ffd86b")
        f.put(int(hx), int(hy), "#f4f4f8")
        frames.append(f)
    return frames


# ------------------------------------------------------------------ dialogue box
def dialogue_box():
    w, h, tail = 240, 46, 6
    f = Frame(w, h)
    top = tail
    for y in range(top, h):
        for x in range(w):
            # corners cut for a rounded look
            cut = min(x, w - 1 - x) + min(y - top, h - 1 - y)
            if cut < 3 and (min(x, w - 1 - x) < 3 and min(y - top, h - 1 - y) < 3) and cut < 2:
                continue
            edge_l, edge_t = x == 0 or y == top, False
            if x == 0 or x == w - 1 or y == top or y == h - 1:
                f[(x, y)] = INK
            elif x == 1 or y == top + 1:
                f[(x, y)] = GREY[3]
            elif x == w - 2 or y == h - 2:
                f[(x, y)] = GREY[1]
            elif y == top + 2:
                f[(x, y)] = GREY[1]
            else:
                f[(x, y)] = GREY[0]
    # the tail points up at whoever is speaking in the middle of the screen
    mid = w // 2
    for t in range(tail + 1):
        y = top - t
        half = tail - t
        for x in range(mid - half - 1, mid + half + 1):
            inner = mid - half <= x < mid + half
            if y == top:
                if inner:
                    f[(x, y)] = GREY[3] if x < mid else GREY[0]
                continue
            f[(x, y)] = (GREY[3] if x < mid else GREY[2]) if inner else INK
        if half == 0:
            f[(mid - 1, y)] = INK
            f[(mid, y)] = INK
    for x in range(mid - tail, mid + tail):
        f[(x, top + 1)] = GREY[0]
    # rivets in the corners
    for rx, ry in ((4, top + 4), (w - 6, top + 4), (4, h - 6), (w - 6, h - 6)):
        f[(rx, ry)] = GREY[4]
        f[(rx + 1, ry)] = GREY[2]
        f[(rx, ry + 1)] = GREY[2]
        f[(rx + 1, ry + 1)] = GREY[1]
    return f


# ------------------------------------------------------------------ fade and boss bar
def flat(colour):
    f = Frame(8, 8)
    for y in range(8):
        for x in range(8):
            f[(x, y)] = colour
    return f


def boss_bar_under():
    w, h = 164, 10
    f = Frame(w, h)
    for y in range(h):
        for x in range(w):
            if (x in (0, w - 1)) and (y in (0, h - 1)):
                continue
            if x in (0, w - 1) or y in (0, h - 1):
                f[(x, y)] = INK
            elif y == 1:
                f[(x, y)] = GREY[2]
            elif y == h - 2:
                f[(x, y)] = GREY[0]
            else:
                f[(x, y)] = GREY[0] if x % 41 else GREY[1]
    return f


def boss_bar_fill():
    w, h = 164, 10
    f = Frame(w, h)
    for y in range(2, h - 2):
        for x in range(1, w - 1):
            f[(x, y)] = "#e0683f" if y == 2 else "#6e2f34" if y == h - 3 else "#a8453d"
    for y in range(2, h - 2):
        f[(1, y)] = "#f5a04a" if y < h - 3 else "#a8453d"
    return f


# ------------------------------------------------------------------ output
def write(path, frames, comment):
    write_art(path, frames, (comment, NOTE), (frames[0].w, frames[0].h))


def preview(path, sheets, scale=3, background="#3e4257"):
    """All pictures side by side, enlarged, on a floor-like grey, for looking at them."""
    pad = 4
    width = sum(fr.w for fr in sheets) + pad * (len(sheets) + 1)
    height = max(fr.h for fr in sheets) + pad * 2
    bg = tuple(int(background[i:i + 2], 16) for i in (1, 3, 5))
    px = [[bg] * width for _ in range(height)]
    x0 = pad
    for fr in sheets:
        for (x, y), c in fr.items():
            px[pad + y][x0 + x] = tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))
        x0 += fr.w + pad
    raw = bytearray()
    for row in px:
        for _ in range(scale):
            raw.append(0)
            for p in row:
                raw.extend(bytes(p) * scale)
    write_png(path, width * scale, height * scale, raw, alpha=False, level=9)


def main():
    fire_up, fire_down = fire_buttons()
    special_up, special_down = special_buttons()
    base, knob = stick_base(), stick_knob()
    glow = special_glow()
    box = dialogue_box()
    under, fill = boss_bar_under(), boss_bar_fill()
    touch = os.path.join(UI, "Touch")
    write(os.path.join(touch, "FireButton.art"), [fire_up], "fire button, unpressed (touch build)")
    write(os.path.join(touch, "FireButtonPressed.art"), [fire_down], "fire button, held")
    write(os.path.join(touch, "SpecialButton.art"), [special_up], "special move button, unpressed")
    write(os.path.join(touch, "SpecialButtonPressed.art"), [special_down], "special move button, held")
    write(os.path.join(touch, "SpecialGlow.art"), glow, "glint running round the full special ring: 0 none, 1-6")
    write(os.path.join(touch, "AnalogBase.art"), [base], "floating stick: the base ring")
    write(os.path.join(touch, "AnalogStick.art"), [knob], "floating stick: the knob")
    write(os.path.join(UI, "Dialogue", "DialogueBox.art"), [box], "dialogue box, its tail pointing up at the speaker")
    write(os.path.join(UI, "Fade", "Black.art"), [flat(INK)], "fade to black: a flat colour stretched over the screen")
    write(os.path.join(UI, "Fade", "White.art"), [flat(GREY[5])], "fade to white: a flat colour stretched over the screen")
    write(os.path.join(UI, "Boss", "BossBarUnder.art"), [under], "boss health bar: the empty bar with quarter marks")
    write(os.path.join(UI, "Boss", "BossBarFill.art"), [fill], "boss health bar: the fill, cut to the health")
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        full = Frame(under.w, under.h)
        full.update(under)
        full.update(fill)
        preview(sys.argv[2], [base, knob, fire_up, fire_down, special_up, special_down] + glow[1:3] + [box, full])


if __name__ == "__main__":
    main()
