#!/usr/bin/env bash
# Fuzzes the record-file reader for SECONDS (default 60), seeded with the reference record files.
# Exits non-zero when the fuzzer finds a crash; the crashing input is left in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target record_reader_fuzz -j 4

# A corpus of our own, so that the committed fixtures stay as they are.
corpus="build/fuzz/corpus"
findings="build/fuzz/findings"
mkdir -p "$corpus" "$findings"
cp tests/engine/store/fixtures/*.dat "$corpus/"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
build/fuzz/fuzz/record_reader_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$findings/" "$corpus"
