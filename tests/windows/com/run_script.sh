#!/bin/sh
# Runs a script client of the automation object with the Windows script host
# of the tree's bitness (cscript.exe from the wrapper's system folder) and
# passes only when the script reports that host's processor architecture
# (x86 or AMD64), exits with 0 and its last line says PASSED (a script error
# can end the host with 0 before the script's own verdict).
# Usage: run_script.sh WINE_WRAPPER ARCH SCRIPT SCRATCH_FOLDER
set -u
wine_run=$1 arch=$2 script=$3 scratch=$4
winpath() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }

rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
output=$("$wine_run" --system cscript //nologo "$(winpath "$script")" "$(winpath "$scratch")" 2>&1)
status=$?
printf '%s\n' "$output"
clean=$(printf '%s\n' "$output" | tr -d '\r')
last=$(printf '%s\n' "$clean" | grep -v '^[[:space:]]*$' | tail -n 1)
host=$(printf '%s\n' "$clean" | sed -n 's/^host: //p' | head -n 1)
case "$host" in
  *" $arch") ;;
  *) printf 'the script ran in "%s", not in a %s script host\n' "$host" "$arch"; exit 1 ;;
esac
if [ $status -ne 0 ]; then
  echo "script host exited with $status"
  exit 1
fi
case "$last" in
  PASSED*) exit 0 ;;
  *) echo "the script did not reach its verdict"; exit 1 ;;
esac
