#!/usr/bin/env bash
# Makes the story told before the first new game: assets/video/story_en.webm and story_ru.webm
# (VP9 picture, Opus narration), the main menu's backdrop assets/ui/menu_backdrop.jpg, and the video player's test clip, tests/engine/video/data/tiny.webm.
#
# The pictures are stills rendered by the game itself (its own renderer, off screen), moved by
# slow pans and zooms; the narration is espeak-ng through sox, with the lines as captions in the
# typewriter face. The results are committed, so players and builders need none of these tools.
#
# Needs (only here): ffmpeg, espeak-ng, sox, libsox-fmt-all, and a built game (the default preset,
# or FIVELOCKS_GAME=path/to/fivelocks).
#   sudo apt-get install ffmpeg espeak-ng sox libsox-fmt-all
#
# Usage: tools/make-story.sh [--test-clip-only] [--check] [REPO]    (REPO: this script's repository)
#   --test-clip-only  makes only the test clip (needs only ffmpeg)
#   --check           makes everything in a temporary folder and compares it with what is committed
#
# Every encoder runs single-threaded with FFmpeg's bit-exact flags and sox runs with -R, so a re-run
# on the same machine gives the same bytes.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
only_test_clip=0
check=0
repo=""
for arg in "$@"; do
  case "$arg" in
    --test-clip-only) only_test_clip=1 ;;
    --check) check=1 ;;
    -*) echo "make-story: unknown option $arg" >&2; exit 2 ;;
    *) repo="$arg" ;;
  esac
done
repo="$(cd "${repo:-$here/..}" && pwd)"

need() { command -v "$1" >/dev/null || { echo "make-story: $1 is not installed" >&2; exit 2; }; }
need ffmpeg

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Options that keep FFmpeg's output the same from run to run.
exact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 -threads 1)

# ---- the test clip ----------------------------------------------------------------------------
# 2 s at 10 frames a second, 32 × 24, losslessly coded so a test can tell the frames apart: frame N
# is grey at level 20 + 10 N (of 255). Its sound is a 440 Hz tone for the same 2 s.
make_test_clip() {
  ffmpeg -v error -y -f lavfi -i "nullsrc=s=32x24:r=10:d=2,format=gray,geq=lum='20+10*N',format=yuv420p" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=2" -map 0:v -map 1:a \
    -c:v libvpx-vp9 -lossless 1 -c:a libopus -b:a 24k -ac 1 "${exact[@]}" "$1"
}

out_test="$work/out/tests/engine/video/data"
mkdir -p "$out_test"
make_test_clip "$out_test/tiny.webm"

# ---- the story -------------------------------------------------------------------------------
if [ "$only_test_clip" -eq 0 ]; then
  need espeak-ng
  need sox
  sox -h | grep -q 'AUDIO FILE FORMATS:.*vorbis' || { echo "make-story: sox cannot read Ogg (install libsox-fmt-all)" >&2; exit 2; }
  game="${FIVELOCKS_GAME:-}"
  if [ -z "$game" ]; then
    for candidate in "$repo/build/release/app/fivelocks" "$repo/build/default/app/fivelocks"; do
      [ -x "$candidate" ] && { game="$candidate"; break; }
    done
  fi
  [ -n "$game" ] && [ -x "$game" ] || { echo "make-story: build the game first (or set FIVELOCKS_GAME)" >&2; exit 2; }
  font="$repo/assets/fonts/GNUTypewriter.ttf"
  sounds="$repo/assets/sounds"

  FPS=24
  W=960 H=540          # the video
  SW=1920 SH=1080      # the stills, twice as large so slow pans stay smooth

  # The narration, a line per shot: the player tells how they came to the house.
  lines_en=(
    "It rained all night. My car died on the forest road, miles from anywhere."
    "Through the trees I saw one lit window: an old house, alone on the hill."
    "The door was not locked. I called out. Nobody answered."
    "Inside it smelled of damp... and of meat."
    "Then heavy steps behind me. A blow. And the dark."
    "I woke in his house. The front door was chained, and five locks hung on the chain."
    "Five locks, and five signs that open them, hidden somewhere in these rooms."
    "And he is here. The Butcher walks the halls, and he hears every step."
    "If he sees me, I hide. Under a bed, in a wardrobe, under a table."
    "I have to find the five signs, and get out before he finds me."
  )
  lines_ru=(
    "Всю ночь шёл дождь. Моя машина заглохла на лесной дороге, вдали от всего."
    "Сквозь деревья я увидел одно светлое окно: старый дом, один на холме."
    "Дверь была не заперта. Я позвал. Никто не ответил."
    "Внутри пахло сыростью... и мясом."
    "Потом за спиной тяжёлые шаги. Удар. И темнота."
    "Я очнулся в его доме. Входная дверь была на цепи, а на цепи висели пять замков."
    "Пять замков и пять знаков, что их открывают. Они спрятаны где-то в этих комнатах."
    "И он здесь. Мясник ходит по коридорам и слышит каждый шаг."
    "Если он меня увидит, я прячусь. Под кровать, в шкаф, под стол."
    "Мне нужно найти пять знаков и выбраться, пока он не нашёл меня."
  )
  # Each line's picture: a still (made below) and how the camera moves over it: zoom from, zoom
  # to, and the point it closes in on (fractions of the picture).
  shots=(
    "outside 1.00 1.06 0.50 0.50"
    "outside 1.10 1.55 0.60 0.55"
    "doorway 1.00 1.12 0.50 0.45"
    "meat    1.04 1.16 0.52 0.40"
    "behind  1.00 1.25 0.50 0.42"
    "locks   1.00 1.10 0.50 0.45"
    "signs   1.02 1.14 0.50 0.45"
    "butcher 1.00 1.18 0.50 0.35"
    "underbed 1.00 1.10 0.50 0.55"
    "stairs  1.00 1.15 0.50 0.40"
  )

  stills="$work/stills"
  mkdir -p "$stills"

  # The night outside, drawn here: a sky, the hill, the house on it and its one lit window.
  ffmpeg -v error -y -f lavfi -i "color=black:s=${SW}x${SH}:d=1,format=rgb24,geq=\
r='if(gt(Y,H*0.66-50*sin(X/W*3.1)-26*sin(X/W*9+1))+between(X,1040,1320)*between(Y,500,720)+between(Y,390,500)*lt(abs(X-1180),(Y-390)*1.5)+between(X,1250,1285)*between(Y,380,450),3+2*(between(X,1140,1185)*between(Y,560,610)*84),7+12*(1-Y/H))':\
g='if(gt(Y,H*0.66-50*sin(X/W*3.1)-26*sin(X/W*9+1))+between(X,1040,1320)*between(Y,500,720)+between(Y,390,500)*lt(abs(X-1180),(Y-390)*1.5)+between(X,1250,1285)*between(Y,380,450),3+2*(between(X,1140,1185)*between(Y,560,610)*60),9+15*(1-Y/H))':\
b='if(gt(Y,H*0.66-50*sin(X/W*3.1)-26*sin(X/W*9+1))+between(X,1040,1320)*between(Y,500,720)+between(Y,390,500)*lt(abs(X-1180),(Y-390)*1.5)+between(X,1250,1285)*between(Y,380,450),5+2*(between(X,1140,1185)*between(Y,560,610)*30),16+26*(1-Y/H))',\
split[base][glow];[glow]gblur=sigma=28,lutrgb=r='val*3':g='val*2':b='val*1.2'[halo];[base][halo]blend=all_mode=screen" \
    -frames:v 1 "${exact[@]}" "$stills/outside.png"

  # The rooms, rendered by the game from its StoryStills scene (a shot a second; each is taken
  # half-way through its second).
  script="$work/stills.txt"
  {
    echo "frames 30"
    for name in doorway meat behind locks signs butcher underbed stairs; do
      echo "screenshot $stills/$name.png"
      echo "frames 60"
    done
  } >"$script"
  SDL_VIDEODRIVER=offscreen "$game" --data-dir "$work/data" --render-scale 1 --scene StoryStills --width "$SW" --height "$SH" \
    --script "$script" >"$work/game.log" 2>&1 || { cat "$work/game.log" >&2; echo "make-story: the game could not render the stills" >&2; exit 1; }

  # The story's own sounds: rain, a room tone, and the house's noises at their moments.
  RATE=48000
  ogg() { sox -V1 -R "$sounds/$1.ogg" -r "$RATE" -c 1 -b 16 "$2" "${@:3}"; }
  ogg door_creak "$work/creak.wav" vol 0.7
  ogg footstep_1 "$work/step1.wav" vol 0.9
  ogg footstep_3 "$work/step2.wav" vol 0.9
  ogg hit "$work/hit.wav"
  ogg heartbeat "$work/heart.wav" vol 0.8 repeat 5

  tell() {
    local lang="$1"; shift
    local texts=("$@")
    local dir="$work/$lang"
    mkdir -p "$dir"
    local voice=en
    [ "$lang" = ru ] && voice=ru
    local n=${#texts[@]} i starts=() lengths=() t=0
    for ((i = 0; i < n; i++)); do
      espeak-ng -v "$voice" -p 40 -s 138 -w "$dir/raw$i.wav" "${texts[$i]}"
      # The player's voice, close and a little hollow, as the game's lines are.
      sox -V1 -R "$dir/raw$i.wav" -r "$RATE" -c 1 -b 16 "$dir/line$i.wav" lowpass 4800 reverb 18 norm -2
      local spoken seconds
      spoken=$(soxi -D "$dir/line$i.wav")
      # The picture holds half a second before the line and a second after it.
      seconds=$(awk -v s="$spoken" 'BEGIN { d = s + 1.5; if (d < 3.5) d = 3.5; printf "%.3f", int(d * 24 + 0.5) / 24 }')
      starts+=("$t"); lengths+=("$seconds")
      t=$(awk -v a="$t" -v b="$seconds" 'BEGIN { printf "%.3f", a + b }')
      sox -V1 -R "$dir/line$i.wav" "$dir/said$i.wav" pad 0.5 0 trim 0 "$seconds"
      sox -V1 -R "$dir/said$i.wav" "$dir/said$i.pad.wav" pad 0 "$seconds" trim 0 "$seconds"
    done
    local total="$t"
    sox -V1 -R $(for ((i = 0; i < n; i++)); do echo "$dir/said$i.pad.wav"; done) "$dir/narration.wav"

    # Under it all: the house's low tone; rain over the first two shots.
    sox -V1 -R -n -r "$RATE" -c 1 -b 16 "$dir/tone.wav" synth "$total" brownnoise lowpass 180 tremolo 0.07 40 \
      vol 0.5 fade q 1.5 "$total" 2
    local rainEnd
    rainEnd=$(awk -v a="${starts[2]}" 'BEGIN { printf "%.3f", a + 0.5 }')
    sox -V1 -R -n -r "$RATE" -c 1 -b 16 "$dir/rain.wav" synth "$rainEnd" pinknoise highpass 900 lowpass 7000 tremolo 0.3 20 \
      vol 0.35 fade q 0.5 "$rainEnd" 1.5
    # at SECONDS FILE: the file padded to start then
    local cues=() k=0
    at() { sox -V1 -R "$2" "$dir/cue$k.wav" pad "$1" 0; cues+=("$dir/cue$k.wav"); k=$((k + 1)); }
    at "$(awk -v a="${starts[2]}" 'BEGIN { print a + 0.1 }')" "$work/creak.wav"
    local behindEnd
    behindEnd=$(awk -v a="${starts[4]}" -v b="${lengths[4]}" 'BEGIN { print a + b }')
    at "$(awk -v e="$behindEnd" 'BEGIN { print e - 3.0 }')" "$work/step1.wav"
    at "$(awk -v e="$behindEnd" 'BEGIN { print e - 2.4 }')" "$work/step2.wav"
    at "$(awk -v e="$behindEnd" 'BEGIN { print e - 0.9 }')" "$work/hit.wav"
    at "${starts[8]}" "$work/heart.wav"
    sox -V1 -R -m -v 1.0 "$dir/narration.wav" -v 0.5 "$dir/tone.wav" -v 1.0 "$dir/rain.wav" \
      $(for c in "${cues[@]}"; do echo "-v 0.8 $c"; done) "$dir/sound.wav" trim 0 "$total" norm -1

    # The pictures: each still moved slowly, faded in and out, its line written under it.
    local inputs=() graph="" labels=""
    for ((i = 0; i < n; i++)); do
      read -r still z0 z1 fx fy <<<"${shots[$i]}"
      local frames seconds="${lengths[$i]}"
      frames=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 24 + 0.5 }')
      /usr/bin/env python3 -c 'import sys, textwrap; print("\n".join(textwrap.wrap(sys.argv[1], 46)), end="")' \
        "${texts[$i]}" >"$dir/caption$i.txt"
      inputs+=(-i "$stills/$still.png")
      local fadeOut
      fadeOut=$(awk -v s="$seconds" 'BEGIN { print s - 0.6 }')
      graph+="[$i:v]format=rgb24,zoompan=z='$z0+($z1-$z0)*on/$frames':x='iw*$fx-iw/zoom/2':y='ih*$fy-ih/zoom/2':\
d=$frames:s=${W}x${H}:fps=$FPS,format=yuv420p,setsar=1[still$i];"
      if [ "$still" = outside ]; then
        # Rain: sparse bright specks of noise, drawn out into streaks, over the picture.
        graph+="color=c=black:s=${W}x${H}:r=$FPS:d=$seconds,format=yuv420p,noise=c0s=100:c0f=t:all_seed=$((i + 7)),\
lutyuv=y='if(gt(val,132),235,16)':u=128:v=128,avgblur=sizeX=1:sizeY=6,setsar=1[rain$i];\
[still$i][rain$i]blend=c0_mode=screen:c0_opacity=0.5:c1_mode=normal:c2_mode=normal,format=yuv420p[wet$i];"
        graph+="[wet$i]"
      else
        graph+="[still$i]"
      fi
      graph+="drawtext=fontfile='$font':textfile='$dir/caption$i.txt':fontsize=27:fontcolor=0xE8DCC0:line_spacing=8:\
shadowcolor=black:shadowx=2:shadowy=2:x=(w-text_w)/2:y=h-text_h-34:alpha='min(1,max(0,min(t-0.5,$seconds-0.4-t)*3))',\
fade=t=in:st=0:d=0.6,fade=t=out:st=$fadeOut:d=0.6[v$i];"
      labels+="[v$i]"
    done
    graph+="${labels}concat=n=$n:v=1:a=0[picture]"
    ffmpeg -v error -y "${inputs[@]}" -i "$dir/sound.wav" -filter_complex "$graph" -map "[picture]" -map "$n:a" \
      -c:v libvpx-vp9 -b:v 320k -crf 33 -deadline good -cpu-used 2 -row-mt 0 -g 96 -pix_fmt yuv420p \
      -c:a libopus -b:a 40k -ac 1 -ar 48000 "${exact[@]}" "$work/out/assets/video/story_$lang.webm"
  }

  mkdir -p "$work/out/assets/video"
  tell en "${lines_en[@]}"
  tell ru "${lines_ru[@]}"

  # The main menu's backdrop: the house on its hill in the rain, without words.
  mkdir -p "$work/out/assets/ui"
  ffmpeg -v error -y -i "$stills/outside.png" -filter_complex "[0:v]scale=1280:720,format=yuv420p[p];\
color=c=black:s=1280x720:d=1,format=yuv420p,noise=c0s=100:c0f=t:all_seed=7,\
lutyuv=y='if(gt(val,132),235,16)':u=128:v=128,avgblur=sizeX=1:sizeY=6[r];\
[p][r]blend=c0_mode=screen:c0_opacity=0.35:c1_mode=normal:c2_mode=normal" \
    -frames:v 1 -q:v 3 "${exact[@]}" "$work/out/assets/ui/menu_backdrop.jpg"
fi

# ---- into place, or compared ------------------------------------------------------------------
made=()
while IFS= read -r -d '' file; do made+=("${file#"$work/out/"}"); done < <(find "$work/out" -type f -print0 | sort -z)
if [ "$check" -eq 1 ]; then
  status=0
  for rel in "${made[@]}"; do
    if ! cmp -s "$work/out/$rel" "$repo/$rel"; then echo "make-story: $rel differs from what is committed" >&2; status=1; fi
  done
  [ "$status" -eq 0 ] && echo "make-story: every file is as committed"
  exit "$status"
fi
for rel in "${made[@]}"; do
  mkdir -p "$(dirname "$repo/$rel")"
  mv "$work/out/$rel" "$repo/$rel"
  echo "make-story: wrote $rel ($(du -h "$repo/$rel" | cut -f1))"
done
