#!/usr/bin/env bash
# Draws the menus (main menu, chapter panel, options, achievements, shop, loading) in both
# languages into docs/screens/menu-*.png (small palette PNGs), playing the game in a window with
# a script. Run after changing the menus; the pictures are committed.
#
# Needs a built default preset (cmake --preset default && cmake --build --preset default) and
# python3-pil. Uses SDL's offscreen driver (no display needed).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/.."
game="$root/build/default/app/fivelocks"
[ -x "$game" ] || { echo "make-menu-screens: build the default preset first ($game is missing)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for lang in en ru; do
  english=Yes; [ "$lang" = ru ] && english=No
  cat >"$work/shots.txt" <<SCRIPT
wait until scenes contains Achievements timeout 3
wait 0.5
screenshot $work/menu-first-start-$lang.png
press FearWardGotItButton
press AcceptPrivacyButton
wait 0.3
screenshot $work/menu-main-$lang.png
press StartButton
wait 0.2
screenshot $work/menu-chapters-$lang.png
press ChapterPanelBackButton
press OptionsButton
wait 0.2
screenshot $work/menu-options-game-$lang.png
press SoundTab
screenshot $work/menu-options-sound-$lang.png
press DisplayTab
screenshot $work/menu-options-display-$lang.png
press ControlsTab
screenshot $work/menu-options-controls-$lang.png
press OptionsBackButton
press AchievementsButton
wait 0.2
screenshot $work/menu-achievements-$lang.png
press CloseAchievementsButton
press ShopButton
wait 0.5
screenshot $work/menu-shop-$lang.png
press ShopBackButton
press StartButton
press NewGameButton
wait 1.5
screenshot $work/menu-story-$lang.png
press SkipStoryButton
wait until objects.TapText.active == true timeout 5
screenshot $work/menu-loading-$lang.png
SCRIPT
  data="$(mktemp -d)"
  SDL_VIDEODRIVER=offscreen "$game" --data-dir "$data" --width 1280 --height 720 \
    --set EnglishLocalization=$english --set "SensitivityVolume=0.5" --script "$work/shots.txt" >/dev/null
  rm -rf "$data"
done
mkdir -p "$root/docs/screens"
/usr/bin/python3 - "$work" "$root/docs/screens" <<'PY'
import os, sys
from PIL import Image
src, dst = sys.argv[1], sys.argv[2]
names = [n for n in sorted(os.listdir(src)) if n.endswith(".png")]
for name in names:
    img = Image.open(os.path.join(src, name)).convert("RGB")
    img.quantize(colors=160, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(os.path.join(dst, name), optimize=True)
print("make-menu-screens: wrote", len(names), "pictures in", dst)
PY
