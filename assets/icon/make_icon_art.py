#!/usr/bin/env python3
"""Writes trapdoor.art, the program's icon: RD-001_Alpha from the selection screen standing in the
open trap door, both taken from the game's own art so the icon is what the game shows."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "art", "Sprites")
SIZE = 32


def read_art(path):
    palette, frames, name, rows, in_palette = {}, {}, None, [], False
    for line in open(path):
        line = line.rstrip("\n")
        if line.startswith("#") or not line:
            continue
        if line == "palette":
            in_palette = True
        elif line == "end":
            in_palette = False
        elif in_palette:
            key, colour = line.split()
            palette[key] = colour
        elif line.startswith("frame "):
            name = line.split()[1]
            frames[name] = rows = []
        elif name is not None and not line.startswith(("size", "columns")):
            rows.append(line)
    return palette, frames


door_palette, door_frames = read_art(os.path.join(ART, "Items", "TrapDoor.art"))
hero_palette, hero_frames = read_art(os.path.join(ART, "Character", "RD-001_Alpha", "RD-001_Alpha0.art"))

# One palette for both: the hero's keys are renamed where the door uses the same letter for
# another colour.
palette = dict(door_palette)
by_colour = {c: k for k, c in palette.items()}
free = iter("ABCDEFIJKMNPQSTUVWXZ0123456789")
hero_key = {}
for key, colour in hero_palette.items():
    if colour in by_colour:
        hero_key[key] = by_colour[colour]
    else:
        new = next(k for k in free if k not in palette)
        palette[new] = colour
        by_colour[colour] = new
        hero_key[key] = new

door = door_frames["opened0"]
off = (len(door) - SIZE) // 2
grid = [list(row[off:off + SIZE]) for row in door[off:off + SIZE]]

# The hero from its antenna down to its knees, feet in the door's dark opening.
hero = hero_frames["portrait"]
top, left = 9, 11
for y in range(SIZE):
    for x in range(26):
        c = hero[top + y][left + x]
        if c != ".":
            grid[y][x + 3] = hero_key[c]

out = ["# The program's icon, 32 x 32, shown at whole multiples (desktop, package, page).",
       "# Written by make_icon_art.py from the trap door and RD-001_Alpha; edit there.",
       "size %d %d" % (SIZE, SIZE), "palette"]
out += ["%s %s" % (k, c) for k, c in palette.items()]
out += ["end", "frame icon"] + ["".join(r) for r in grid]
open(os.path.join(HERE, "trapdoor.art"), "w").write("\n".join(out) + "\n")
