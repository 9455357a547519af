#!/usr/bin/python3
"""Writes the splash as the page draws it before the game runs: the scene's first frame
(content/splash.json, coloured from content/palette.json), its text as the font's own outlines
laid out as the game lays text out, so the page waits for no font and the game's first frame
lands on the same picture.

Prints the page's splash, an <svg> in a <div> (which the page can hide). The SVG's box is the
scene's, 600 units across with the origin at its centre and 1066.7 high (the widest screen the
game takes, 9:16): fitted in the window it is scaled and centred as the game's canvas is on every
screen shape. A rectangle over the whole
scene is its background colour; the rest is one image (an SVG as a data address, so it needs no
request) of just the area it covers. An image is what a browser takes as the page's largest
contentful paint, and one that small is not passed over as a placeholder, as a whole screen of
flat colour in a kilobyte would be.

Debian's Python, which has fontTools.

usage: splash.py CONTENT_DIR FONT_FILE
"""
import json
import os
import sys
from urllib.parse import quote

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
from importlib import import_module  # noqa: E402

without_comments = import_module('minify-content').without_comments

SCENE_WIDTH = 600
SCENE_HEIGHT = SCENE_WIDTH * 16 / 9
LINE_HEIGHT = 1.15  # of the text's size, as the game lays out lines


def number(v):
    text = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def read_json(path):
    with open(path, encoding='utf-8') as f:
        return json.loads(without_comments(f.read()))


class Splash:
    def __init__(self, content, font_file):
        self.palette = read_json(os.path.join(content, 'palette.json'))['palette']
        self.font = TTFont(font_file)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        em = self.font['head'].unitsPerEm
        hhea = self.font['hhea']
        self.em, self.ascent, self.descent = em, hhea.ascent / em, -hhea.descent / em
        placements = read_json(os.path.join(content, 'splash.json'))['extend']['game_scene']
        self.first = [p for p in placements if p.get('frames') in (1, [1, 1])]
        self.background = None
        self.parts = []  # SVG elements
        self.bounds = []  # (left, top, right, bottom) of each

    def colour(self, name):
        value = self.palette[name]
        if len(value) != 7:
            raise ValueError(f'splash: colour {name} is not opaque')
        return value

    def add(self, element, bounds):
        self.parts.append(element)
        self.bounds.append(bounds)

    def shape(self, s):
        fill = f' fill="{self.colour(s["fill"])}"'
        if 'rect' in s:
            x, y, w, h = s['rect']
            if x <= -SCENE_WIDTH / 2 and x + w >= SCENE_WIDTH / 2 and y <= -SCENE_HEIGHT / 2 and y + h >= SCENE_HEIGHT / 2:
                if self.parts:
                    raise ValueError('splash: a rectangle over the whole scene must come first')
                self.background = self.colour(s['fill'])
                return
            r = f' rx="{number(s["r"])}"' if s.get('r') else ''
            self.add(f'<rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}"{r}{fill}/>',
                     (x, y, x + w, y + h))
        elif 'circle' in s:
            x, y, r = s['circle']
            self.add(f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(r)}"{fill}/>', (x - r, y - r, x + r, y + r))
        else:
            raise ValueError(f'splash: cannot draw shape {s}')

    # One line, centred in its box, its baseline half of ascent less descent below the box's
    # middle; glyph advances without kerning, as the game measures text.
    def text(self, t):
        value, size = t['value'], t['size']
        bx, by, bw, bh = t['box']
        if t.get('align', 'centre') not in ('centre', 'center') or '\n' in value:
            raise ValueError(f'splash: cannot lay out text {t}')
        scale = size / self.em
        names = [self.cmap[ord(c)] for c in value]
        advance = sum(self.font['hmtx'][n][0] for n in names) * scale
        x = bx + (bw - advance) / 2
        baseline = by + bh / 2 + (self.ascent - self.descent) * size / 2
        pen = SVGPathPen(self.glyphs, ntos=number)
        bounds = BoundsPen(self.glyphs)
        for n in names:
            for p in (pen, bounds):
                self.glyphs[n].draw(TransformPen(p, (scale, 0, 0, -scale, x, baseline)))
            x += self.font['hmtx'][n][0] * scale
        self.add(f'<path d="{pen.getCommands()}" fill="{self.colour(t.get("color", "white"))}"/>', bounds.bounds)

    def svg(self):
        for p in self.first:
            extra = set(p) - {'frames', 'shape', 'shapes', 'text', 'depth'}
            if extra:
                raise ValueError(f'splash: cannot place {sorted(extra)}')
            for s in ([p['shape']] if 'shape' in p else []) + p.get('shapes', []):
                self.shape(s)
            if 'text' in p:
                self.text(p['text'])
        # The image's box on whole units round what it shows, a unit more for the edges' shading.
        left = min(b[0] for b in self.bounds) // 1 - 1
        top = min(b[1] for b in self.bounds) // 1 - 1
        width = -(-max(b[2] for b in self.bounds) // 1) + 1 - left
        height = -(-max(b[3] for b in self.bounds) // 1) + 1 - top
        box = f'{number(left)} {number(top)} {number(width)} {number(height)}'
        picture = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">' + ''.join(self.parts) + '</svg>'
        address = 'data:image/svg+xml,' + quote(picture.replace('"', "'"), safe=" =:/,.-'")
        background = f' style="background:{self.background}"' if self.background else ''
        return (f'<div id="splash"{background}><svg viewBox="{-SCENE_WIDTH // 2} {number(-SCENE_HEIGHT / 2)} '
                f'{SCENE_WIDTH} {number(SCENE_HEIGHT)}" role="img" aria-label="DRAV">'
                f'<image x="{number(left)}" y="{number(top)}" width="{number(width)}" height="{number(height)}" '
                f'href="{address}"/></svg></div>')


def main(content, font_file):
    print(Splash(content, font_file).svg())


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
