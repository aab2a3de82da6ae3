#!/usr/bin/env bash
# Makes the game's sounds, voice lines and font copy under assets/. The results are committed, so
# players and builders need none of these tools; run this again after changing a line below.
#
# Needs (only here, not to build or play): espeak-ng, sox, libsox-fmt-all, fonts-dejavu-core,
# fonts-gnutypewriter.
#   sudo apt-get install espeak-ng sox libsox-fmt-all fonts-dejavu-core fonts-gnutypewriter
#
# Usage: tools/make-assets.sh [ASSET_DIR]     (default: assets/ next to this script's folder)
#
# Every file is rebuilt from scratch into a temporary folder and moved into place only when the
# whole run succeeded, so an interrupted run leaves the committed assets untouched. sox runs with
# -R (repeatable noise), so a re-run gives the same sounds.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../assets}"
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make-assets: $tool is not installed" >&2; exit 1; }
done
sox -h | grep -q 'AUDIO FILE FORMATS:.*vorbis' || {
  echo "make-assets: sox cannot write Ogg Vorbis (install libsox-fmt-all)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sounds" "$work/music" "$work/voices/en" "$work/voices/ru" "$work/fonts"

RATE=22050
# Vorbis quality: 0 keeps a one-second mono line near 6-8 KB and still sounds clean.
QUALITY=0

# mix NAME DURATION LAYER... : each layer is a quoted list of sox synth/effect arguments; layers are
# mixed into one sound of DURATION seconds.
mix() {
  local name="$1" dur="$2"; shift 2
  local i=0 inputs=()
  for layer in "$@"; do
    # shellcheck disable=SC2086
    sox -V1 -R -n -r "$RATE" -c 1 -b 16 "$work/layer$i.wav" $layer pad 0 "$dur" trim 0 "$dur"
    inputs+=("$work/layer$i.wav"); i=$((i + 1))
  done
  if [ "$i" -eq 1 ]; then cp "${inputs[0]}" "$work/mix.wav"; else sox -V1 -R -m "${inputs[@]}" "$work/mix.wav"; fi
  sox -V1 -R "$work/mix.wav" -C "$QUALITY" "$work/$name.ogg" norm -1
}

# ---- sound effects ---------------------------------------------------------------------------
mix sounds/door_creak 1.6 \
  "synth 1.5 sawtooth 190-140 tremolo 23 90 bandpass 900 600h lowpass 2500 fade q 0.15 1.5 0.4" \
  "synth 1.5 square 95-80 tremolo 17 70 lowpass 700 vol 0.4 fade q 0.2 1.5 0.5"
mix sounds/door_open 1.0 "synth 0.9 brownnoise lowpass 400 fade q 0.05 0.9 0.6 vol 0.8"
mix sounds/door_close 0.6 "synth 0.08 brownnoise lowpass 300 vol 1.5 pad 0 0.5" \
  "synth 0.4 sine 70 fade q 0 0.4 0.38"
mix sounds/lock_click 0.25 "synth 0.015 whitenoise highpass 2500 pad 0 0.06 repeat 1 fade 0 0.25 0.05"
mix sounds/lock_locked 0.5 "synth 0.02 whitenoise highpass 1800 pad 0 0.09 repeat 2" \
  "synth 0.3 square 140 lowpass 600 fade q 0 0.3 0.28 vol 0.3"
mix sounds/code_button 0.12 "synth 0.1 sine 1250 fade q 0 0.1 0.08 vol 0.5"
mix sounds/pickup 0.4 "synth 0.3 pinknoise bandpass 2400 1200h fade q 0.02 0.3 0.25 vol 0.6"
for n in 1 2 3 4; do
  # Four steps on old boards: a dull thud with a slightly different body each.
  f=$((60 + n * 9)); lp=$((500 + n * 80))
  mix "sounds/footstep_$n" 0.3 "synth 0.09 brownnoise lowpass $lp fade q 0.005 0.09 0.07 vol 1.6" \
    "synth 0.16 sine $f fade q 0 0.16 0.15 vol 0.5"
done
# Lub-dub: two low thumps a quarter second apart, one beat per second when looped.
mix sounds/heartbeat 1.0 "synth 0.12 sine 48 fade q 0.01 0.12 0.1 vol 1.2" \
  "synth 0.11 sine 44 fade q 0.01 0.11 0.1 pad 0.24 0 vol 0.8"
# Breathing in, then out.
mix sounds/breath 2.6 "synth 1.0 pinknoise bandpass 700 900h fade q 0.35 1.0 0.5 vol 0.5" \
  "synth 1.2 pinknoise bandpass 500 700h fade q 0.3 1.2 0.7 vol 0.4 pad 1.3 0"
mix sounds/hit 0.5 "synth 0.12 brownnoise lowpass 900 vol 2 fade q 0 0.12 0.1" "synth 0.4 sine 60-40 fade q 0 0.4 0.35"
mix sounds/cleaver_swing 0.6 "synth 0.5 whitenoise bandpass 1500 1200h fade q 0.2 0.5 0.25 vol 0.7" \
  "synth 0.5 sine 250-900 fade q 0.2 0.5 0.25 vol 0.1"
mix sounds/glass_break 1.4 "synth 0.2 whitenoise highpass 3000 fade q 0 0.2 0.18" \
  "synth 1.3 sine 3520 fade q 0 1.3 1.25 vol 0.25" "synth 1.0 sine 4810 fade q 0 1.0 0.95 vol 0.2" \
  "synth 0.8 sine 2960 fade q 0.02 0.8 0.75 vol 0.2"
mix sounds/fear_sting 2.0 "synth 2.0 sawtooth 55 sawtooth 58.3 tremolo 7 60 lowpass 900 fade q 0.05 2.0 1.2 vol 0.5" \
  "synth 1.5 sine 880-440 fade q 0.05 1.5 1.0 vol 0.15"
mix sounds/ui_click 0.08 "synth 0.05 sine 900 fade q 0 0.05 0.04 vol 0.5"
mix sounds/stun 1.2 "synth 1.1 sine 1600-400 tremolo 30 80 fade q 0.02 1.1 0.6 vol 0.4"

# ---- music: slow drones, looped by the game ----------------------------------------------------
mix music/menu_theme 20 "synth 20 sine 55 sine 82.6 tremolo 0.13 40 fade q 2 20 2 vol 0.6" \
  "synth 20 sine 110.4 tremolo 0.21 70 lowpass 400 vol 0.25"
mix music/level_ambient 24 "synth 24 sawtooth 41 lowpass 220 tremolo 0.09 60 fade q 3 24 3 vol 0.6" \
  "synth 24 pinknoise lowpass 300 tremolo 0.05 80 vol 0.12" "synth 24 sine 61.7 tremolo 0.17 50 vol 0.3"
mix music/chase 12 "synth 12 sawtooth 73.4 sawtooth 77.8 tremolo 4 70 lowpass 1200 vol 0.45" \
  "synth 0.12 sine 50 fade q 0 0.12 0.11 pad 0 0.38 repeat 23 vol 0.9"

# ---- voice lines ---------------------------------------------------------------------------------
# voice LANG FILE-NAME PITCH SPEED "TEXT" [SOX-EFFECTS...]
voice() {
  local lang="$1" name="$2" pitch="$3" speed="$4" text="$5"; shift 5
  espeak-ng -v "$lang" -p "$pitch" -s "$speed" -w "$work/tmp.wav" "$text"
  sox -V1 -R "$work/tmp.wav" -C "$QUALITY" "$work/voices/$lang/$name.ogg" "$@" norm -1
}
# The Butcher: slow, low and rough. The player: a frightened whisper-like voice.
butcher() { voice "$1" "$2" 5 115 "$3" pitch -500 overdrive 12 lowpass 2800 reverb 30; }
player() { voice "$1" "$2" 55 150 "$3" lowpass 4500 reverb 15; }

butcher en butcher_detect_1 "I see you!"
butcher en butcher_detect_2 "There you are."
butcher en butcher_detect_3 "Come here!"
butcher en butcher_attack_1 "Gotcha!"
butcher en butcher_attack_2 "Die!"
butcher en butcher_getout_1 "Get out!"
butcher en butcher_getout_2 "Found you."
butcher en butcher_trap_1 "Argh!"
butcher en butcher_idle_1 "Where are you?"
butcher en butcher_idle_2 "Hmmm..."
player en player_pickup_1 "Got it."
player en player_pickup_2 "This could help."
player en player_locked_1 "It's locked."
player en player_locked_2 "I need a key."
player en player_stuck_1 "It's stuck."
player en player_stuck_2 "It won't budge."

butcher ru butcher_detect_1 "Я тебя вижу!"
butcher ru butcher_detect_2 "Вот ты где."
butcher ru butcher_detect_3 "Иди сюда!"
butcher ru butcher_attack_1 "Попался!"
butcher ru butcher_attack_2 "Умри!"
butcher ru butcher_getout_1 "Вылезай!"
butcher ru butcher_getout_2 "Нашёл тебя."
butcher ru butcher_trap_1 "А-а-ах!"
butcher ru butcher_idle_1 "Где ты?"
butcher ru butcher_idle_2 "Хм-м-м..."
player ru player_pickup_1 "Есть."
player ru player_pickup_2 "Это пригодится."
player ru player_locked_1 "Заперто."
player ru player_locked_2 "Нужен ключ."
player ru player_stuck_1 "Заело."
player ru player_stuck_2 "Не поддаётся."

# ---- font: Latin and Cyrillic for every text of the game ---------------------------------------
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$font" ] || { echo "make-assets: $font is missing (install fonts-dejavu-core)" >&2; exit 1; }
cp "$font" "$work/fonts/DejaVuSans.ttf"
cp /usr/share/doc/fonts-dejavu-core/copyright "$work/fonts/DejaVuSans.LICENSE" 2>/dev/null ||
  echo "DejaVu fonts: Bitstream Vera license, see https://dejavu-fonts.github.io/License.html" \
    >"$work/fonts/DejaVuSans.LICENSE"
# The typewriter face of titles, menus and notes (OFL 1.1, with Cyrillic).
typewriter=/usr/share/fonts/truetype/gnutypewriter/GNUTypewriter.ttf
[ -f "$typewriter" ] || { echo "make-assets: $typewriter is missing (install fonts-gnutypewriter)" >&2; exit 1; }
cp "$typewriter" "$work/fonts/GNUTypewriter.ttf"
cp /usr/share/doc/fonts-gnutypewriter/copyright "$work/fonts/GNUTypewriter.LICENSE"

rm -f "$work"/*.wav
mkdir -p "$out"
for dir in sounds music voices fonts; do
  rm -rf "${out:?}/$dir"
  mv "$work/$dir" "$out/$dir"
done
echo "make-assets: wrote $(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1) in $out"
