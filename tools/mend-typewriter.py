#!/usr/bin/python3
"""Writes the typewriter face with the marks it lacks: mend-typewriter.py SOURCE.ttf TARGET.ttf

Debian's GNU Typewriter draws the brackets of every kind and the backslash as copies of its slash
("Hard (locked)" reads "Hard /locked/"), and has no dashes, ellipsis, guillemets or numero sign (the
Russian texts quote with « »). This draws parentheses, square brackets, braces and the backslash,
and builds the missing marks from the face's own hyphen, period, N and o, in the slash's weight and
height, so the typewriter's look stays. The font keeps its name and its licence (OFL 1.1, which
allows modified versions: it reserves no font name).

Needs: python3-fonttools, fonts-gnutypewriter (for the source).
"""
import sys

from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import GlyphComponent

ADVANCE = 620  # every glyph of the face is this wide
TOP, BOTTOM = 746, -162  # the slash's reach, which brackets share


def paren_left(pen):
    # A crescent, thick in the middle and thinner at its tips.
    pen.moveTo((455, TOP + 14))
    pen.qCurveTo((165, 600), (165, 292))
    pen.qCurveTo((165, -16), (455, BOTTOM - 14))
    pen.lineTo((525, BOTTOM + 22))
    pen.qCurveTo((290, 0), (290, 292))
    pen.qCurveTo((290, 584), (525, TOP - 22))
    pen.closePath()


def bracket_left(pen):
    pen.moveTo((190, TOP))
    pen.lineTo((470, TOP))
    pen.lineTo((470, TOP - 100))
    pen.lineTo((310, TOP - 100))
    pen.lineTo((310, BOTTOM + 100))
    pen.lineTo((470, BOTTOM + 100))
    pen.lineTo((470, BOTTOM))
    pen.lineTo((190, BOTTOM))
    pen.closePath()


def brace_left(pen):
    middle = (TOP + BOTTOM) / 2
    pen.moveTo((470, TOP))
    pen.qCurveTo((260, TOP), (260, TOP - 180))
    pen.lineTo((260, middle + 110))
    pen.qCurveTo((260, middle + 20), (140, middle + 20))
    pen.lineTo((140, middle - 20))
    pen.qCurveTo((260, middle - 20), (260, middle - 110))
    pen.lineTo((260, BOTTOM + 180))
    pen.qCurveTo((260, BOTTOM), (470, BOTTOM))
    pen.lineTo((470, BOTTOM + 95))
    pen.qCurveTo((370, BOTTOM + 95), (370, BOTTOM + 200))
    pen.lineTo((370, middle - 90))
    pen.qCurveTo((370, middle - 10), (300, middle))
    pen.qCurveTo((370, middle + 10), (370, middle + 90))
    pen.lineTo((370, TOP - 200))
    pen.qCurveTo((370, TOP - 95), (470, TOP - 95))
    pen.closePath()


def chevrons(pen, left):
    # Two arrow-heads at the middle of the small letters, pointing the way the quote opens.
    middle, half, width, stroke = 270, 150, 140, 130
    for x0 in (50, 300):
        points = [(x0, middle), (x0 + width, middle + half), (x0 + width + stroke, middle + half), (x0 + stroke, middle),
                  (x0 + width + stroke, middle - half), (x0 + width, middle - half)]
        if not left:
            points = [(ADVANCE - x, y) for x, y in reversed(points)]
        pen.moveTo(points[0])
        for p in points[1:]:
            pen.lineTo(p)
        pen.closePath()


def mirrored(draw):
    """The same drawing flipped left to right about the glyph's middle."""
    def flipped(pen):
        draw(ReverseContourPen(TransformPen(pen, (-1, 0, 0, 1, ADVANCE, 0))))
    return flipped


def drawn(font, draw):
    pen = TTGlyphPen(font.getGlyphSet())
    draw(pen)
    return pen.glyph()


def composite(parts):
    """A glyph of the face's own glyphs, each (name, x, y, scale x, scale y)."""
    from fontTools.ttLib.tables._g_l_y_f import Glyph
    glyph = Glyph()
    glyph.numberOfContours = -1
    glyph.components = []
    for name, x, y, sx, sy in parts:
        c = GlyphComponent()
        c.glyphName, c.x, c.y, c.flags = name, x, y, 0x4  # ROUND_XY_TO_GRID
        if (sx, sy) != (1, 1):
            c.transform = [[sx, 0], [0, sy]]
        glyph.components.append(c)
    return glyph


def put(font, name, codepoint, glyph):
    glyf = font["glyf"]
    if name not in glyf.glyphs:
        font.setGlyphOrder(font.getGlyphOrder() + [name])
    glyf[name] = glyph
    glyph.recalcBounds(glyf)
    font["hmtx"][name] = (ADVANCE, getattr(glyph, "xMin", 0))
    for table in font["cmap"].tables:
        if table.isUnicode() and (codepoint <= 0xFFFF or table.format in (12, 13)):
            table.cmap[codepoint] = name


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    font = TTFont(sys.argv[1], recalcTimestamp=False)  # the same bytes at every run
    slash = font["glyf"]["slash"]
    put(font, "parenleft", 0x28, drawn(font, paren_left))
    put(font, "parenright", 0x29, drawn(font, mirrored(paren_left)))
    put(font, "bracketleft", 0x5B, drawn(font, bracket_left))
    put(font, "bracketright", 0x5D, drawn(font, mirrored(bracket_left)))
    put(font, "braceleft", 0x7B, drawn(font, brace_left))
    put(font, "braceright", 0x7D, drawn(font, mirrored(brace_left)))
    put(font, "backslash", 0x5C, drawn(font, mirrored(lambda pen: slash.draw(pen, font["glyf"]))))
    put(font, "guillemotleft", 0xAB, drawn(font, lambda pen: chevrons(pen, True)))
    put(font, "guillemotright", 0xBB, drawn(font, lambda pen: chevrons(pen, False)))
    # The hyphen already spans most of the cell: the en dash is it, the em dash it stretched to the edges.
    put(font, "endash", 0x2013, composite([("hyphen", 0, 0, 1, 1)]))
    put(font, "emdash", 0x2014, composite([("hyphen", -60, 0, 1.22, 1)]))
    put(font, "ellipsis", 0x2026, composite([("period", x, 0, 0.6, 0.6) for x in (-81, 119, 319)]))
    put(font, "numero", 0x2116, composite([("N", 0, 0, 0.68, 1), ("o", 380, 250, 0.42, 0.6)]))
    maxp = font["maxp"]
    maxp.maxComponentElements = max(maxp.maxComponentElements, 3)
    font.save(sys.argv[2])


if __name__ == "__main__":
    main()
