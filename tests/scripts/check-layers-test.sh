#!/usr/bin/env bash
# The layer check on small trees: a clean one passes, and each include that points up fails.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

reset_tree() {
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/engine/core" "$tree/engine/render" "$tree/game/player" "$tree/content" "$tree/app"
  printf '#include "engine/core/Log.h"\n#include <vector>\n' >"$tree/game/player/Player.cpp"
  printf '#include "game/player/Player.h"\n#include "engine/physics/Mover.h"\n' >"$tree/content/Arena.cpp"
  printf '#include "engine/render/Window.h"\n#include "content/Scenes.h"\n' >"$tree/app/main.cpp"
  printf '#include "engine/core/Math.h"\n' >"$tree/engine/render/Window.cpp"
}

failures=0
reset_tree
if ! "$check" "$tree" >/dev/null 2>&1; then
  echo "FAIL: a tree whose includes all point down was refused"
  failures=$((failures + 1))
fi

# file : the line that breaks the layers
cases=(
  'engine/core/Log.cpp:#include "game/core/Enums.h"'
  'engine/core/Log.h:#include "content/Scenes.h"'
  'engine/render/Window.cpp:#  include <app/Options.h>'
  'game/player/Player.h:#include "engine/render/Window.h"'
  'game/player/Player.cpp:#include "app/automation/StateDump.h"'
  'game/player/Player.cpp:#include "engine/sounddevice/OpenAlAudioBackend.h"'
  'content/Arena.cpp:  #include "app/Options.h"'
)
for case in "${cases[@]}"; do
  reset_tree
  file=${case%%:*}
  printf '%s\n' "${case#*:}" >>"$tree/$file"
  if out=$("$check" "$tree" 2>&1); then
    echo "FAIL: '${case#*:}' in $file passed the check"
    failures=$((failures + 1))
  elif ! grep -q "$file" <<<"$out"; then
    echo "FAIL: the message for '${case#*:}' does not name $file: $out"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "layer check: all cases behave"
exit "$failures"
