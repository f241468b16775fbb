#!/bin/sh
# Runs a script client of the automation object with the Windows script
# host and passes only when it exits with 0 and its last line says PASSED
# (a script error can end the host with 0 before the script's own verdict).
# Usage: run_script.sh WINE_WRAPPER SCRIPT SCRATCH_FOLDER
set -u
wine_run=$1 script=$2 scratch=$3
winpath() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }

rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
output=$("$wine_run" cscript //nologo "$(winpath "$script")" "$(winpath "$scratch")" 2>&1)
status=$?
printf '%s\n' "$output"
last=$(printf '%s\n' "$output" | tr -d '\r' | grep -v '^[[:space:]]*$' | tail -n 1)
if [ $status -ne 0 ]; then
  echo "script host exited with $status"
  exit 1
fi
case "$last" in
  PASSED*) exit 0 ;;
  *) echo "the script did not reach its verdict"; exit 1 ;;
esac
