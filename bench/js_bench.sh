#!/usr/bin/env bash
# A developer tool, not a test stage: the npm package zarvo-ua (built by
# js/build.sh) against the npm package shevchenko, over one list of names
# (bench/js_bench.mjs). shevchenko comes from the npm registry into a
# temporary folder outside the repository, with its install scripts off,
# and is deleted afterwards; it is never a dependency of anything here.
#   bench/js_bench.sh                       5 s for each package
#   ZARVO_BENCH_SECONDS=10 bench/js_bench.sh
#   SHEVCHENKO_VERSION=3.1.1 bench/js_bench.sh   another version of shevchenko
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tarball=$(ls "$root"/build/js/zarvo-ua-*.tgz 2>/dev/null | tail -n 1 || true)
if [ -z "$tarball" ]; then tarball=$(bash "$root/js/build.sh" | tail -n 1); fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-js-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$root/bench/js_bench.mjs" "$work/"
printf '{ "name": "zarvo-js-bench", "private": true, "type": "module" }\n' >"$work/package.json"
(cd "$work" && npm_config_cache="$work/npm-cache" npm install --ignore-scripts --no-audit --no-fund \
  --no-package-lock --silent "$tarball" "shevchenko@${SHEVCHENKO_VERSION:-3}")
echo "shevchenko $(node -p "require('$work/node_modules/shevchenko/package.json').version")"
(cd "$work" && node js_bench.mjs)
