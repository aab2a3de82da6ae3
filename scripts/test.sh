#!/usr/bin/env bash
# Builds everything and runs every test: ./scripts/test.sh [preset]   (default preset: "default")
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-default}
"$root/scripts/setup.sh"
cd "$root"
jobs=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
