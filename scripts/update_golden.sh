#!/usr/bin/env bash
# Writes the golden outputs anew: tests/golden/legacy.txt and norm.txt (the
# small dump of every flat function under each rule set, UTF-8) and their
# digests in tests/golden/SHA256SUMS. Run it only after a deliberate change
# of output, and commit the files with that change, so that review sees
# exactly which results changed.
#
#   scripts/update_golden.sh            (builds build/native as needed)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=${ZARVO_JOBS:-4}
build="$root/build/native"
golden="$root/tests/golden"

cmake -S . -B "$build" -G Ninja -DZARVO_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target zarvo_ua zarvo_legacy_dump -j "$jobs" >/dev/null

# The driver runs from a fresh folder of its own: the library reads a
# zarvo_ua.dic that lies next to its host program.
run="$root/build/golden-update"
rm -rf "$run"
mkdir -p "$run"
cp "$build/bin/zarvo_legacy_dump" "$run/"
for pair in legacy:0 norm:1; do
  name=${pair%%:*} rules=${pair##*:}
  (cd "$run" && ./zarvo_legacy_dump --small "$build/bin/libzarvo_ua.so" "$golden/$name.txt" "$rules")
done
(cd "$golden" && sha256sum legacy.txt norm.txt >SHA256SUMS)
rm -rf "$run"
echo "golden outputs written; review and commit them with the change:"
git -c core.quotepath=off diff --stat -- tests/golden
