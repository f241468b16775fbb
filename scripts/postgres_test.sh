#!/usr/bin/env bash
# The PostgreSQL extension (postgres/): builds it with PGXS, installs it into
# the PostgreSQL 15 server folders (sudo when not root), and runs its
# pg_regress tests (make installcheck) in a throw-away cluster made by
# pg_virtualenv. Ends with "N passed, M failed"; exit status 1 on any failure.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pg_config=${ZARVO_PG_CONFIG:-/usr/lib/postgresql/15/bin/pg_config}
jobs=${ZARVO_JOBS:-2}
log="$root/build/postgres-regress.log"
mkdir -p "$root/build"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

fail() { echo "$1"; echo "0 passed, 1 failed"; exit 1; }

make -C "$root/postgres" -j "$jobs" PG_CONFIG="$pg_config" >"$root/build/postgres-build.log" 2>&1 ||
  { tail -n 30 "$root/build/postgres-build.log"; fail "building the extension failed"; }
$SUDO make -C "$root/postgres" install PG_CONFIG="$pg_config" >>"$root/build/postgres-build.log" 2>&1 ||
  { tail -n 30 "$root/build/postgres-build.log"; fail "installing the extension failed"; }

# -t: the cluster lives in a temporary folder, also when run as root.
pg_virtualenv -t -v "$("$pg_config" --version | grep -Eo '[0-9]+' | head -n 1)" \
  make -C "$root/postgres" installcheck PG_CONFIG="$pg_config" >"$log" 2>&1
status=$?
grep -E '^(not )?ok |^test |^ +[0-9]+ of|tests passed' "$log"
passed=$(grep -Ec '^test .* \.\.\. ok' "$log")
failed=$(grep -Ec '^test .* \.\.\. FAILED' "$log")
if [ "$failed" -gt 0 ] && [ -f "$root/postgres/regression.diffs" ]; then
  head -n 100 "$root/postgres/regression.diffs"
fi
if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
  tail -n 30 "$log"; echo "pg_virtualenv/make installcheck exited with $status"; failed=1
fi
if [ $((passed + failed)) -eq 0 ]; then echo "pg_regress ran no test"; failed=1; fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
