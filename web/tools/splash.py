#!/usr/bin/python3
"""Writes the splash as the page draws it before the game runs: an SVG of the scene's first
frame (content/splash.json, coloured from content/palette.json), its text as the font's own
outlines laid out as the game lays text out, so the page waits for no font and the game's first
frame lands on the same picture.

The SVG's box is the scene's: 600 units across with the origin at its centre, 1066.7 high (the
widest screen the game takes, 9:16), so that an image of it fitted in the window ("contain") is
scaled and centred as the game's canvas is on every screen shape.

Prints the page's <img> element. Debian's Python, which has fontTools.

usage: splash.py CONTENT_DIR FONT_FILE
"""
import json
import os
import sys
from urllib.parse import quote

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

    def colour(self, name):
        value = self.palette[name]
        if len(value) != 7:
            raise ValueError(f'splash: colour {name} is not opaque')
        return value

    def shape(self, s):
        fill = f' fill="{self.colour(s["fill"])}"'
        if 'rect' in s:
            x, y, w, h = s['rect']
            r = f' rx="{number(s["r"])}"' if s.get('r') else ''
            return f'<rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}"{r}{fill}/>'
        if 'circle' in s:
            x, y, r = s['circle']
            return f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(r)}"{fill}/>'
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
        for n in names:
            self.glyphs[n].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
            x += self.font['hmtx'][n][0] * scale
        return f'<path d="{pen.getCommands()}" fill="{self.colour(t.get("color", "white"))}"/>'

    def svg(self):
        parts = []
        for p in self.first:
            extra = set(p) - {'frames', 'shape', 'shapes', 'text', 'depth'}
            if extra:
                raise ValueError(f'splash: cannot place {sorted(extra)}')
            if 'text' in p:
                parts.append(self.text(p['text']))
            for s in ([p['shape']] if 'shape' in p else []) + p.get('shapes', []):
                parts.append(self.shape(s))
        top = -SCENE_HEIGHT / 2
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-SCENE_WIDTH // 2} {number(top)} '
                f'{SCENE_WIDTH} {number(SCENE_HEIGHT)}">' + ''.join(parts) + '</svg>')


def main(content, font_file):
    svg = Splash(content, font_file).svg()
    # As a data address: an image is the page's largest contentful paint, which a drawing of
    # paths alone would not be, and it needs no request.
    address = 'data:image/svg+xml,' + quote(svg.replace('"', "'"), safe=" =:/,.-'")
    print(f'<img id="splash" alt="DRAV" src="{address}">')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
