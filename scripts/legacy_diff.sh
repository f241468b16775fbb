#!/usr/bin/env bash
# Compares the legacy output of the working tree with that of an earlier
# commit, byte for byte, over a large generated list of names, job titles
# and departments (tests/support/legacy_dump.cpp, whose small list is the
# golden output of the tests, tests/golden/).
#
#   scripts/legacy_diff.sh [BASE_REV]      (default 3066cb8)
#   ZARVO_DIFF_RULES=norm scripts/legacy_diff.sh BASE_REV
#
# ZARVO_DIFF_RULES=norm dumps the norm output instead, for a change that is
# meant to keep it as well (a base older than the norm rules cannot be
# dumped that way).
#
# Builds libzarvo_ua.so (Release, no tests) of BASE_REV from a clean export
# under build/legacy-diff/ and of the working tree, runs the dump driver
# against each in a folder of its own (the library writes zarvo_ua.dic next
# to the executable) and compares the two dumps, made with the message
# callback and again without it. Prints the first
# differences and exits 1 when there are any, 0 when the dumps are equal,
# 2 when something could not be built or run. The base build is kept and
# reused while BASE_REV names the same commit.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
base_rev=${1:-3066cb8}
case ${ZARVO_DIFF_RULES:-legacy} in
  legacy) rules=0 ;;
  norm) rules=1 ;;
  *) echo "legacy_diff: ZARVO_DIFF_RULES is legacy or norm" >&2; exit 2 ;;
esac
jobs=${ZARVO_JOBS:-6}
work="$root/build/legacy-diff"
mkdir -p "$work"

fail() { echo "legacy_diff: $*" >&2; exit 2; }

base_sha=$(git rev-parse --verify --quiet "$base_rev^{commit}") || fail "no commit $base_rev"
base_src="$work/base-$base_sha/src"
base_build="$work/base-$base_sha/build"
head_build="$work/head"

# build_so SOURCE BUILD: configures and builds the library target only.
build_so() {
  local src=$1 dir=$2 log=$2.log
  mkdir -p "$dir"
  if ! { cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVO_BUILD_TESTS=OFF &&
         cmake --build "$dir" --target zarvo_ua -j "$jobs"; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "building $src failed (log: $log)"
  fi
}

if [ ! -f "$base_build/bin/libzarvo_ua.so" ]; then
  echo "== building $base_rev ($base_sha)"
  rm -rf "$base_src"
  mkdir -p "$base_src"
  git archive "$base_sha" | tar -x -C "$base_src"
  build_so "$base_src" "$base_build"
fi
echo "== building the working tree"
build_so "$root" "$head_build"

echo "== building the dump driver"
driver="$work/legacy_dump"
g++ -std=c++20 -O1 -Wall -finput-charset=UTF-8 -fexec-charset=CP1251 \
    "$root/tests/support/legacy_dump.cpp" -ldl -o "$driver" || fail "the dump driver did not build"

# dump NAME LIBRARY: runs the driver from a fresh folder of its own.
dump() {
  local run="$work/run-$1"
  rm -rf "$run"
  mkdir -p "$run"
  cp "$driver" "$run/legacy_dump"
  (cd "$run" && ./legacy_dump "$2" "$work/$1.dump" "$rules") || fail "the dump of $1 failed"
}

# compare LABEL: compares the two dumps; prints the first differences.
compare() {
  local lines
  lines=$(wc -l <"$work/head.dump")
  if cmp -s "$work/base.dump" "$work/head.dump"; then
    echo "${ZARVO_DIFF_RULES:-legacy} output $1identical to $base_rev ($lines lines)"
    return 0
  fi
  echo "${ZARVO_DIFF_RULES:-legacy} output $1DIFFERS from $base_rev; first differences (base < > working tree):"
  diff "$work/base.dump" "$work/head.dump" | head -n 60 || true
  echo "changed lines: $(diff "$work/base.dump" "$work/head.dump" | grep -c '^[<>]' || true)"
  echo "full dumps: $work/base.dump $work/head.dump"
  return 1
}

# Once with the message callback (the messages in the dump), once without
# it, the way most callers run.
for messages in with without; do
  started=$(date +%s)
  if [ "$messages" = without ]; then export ZARVO_DUMP_NO_MESSAGES=1; fi
  dump base "$base_build/bin/libzarvo_ua.so" &
  base_pid=$!
  dump head "$head_build/bin/libzarvo_ua.so"
  wait "$base_pid" || exit 2
  echo "== dumps $messages the message callback written in $(( $(date +%s) - started )) s"
  label=$([ "$messages" = without ] && echo "without messages " || echo "")
  compare "$label" || exit 1
done
exit 0
