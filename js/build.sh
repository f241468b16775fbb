#!/usr/bin/env bash
# Builds the npm package zarvo-ua into build/js/package (zarvo_ua.wasm and
# the JavaScript around it) and packs it with npm pack into build/js:
#   js/build.sh            build and pack
#   ZARVO_JS_NOMINATIVE=OFF js/build.sh  leave zarvo_nominative out
# Emscripten's system libraries are built into build/js/em-cache on the first
# run, from the sources Emscripten ships: nothing in $HOME, no network.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/build/js
jobs=${ZARVO_JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$out"

# Debian's emscripten freezes its own prebuilt cache, which lacks the
# libraries of WebAssembly exceptions; the tree's own cache is built once.
export EM_CACHE=$out/em-cache EM_FROZEN_CACHE= EMCC_CORES=$jobs

emcmake cmake -S "$root/js" -B "$out/wasm" -G Ninja \
  -DZARVO_JS_NOMINATIVE="${ZARVO_JS_NOMINATIVE:-ON}" >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log"; exit 1; }
cmake --build "$out/wasm" -j "$jobs"

package=$out/package
rm -rf "$package"
mkdir -p "$package/dist"
cp "$out/wasm/zarvo_ua.wasm" "$package/dist/"
node "$root/js/tools/assemble.mjs" "$root/js" "$package"
cp "$root/LICENSE" "$root/NOTICE" "$package/"
(cd "$out" && rm -f zarvo-ua-*.tgz && npm pack --silent "$package" >/dev/null)
ls "$out"/zarvo-ua-*.tgz
