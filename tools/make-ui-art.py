#!/usr/bin/python3
"""Makes the in-game interface's pictures under assets/ui/ and copies its typewriter face.

Icons are glyphs of Debian's Material Design Icons font (OFL / CC-BY), drawn white with a soft
shadow into one atlas; paper, panels, buttons and the blood frames are drawn here from noise.
The results are committed, so building and playing need none of this.

Needs: python3-pil, python3-numpy, fonts-materialdesignicons-webfont, fonts-gnutypewriter.
Usage: tools/make-ui-art.py [ASSET_DIR]      (default: assets/ beside this script's folder)
A fixed seed makes every run give the same pictures.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets")
MDI_TTF = "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"
MDI_CSS = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css"
TYPEWRITER = "/usr/share/fonts/truetype/gnutypewriter/GNUTypewriter.ttf"
RNG = np.random.default_rng(5)

# Our name for each icon → the font's glyph name.
ICONS = {
    "pickup": "hand-pointing-right",
    "use": "key",
    "hide": "incognito",
    "leave": "exit-to-app",
    "lamp_on": "flashlight",
    "lamp_off": "flashlight-off",
    "journal": "book-open-variant",
    "options": "settings",
    "fear_ward": "shield",
    "hint": "eye",
    "hint_used": "eye-off",
    "noise": "volume-high",
    "save": "content-save",
    "close": "close",
    "back": "arrow-left",
    "restart": "refresh",
    "restart_chapter": "replay",
    "menu": "home",
    "lock": "lock",
    "check": "check",
    "wait": "timer-sand",
    "trophy": "trophy",
    "badge": "alert-circle",
    "ghost": "ghost",
    "heart": "heart-pulse",
    "play": "play",
    "pause": "pause",
    "left": "chevron-left",
    "right": "chevron-right",
    "keyboard": "keyboard",
    "gamepad": "gamepad-variant",
    "star": "star",
}
CELL = 128


def codepoints():
    css = open(MDI_CSS, encoding="utf-8").read()
    table = {}
    for name, code in re.findall(r'\.mdi-([a-z0-9-]+):before \{\s*content: "\\([0-9A-F]+)"', css):
        table[name] = int(code, 16)
    return table


def icon_atlas(work):
    table = codepoints()
    font = ImageFont.truetype(MDI_TTF, 100)
    names = list(ICONS)
    columns = 8
    rows = (len(names) + columns - 1) // columns
    atlas = Image.new("RGBA", (columns * CELL, rows * CELL), (0, 0, 0, 0))
    manifest = []
    for i, name in enumerate(names):
        glyph = chr(table[ICONS[name]])
        x, y = (i % columns) * CELL, (i // columns) * CELL
        mask = Image.new("L", (CELL, CELL), 0)
        ImageDraw.Draw(mask).text((CELL / 2, CELL / 2), glyph, font=font, fill=255, anchor="mm")
        shadow = mask.filter(ImageFilter.GaussianBlur(5)).point(lambda v: int(v * 0.8))
        cell = Image.new("RGBA", (CELL, CELL), (0, 0, 0, 0))
        cell.paste((0, 0, 0, 255), (0, 3), shadow)
        cell.paste((255, 255, 255, 255), (0, 0), mask)
        atlas.paste(cell, (x, y))
        manifest.append(f"{name} {x} {y} {CELL} {CELL}")
    atlas.save(os.path.join(work, "icons.png"), optimize=True)
    with open(os.path.join(work, "icons.txt"), "w", encoding="utf-8") as f:
        f.write("# name x y width height: pixels of icons.png, origin at its top-left corner\n")
        f.write("\n".join(manifest) + "\n")


def smooth_noise(h, w, scale, octaves=4):
    out = np.zeros((h, w))
    amp, total = 1.0, 0.0
    for o in range(octaves):
        sh, sw = max(2, h // (scale >> o or 1)), max(2, w // (scale >> o or 1))
        small = RNG.random((sh, sw))
        layer = np.asarray(Image.fromarray((small * 255).astype(np.uint8)).resize((w, h), Image.BICUBIC)) / 255.0
        out += layer * amp
        total += amp
        amp *= 0.5
    return out / total


def paper(work):
    h, w = 400, 320
    base = np.array([214, 198, 160], dtype=float)
    n = smooth_noise(h, w, 128)
    grain = RNG.normal(0.0, 1.0, (h, w))
    img = base[None, None, :] * (0.86 + 0.18 * n[..., None]) + grain[..., None] * 5.0
    # Darker, browner edges like an old sheet, and two faint stains.
    yy, xx = np.mgrid[0:h, 0:w]
    edge = np.minimum(np.minimum(xx, w - 1 - xx), np.minimum(yy, h - 1 - yy)) / 40.0
    img *= (0.72 + 0.28 * np.clip(edge, 0, 1))[..., None]
    for cx, cy, r in ((95, 290, 45), (250, 95, 28)):
        d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2) / r
        ring = np.exp(-((d - 1.0) ** 2) * 40) * 0.12 + np.clip(1 - d, 0, 1) * 0.05
        img *= (1 - ring)[..., None]
    Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGB").save(os.path.join(work, "paper.png"), optimize=True)


def rounded(size, radius, fill, outline=None, width=0, blur=0):
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((width, width, size[0] - 1 - width, size[1] - 1 - width), radius,
                                          fill=fill, outline=outline, width=width)
    return img.filter(ImageFilter.GaussianBlur(blur)) if blur else img


def panel(work):
    # A dark, slightly worn board with a thin light rim; sliced with a 28-pixel border.
    size = 96
    img = rounded((size, size), 22, (22, 20, 19, 232), (150, 140, 120, 200), 3)
    n = smooth_noise(size, size, 32)
    a = np.asarray(img).astype(float)
    a[..., :3] *= (0.85 + 0.3 * n)[..., None]
    Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), "RGBA").save(os.path.join(work, "panel.png"), optimize=True)
    # A wide button face for labelled buttons (sliced, border 30).
    wide = rounded((160, 80), 30, (40, 34, 30, 235), (200, 186, 160, 230), 3)
    wide.save(os.path.join(work, "button_wide.png"), optimize=True)


def round_button(work):
    size = 160
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((6, 6, size - 7, size - 7), fill=(14, 12, 12, 150), outline=(225, 215, 190, 210), width=5)
    img.save(os.path.join(work, "button_round.png"), optimize=True)
    dot = Image.new("L", (48, 48), 0)
    ImageDraw.Draw(dot).ellipse((12, 12, 35, 35), fill=255)
    dot = dot.filter(ImageFilter.GaussianBlur(3))
    out = Image.new("RGBA", (48, 48), (255, 255, 255, 0))
    out.putalpha(dot)
    out.save(os.path.join(work, "dot.png"), optimize=True)


def blood(work):
    # Eight frames of blood running down from the top of the screen, in one column.
    w, h, frames = 320, 180, 8
    sheet = Image.new("RGBA", (w, h * frames), (0, 0, 0, 0))
    drips = [(RNG.uniform(0, w), RNG.uniform(0.25, 1.0), RNG.uniform(3, 9)) for _ in range(34)]
    for f in range(frames):
        t = (f + 1) / frames
        layer = Image.new("L", (w, h), 0)
        d = ImageDraw.Draw(layer)
        d.rectangle((0, 0, w, int(8 + 26 * t)), fill=255)
        for x, speed, width in drips:
            length = h * min(1.0, t * speed * 1.3)
            d.rectangle((x - width / 2, 0, x + width / 2, length), fill=255)
            d.ellipse((x - width * 0.8, length - width, x + width * 0.8, length + width * 0.6), fill=255)
        layer = layer.filter(ImageFilter.GaussianBlur(1.2))
        colour = np.zeros((h, w, 4), dtype=np.uint8)
        shade = smooth_noise(h, w, 64)
        colour[..., 0] = (95 + 60 * shade).astype(np.uint8)
        colour[..., 1] = (4 + 8 * shade).astype(np.uint8)
        colour[..., 2] = (6 + 8 * shade).astype(np.uint8)
        colour[..., 3] = (np.asarray(layer) * 0.93).astype(np.uint8)
        sheet.paste(Image.fromarray(colour, "RGBA"), (0, f * h))
    sheet.save(os.path.join(work, "blood.png"), optimize=True)


def main():
    work = tempfile.mkdtemp()
    try:
        ui = os.path.join(work, "ui")
        os.makedirs(ui)
        icon_atlas(ui)
        paper(ui)
        panel(ui)
        round_button(ui)
        blood(ui)
        target = os.path.join(OUT, "ui")
        shutil.rmtree(target, ignore_errors=True)
        shutil.move(ui, target)
        fonts = os.path.join(OUT, "fonts")
        os.makedirs(fonts, exist_ok=True)
        # The face with its brackets drawn again and its missing marks added.
        subprocess.run([sys.executable, os.path.join(HERE, "mend-typewriter.py"), TYPEWRITER,
                        os.path.join(fonts, "GNUTypewriter.ttf")], check=True)
        shutil.copy("/usr/share/doc/fonts-gnutypewriter/copyright", os.path.join(fonts, "GNUTypewriter.LICENSE"))
        shutil.copy("/usr/share/doc/fonts-materialdesignicons-webfont/copyright", os.path.join(target, "materialdesignicons.LICENSE"))
        print("make-ui-art: wrote", len(os.listdir(target)), "files in", target)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
