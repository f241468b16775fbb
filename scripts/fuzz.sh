#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang with ASan and UBSan) into
# build/fuzz and runs each of them:
#   1. every file of its corpus, whole (the regression cases and the
#      megabyte inputs that must decline well inside the timeout);
#   2. fuzzing for the given time over a copy of the corpus, so the
#      repository's corpus is not flooded with new inputs.
# At most two targets run at once. New crashing, hanging or leaking inputs
# are kept under build/fuzz/run/<target>/artifacts/.
#
# Usage: scripts/fuzz.sh [seconds-per-target]     (default 60)
# Exit status: 0 when no target found anything, 1 otherwise.
set -uo pipefail

SECONDS_PER_TARGET="${1:-60}"
if ! [[ "$SECONDS_PER_TARGET" =~ ^[0-9]+$ ]] || [ "$SECONDS_PER_TARGET" -lt 1 ]; then
  echo "usage: $0 [seconds-per-target]" >&2
  exit 2
fi

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/fuzz"
RUN="$BUILD/run"
JOBS=2
# Seconds one input may take. The megabyte seeds take several seconds under
# ASan on a loaded or two-core machine; a quadratic path would take minutes.
TIMEOUT=60
RSS_LIMIT_MB=2048

# target:max_len. Names and job titles are short; dictionaries have lines;
# the flat target's input carries its control bytes after the texts.
TARGETS=(decline_word:256 full_name:256 dictionary:2048 flat:512 utf8:256)

CXX="${FUZZ_CXX:-clang++}"
if ! command -v "$CXX" >/dev/null; then
  echo "fuzz: $CXX not found (scripts/install-deps.sh installs clang)" >&2
  exit 1
fi

echo "fuzz: building into $BUILD"
mkdir -p "$BUILD"
if ! cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER="$CXX" >"$BUILD/configure.log" 2>&1; then
  cat "$BUILD/configure.log" >&2
  echo "0 passed, ${#TARGETS[@]} failed"
  exit 1
fi
if ! cmake --build "$BUILD" -j "$JOBS" >"$BUILD/build.log" 2>&1; then
  tail -n 40 "$BUILD/build.log" >&2
  echo "0 passed, ${#TARGETS[@]} failed"
  exit 1
fi

# The HTTP service's request handling, built where nlohmann-json is installed.
if [ -x "$BUILD/http" ]; then TARGETS+=(http:4096); fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# Runs one target; writes its one-line verdict to $RUN/<target>/verdict.
run_target() {
  local name="$1" max_len="$2"
  local dir="$RUN/$name" exe="$BUILD/$name" seeds="$ROOT/fuzz/corpus/$name"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"
  # The flat target makes its temporary folder here, so a crash leaves
  # nothing behind in /tmp.
  export TMPDIR="$dir/tmp"
  local failed=0 why=()

  # 1. Every seed and regression case, whole, each in a process of its own
  #    so that one failing input does not hide the others.
  local files=("$seeds"/*) file bad=()
  : >"$dir/replay.log"
  if [ -e "${files[0]}" ]; then
    for file in "${files[@]}"; do
      if ! "$exe" -timeout="$TIMEOUT" -rss_limit_mb="$RSS_LIMIT_MB" \
          -artifact_prefix="$dir/artifacts/replay-" "$file" >>"$dir/replay.log" 2>&1; then
        bad+=("$(basename "$file")")
      fi
    done
  fi
  if [ "${#bad[@]}" -gt 0 ]; then
    failed=1
    why+=("corpus inputs failing: ${bad[*]} (see $dir/replay.log)")
  fi
  local slowest
  slowest="$(sed -n 's/^Executed .* in \([0-9]*\) ms$/\1/p' "$dir/replay.log" | sort -n | tail -n 1)"

  # 2. Fuzzing over a copy of the corpus, without the inputs that failed
  #    above (they would stop it at once).
  if [ -e "${files[0]}" ]; then cp "${files[@]}" "$dir/corpus/"; fi
  for file in "${bad[@]}"; do rm -f "$dir/corpus/$file"; done
  "$exe" "$dir/corpus" -max_total_time="$SECONDS_PER_TARGET" -max_len="$max_len" \
      -timeout="$TIMEOUT" -rss_limit_mb="$RSS_LIMIT_MB" -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/" >"$dir/fuzz.log" 2>&1
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    failed=1
    why+=("fuzzing stopped with status $rc (see $dir/fuzz.log)")
  fi
  local executions
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz.log" | tail -n 1)"

  # Inputs that the fuzzing found (the replay's copies of corpus files are
  # not new).
  local found
  found="$(find "$dir/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
      -o -name 'oom-*' \) | sort)"
  if [ -n "$found" ]; then
    failed=1
    why+=("new inputs kept: $(echo "$found" | tr '\n' ' ')")
  fi

  local line="$name: ${executions:-0} executions in ${SECONDS_PER_TARGET} s, corpus replayed (slowest input ${slowest:-0} ms)"
  if [ "$failed" -eq 0 ]; then
    echo "PASS $line" >"$dir/verdict"
  else
    {
      echo "FAIL $line"
      for w in "${why[@]}"; do echo "     $w"; done
      # The first report, so a CI log shows what happened.
      local log
      for log in "$dir/replay.log" "$dir/fuzz.log"; do
        if grep -q -E '^==[0-9]+==ERROR|runtime error|fuzz check failed|ERROR: libFuzzer' "$log"; then
          grep -m 1 -A 8 -E '^==[0-9]+==ERROR|runtime error|fuzz check failed|ERROR: libFuzzer' "$log" |
              sed -E -e 's/ \(BuildId: [0-9a-f]+\)//' -e 's/^/     | /'
          break
        fi
      done
    } >"$dir/verdict"
  fi
}

started=$(date +%s)
mkdir -p "$RUN"
running=0
for entry in "${TARGETS[@]}"; do
  name="${entry%%:*}"
  max_len="${entry##*:}"
  if [ "$running" -ge "$JOBS" ]; then
    wait -n
    running=$((running - 1))
  fi
  echo "fuzz: $name (max_len $max_len, ${SECONDS_PER_TARGET} s)"
  run_target "$name" "$max_len" &
  running=$((running + 1))
done
wait

passed=0
failed=0
for entry in "${TARGETS[@]}"; do
  name="${entry%%:*}"
  verdict="$RUN/$name/verdict"
  if [ -f "$verdict" ] && head -n 1 "$verdict" | grep -q '^PASS'; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
  if [ -f "$verdict" ]; then cat "$verdict"; else echo "FAIL $name: no verdict"; fi
done
echo "fuzz: $(( $(date +%s) - started )) s after the build"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
