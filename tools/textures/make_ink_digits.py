#!/usr/bin/python3
"""Makes the hand-written digits of the code notes under assets/textures/.
One picture per digit, ink_digit_0.png … ink_digit_9.png: a digit in blue-black ink, leaning a
little as a hand writes it, the pen going over its stroke twice, on a transparent ground. The
game lays them side by side on a note's paper to write whatever number the note carries. DejaVu
Sans (assets/fonts, free licence) gives the shapes. The output is the same for every run.
Usage: tools/textures/make_ink_digits.py [OUT_DIR]   (default: assets/textures); make_textures.py
runs it too, with the rest of the textures.
"""
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parents[2]
FONT = ROOT / "assets" / "fonts" / "DejaVuSans.ttf"
SIZE = (64, 96)
INK = (28, 30, 52)
SLANT = 0.18  # how far the top of a digit leans right, per pixel of height


def write(digit, seed):
    rnd = random.Random(seed)
    # Drawn twice as large, then shrunk: smoother edges.
    big = (SIZE[0] * 2, SIZE[1] * 2)
    strokes = Image.new("L", big, 0)
    draw = ImageDraw.Draw(strokes)
    font = ImageFont.truetype(str(FONT), 150)
    left, top, right, bottom = draw.textbbox((0, 0), digit, font=font)
    x = (big[0] - (right - left)) / 2 - left
    y = (big[1] - (bottom - top)) / 2 - top
    for _ in range(2):
        draw.text((x + rnd.uniform(-2, 2), y + rnd.uniform(-2, 2)), digit, font=font, fill=rnd.randint(200, 255))
    # The lean of a hand: shear the top to the right around the middle.
    strokes = strokes.transform(big, Image.AFFINE, (1, SLANT, -SLANT * big[1] / 2, 0, 1, 0), Image.BICUBIC)
    strokes = strokes.filter(ImageFilter.GaussianBlur(1.0)).resize(SIZE, Image.LANCZOS)
    image = Image.new("RGBA", SIZE, INK + (0,))
    image.putalpha(strokes)
    return image


def main(out=None):
    out = Path(out) if out else Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "textures"
    out.mkdir(parents=True, exist_ok=True)
    for digit in range(10):
        write(str(digit), digit).save(out / f"ink_digit_{digit}.png", optimize=True)


if __name__ == "__main__":
    main()
