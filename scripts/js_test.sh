#!/usr/bin/env bash
# The JavaScript package as its users get it: js/build.sh builds and packs
# it, npm installs the tarball (offline) into a fresh temporary folder, and
# Node's own test runner runs js/test/*.test.mjs there against it: the shared
# table of paradigms, the functions and errors, the CommonJS and browser
# entry points, the README examples; then tsc checks the TypeScript
# declarations. Ends with "N passed, M failed".
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fail() { echo "$1" >&2; echo "0 passed, 1 failed"; exit 1; }

version=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null) || fail "node is not installed"
command -v tsc >/dev/null || fail "tsc is not installed (Debian's node-typescript)"
[ "$version" -ge 18 ] || fail "node $version is too old: node --test needs 18 or later"

mkdir -p "$root/build"
build_log=$root/build/js-build.log
if ! bash "$root/js/build.sh" >"$build_log" 2>&1; then
  tail -n 40 "$build_log"; fail "building the package failed (build/js-build.log)"
fi
tarball=$(tail -n 1 "$build_log")
[ -f "$tarball" ] || fail "js/build.sh made no tarball"

work=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-js.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$root"/js/test/*.test.mjs "$root"/js/test/types.mts "$root"/js/test/types.cts "$work/"
printf '{ "name": "zarvo-js-test", "private": true, "type": "module" }\n' >"$work/package.json"
(cd "$work" && npm_config_cache="$work/npm-cache" npm install --offline --no-audit --no-fund --no-package-lock --silent "$tarball") ||
  fail "npm could not install $tarball"

log=$work/test.log
(cd "$work" && ZARVO_PARADIGMS="$root/tests/paradigms/names.tsv" \
  ZARVO_DICTIONARY="$root/data/zarvo_ua.dic" ZARVO_README="$root/README.md" ZARVO_JS_NOMINATIVE="${ZARVO_JS_NOMINATIVE:-ON}" \
  node --test --test-reporter=tap ./*.test.mjs) >"$log" 2>&1
status=$?
grep -E -B2 -A25 '^ *not ok ' "$log" | head -150
passed=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$log" | tail -n 1)
failed=$(sed -n 's/^# fail \([0-9]*\)$/\1/p' "$log" | tail -n 1)
if [ -z "$passed" ] || [ -z "$failed" ]; then
  tail -n 30 "$log"; fail "node --test gave no totals"
fi
if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi

# The TypeScript declarations, as an ES module and as CommonJS, with the ES
# library alone (no DOM, no Node.js types).
cat >"$work/tsconfig.json" <<'JSON'
{ "compilerOptions": { "noEmit": true, "strict": true, "target": "es2020", "lib": ["es2020"],
                       "types": [], "module": "node16", "moduleResolution": "node16" },
  "files": ["types.mts", "types.cts"] }
JSON
if (cd "$work" && tsc -p .); then
  passed=$((passed + 1))
else
  echo "tsc: the declarations failed (js/test/types.mts, types.cts)"; failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
