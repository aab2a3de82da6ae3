#!/usr/bin/env bash
# Pictures of the game's house: plays content/scripts/house-tour.txt in the window (the house
# without the Butcher, walked with the lamp lit) and puts its pictures, as small palette PNGs,
# in docs/screens/house-*.png. Run after changing the house; the pictures are committed.
#
# Needs a built default preset and python3-pil. Uses Xvfb when there is one, else SDL's
# offscreen driver.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
game="$root/build/default/app/fivelocks"
[ -x "$game" ] || { echo "make-house-screens: build the default preset first ($game is missing)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run=("$game" --scene HouseTour --script "$root/content/scripts/house-tour.txt" --data-dir "$work/data"
     --width 1280 --height 720)
if command -v xvfb-run >/dev/null && command -v xauth >/dev/null; then
  (cd "$work" && xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}")
else
  (cd "$work" && SDL_VIDEODRIVER=offscreen "${run[@]}")
fi
mkdir -p "$root/docs/screens"
/usr/bin/python3 - "$work" "$root/docs/screens" <<'PY'
import glob, os, sys
from PIL import Image
src, dst = sys.argv[1], sys.argv[2]
names = sorted(glob.glob(os.path.join(src, "house-*.png")))
for name in names:
    img = Image.open(name).convert("RGB").resize((960, 540), Image.Resampling.LANCZOS)
    img.quantize(colors=128, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(
        os.path.join(dst, os.path.basename(name)), optimize=True)
print("make-house-screens: wrote", len(names), "pictures in", dst)
PY
