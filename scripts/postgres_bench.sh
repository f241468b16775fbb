#!/usr/bin/env bash
# Rows a second of zarvo_name in PostgreSQL, serial and with 4 workers, in a
# throw-away cluster; the extension must be installed (scripts/postgres_test.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Prints the best of three runs of each kind as rows a second.
pg_virtualenv -t -v 15 psql -X -At -f "$root/postgres/bench.sql" 2>&1 |
  awk '/^(serial|parallel|scan)$/ { kind = $1 }
       /^Time: / { ms = $2; if (!(kind in best) || ms < best[kind]) best[kind] = ms }
       END { for (k in best) printf "%-8s %6.0f ms  %9.0f rows/s (1,000,000 rows, best of runs)\n", k, best[k], 1e6 / best[k] * 1000 }' | sort
