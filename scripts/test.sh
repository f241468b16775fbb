#!/usr/bin/env bash
# Builds every tree and runs every test, stage by stage:
#   native    core tests, libzarvo_ua.so, the command-line tool (build/native)
#   win32     the 32-bit zarvo_ua.dll under Wine, 32-bit programs (build/win32)
#   win64     the 64-bit zarvo_ua.dll under Wine, 64-bit programs (build/win64)
#   sanitize  scripts/sanitize.sh, when it is there
#   fuzz      scripts/fuzz.sh ${ZARVO_FUZZ_SECONDS:-60}, when it is there
#   python    scripts/python_test.sh: the Python package with pytest
#   postgres  scripts/postgres_test.sh: the PostgreSQL extension, pg_regress
#             in a throw-away cluster (pg_virtualenv)
#   js        scripts/js_test.sh: the npm package zarvo-ua (WebAssembly),
#             installed from its tarball into a temporary folder, node --test
#   lexicon   scripts/lexicon/check.sh: the committed lexicon table is what
#             the generator makes from the pinned hunspell-uk
# Ends with one line "N passed, M failed" over all stages and exits non-zero
# when anything failed. A tree that does not configure or build counts as
# one failure; so does a script stage that ends without its own
# "N passed, M failed" line or fails while its line shows no failure.
#
#   scripts/test.sh                              every stage
#   ZARVO_STAGES="native win64" scripts/test.sh  only the named stages
#   ZARVO_FUZZ_SECONDS=10 scripts/test.sh        shorter fuzzing per target
#   ZARVO_JOBS=2 scripts/test.sh                 parallel jobs (default: nproc)
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh || { echo "installing the build dependencies failed" >&2; echo "0 passed, 1 failed"; exit 1; }

jobs=${ZARVO_JOBS:-$(nproc 2>/dev/null || echo 2)}
passed=0
failed=0
skipped=0
durations=()
mkdir -p build

. "$root/scripts/ctest_results.sh"

# Adds the results of a ctest log to the totals.
count_results() {
  ctest_results "$1"
  if [ "$ctest_empty" -eq 1 ]; then
    echo "== $2: ctest reported no test"; tail -n 20 "$1"
  fi
  passed=$((passed + ctest_passed)); failed=$((failed + ctest_failed)); skipped=$((skipped + ctest_skipped))
  echo "== $2: $ctest_passed passed, $ctest_failed failed, $ctest_skipped skipped"
}

# run_tree NAME [cmake options...]: configure, build and test build/NAME.
run_tree() {
  local name=$1; shift
  local dir="build/$name" log="build/$name-ctest.log"
  echo "== $name: configure and build ($dir)"
  # Tests are asked for explicitly: another script may have configured the
  # tree without them.
  if ! cmake -S . -B "$dir" -G Ninja -DZARVO_BUILD_TESTS=ON "$@" >"build/$name-configure.log" 2>&1; then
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

# run_script NAME SCRIPT [args...]: a script stage that prints its own final
# line "N passed, M failed".
run_script() {
  local name=$1 script=$2; shift 2
  local log="build/$name.log" status line p f
  if [ ! -f "$script" ]; then
    echo "== $name: $script is not there, skipped"
    return
  fi
  echo "== $name: bash $script${*:+ $*}"
  bash "$script" "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  line=$(tr -d '\r' <"$log" | grep -Ev '^[[:space:]]*$' | tail -n 1)
  # "N passed, M failed", possibly followed by more counts (", K skipped").
  if [[ "$line" =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed(,.*)?$ ]]; then
    p=${BASH_REMATCH[1]} f=${BASH_REMATCH[2]}
    if [[ "${BASH_REMATCH[3]}" =~ ([0-9]+)\ skipped ]]; then
      skipped=$((skipped + BASH_REMATCH[1]))
    fi
    if [ "$status" -ne 0 ] && [ "$f" -eq 0 ]; then
      echo "== $name: exited with $status although it reports no failure"; f=1
    fi
  else
    echo "== $name: exited with $status without a final \"N passed, M failed\" line"
    p=0 f=1
  fi
  passed=$((passed + p)); failed=$((failed + f))
  echo "== $name: $p passed, $f failed"
}

stages=${ZARVO_STAGES:-"lexicon native win32 win64 sanitize fuzz python postgres js"}
for stage in $stages; do
  start=$(date +%s)
  case "$stage" in
    native)   run_tree native ;;
    win32)    run_tree win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake ;;
    win64)    run_tree win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ;;
    sanitize) run_script sanitize scripts/sanitize.sh ;;
    fuzz)     run_script fuzz scripts/fuzz.sh "${ZARVO_FUZZ_SECONDS:-60}" ;;
    python)   run_script python scripts/python_test.sh ;;
    postgres) run_script postgres scripts/postgres_test.sh ;;
    lexicon)  run_script lexicon scripts/lexicon/check.sh ;;
    js)       run_script js scripts/js_test.sh ;;
    *) echo "unknown stage: $stage (stages: lexicon native win32 win64 sanitize fuzz python postgres js)"; failed=$((failed + 1)) ;;
  esac
  seconds=$(( $(date +%s) - start ))
  durations+=("$(printf '%-9s %4d:%02d' "$stage" $((seconds / 60)) $((seconds % 60)))")
  echo "== $stage: $((seconds / 60)) min $((seconds % 60)) s"
done

echo "== durations (min:s, $jobs jobs):"
printf '   %s\n' "${durations[@]}"
[ "$skipped" -gt 0 ] && echo "($skipped skipped)"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
