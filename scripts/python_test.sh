#!/usr/bin/env bash
# The Python package's tests (python/tests) with Debian's pytest, against the
# package as a user installs it: libzarvo_ua.so is built in build/native,
# then, in a fresh virtualenv in a temporary folder, the README's offline
# install (pip install --no-build-isolation ./python) builds the wheel with
# that library inside and installs it; pytest runs from outside the source
# folder, so the tests import the installed package.
# Ends with "N passed, M failed[, K skipped]"; exit status 1 on any failure,
# also when pytest collected nothing (its exit status 5).
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python=${ZARVO_PYTHON:-/usr/bin/python3}
jobs=${ZARVO_JOBS:-$(nproc 2>/dev/null || echo 2)}
log="$root/build/python-pytest.log"
mkdir -p "$root/build"

if ! { cmake -S "$root" -B "$root/build/native" -G Ninja >/dev/null &&
       cmake --build "$root/build/native" -j "$jobs" --target zarvo_ua >/dev/null; }; then
  echo "building libzarvo_ua.so failed"; echo "0 passed, 1 failed"; exit 1
fi

# A short path of its own (the virtualenv's scripts carry it in their first line).
work=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-python.XXXXXX") || { echo "0 passed, 1 failed"; exit 1; }
trap 'rm -rf "$work"' EXIT
venv="$work/venv"
unset ZARVO_UA_LIBRARY PYTHONPATH
export PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1  # nothing is fetched
if ! { "$python" -m venv --system-site-packages "$venv" &&
       "$venv/bin/python" -m pip install -q --no-build-isolation "$root/python"; } \
       >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "installing the package into a virtualenv failed"; echo "0 passed, 1 failed"; exit 1
fi

cd "$work"
TMPDIR="$work" "$venv/bin/python" -m pytest -p no:cacheprovider -q -rfE "$root/python/tests" 2>&1 |
  tee "$log"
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
