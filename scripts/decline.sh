#!/usr/bin/env bash
# Declines Ukrainian names, job titles and departments with the zarvo-ua tool,
# building it first when needed (native tree build/native).
#
#   scripts/decline.sh                                   «Коваленко Петро Іванович» in all seven cases
#   scripts/decline.sh "Шевченко Тарас Григорович"       a full name in all seven cases
#   scripts/decline.sh "Шевченко Тарас Григорович" -c 2  one case
#   scripts/decline.sh title "начальник відділу кадрів" --office "відділ кадрів" -c 3
#   scripts/decline.sh batch name -c 2 < names.txt
#   scripts/decline.sh --help
#
# Arguments go to the tool unchanged; when the first one is neither a command
# nor an option, "name" is put before them.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/native"
tool="$build/bin/zarvo-ua"

# The compiler and cmake are all the tool needs; install them only when missing.
if ! command -v cmake >/dev/null 2>&1 || ! command -v g++ >/dev/null 2>&1; then
  echo "decline.sh: installing the build tools (scripts/install-deps.sh)" >&2
  bash "$root/scripts/install-deps.sh"
fi

mkdir -p "$root/build"
configure_log="$root/build/decline-configure.log"
build_log="$root/build/decline-build.log"

if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  if ! cmake -S "$root" -B "$build" "${generator[@]}" >"$configure_log" 2>&1; then
    # Without GoogleTest the tree still configures with its tests left out.
    if ! cmake -S "$root" -B "$build" "${generator[@]}" -DZARVO_BUILD_TESTS=OFF >"$configure_log" 2>&1; then
      tail -n 30 "$configure_log" >&2
      echo "decline.sh: configuring $build failed (log: $configure_log)" >&2
      exit 1
    fi
  fi
fi

if ! cmake --build "$build" --target zarvo_ua_cli -j "$(nproc 2>/dev/null || echo 2)" >"$build_log" 2>&1; then
  grep -E -B2 -A12 'error|FAILED' "$build_log" | head -n 60 >&2 || tail -n 30 "$build_log" >&2
  echo "decline.sh: building zarvo-ua failed (log: $build_log)" >&2
  exit 1
fi

if [ $# -eq 0 ]; then
  set -- name "Коваленко Петро Іванович"
else
  case "$1" in
    name | title | office | split | sex | batch | help | -*) ;;
    *) set -- name "$@" ;;
  esac
fi

exec "$tool" "$@"
