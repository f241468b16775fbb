#!/usr/bin/env bash
# Throughput of zarvo-ua serve over loopback, measured with wrk: requests a
# second for one full name a request (/v1/name), and names a second in
# batches of 100 (/v1/batch). Builds build/native when the tool is missing.
#
#   bench/http_bench.sh [SECONDS] [CONNECTIONS]     (default 10 s, 64)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-10}
connections=${2:-64}
tool="$root/build/native/bin/zarvo-ua"
command -v wrk >/dev/null || { echo "wrk is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
if [ ! -x "$tool" ]; then
  cmake -S "$root" -B "$root/build/native" -G Ninja >/dev/null
  cmake --build "$root/build/native" -j "${ZARVO_JOBS:-3}" --target zarvo_ua_cli >/dev/null
fi

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
"$tool" serve --listen 127.0.0.1:0 --threads "$connections" --keep-alive-requests 1000000 \
    >"$work/out" 2>"$work/err" &
server=$!
for _ in $(seq 100); do grep -q '^listening on' "$work/out" 2>/dev/null && break; sleep 0.05; done
port=$(sed -n 's/^listening on 127\.0\.0\.1://p' "$work/out")
[ -n "$port" ] || { cat "$work/err" >&2; exit 1; }

# wrk scripts: one POST body each.
post_script() {  # FILE BODY
  cat >"$1" <<LUA
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = [[$2]]
LUA
}
post_script "$work/name.lua" '{"text": "Шевченко Тарас Григорович", "case": 2}'
items=$(python3 -c '
import json
names = ["Шевченко Тарас Григорович", "Коваленко Ольга Петрівна", "Грищенко Олег", "Бабій Андрій Іванович"]
print(json.dumps({"items": [{"op": "name", "text": names[i % 4], "case": 1 + i % 7} for i in range(100)]}, ensure_ascii=False))')
post_script "$work/batch.lua" "$items"
curl -fsS -o /dev/null -X POST -H 'Content-Type: application/json' --data-binary "$items" "http://127.0.0.1:$port/v1/batch"

threads=$(( $(nproc) < 8 ? $(nproc) : 8 ))
[ "$threads" -le "$connections" ] || threads=$connections
run() {  # LABEL SCRIPT PATH NAMES_PER_REQUEST
  local rps
  rps=$(wrk -t "$threads" -c "$connections" -d "${seconds}s" -s "$2" "http://127.0.0.1:$port$3" |
        awk '/^Requests\/sec:/ { print $2 } /Non-2xx/ { print "non-2xx answers: " $0 > "/dev/stderr" }')
  awk -v l="$1" -v r="$rps" -v n="$4" 'BEGIN { printf "%-28s %10.0f requests/s %12.0f names/s\n", l, r, r * n }'
}
echo "zarvo-ua serve: $connections connections, wrk with $threads threads, ${seconds} s each"
run "one name a request" "$work/name.lua" /v1/name 1
run "batches of 100 names" "$work/batch.lua" /v1/batch 100
