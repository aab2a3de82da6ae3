#!/usr/bin/python3
"""Makes the painted inscriptions of the house under assets/textures/.

"NOBODY LEAVES" / "НИКТО НЕ УЙДЁТ" in luminous paint, as the basement's cellar gate shows it once
it has shut: rough brush strokes (the letters drawn several times with a little jitter), drips
running down, on a transparent ground. DejaVu Sans (assets/fonts, free licence) draws both
scripts. The output is the same for every run.

Usage: tools/textures/make_inscriptions.py [OUT_DIR]   (default: assets/textures); make_textures.py
runs it too, with the rest of the textures.
"""
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parents[2]
FONT = ROOT / "assets" / "fonts" / "DejaVuSans.ttf"
SIZE = (1024, 384)
PAINT = (150, 255, 120)

INSCRIPTIONS = {
    "inscription_nobody_leaves_en.png": ["NOBODY", "LEAVES"],
    "inscription_nobody_leaves_ru.png": ["НИКТО", "НЕ УЙДЁТ"],
}


def paint(lines, seed):
    rnd = random.Random(seed)
    strokes = Image.new("L", SIZE, 0)
    draw = ImageDraw.Draw(strokes)
    font = ImageFont.truetype(str(FONT), 150)
    y = 20
    for line in lines:
        width = draw.textlength(line, font=font)
        x = (SIZE[0] - width) / 2
        # A brush goes over each letter more than once, never quite on the same line.
        for _ in range(5):
            draw.text((x + rnd.uniform(-5, 5), y + rnd.uniform(-4, 4)), line, font=font, fill=rnd.randint(150, 255))
        # Paint runs down from the bottom of the strokes.
        for _ in range(9):
            dx = x + rnd.uniform(10, width - 10)
            top = y + rnd.uniform(120, 150)
            draw.line([(dx, top), (dx + rnd.uniform(-2, 2), top + rnd.uniform(15, 55))], fill=200, width=rnd.randint(3, 6))
        y += 175
    strokes = strokes.filter(ImageFilter.GaussianBlur(1.2))
    image = Image.new("RGBA", SIZE, PAINT + (0,))
    image.putalpha(strokes)
    return image


def main(out=None):
    out = Path(out) if out else Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "textures"
    out.mkdir(parents=True, exist_ok=True)
    for seed, (name, lines) in enumerate(sorted(INSCRIPTIONS.items())):
        paint(lines, seed).save(out / name, optimize=True)


if __name__ == "__main__":
    main()
