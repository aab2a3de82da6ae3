#!/usr/bin/env bash
# Draws the inventory picture of every item the game's levels place, from the items' models, into
# assets/ui/items/<object name>.png (the level loader gives a pick-up the picture of its name).
# Run after placing or changing a pick-up; the pictures are committed.
#
#   tools/make-item-icons.sh [LEVEL.json...]    (default: every level under content/levels)
#
# Needs a built default preset (cmake --preset default && cmake --build --preset default).
# Uses Xvfb when there is one, else SDL's offscreen driver.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
tool="$root/build/default/tools/icons/fivelocks-item-icons"
[ -x "$tool" ] || { echo "make-item-icons: build the default preset first ($tool is missing)" >&2; exit 1; }
if [ "$#" -eq 0 ]; then
  set -- "$root"/content/levels/*.json
fi
if command -v xvfb-run >/dev/null && command -v xauth >/dev/null; then
  xvfb-run -a -s "-screen 0 1024x768x24" "$tool" --out "$root/assets" "$@"
else
  SDL_VIDEODRIVER=offscreen "$tool" --out "$root/assets" "$@"
fi
