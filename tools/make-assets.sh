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

# ---- the house's sounds: chapters, locks, scares and triggers ------------------------------------
# A chapter is done: a low bell.
mix sounds/chapter_done 3.0 "synth 3.0 sine 196 fade l 0.005 3.0 2.9 vol 0.6 reverb 40" \
  "synth 3.0 sine 541 fade l 0.005 2.0 1.9 vol 0.22 reverb 40" "synth 3.0 sine 1017 fade l 0.005 1.2 1.1 vol 0.1"
# A door flung open or shut hard (the scare triggers, the closet).
mix sounds/door_slam 1.2 "synth 0.06 brownnoise lowpass 700 vol 2.2" "synth 0.9 sine 55 fade q 0 0.9 0.85 vol 0.9" \
  "synth 0.3 whitenoise bandpass 2500 800h fade q 0 0.3 0.25 vol 0.3" "synth 1.0 brownnoise lowpass 300 fade q 0 1.0 0.95 vol 0.5 reverb 60"
# Keypads and card readers.
mix sounds/keypad_error 0.5 "synth 0.45 square 110 square 117 lowpass 1600 fade q 0.01 0.45 0.05 vol 0.45"
mix sounds/keypad_accept 0.45 "synth 0.1 sine 1320 fade q 0 0.1 0.04 vol 0.5" "synth 0.14 sine 1760 fade q 0 0.14 0.06 vol 0.5 pad 0.14 0"
mix sounds/bolt_release 0.7 "synth 0.05 square 60 lowpass 400 vol 1.5" "synth 0.3 sine 180-90 fade q 0 0.3 0.25 vol 0.6" \
  "synth 0.6 sawtooth 50 lowpass 300 fade q 0.01 0.6 0.5 vol 0.3"
mix sounds/card_accept 0.35 "synth 0.07 sine 2000 vol 0.4" "synth 0.12 sine 2600 fade q 0 0.12 0.05 vol 0.4 pad 0.1 0"
# Padlocks: a shackle springing open; a lock shaped like a hand taking its piece.
mix sounds/padlock_open 0.5 "synth 0.012 whitenoise highpass 3000 vol 1.5 pad 0 0.05 repeat 1" \
  "synth 0.35 sine 2400 fade q 0 0.35 0.32 vol 0.12" "synth 0.2 brownnoise lowpass 1200 fade q 0 0.2 0.18 vol 0.7 pad 0.06 0"
mix sounds/hand_lock 0.7 "synth 0.05 pinknoise bandpass 900 400h vol 2" "synth 0.15 sine 230 fade q 0 0.15 0.12 vol 0.6" \
  "synth 0.015 whitenoise highpass 2500 vol 1.5 pad 0.35 0"
# Tools at work: boards prised off, the blowtorch lit and cutting, a sledgehammer on a rusted lock.
mix sounds/boards_break 1.4 "synth 0.06 pinknoise bandpass 700 500h vol 2" "synth 0.05 pinknoise bandpass 900 500h vol 2 pad 0.3 0" \
  "synth 0.07 pinknoise bandpass 600 400h vol 2.2 pad 0.5 0" "synth 0.4 sine 70 fade q 0 0.4 0.35 vol 0.8 pad 0.8 0" \
  "synth 0.5 brownnoise lowpass 500 fade q 0 0.5 0.45 vol 1.2 pad 0.8 0"
mix sounds/torch_ignite 0.8 "synth 0.05 brownnoise lowpass 800 vol 1.5" "synth 0.8 pinknoise lowpass 1200 fade q 0.05 0.8 0.6 vol 0.8"
mix sounds/torch_cut 2.5 "synth 2.5 whitenoise bandpass 3000 2000h tremolo 15 30 fade q 0.2 2.5 0.5 vol 0.5" \
  "synth 2.5 brownnoise lowpass 300 fade q 0.2 2.5 0.5 vol 0.6" "synth 0.2 brownnoise lowpass 1500 fade q 0 0.2 0.15 vol 1.5 pad 2.2 0"
mix sounds/hammer_smash 1.0 "synth 0.05 whitenoise highpass 1000 vol 2" "synth 0.9 sine 820 sine 1290 fade l 0 0.9 0.85 vol 0.3" \
  "synth 0.3 brownnoise lowpass 700 fade q 0 0.3 0.28 vol 1.2"
# The acid: bailed out with the bucket, and bubbling in its tub (looped).
mix sounds/acid_drain 2.0 "synth 2.0 brownnoise lowpass 900 tremolo 6 80 fade q 0.1 2.0 0.8 vol 0.8" \
  "synth 2.0 sine 300-900 tremolo 11 90 fade q 0.1 2.0 0.8 vol 0.15"
mix sounds/acid_bubbles 3.0 "synth 3.0 brownnoise lowpass 600 tremolo 4 60 vol 0.5" "synth 3.0 sine 420 tremolo 9 95 vol 0.08"
# The switchboard: wires cut, sparks, the power going; then the cellar gate slams and locks.
mix sounds/wire_cut 0.3 "synth 0.015 whitenoise highpass 4000 vol 2" "synth 0.2 sine 3200 fade q 0 0.2 0.18 vol 0.15"
mix sounds/sparks 1.2 "synth 1.2 whitenoise highpass 2000 tremolo 37 100 fade q 0 1.2 0.9 vol 0.6" \
  "synth 0.08 whitenoise highpass 1500 vol 1.5" "synth 1.2 sawtooth 100 lowpass 800 tremolo 25 90 fade q 0 1.2 1.0 vol 0.2"
mix sounds/power_down 2.0 "synth 2.0 sawtooth 120-20 lowpass 600 fade q 0 2.0 1.0 vol 0.5" "synth 2.0 sine 60-15 fade q 0 2.0 1.5 vol 0.5"
mix sounds/gate_slam 1.5 "synth 0.06 whitenoise lowpass 3000 vol 2" "synth 1.4 sine 310 sine 447 fade l 0 1.4 1.35 vol 0.35" \
  "synth 0.5 brownnoise lowpass 400 fade q 0 0.5 0.45 vol 1 reverb 50"
mix sounds/safe_open 1.2 "synth 0.02 whitenoise highpass 2500 pad 0 0.08 repeat 2" \
  "synth 0.9 sawtooth 300-220 tremolo 29 90 bandpass 1100 500h fade q 0.1 0.9 0.3 vol 0.5 pad 0.3 0"
# The fire in the doorway (looped) and the extinguisher putting it out.
mix sounds/fire_loop 4.0 "synth 4.0 brownnoise lowpass 500 tremolo 0.5 30 vol 0.8" \
  "synth 4.0 whitenoise highpass 1500 tremolo 43 100 vol 0.15" "synth 4.0 pinknoise bandpass 900 600h tremolo 3 50 vol 0.3"
mix sounds/extinguisher 1.5 "synth 1.5 whitenoise highpass 1200 lowpass 9000 fade q 0.05 1.5 0.3 vol 0.7" \
  "synth 1.5 pinknoise lowpass 2000 fade q 0.05 1.5 0.3 vol 0.4"
# The bear trap: set on the floor, then snapping shut on him.
mix sounds/trap_set 0.8 "synth 0.01 whitenoise highpass 2500 vol 1.2 pad 0 0.07 repeat 6" \
  "synth 0.2 brownnoise lowpass 900 fade q 0 0.2 0.15 vol 1.2 pad 0.6 0"
mix sounds/trap_snap 0.9 "synth 0.03 whitenoise vol 2.5" "synth 0.8 sine 1450 sine 2210 fade l 0 0.8 0.75 vol 0.35" \
  "synth 0.3 brownnoise lowpass 900 fade q 0 0.3 0.25 vol 1.4"
# The statuette set on its pedestal, and the bookcase that slides aside.
mix sounds/statue_place 1.0 "synth 0.4 brownnoise lowpass 350 fade q 0.02 0.4 0.3 vol 1.5" \
  "synth 0.08 pinknoise lowpass 1200 vol 1.4 pad 0.35 0"
mix sounds/bookcase_slide 2.5 "synth 2.3 brownnoise lowpass 400 tremolo 9 60 fade q 0.2 2.3 0.4 vol 1.2" \
  "synth 2.3 sawtooth 70-60 lowpass 300 tremolo 13 70 fade q 0.2 2.3 0.4 vol 0.4" "synth 0.3 sine 60 fade q 0 0.3 0.25 pad 2.1 0"
# A symbol set into its lock on the main door; the chain sliding off; the door opening at last.
mix sounds/symbol_place 2.0 "synth 0.2 brownnoise lowpass 900 fade q 0 0.2 0.15 vol 1.4" \
  "synth 1.8 sine 1318 fade l 0 1.8 1.7 vol 0.15 pad 0.15 0" "synth 1.6 sine 1975 fade l 0 1.6 1.5 vol 0.12 pad 0.25 0" \
  "synth 1.4 sine 2637 fade l 0 1.4 1.3 vol 0.08 pad 0.35 0"
mix sounds/chain_slide 2.0 "synth 1.8 whitenoise highpass 2500 tremolo 23 100 fade q 0.05 1.8 0.5 vol 0.5" \
  "synth 1.8 sine 2900 tremolo 17 100 fade q 0.05 1.8 0.5 vol 0.1" "synth 0.3 brownnoise lowpass 1500 fade q 0 0.3 0.25 vol 1.5 pad 1.6 0"
mix sounds/main_door_open 3.2 "synth 2.8 sawtooth 120-75 tremolo 13 90 bandpass 600 400h lowpass 2000 fade q 0.3 2.8 0.8" \
  "synth 2.8 square 60-45 tremolo 9 70 lowpass 500 vol 0.4 fade q 0.3 2.8 0.8" "synth 3.2 pinknoise lowpass 1500 fade q 1.5 3.2 0.6 vol 0.3"
# The fall from the balcony: the rail gives, the air, the landing in the hall.
mix sounds/rail_break 0.8 "synth 0.06 pinknoise bandpass 800 600h vol 2.5" "synth 0.05 pinknoise bandpass 1200 800h vol 2 pad 0.12 0" \
  "synth 0.5 brownnoise lowpass 700 fade q 0 0.5 0.45 pad 0.15 0"
mix sounds/fall_wind 0.8 "synth 0.8 pinknoise bandpass 900 1500h fade q 0.3 0.8 0.3 vol 0.8"
mix sounds/fall_land 1.0 "synth 0.1 brownnoise lowpass 400 vol 2.5" "synth 0.6 sine 50 fade q 0 0.6 0.55 vol 0.9" \
  "synth 0.3 pinknoise lowpass 2000 fade q 0 0.3 0.28 vol 0.5 pad 0.05 0"
# Ghost scenes: a sting as the figures show, cutlery at the dinner, a sewing machine, a light failing.
mix sounds/ghost_sting 2.0 "synth 2.0 sine 660 sine 700 tremolo 5 40 fade q 0.3 2.0 1.2 vol 0.2 reverb 70" \
  "synth 1.5 whitenoise highpass 4000 fade q 1.4 1.5 0.05 vol 0.25"
mix sounds/cutlery 3.0 "synth 0.15 sine 3100 sine 4500 fade l 0 0.15 0.14 vol 0.3 pad 0.1 0 reverb 40" \
  "synth 0.12 sine 3600 sine 5200 fade l 0 0.12 0.11 vol 0.25 pad 0.9 0 reverb 40" \
  "synth 0.1 sine 2800 sine 4100 fade l 0 0.1 0.09 vol 0.3 pad 1.5 0 reverb 40" \
  "synth 0.15 sine 3300 sine 4700 fade l 0 0.15 0.14 vol 0.2 pad 2.3 0 reverb 40"
mix sounds/sewing_machine 3.0 "synth 3.0 square 18 lowpass 900 tremolo 18 100 fade q 0.2 3.0 0.5 vol 0.4" \
  "synth 3.0 whitenoise bandpass 2000 1000h tremolo 18 100 fade q 0.2 3.0 0.5 vol 0.2"
mix sounds/light_flicker 2.0 "synth 2.0 sawtooth 100 lowpass 2000 tremolo 17 100 fade q 0 2.0 0.3 vol 0.25" \
  "synth 0.01 whitenoise vol 0.6 pad 0 0.13 repeat 12"
# A music box winding down: each note later and a little lower than the one before.
music_box=()
t=0
for note in 1319 1047 1175 784 1319 1175 1047 988 880 784 698 659; do
  music_box+=("synth 0.6 sine $note sine $((note * 2)) fade l 0 0.6 0.58 vol 0.18 pad $t 0")
  t=$(awk -v t="$t" 'BEGIN { printf "%.2f", t + 0.3 + t * 0.09 }')
done
mix sounds/music_box 7.0 "${music_box[@]}"
# The house's own noises, each played once by a trigger volume (the dripping tap each time).
mix sounds/stair_creak 2.2 "synth 2.0 sawtooth 160-110 tremolo 19 95 bandpass 800 500h lowpass 2400 fade q 0.3 2.0 0.6" \
  "synth 2.0 square 80-70 tremolo 11 80 lowpass 600 vol 0.35 fade q 0.3 2.0 0.6"
mix sounds/cleaver_distant 2.0 "synth 0.06 brownnoise lowpass 900 vol 2 reverb 80 lowpass 1500" \
  "synth 0.4 sine 90 fade q 0 0.4 0.35 vol 0.6 reverb 80" "synth 0.06 brownnoise lowpass 800 vol 1.6 pad 0.9 0 reverb 80 lowpass 1400"
mix sounds/water_drip 2.0 "synth 0.05 sine 1400-700 fade q 0 0.05 0.04 vol 0.5 pad 0.2 0 reverb 50" \
  "synth 0.05 sine 1300-650 fade q 0 0.05 0.04 vol 0.45 pad 1.1 0 reverb 50" "synth 0.05 sine 1500-750 fade q 0 0.05 0.04 vol 0.5 pad 1.6 0 reverb 50"
mix sounds/crows 2.5 "synth 0.25 sawtooth 900-700 bandpass 1200 800h tremolo 60 60 fade q 0.02 0.25 0.1 vol 0.6" \
  "synth 0.28 sawtooth 850-650 bandpass 1200 800h tremolo 55 60 fade q 0.02 0.28 0.1 vol 0.5 pad 0.4 0" \
  "synth 0.3 sawtooth 950-720 bandpass 1300 800h tremolo 62 60 fade q 0.02 0.3 0.1 vol 0.4 pad 1.3 0"
# The demon before a player who dies of fear: its voice, then the blow 1.4 s later.
mix sounds/demon_hit 0.8 "synth 0.1 brownnoise lowpass 500 vol 2.5" "synth 0.7 sine 40-25 fade q 0 0.7 0.6" \
  "synth 0.4 whitenoise lowpass 3000 fade q 0 0.4 0.38 vol 0.4"
# The cockroach squashed by a tap (two, picked at random).
mix sounds/cockroach_squash_1 0.3 "synth 0.08 pinknoise bandpass 1800 1200h fade q 0 0.08 0.06 vol 1.5" \
  "synth 0.1 brownnoise lowpass 900 fade q 0 0.1 0.08 pad 0.03 0"
mix sounds/cockroach_squash_2 0.3 "synth 0.06 pinknoise bandpass 2200 1400h fade q 0 0.06 0.05 vol 1.5" \
  "synth 0.12 brownnoise lowpass 700 fade q 0 0.12 0.1 vol 1.2 pad 0.02 0"
# Books and notes.
mix sounds/book_open 0.6 "synth 0.5 pinknoise bandpass 3000 2500h tremolo 30 70 fade q 0.05 0.5 0.3 vol 0.5"
mix sounds/book_close 0.4 "synth 0.08 brownnoise lowpass 900 vol 1.5" "synth 0.25 pinknoise bandpass 3000 2500h fade q 0.02 0.25 0.2 vol 0.3"
mix sounds/paper 0.4 "synth 0.35 pinknoise bandpass 3500 3000h tremolo 40 80 fade q 0.03 0.35 0.2 vol 0.5"

# Voices that are no language: whispers from reversed, whispered speech; a murmur of prayer; a
# scream far below; the demon's snarl.
# speech FILE VOICE PITCH SPEED "TEXT": espeak-ng into a wav of the work folder.
speech() { espeak-ng -v "$2" -p "$3" -s "$4" -w "$work/$1.wav" "$5"; }
speech whisper_a en+whisper 40 120 "they come in, they do not go out. stay with us. stay in the house."
speech whisper_b en+whisperf 60 110 "he is coming. hide. hide under the bed. he hears you."
sox -V1 -R "$work/whisper_a.wav" "$work/whisper_a_r.wav" reverse pad 0.3 0
sox -V1 -R "$work/whisper_b.wav" "$work/whisper_b_r.wav" reverse pitch -200 pad 1.1 0
sox -V1 -R -m "$work/whisper_a_r.wav" "$work/whisper_b_r.wav" -r "$RATE" "$work/mix.wav" reverb 70 pad 0 6 trim 0 6 fade q 0.5 6 0.5
sox -V1 -R "$work/mix.wav" -C "$QUALITY" "$work/sounds/whispers.ogg" norm -3
speech chant_a en 20 90 "oh lord of the door, keep the five signs, keep them in the dark"
speech chant_b en 10 85 "keep them in the house, oh lord, keep them"
sox -V1 -R "$work/chant_a.wav" "$work/chant_a_r.wav" reverse pitch -300
sox -V1 -R "$work/chant_b.wav" "$work/chant_b_r.wav" reverse pitch -500 pad 0.7 0
sox -V1 -R -m "$work/chant_a_r.wav" "$work/chant_b_r.wav" -r "$RATE" "$work/mix.wav" lowpass 2500 reverb 80 pad 0 6 trim 0 6 fade q 0.5 6 0.5
sox -V1 -R "$work/mix.wav" -C "$QUALITY" "$work/sounds/chant_murmur.ogg" norm -3
speech scream en+f3 95 70 "aaaaaaaah"
sox -V1 -R "$work/scream.wav" -r "$RATE" "$work/mix.wav" pitch 300 lowpass 1800 reverb 90 pad 0 1 vol 0.8
sox -V1 -R "$work/mix.wav" -C "$QUALITY" "$work/sounds/scream_distant.ogg" norm -4
speech demon en+Demonic 0 80 "hhaaaaarrrgh"
sox -V1 -R "$work/demon.wav" -r "$RATE" "$work/mix.wav" pitch -700 overdrive 20 lowpass 2200 reverb 40 pad 0 0.3
sox -V1 -R "$work/mix.wav" -C "$QUALITY" "$work/sounds/demon_voice.ogg" norm -1

# ---- music: slow drones, looped by the game ----------------------------------------------------
mix music/menu_theme 20 "synth 20 sine 55 sine 82.6 tremolo 0.13 40 fade q 2 20 2 vol 0.6" \
  "synth 20 sine 110.4 tremolo 0.21 70 lowpass 400 vol 0.25"
mix music/level_ambient 24 "synth 24 sawtooth 41 lowpass 220 tremolo 0.09 60 fade q 3 24 3 vol 0.6" \
  "synth 24 pinknoise lowpass 300 tremolo 0.05 80 vol 0.12" "synth 24 sine 61.7 tremolo 0.17 50 vol 0.3"
mix music/chase 12 "synth 12 sawtooth 73.4 sawtooth 77.8 tremolo 4 70 lowpass 1200 vol 0.45" \
  "synth 0.12 sine 50 fade q 0 0.12 0.11 pad 0 0.38 repeat 23 vol 0.9"

mix music/basement 24 "synth 24 sine 36.7 tremolo 0.07 50 fade q 3 24 3 vol 0.6" \
  "synth 24 brownnoise lowpass 150 tremolo 0.04 70 vol 0.3" "synth 24 sine 1244 tremolo 0.11 100 vol 0.025" \
  "synth 24 sawtooth 55 lowpass 180 tremolo 0.13 60 fade q 3 24 3 vol 0.3"
# The chapel: a choir's "ah" on one chord, from voiced tones shaped like the vowel.
mix music/chapel 24 "synth 24 sawtooth 110 sawtooth 110.6 bandpass 700 500h chorus 0.6 0.9 55 0.4 0.25 2 -t fade q 4 24 4 vol 0.35 reverb 80" \
  "synth 24 sawtooth 130.8 sawtooth 131.3 bandpass 750 500h chorus 0.6 0.9 45 0.4 0.3 2 -t fade q 5 24 4 vol 0.25 reverb 80" \
  "synth 24 sawtooth 164.8 bandpass 800 500h chorus 0.6 0.9 50 0.4 0.2 2 -t fade q 6 24 4 vol 0.22 reverb 80" \
  "synth 24 sine 55 tremolo 0.1 30 fade q 3 24 3 vol 0.3"
# The finale, from the fall to the last locks: a low pulse that will not settle.
mix music/finale 16 "synth 16 sawtooth 61.7 sawtooth 65.4 tremolo 3 80 lowpass 900 vol 0.4" \
  "synth 0.15 sine 45 fade q 0 0.15 0.14 pad 0 0.45 repeat 26 vol 0.9" "synth 16 sine 880 sine 932 tremolo 6 30 vol 0.05"
# The ending: out of the house into the morning.
mix music/ending 20 "synth 20 sine 130.8 sine 164.8 tremolo 0.1 30 fade q 3 20 4 vol 0.4" \
  "synth 20 sine 196 tremolo 0.15 40 fade q 4 20 4 vol 0.25" "synth 20 sine 261.6 tremolo 0.2 40 fade q 6 20 4 vol 0.12" \
  "synth 20 pinknoise lowpass 800 tremolo 0.08 60 fade q 3 20 4 vol 0.08"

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
# The house's chapters: frightened lines in the statues' dark, waking, falling, getting out, and
# what the player says at each lock that wants something they do not have yet.
player en player_fright_1 "Who's there?"
player en player_fright_2 "Something is watching me."
player en player_fright_3 "I need light. Now!"
player en player_wake_1 "Where... where am I?"
player en player_wake_2 "My head... He was here."
player en player_fall_1 "No, no, no!"
player en player_trap_1 "Got him!"
player en player_ending_1 "It's open. I'm out... I'm free."
player en player_need_code "A keypad. I need the code."
player en player_need_card "A card reader. I need a key card."
player en player_need_code_card "It takes a code card."
player en player_need_padlock_key "A padlock. Where is its key?"
player en player_need_cutting "This padlock is too big. I'll have to cut through it."
player en player_need_hand "A lock shaped like a hand. Something fits in here."
player en player_need_heavy "Rusted shut. I need something heavy."
player en player_need_crowbar "Boarded up. I could prise these off."
player en player_need_bucket "Acid. I'm not putting my hand in there."
player en player_need_nippers "Live wires. I need something to cut them."
player en player_need_extinguisher "I can't get past the fire."
player en player_need_hammer "If I had something to break the glass..."
player en player_need_statue "An empty pedestal. Something stood here."
player en player_need_symbol "Five locks. Each one needs its sign."
player en player_need_code_key "A lock with notches. It needs a special key."
player en player_need_kerosene "The lamp is almost dry. I need fuel."
player en player_safe_powered "The safe is locked. Its lock runs on the power."
butcher en butcher_trap_2 "My leg!"
butcher en butcher_idle_3 "Fresh meat..."
butcher en butcher_search_1 "I know you're here."
butcher en butcher_search_2 "Come out, come out..."
butcher en butcher_angry_1 "You will never leave!"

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
player ru player_fright_1 "Кто здесь?"
player ru player_fright_2 "Кто-то на меня смотрит."
player ru player_fright_3 "Мне нужен свет. Сейчас же!"
player ru player_wake_1 "Где... где я?"
player ru player_wake_2 "Голова... Он был здесь."
player ru player_fall_1 "Нет, нет, нет!"
player ru player_trap_1 "Попался!"
player ru player_ending_1 "Открыто. Я вышел... Я свободен."
player ru player_need_code "Кодовый замок. Нужен код."
player ru player_need_card "Считыватель. Нужна ключ-карта."
player ru player_need_code_card "Сюда нужна кодовая карта."
player ru player_need_padlock_key "Навесной замок. Где от него ключ?"
player ru player_need_cutting "Слишком большой замок. Придётся его срезать."
player ru player_need_hand "Замок в форме ладони. Сюда что-то вставляется."
player ru player_need_heavy "Проржавел насквозь. Нужно что-то тяжёлое."
player ru player_need_crowbar "Заколочено. Эти доски можно отодрать."
player ru player_need_bucket "Кислота. Руку туда я не суну."
player ru player_need_nippers "Провода под током. Нужно чем-то их перекусить."
player ru player_need_extinguisher "Через огонь не пройти."
player ru player_need_hammer "Если бы чем-то разбить стекло..."
player ru player_need_statue "Пустой постамент. Здесь что-то стояло."
player ru player_need_symbol "Пять замков. Каждому нужен свой знак."
player ru player_need_code_key "Замок с прорезями. Нужен особый ключ."
player ru player_need_kerosene "В лампе почти нет керосина. Нужно топливо."
player ru player_safe_powered "Сейф заперт. Его замок питается от тока."
butcher ru butcher_trap_2 "Моя нога!"
butcher ru butcher_idle_3 "Свежее мясо..."
butcher ru butcher_search_1 "Я знаю, что ты здесь."
butcher ru butcher_search_2 "Выходи, выходи..."
butcher ru butcher_angry_1 "Ты никуда не уйдёшь!"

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
# Its brackets are drawn again and its missing dashes, ellipsis and guillemets added (see the script).
/usr/bin/python3 "$here/mend-typewriter.py" "$typewriter" "$work/fonts/GNUTypewriter.ttf" ||
  { echo "make-assets: mending the typewriter face failed (install python3-fonttools)" >&2; exit 1; }
cp /usr/share/doc/fonts-gnutypewriter/copyright "$work/fonts/GNUTypewriter.LICENSE"

rm -f "$work"/*.wav
mkdir -p "$out"
for dir in sounds music voices fonts; do
  rm -rf "${out:?}/$dir"
  mv "$work/$dir" "$out/$dir"
done
echo "make-assets: wrote $(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1) in $out"
