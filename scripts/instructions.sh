#!/usr/bin/env bash
# Instructions and heap allocations per call of the hot path, counted under
# valgrind (exact where timings swing): GetFIOZarvoFS over 12,000 distinct
# full names, zarvo_name over the same names in UTF-8 (and its cost over
# GetFIOZarvoFS's) and GetFullAppointmentZarvo over job titles with
# departments, under both rule sets (bench/instructions_driver.cpp).
#
#   scripts/instructions.sh [REPS]      (default 1 pass over each list)
#
# Builds a Release libzarvo_ua.so under build/instructions/, runs the driver
# with REPS passes and with 0 (loading, the list and one warm-up call only)
# under callgrind and under memcheck, and prints the differences divided by
# the calls. A developer tool, not a test stage.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
reps=${1:-1}
jobs=${ZARVO_JOBS:-6}
work="$root/build/instructions"
mkdir -p "$work/run"

fail() { echo "instructions: $*" >&2; exit 2; }
command -v valgrind >/dev/null || fail "valgrind is not installed (scripts/install-deps.sh)"

if ! { cmake -S "$root" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVO_BUILD_TESTS=OFF &&
       cmake --build "$work/build" --target zarvo_ua -j "$jobs"; } >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  fail "building libzarvo_ua.so failed (log: $work/build.log)"
fi
library="$work/build/bin/libzarvo_ua.so"
# The driver lives in a folder without zarvo_ua.dic: the built-in dictionary.
driver="$work/run/instructions_driver"
g++ -std=c++20 -O2 -Wall -finput-charset=UTF-8 -fexec-charset=CP1251 \
    -I"$root/bench" "$root/bench/instructions_driver.cpp" -ldl -o "$driver" || fail "the driver did not build"

# instructions MODE RULES N: instructions of one run (callgrind's total).
instructions() {
  local out="$work/run/callgrind.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$driver" "$library" "$1" "$2" "$3" \
      >"$work/run/stdout" 2>"$work/run/callgrind.log" || { cat "$work/run/callgrind.log" >&2; fail "callgrind run failed"; }
  sed -n 's/^summary: *//p; s/^totals: *//p' "$out" | head -n 1 | awk '{print $1}'
}
# allocations MODE RULES N: heap allocations of one run (memcheck's summary).
allocations() {
  valgrind --tool=memcheck "$driver" "$library" "$1" "$2" "$3" \
      >"$work/run/stdout" 2>"$work/run/memcheck.log" || { cat "$work/run/memcheck.log" >&2; fail "memcheck run failed"; }
  sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$work/run/memcheck.log" | tr -d ,
}
calls() {
  "$driver" "$library" "$1" "$2" "$3" | awk '/^calls/ {print $2}'
}

printf '%-9s %-7s %8s %14s %12s\n' what rules calls instr/call allocs/call
declare -A per_call
for mode in names utf8names titles; do
  for rules in 0 1; do
    n=$(calls "$mode" "$rules" "$reps")
    i1=$(instructions "$mode" "$rules" "$reps"); i0=$(instructions "$mode" "$rules" 0)
    a1=$(allocations "$mode" "$rules" "$reps"); a0=$(allocations "$mode" "$rules" 0)
    name=$([ "$rules" = 0 ] && echo legacy || echo norm)
    per_call[$mode.$rules]=$(awk -v n="$n" -v i1="$i1" -v i0="$i0" 'BEGIN { print (i1 - i0) / n }')
    awk -v m="$mode" -v r="$name" -v n="$n" -v i="${per_call[$mode.$rules]}" -v a1="$a1" -v a0="$a0" \
        'BEGIN { printf "%-9s %-7s %8d %14.0f %12.2f\n", m, r, n, i, (a1 - a0) / n }'
  done
done
# zarvo_name over GetFIOZarvoFS for the same names.
for rules in 0 1; do
  name=$([ "$rules" = 0 ] && echo legacy || echo norm)
  awk -v r="$name" -v u="${per_call[utf8names.$rules]}" -v f="${per_call[names.$rules]}" \
      'BEGIN { printf "utf8/flat %-7s %+7.1f%%\n", r, (u / f - 1) * 100 }'
done
