#!/usr/bin/env bash
# Builds the game and starts it: ./scripts/play.sh [fivelocks options...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target fivelocks
exec "$root/build/release/app/fivelocks" "$@"
