#!/usr/bin/env bash
# Regenerates the reference record files (tests/engine/store/fixtures/*.dat) with the .NET
# BinaryFormatter on Mono. Needs the Debian packages mono-mcs and mono-runtime.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/tests/engine/store/fixtures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The assembly is named FiveLocks so that its library record matches our writer's default name.
mcs -nologo -warnaserror -out:"$work/FiveLocks.exe" "$here/Records.cs" "$here/Program.cs"
mkdir -p "$out"
mono "$work/FiveLocks.exe" write "$out"
ls -l "$out"
