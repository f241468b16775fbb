#!/usr/bin/env bash
# The Python package's tests (python/tests) with Debian's pytest, over
# build/native/bin/libzarvo_ua.so (built here when it is missing or old).
# Ends with "N passed, M failed[, K skipped]"; exit status 1 on any failure,
# also when pytest collected nothing (its exit status 5).
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python=${ZARVO_PYTHON:-/usr/bin/python3}
log="$root/build/python-pytest.log"
mkdir -p "$root/build"

if ! { cmake -S "$root" -B "$root/build/native" -G Ninja >/dev/null &&
       cmake --build "$root/build/native" --target zarvo_ua >/dev/null; }; then
  echo "building libzarvo_ua.so failed"; echo "0 passed, 1 failed"; exit 1
fi

cd "$root/python"
unset ZARVO_UA_LIBRARY
TMPDIR="$root/build" "$python" -m pytest -p no:cacheprovider -q -rfE tests 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

summary=$(grep -E '^(=+ )?[0-9]+ (passed|failed|skipped|error)' "$log" | tail -n 1)
count() { echo "$summary" | grep -Eo "[0-9]+ $1" | grep -Eo '^[0-9]+' || echo 0; }
passed=$(count passed)
failed=$(( $(count failed) + $(count errors?) ))
skipped=$(count skipped)
if [ "$status" -eq 5 ]; then
  echo "pytest collected no tests"; failed=$((failed + 1))
elif [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
  echo "pytest exited with $status"; failed=1
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
