#!/usr/bin/env bash
# Fails when a folder includes a header from a layer above it. Dependencies point one way,
# app → content → game → engine, and the window and the sound device are the app's alone:
#   engine/   includes nothing of game/, content/ or app/
#   game/     includes nothing of content/, app/, engine/render/ or engine/sounddevice/
#   content/  includes nothing of app/, engine/render/ or engine/sounddevice/
# Usage: scripts/check-layers.sh [ROOT]   (ROOT: the repository, by default this script's)
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"

# folder : the include prefixes it must not use
rules=(
  "engine:game/ content/ app/"
  "game:content/ app/ engine/render/ engine/sounddevice/"
  "content:app/ engine/render/ engine/sounddevice/"
)

status=0
for rule in "${rules[@]}"; do
  folder=${rule%%:*}
  [ -d "$folder" ] || continue
  for prefix in ${rule#*:}; do
    # Both "…" and <…> includes, with any spacing after the '#'.
    if hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
                "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]${prefix}" "$folder"); then
      while IFS= read -r hit; do
        echo "layer check: $folder/ must not include ${prefix}: $hit" >&2
      done <<<"$hits"
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "layer check: every include points down the layers"
exit "$status"
