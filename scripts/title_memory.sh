#!/usr/bin/env bash
# The peak memory and time of one long job title with its department through
# GetFullAppointmentZarvo (Windows-1251) and zarvo_title (UTF-8, up to its
# limit of 1 MiB a text): bench/title_memory.cpp, one size per process.
# A developer tool, not a test stage; the test of the peak is
# tests/memory/title_memory_test.cpp.
#
#   scripts/title_memory.sh [TITLE_MB...]      (default 16 64)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/native"
jobs=${ZARVO_JOBS:-6}
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zarvo_title_memory -j "$jobs" >/dev/null
program="$build/bin/zarvo_title_memory"

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(16 64)
for size in "${sizes[@]}"; do
  "$program" flat "$size"          # a department as long as the title
  "$program" flat "$size" 1        # a department of 1 MB
done
"$program" utf8 0.99               # both texts just under the UTF-8 limit
