#!/bin/sh
# Registers or unregisters zarvo_ua.dll with the regsvr32 of the tree's
# bitness (the 64-bit one writes the 64-bit registry view, the 32-bit one the
# 32-bit view), then checks the registry with registry_check.exe.
# Usage: registration.sh WINE_WRAPPER register|unregister DLL REGISTRY_CHECK
set -u
wine_run=$1 action=$2 dll=$3 checker=$4
winpath() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }
dll_path=$(winpath "$dll")

case "$action" in
  register)
    "$wine_run" --system regsvr32 /s "$dll_path" || { echo "regsvr32 failed with $?"; exit 1; }
    exec "$wine_run" "$checker" --registered "$dll_path"
    ;;
  unregister)
    "$wine_run" --system regsvr32 /u /s "$dll_path" || { echo "regsvr32 /u failed with $?"; exit 1; }
    # Nothing left to remove is no error.
    "$wine_run" --system regsvr32 /u /s "$dll_path" || { echo "second regsvr32 /u failed with $?"; exit 1; }
    exec "$wine_run" "$checker" --unregistered
    ;;
  *)
    echo "usage: registration.sh WINE_WRAPPER register|unregister DLL REGISTRY_CHECK"; exit 2 ;;
esac
