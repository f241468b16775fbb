#!/usr/bin/env bash
# Builds the core and the flat layer with sanitizers (tests/sanitize, a
# project of its own) and runs their tests:
#   build/sanitize/address  ASan + UBSan (-fno-sanitize-recover=all): the core
#                           tests of tests/core and the tests of tests/sanitize;
#                           zarvo-ua serve with the tests of tests/http (when
#                           cpp-httplib and nlohmann-json are installed)
#   build/sanitize/thread   TSan: tests/sanitize/reload_race_test.cpp, reclaim_test.cpp
# Ends with "N passed, M failed" over both; exit status 1 on any failure.
#
# Usage: scripts/sanitize.sh            (SANITIZE_CXX=clang++ to use clang)
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$ROOT/scripts/ctest_results.sh"
BUILD="$ROOT/build/sanitize"
JOBS=2
CXX="${SANITIZE_CXX:-g++}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"

total_passed=0
total_failed=0
total_skipped=0
started=$(date +%s)

# configure <tree> [cmake args...]
configure() {
  local kind="$1"; shift
  cmake -S "$ROOT/tests/sanitize" -B "$BUILD/$kind" -G Ninja -DCMAKE_CXX_COMPILER="$CXX" \
      -DZARVO_SANITIZER="$kind" "$@" >"$BUILD/$kind.configure.log" 2>&1
}

# ThreadSanitizer cannot map its shadow memory on some kernels with a high
# ASLR entropy; the program then stops at once with "unexpected memory
# mapping". Where that happens, the tests run with ASLR off (setarch -R).
tsan_launcher() {
  local exe="$BUILD/thread/zarvo_reload_race_tsan" out
  out="$("$exe" --gtest_list_tests 2>&1)" && return 0
  if echo "$out" | grep -q -E 'unexpected memory mapping|ThreadSanitizer: .*(mmap|shadow|memory layout)'; then
    if setarch "$(uname -m)" -R "$exe" --gtest_list_tests >/dev/null 2>&1; then
      echo "sanitize: ThreadSanitizer needs ASLR off here; running the tests under setarch -R"
      configure thread "-DZARVO_TEST_LAUNCHER=setarch;$(uname -m);-R" || return 1
      return 0
    fi
  fi
  echo "$out" | head -n 20 >&2
  return 1
}

# run_tree <address|thread>
run_tree() {
  local kind="$1"
  local tree="$BUILD/$kind" t0
  t0=$(date +%s)
  mkdir -p "$BUILD"
  if ! configure "$kind"; then
    cat "$BUILD/$kind.configure.log" >&2
    echo "sanitize $kind: configuration failed"
    total_failed=$((total_failed + 1))
    return
  fi
  if ! cmake --build "$tree" -j "$JOBS" >"$tree/build.log" 2>&1; then
    grep -E 'error|Error' -A 3 "$tree/build.log" | head -n 40 >&2
    echo "sanitize $kind: build failed (see $tree/build.log)"
    total_failed=$((total_failed + 1))
    return
  fi
  if [ "$kind" = thread ] && ! tsan_launcher; then
    echo "sanitize thread: ThreadSanitizer does not start on this machine"
    total_failed=$((total_failed + 1))
    return
  fi

  # Temporary folders of the tests go into the tree, so that a test that a
  # sanitizer stops leaves nothing behind elsewhere.
  rm -rf "$tree/tmp"
  mkdir -p "$tree/tmp"
  (cd "$tree" && TMPDIR="$tree/tmp" ctest -j "$JOBS" --output-on-failure --timeout 600) \
      >"$tree/ctest.log" 2>&1
  ctest_results "$tree/ctest.log"
  if [ "$ctest_empty" -eq 1 ]; then
    tail -n 30 "$tree/ctest.log" >&2
    echo "sanitize $kind: no test results (see $tree/ctest.log)"
    total_failed=$((total_failed + 1))
    return
  fi
  local passed=$ctest_passed failed=$ctest_failed skipped=$ctest_skipped
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  total_skipped=$((total_skipped + skipped))

  echo "sanitize $kind: $passed passed, $failed failed, $skipped skipped ($(( $(date +%s) - t0 )) s)"
  if [ "$failed" -gt 0 ]; then
    grep -E '^\s+[0-9]+ - .* \((Failed|SEGFAULT|Subprocess aborted|Timeout|Child aborted|Exception)\)' \
        "$tree/ctest.log" | sed -E 's/^[[:space:]]+/    /'
    # The first sanitizer report, so a CI log shows what happened.
    grep -m 1 -A 8 -E 'runtime error|^==[0-9]+==ERROR|WARNING: ThreadSanitizer' "$tree/ctest.log" |
        sed -E -e 's/ \(BuildId: [0-9a-f]+\)//' -e 's/^/    | /'
    echo "    (all output: $tree/ctest.log)"
  fi
}

run_tree address
run_tree thread

echo "sanitize: $(( $(date +%s) - started )) s"
echo "$total_passed passed, $total_failed failed, $total_skipped skipped"
[ "$total_failed" -eq 0 ]
