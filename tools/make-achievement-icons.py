#!/usr/bin/python3
"""Makes the achievement icons under assets/ui/achievements/, one 128x128 PNG per achievement.

Each is a worn iron medallion with a bronze rim and a glyph of Debian's Material Design Icons
font (OFL / CC-BY) pressed into it. The list screen dims an icon until its achievement is
completed. The results are committed, so building and playing need none of this.

Needs: python3-pil, python3-numpy, fonts-materialdesignicons-webfont.
Usage: tools/make-achievement-icons.py [ASSET_DIR]   (default: assets/ beside this script's folder)
A fixed seed makes every run give the same pictures.
"""
import os
import re
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets"), "ui", "achievements")
MDI_TTF = "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"
MDI_CSS = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css"
SIZE = 128
SCALE = 4  # drawn large, then scaled down for smooth edges

# Each achievement → the font's glyph name.
GLYPHS = {
    "DuckAndCover": "incognito",
    "Literatemonster": "book-open-page-variant",
    "WhoHere": "help-circle",
    "FirstStep": "lock-open",
    "RunAway": "run",
    "Survivor": "heart-pulse",
    "Vanquisher": "sword",
    "Hero": "crown",
    "MrFreeman": "wrench",
    "Blackout": "flashlight-off",
    "InvisibleMan": "eye-off",
    "GoGoGo": "alarm",
    "Pinkerton": "magnify",
    "Collector": "package-variant",
    "MissingPart": "key-variant",
    "LightSteps": "walk",
    "SaltAndPepper": "silverware-variant",
    "Shade": "weather-night",
    "Ghost": "ghost",
    "Spectre": "blur",
    "DarkestDungeon": "candle",
    "Survivalism": "timer",
    "KnowItAll": "school",
    "MeatStew": "food-variant",
    "Masochism": "emoticon-devil",
}


def codepoints():
    css = open(MDI_CSS, encoding="utf-8").read()
    return {name: int(code, 16)
            for name, code in re.findall(r'\.mdi-([a-z0-9-]+):before \{\s*content: "\\([0-9A-F]+)"', css)}


def medallion(rng):
    n = SIZE * SCALE
    y, x = np.mgrid[0:n, 0:n].astype(np.float32)
    c = (n - 1) / 2.0
    r = np.hypot(x - c, y - c) / (n / 2.0)
    grain = rng.normal(0.0, 1.0, (n // 8, n // 8)).astype(np.float32)
    grain = np.array(Image.fromarray(grain).resize((n, n), Image.BICUBIC))
    rgba = np.zeros((n, n, 4), np.float32)
    face = r < 0.80
    rim = (r >= 0.80) & (r < 0.96)
    # The face: dark iron, a little lighter toward the upper left, pitted.
    light = np.clip(1.0 - ((x - c * 0.7) ** 2 + (y - c * 0.7) ** 2) ** 0.5 / n, 0.0, 1.0)
    iron = 26 + 30 * light + 5 * grain
    for i, k in enumerate((1.0, 0.93, 0.9)):
        rgba[..., i] = np.where(face, iron * k, rgba[..., i])
    # The rim: tarnished bronze with a bevel.
    bevel = np.cos((r - 0.88) / 0.08 * np.pi / 2) * 0.5 + 0.5
    for i, base in enumerate((132, 92, 52)):
        rgba[..., i] = np.where(rim, base * (0.55 + 0.45 * bevel) + 6 * grain, rgba[..., i])
    rgba[..., 3] = np.where(r < 0.96, 255, 0)
    return Image.fromarray(np.clip(rgba, 0, 255).astype(np.uint8), "RGBA")


def icon(glyph, font, rng):
    n = SIZE * SCALE
    img = medallion(rng)
    box = font.getbbox(glyph)
    w, h = box[2] - box[0], box[3] - box[1]
    at = ((n - w) / 2 - box[0], (n - h) / 2 - box[1])
    # Pressed in: a dark shadow below right, then the glyph in worn bone white.
    shadow = Image.new("L", (n, n), 0)
    ImageDraw.Draw(shadow).text((at[0] + 8, at[1] + 8), glyph, font=font, fill=255)
    shadow = shadow.filter(ImageFilter.GaussianBlur(10))
    img.paste(Image.new("RGBA", (n, n), (0, 0, 0, 255)), (0, 0), shadow.point(lambda v: v * 0.8))
    mark = Image.new("L", (n, n), 0)
    ImageDraw.Draw(mark).text(at, glyph, font=font, fill=255)
    wear = Image.fromarray((rng.uniform(0.78, 1.0, (n, n)) * 255).astype(np.uint8))
    img.paste(Image.new("RGBA", (n, n), (226, 214, 190, 255)), (0, 0),
              Image.fromarray((np.asarray(mark, np.float32) * np.asarray(wear, np.float32) / 255).astype(np.uint8)))
    return img.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    table = codepoints()
    font = ImageFont.truetype(MDI_TTF, int(SIZE * SCALE * 0.5))
    rng = np.random.default_rng(13)
    os.makedirs(OUT, exist_ok=True)
    for name, glyph in GLYPHS.items():
        # A palette of 96 colours keeps each file small without a visible loss.
        picture = icon(chr(table[glyph]), font, rng).quantize(colors=96, method=Image.FASTOCTREE)
        picture.save(os.path.join(OUT, name + ".png"), optimize=True)
    print("make-achievement-icons: wrote", len(GLYPHS), "icons to", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
