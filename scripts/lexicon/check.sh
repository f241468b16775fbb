#!/usr/bin/env bash
# Regenerates the lexicon table and its test sample into a temporary folder
# and fails on any difference with the committed files. Skips when the
# pinned hunspell-uk is not installed: another version gives another table.
# Ends with one line "N passed, M failed[, K skipped]".
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
pinned=$(sed -n 's/^PINNED_VERSION = "\(.*\)"$/\1/p' "$root/scripts/lexicon/generate.py")
installed=$(dpkg-query -W -f='${Version}' hunspell-uk 2>/dev/null || true)

if [ "$installed" != "$pinned" ] || [ ! -r /usr/share/hunspell/uk_UA.dic ]; then
  echo "lexicon: hunspell-uk $pinned is not installed (found: ${installed:-none}); the table is not regenerated"
  echo "0 passed, 0 failed, 1 skipped"
  exit 0
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p "$out/src/core/lexicon" "$out/tests/core"
if ! python3 "$root/scripts/lexicon/generate.py" --out "$out" >"$out/counts.txt"; then
  echo "lexicon: generate.py failed"
  echo "0 passed, 1 failed"
  exit 1
fi

failed=0
for file in src/core/lexicon/lexicon_data.inc tests/core/lexicon_sample.inc; do
  if cmp -s "$out/$file" "$root/$file"; then
    echo "lexicon: $file is current"
  else
    echo "lexicon: $file differs from what scripts/lexicon/generate.py makes now:"
    diff "$root/$file" "$out/$file" | head -20
    failed=$((failed + 1))
  fi
done
echo "$((2 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
