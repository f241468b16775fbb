#!/usr/bin/env bash
# Builds every tree and runs every test: the native tree (core tests, the
# shared library, the command-line tool) and the 32-bit Windows tree (the DLL
# under Wine). Ends with one line "N passed, M failed" over all ctest runs and
# exits non-zero when anything failed (a tree that does not build counts as
# one failure).
#
#   scripts/test.sh            everything
#   ZARVO_TREES="native" scripts/test.sh   only the named trees
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh || { echo "installing the build dependencies failed" >&2; echo "0 passed, 1 failed"; exit 1; }

jobs=$(nproc 2>/dev/null || echo 2)
passed=0
failed=0
skipped=0

# Counts the per-test result lines of a ctest log.
count_results() {
  local log=$1 p f s
  p=$(grep -Ec '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec' "$log")
  s=$(grep -Ec '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$log")
  f=$(grep -Ec '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log")
  f=$((f - p - s))
  passed=$((passed + p)); failed=$((failed + f)); skipped=$((skipped + s))
  echo "== $2: $p passed, $f failed, $s skipped"
}

# run_tree NAME [cmake options...]: configure, build and test build/NAME.
run_tree() {
  local name=$1; shift
  local dir="build/$name" log="build/$name-ctest.log"
  echo "== $name: configure and build ($dir)"
  mkdir -p build
  if ! cmake -S . -B "$dir" -G Ninja "$@" >"build/$name-configure.log" 2>&1; then
    cat "build/$name-configure.log"; echo "== $name: configure FAILED"; failed=$((failed + 1)); return
  fi
  if ! cmake --build "$dir" -j "$jobs" >"build/$name-build.log" 2>&1; then
    grep -E -B2 -A12 'error|FAILED' "build/$name-build.log" | head -80; echo "== $name: build FAILED"
    failed=$((failed + 1)); return
  fi
  echo "== $name: test"
  (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 300) >"$log" 2>&1
  grep -E -A40 '\*\*\*(Failed|Exception|Timeout)|Not Run' "$log" | head -200
  count_results "$log" "$name"
}

trees=${ZARVO_TREES:-"native win32"}
for tree in $trees; do
  case "$tree" in
    native) run_tree native ;;
    win32)  run_tree win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake ;;
    # The 64-bit DLL builds the same way once its tests are wanted:
    # win64)  run_tree win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ;;
    *) echo "unknown tree: $tree"; failed=$((failed + 1)) ;;
  esac
done

# Later stages go here, counted the same way: sanitizer trees (for example
# run_tree asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=address,undefined)
# and a short fuzzing run.

[ "$skipped" -gt 0 ] && echo "($skipped skipped)"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
