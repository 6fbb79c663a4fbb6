#!/usr/bin/env python3
"""Writes the three world tile sheets (LabCatacombs.art, Laboratory.art, HauntedWoods.art).

Every sheet has the same 32 sub-tiles of 16 x 16 in the order the automatic edge code expects
(src/game/map/auto_edge.hpp): 5 floor variants, 4 floor shadows, 3 wall tops, 8 rims, 4 inner
corners and 8 front-face pieces. The pictures are drawn here as code so the rims, shadows and
corners of a world always agree with its plain pieces; edit this file and run it again.
Light comes from the top left: lit edges on the north and west, shade on the south and east.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir))
from artlib import (BLUE, BLUE_DARK, BLUE_LIGHT, BLUE_MID, GREEN, GREEN_DARK, GREEN_LIGHT,  # noqa: E402
                    GREEN_MID, GREEN_PALE, GREY, GREY_DARK, GREY_LIGHT, GREY_MID, GREY_PALE, INK, PURPLE,
                    PURPLE_DARK, PURPLE_MID, RED, WARM_DARK, WARM_DEEP, WHITE, write_art_rows)

S = 16


def grid(c):
    return [[c] * S for _ in range(S)]


def copy(f):
    return [row[:] for row in f]


def put(f, x, y, c):
    if 0 <= x < S and 0 <= y < S:
        f[y][x] = c


def sprinkle(f, rng, chars, count, allowed=None, margin=0):
    for _ in range(count):
        x = rng.randrange(margin, S - margin)
        y = rng.randrange(margin, S - margin)
        if allowed is None or f[y][x] in allowed:
            f[y][x] = rng.choice(chars)


def stamp(f, x0, y0, rows, transparent='.'):
    for dy, row in enumerate(rows):
        for dx, c in enumerate(row):
            if c != transparent:
                put(f, x0 + dx, y0 + dy, c)


class World:
    """A world's look: its palette and the plain pieces; edges and shadows are derived."""
    name = ''
    palette = {}
    ink = 'k'
    rim_hi = ''
    rim_mid = ''
    rim_shade = ''
    shadow = {}

    def floors(self):
        raise NotImplementedError

    def tops(self):
        raise NotImplementedError

    def front(self, upper, variant):
        raise NotImplementedError

    # Floors darkened where a wall to the north or west blocks the light.
    def shade(self, f, x, y, dither):
        if dither and (x + y) % 2:
            return
        f[y][x] = self.shadow.get(f[y][x], f[y][x])

    def floor_shadow(self, base, north, west, corner=False):
        f = copy(base)
        for y in range(S):
            for x in range(S):
                if north and y < 3 or west and x < 3:
                    self.shade(f, x, y, False)
                elif north and y == 3 or west and x == 3:
                    self.shade(f, x, y, True)
                elif corner and x + y <= 2:
                    self.shade(f, x, y, False)
                elif corner and x + y == 3:
                    self.shade(f, x, y, True)
        return f

    # Rims: the plateau of a wall top seen from above, outlined where it meets open ground.
    def rim(self, base, n=False, s=False, w=False, e=False):
        f = copy(base)
        if n:
            for x in range(S):
                f[0][x] = self.ink
                f[1][x] = self.rim_hi
                if f[2][x] != self.ink:
                    f[2][x] = self.rim_mid
        if s:
            for x in range(S):
                f[14][x] = self.rim_mid
                f[15][x] = self.rim_hi
        if w:
            for y in range(S):
                f[y][0] = self.ink
                f[y][1] = self.rim_hi
                if y > 1:
                    f[y][2] = self.rim_mid if f[y][2] != self.ink else f[y][2]
        if e:
            for y in range(S):
                f[y][15] = self.ink
                f[y][14] = self.rim_shade
        # Corners where two rims meet.
        if n and w:
            f[0][0] = self.ink
            f[1][1] = self.rim_hi
        if n and e:
            f[0][15] = self.ink
            f[1][15] = self.ink
            f[1][14] = self.rim_hi
        if s and w:
            f[15][0] = self.ink
            f[14][1] = self.rim_hi
            f[15][1] = self.rim_hi
        if s and e:
            f[15][15] = self.ink
            f[14][15] = self.ink
            f[15][14] = self.rim_shade
        return f

    def inner(self, base, corner):
        f = copy(base)
        if corner == 'nw':
            f[0][0] = self.ink
            f[0][1] = f[1][0] = f[1][1] = self.rim_hi
        elif corner == 'ne':
            f[0][15] = self.ink
            f[0][14] = self.rim_shade
            f[1][15] = self.rim_hi
        elif corner == 'sw':
            f[15][0] = self.ink
            f[15][1] = self.rim_hi
            f[14][0] = self.rim_mid
        else:
            f[15][15] = self.ink
            f[15][14] = self.rim_shade
            f[14][15] = self.rim_mid
        return f

    def front_end(self, f, left):
        f = copy(f)
        x0, x1 = (0, 1) if left else (15, 14)
        for y in range(S):
            f[y][x0] = self.ink
            f[y][x1] = self.front_edge
        return f

    def frames(self):
        floors = self.floors()
        tops = self.tops()
        t = tops[0]
        out = list(floors)
        out += [self.floor_shadow(floors[0], True, False), self.floor_shadow(floors[0], False, True),
                self.floor_shadow(floors[0], True, True), self.floor_shadow(floors[0], False, False, True)]
        out += tops
        out += [self.rim(t, n=True), self.rim(t, s=True), self.rim(t, w=True), self.rim(t, e=True)]
        out += [self.rim(t, n=True, w=True), self.rim(t, n=True, e=True), self.rim(t, s=True, w=True),
                self.rim(t, s=True, e=True)]
        out += [self.inner(t, c) for c in ('nw', 'ne', 'sw', 'se')]
        for upper in (True, False):
            m0 = self.front(upper, 0)
            m1 = self.front(upper, 1)
            out += [self.front_end(m0, True), m0, m1, self.front_end(m0, False)]
        assert len(out) == 32
        return out

    def write(self, path):
        header = ('%s tile sheet: 32 sub-tiles of 16 x 16 for the automatic edge tiles.' % self.name,
                  'Generated by make_tiles.py beside this file; edit that and run it again.')
        names = ['floor0', 'floor1', 'floor2', 'floor3', 'floor4', 'shadow_n', 'shadow_w', 'shadow_nw',
                 'shadow_corner', 'top0', 'top1', 'top2', 'rim_n', 'rim_s', 'rim_w', 'rim_e', 'rim_nw',
                 'rim_ne', 'rim_sw', 'rim_se', 'inner_nw', 'inner_ne', 'inner_sw', 'inner_se',
                 'front_upper_l', 'front_upper_m0', 'front_upper_m1', 'front_upper_r', 'front_lower_l',
                 'front_lower_m0', 'front_lower_m1', 'front_lower_r']
        frames = []
        for name, f in zip(names, self.frames()):
            for row in f:
                for c in row:
                    assert c in self.palette, (self.name, name, c)
            frames.append((name, [''.join(row) for row in f]))
        write_art_rows(path, header, (S, S), list(self.palette.items()), frames, columns=8)


INK_AND_GREYS = {'k': INK, 'd': GREY_DARK, 'g': GREY, 'm': GREY_MID, 'l': GREY_LIGHT,
                 'p': GREY_PALE, 'w': WHITE}


class LabCatacombs(World):
    """Old stone: grey flagstones, dark rock above, brick walls with moss and the odd skull niche."""
    name = 'Lab Catacombs'
    palette = dict(INK_AND_GREYS, G=GREEN_DARK, M=GREEN, L=GREEN_MID, b=WARM_DEEP)
    rim_hi, rim_mid, rim_shade = 'l', 'm', 'd'
    front_edge = 'g'
    shadow = {'m': 'g', 'g': 'd', 'd': 'k', 'l': 'm', 'p': 'l', 'M': 'G', 'L': 'M', 'G': 'k', 'w': 'p'}

    def slab(self, rng, split=False):
        f = grid('g')
        for x in range(S):
            f[0][x] = 'd'
        for y in range(S):
            f[y][0] = 'd'
        for x in range(1, S):
            f[1][x] = 'm'
        for y in range(1, S):
            f[y][1] = 'm' if y < 12 else 'g'
        if split:
            for y in range(1, S):
                f[y][8] = 'd'
                f[y][9] = 'm'
            f[1][8] = 'd'
        sprinkle(f, rng, 'dm', 9, allowed='g', margin=2)
        for x in range(3, S, 5):
            if rng.random() < 0.5:
                put(f, x, S - 1, 'd')
        return f

    def floors(self):
        rng = random.Random(11)
        f0 = self.slab(rng)
        f1 = self.slab(rng, split=True)
        f2 = self.slab(rng)  # cracked
        for x, y in [(4, 3), (5, 4), (5, 5), (6, 6), (7, 6), (8, 7), (8, 8), (9, 9), (11, 10), (10, 9), (12, 11)]:
            put(f2, x, y, 'd')
        put(f2, 6, 5, 'k')
        put(f2, 9, 8, 'k')
        f3 = self.slab(rng)  # moss creeping out of the joints
        stamp(f3, 1, 9, ['..M.....',
                         '.MLM....',
                         'GMMLM...',
                         'GGMMLM.M',
                         '.GGMMMLM',
                         '..GG.GMG',
                         '......G.'])
        f4 = self.slab(rng)  # a small skull
        stamp(f4, 5, 4, ['.kkkkk.',
                         'kpwwwpk',
                         'kwwwwwk',
                         'kkwkwkk',
                         'kpwwwlk',
                         '.kplpk.',
                         '..kkk..'])
        put(f4, 12, 12, 'l')
        put(f4, 13, 12, 'p')
        put(f4, 12, 13, 'd')
        return [f0, f1, f2, f3, f4]

    def tops(self):
        rng = random.Random(23)
        # Calm rock: the wall mass must read as one dark block, not as noise.
        t0 = grid('d')
        sprinkle(t0, rng, 'k', 7, margin=1)
        sprinkle(t0, rng, 'g', 3, margin=2)
        t1 = copy(t0)  # a fissure
        for x, y in [(3, 4), (4, 5), (5, 5), (6, 6), (7, 7), (8, 7), (9, 8), (10, 9), (10, 10), (11, 11)]:
            put(t1, x, y, 'k')
            put(t1, x + 1, y, 'g' if (x + y) % 3 == 0 else 'k')
        t2 = copy(t0)  # moss on the rock
        stamp(t2, 4, 5, ['..M..',
                         '.MLM.',
                         'MMLMG',
                         'GMMG.',
                         '.G...'])
        return [t0, t1, t2]

    def front(self, upper, variant):
        f = grid('m')
        base = 0 if upper else 16
        rng = random.Random(31 + variant + (0 if upper else 7))
        for y in range(S):
            gy = base + y
            course, row = gy // 8, gy % 8
            for x in range(S):
                joint = (x % S) == (0 if course % 2 == 0 else 8)
                if row == 0:
                    c = 'd'
                elif joint:
                    c = 'd'
                elif row == 1:
                    c = 'l'
                elif row == 7:
                    c = 'g'
                else:
                    c = 'm'
                f[y][x] = c
        sprinkle(f, rng, 'gl', 7, allowed='m')
        if not upper:
            for x in range(S):
                f[13][x] = 'g' if f[13][x] != 'd' else 'd'
                f[14][x] = 'd'
                f[15][x] = 'k'
        if variant == 1 and upper:
            # A burial niche with a skull looking out.
            stamp(f, 3, 3, ['.kkkkkkkk.',
                            'kkkkkkkkkk',
                            'kkkpwwpkkk',
                            'kkpwwwwpkk',
                            'kkwkwwkwkk',
                            'kkpwwwwpkk',
                            'kkkpwpwkkk',
                            'dlllllllld'])
        if variant == 1 and not upper:
            stamp(f, 0, 6, ['..M.........M...',
                            '.MLM.....M.MLM..',
                            'MLLMM...MLMMLLM.',
                            'MMLLMMGMMLLMMLMM',
                            'GMMMGGGGMMMGGMMG',
                            'GGGGGGGGGGGGGGGG',
                            'GGkGGGkGGkGGGkGG',
                            'kkkkkkkkkkkkkkkk'])
        return f


class Laboratory(World):
    """Steel blue panels and white tiles, with sickly green fluid in tubes and puddles."""
    name = 'Laboratory'
    palette = dict(INK_AND_GREYS, N=BLUE_DARK, B=BLUE, C=BLUE_MID, c=BLUE_LIGHT,
                   L=GREEN_MID, n=GREEN_LIGHT, y=GREEN_PALE, G=GREEN)
    rim_hi, rim_mid, rim_shade = 'c', 'C', 'k'
    front_edge = 'N'
    shadow = {'p': 'l', 'w': 'p', 'l': 'm', 'm': 'g', 'g': 'd', 'n': 'L', 'L': 'G', 'y': 'n', 'd': 'k'}

    def tile(self, rng, small=False):
        f = grid('p')
        for i in range(S):
            f[0][i] = 'l'
            f[i][0] = 'l'
        for i in range(1, S):
            f[1][i] = 'w' if i < 12 else 'p'
            f[i][1] = 'w' if i < 12 else 'p'
        if small:
            for i in range(S):
                f[8][i] = 'l'
                f[i][8] = 'l'
            for i in range(9, S):
                f[9][i] = 'w' if i < 13 else 'p'
                f[i][9] = 'w' if i < 13 else 'p'
        sprinkle(f, rng, 'l', 3, allowed='p', margin=3)
        return f

    def floors(self):
        rng = random.Random(5)
        f0 = self.tile(rng)
        f1 = self.tile(rng, small=True)
        f2 = self.tile(rng)  # drain grate
        stamp(f2, 3, 3, ['kkkkkkkkkk',
                         'kmgmgmgmgk',
                         'kmdmdmdmdk',
                         'kmgmgmgmgk',
                         'kmdmdmdmdk',
                         'kmgmgmgmgk',
                         'kmdmdmdmdk',
                         'kkkkkkkkkk'])
        f3 = self.tile(rng)  # spilled fluid
        stamp(f3, 2, 5, ['....LLLL....',
                         '..LLnnnnLL..',
                         '.LnnyynnnnL.',
                         'LnnynnnnnnnL',
                         'LnnnnnnLnnL.',
                         '.LLnnnLLLL..',
                         '...LLL......'])
        f4 = self.tile(rng)  # cracked tile
        for x, y in [(9, 2), (9, 3), (8, 4), (8, 5), (7, 6), (7, 7), (8, 8), (8, 9), (9, 10), (10, 11), (6, 6), (5, 7)]:
            put(f4, x, y, 'm')
        put(f4, 7, 5, 'l')
        return [f0, f1, f2, f3, f4]

    def tops(self):
        rng = random.Random(41)
        # Riveted steel plates with a lit seam, and a faint scuff here and there.
        t0 = grid('N')
        for x in range(S):
            t0[0][x] = 'B'
            t0[15][x] = 'k' if x % 2 else 'N'
        for y in (3, 12):
            t0[y][3] = t0[y][12] = 'C'
            t0[y + 1][4] = t0[y + 1][13] = 'k'
        sprinkle(t0, rng, 'k', 4, allowed='N', margin=2)
        t1 = copy(t0)  # a vent grille
        stamp(t1, 3, 3, ['kkkkkkkkkk',
                         'kBkBkBkBkk',
                         'kkkkkkkkkk',
                         'kBkBkBkBkk',
                         'kkkkkkkkkk'])
        t2 = copy(t0)  # a green status light
        stamp(t2, 10, 10, ['kkk', 'kyk', 'kLk', 'kkk'])
        return [t0, t1, t2]

    def front(self, upper, variant):
        f = grid('B')
        if upper:
            for x in range(S):
                f[0][x] = 'N'
                f[1][x] = 'c'
                f[2][x] = 'C'
            for y in range(3, S):
                f[y][0] = 'N'
                f[y][1] = 'C'
            for x, y in [(4, 5), (12, 5)]:
                put(f, x, y, 'c')
                put(f, x, y + 1, 'N')
        else:
            for y in range(0, 10):
                f[y][0] = 'N'
                f[y][1] = 'C'
            for x in range(S):
                f[9][x] = 'N'
                f[10][x] = 'l'
                f[11][x] = 'p' if x % 4 else 'm'
                f[12][x] = 'm'
                f[13][x] = 'g'
                f[14][x] = 'd'
                f[15][x] = 'k'
            for x in range(2, S, 8):
                put(f, x, 11, 'y')
        if variant == 1 and upper:
            # A glass tube of green fluid set into the wall.
            stamp(f, 4, 3, ['kkkkkkkk',
                            'kcnnnnck',
                            'kcnynnck',
                            'knnnnyLk',
                            'knynnnLk',
                            'knnnnnLk',
                            'kLnynnLk',
                            'kLnnnLLk',
                            'kLLnLLLk',
                            'kLLLLLLk',
                            'kLLLLLGk',
                            'kLLLGGGk',
                            'kGGGGGGk'])
        if variant == 1 and not upper:
            stamp(f, 4, 0, ['kLLLGGGk',
                            'kLLGGGGk',
                            'kkkkkkkk',
                            'kmllllmk',
                            'kmmmmmmk'])
        return f


class HauntedWoods(World):
    """Deep purple canopy over dark green ground, tree trunks for walls, roots and watching eyes."""
    name = 'Haunted Woods'
    palette = {'k': INK, 'd': GREY_DARK, 'm': GREY_MID, 'G': GREEN_DARK, 'M': GREEN,
               'L': GREEN_MID, 'n': GREEN_LIGHT, 'y': GREEN_PALE, 'P': PURPLE_DARK, 'V': PURPLE,
               'U': PURPLE_MID, 'b': WARM_DEEP, 'r': WARM_DARK, 'o': RED}
    rim_hi, rim_mid, rim_shade = 'U', 'V', 'k'
    front_edge = 'k'
    shadow = {'M': 'G', 'G': 'k', 'L': 'M', 'n': 'L', 'o': 'r', 'r': 'b', 'b': 'k', 'U': 'V', 'V': 'P',
              'y': 'n', 'm': 'd', 'd': 'k', 'P': 'k'}

    def ground(self, rng):
        # Dark, damp ground: moss in patches, bare earth between, never a flat lawn.
        f = grid('G')
        for _ in range(5):
            x, y = rng.randrange(0, S), rng.randrange(0, S)
            for dx, dy in [(0, 0), (1, 0), (0, 1), (-1, 0), (0, -1), (1, 1)]:
                put(f, (x + dx) % S, (y + dy) % S, 'M')
        sprinkle(f, rng, 'b', 6, allowed='G')
        sprinkle(f, rng, 'L', 3, allowed='M')
        return f

    def tuft(self, f, x, y):
        stamp(f, x, y, ['L.L', 'MLM', '.M.'])

    def floors(self):
        rng = random.Random(3)
        f0 = self.ground(rng)
        self.tuft(f0, 9, 9)
        f1 = self.ground(rng)
        self.tuft(f1, 3, 4)
        self.tuft(f1, 10, 11)
        f2 = self.ground(rng)  # fallen leaves
        stamp(f2, 2, 3, ['.o......',
                         'oro.....',
                         '.r...o..',
                         '....oro.',
                         '.....r..'])
        stamp(f2, 8, 10, ['.r.', 'ror', '.o.'])
        f3 = self.ground(rng)  # a purple toadstool
        stamp(f3, 5, 5, ['.kkkk.',
                         'kUUVUk',
                         'kUVUUVk',
                         '.kkkkk',
                         '..my..',
                         '..mm..',
                         '.GGGG.'])
        f4 = self.ground(rng)  # a root breaking the ground
        stamp(f4, 0, 7, ['..........kk....',
                         'kk......kbrbk...',
                         'rbkk..kkbrbk.kkk',
                         'brrbkkbrrbk.kbrb',
                         'kbbrrrrbbk..krbk',
                         '.kkbbbbkk....kk.',
                         '...kkkk.........'])
        return [f0, f1, f2, f3, f4]

    def tops(self):
        rng = random.Random(17)
        # A canopy of leaf clusters lit from the top left, wrapped so the pieces tile seamlessly.
        t0 = grid('P')
        clusters = [(['.VV.', 'VUVV', '.VVk'], 1, 2), (['VV.', 'VVk'], 9, 5), (['.V.', 'VUV', 'VVk'], 5, 10),
                    (['VV', 'Vk'], 13, 13)]
        for cluster, cx, cy in clusters:
            for dy, row in enumerate(cluster):
                for dx, c in enumerate(row):
                    if c != '.':
                        t0[(cy + dy) % S][(cx + dx) % S] = c
        sprinkle(t0, rng, 'k', 5, allowed='P')
        t1 = copy(t0)  # a dark hollow in the canopy
        stamp(t1, 5, 5, ['.kkk.', 'kkkkk', 'kkGkk', '.kkk.'])
        t2 = copy(t0)  # a pair of eyes in the branches
        stamp(t2, 6, 8, ['kk.kk', 'yk.yk'])
        return [t0, t1, t2]

    def front(self, upper, variant):
        f = grid('b')
        # Trunks: vertical bark grain, dark gaps between trees at fixed columns so courses line up.
        for y in range(S):
            for x in range(S):
                if x in (0, 8):
                    f[y][x] = 'k'
                elif x in (1, 9):
                    f[y][x] = 'r'
                elif x in (4, 12) and (y + (0 if upper else 16)) % 5 != 0:
                    f[y][x] = 'r'
                elif x in (7, 15):
                    f[y][x] = 'k' if y % 3 else 'b'
        if upper:
            for x in range(S):
                f[0][x] = 'k'
                f[1][x] = 'V' if x % 3 else 'P'
                f[2][x] = 'P' if x % 4 == 1 else f[2][x]
        else:
            stamp(f, 0, 8, ['.......r........',
                            'r.....rbr.....r.',
                            'br...rbbbr...rbr',
                            'bbrrrbbkbbrrrbbb',
                            'MbbbbbkkkbbbbbMb',
                            'MMbbbkkMkkbbbMMM',
                            'GMMkkGMMMGkkMMGG',
                            'kkkkkkkkkkkkkkkk'])
        if variant == 1 and upper:
            # A knothole with something looking out.
            stamp(f, 3, 5, ['..kkkk..',
                            '.kkkkkk.',
                            'kkykkykk',
                            'kknkknkk',
                            '.kkkkkk.',
                            '..rkkr..'])
        if variant == 1 and not upper:
            stamp(f, 2, 7, ['.kkk.......kk.',
                            'kUUUk.....kVUk',
                            'kVUVk......kk.',
                            '.kmk.......m..',
                            '..m........m..'])
        return f


if __name__ == '__main__':
    for world, fname in [(LabCatacombs(), 'LabCatacombs.art'), (Laboratory(), 'Laboratory.art'),
                         (HauntedWoods(), 'HauntedWoods.art')]:
        world.write(os.path.join(HERE, fname))
        print('wrote', fname)
