#!/usr/bin/env bash
# Draws every in-game screen in both languages into docs/screens/ (small palette PNGs) with the
# window test's renderer. Run after changing the interface; the pictures are committed.
#
# Needs a built default preset (cmake --preset default && cmake --build --preset default) and
# python3-pil. Uses Xvfb when there is one, else SDL's offscreen driver.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
test="$root/build/default/tests/screens/test_screens_gl"
[ -x "$test" ] || { echo "make-screens: build the default preset first ($test is missing)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export FIVELOCKS_ASSETS="$root/assets" FIVELOCKS_SCREENS_DIR="$work"
if command -v xvfb-run >/dev/null && command -v xauth >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" "$test" --gtest_filter='*PicturesOfEveryScreen*'
else
  SDL_VIDEODRIVER=offscreen "$test" --gtest_filter='*PicturesOfEveryScreen*'
fi
mkdir -p "$root/docs/screens"
/usr/bin/python3 - "$work" "$root/docs/screens" <<'PY'
import os, sys
from PIL import Image
src, dst = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(src)):
    img = Image.open(os.path.join(src, name)).convert("RGB")
    img.quantize(colors=192, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(os.path.join(dst, name), optimize=True)
print("make-screens: wrote", len(os.listdir(src)), "pictures in", dst)
PY
