#!/usr/bin/env bash
# Builds the fuzz preset whole and fuzzes each target for SECONDS (default 60), seeded with its
# committed corpus (fuzz/corpus/NAME). Exits non-zero when a fuzzer finds a crash; the crashing
# input is left in build/fuzz/findings/NAME.
#   scripts/fuzz.sh [SECONDS] [NAME...]       NAME: a fuzz/NAME.cpp target (default: every one)
#   scripts/fuzz.sh --minimise [NAME...]      folds what a longer run found (build/fuzz/corpus/NAME)
#                                             into the smallest corpus of the same coverage, in
#                                             fuzz/corpus/NAME, ready to commit
# FUZZ_JOBS sets how many fuzzing processes run side by side per target (default 1).
# BUILD_JOBS the build's parallel jobs (default 4).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

minimise=false
if [ "${1:-}" = "--minimise" ]; then
  minimise=true
  shift
  seconds=0
else
  seconds="${1:-60}"
  [ $# -gt 0 ] && shift
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BUILD_JOBS:-4}"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
for name in "${targets[@]}"; do
  binary="build/fuzz/fuzz/$name"
  committed="fuzz/corpus/$name"
  # A working corpus of our own, so that the committed one changes only by --minimise.
  corpus="build/fuzz/corpus/$name"
  findings="build/fuzz/findings/$name"
  mkdir -p "$corpus" "$findings" "$committed"
  if $minimise; then
    if [ -z "$(ls -A "$corpus")" ]; then
      echo "== $name: no run to fold in (build/fuzz/corpus/$name is empty); its corpus stays as it is"
      continue
    fi
    echo "== minimising the corpus of $name"
    fresh=$(mktemp -d)
    "$binary" -merge=1 -max_len=4096 "$fresh" "$committed" "$corpus"
    rm -rf "$committed" && mv "$fresh" "$committed"
    echo "$committed: $(find "$committed" -type f | wc -l) inputs"
    continue
  fi
  echo "== fuzzing $name for $seconds s"
  cp -n "$committed"/* "$corpus"/ 2>/dev/null || true
  parallel=()
  [ "${FUZZ_JOBS:-1}" -gt 1 ] && parallel=(-fork="$FUZZ_JOBS")
  if ! "$binary" "${parallel[@]}" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus"; then
    echo "fuzz: $name found a crash; the input is in $findings/" >&2
    status=1
  fi
done
exit "$status"
