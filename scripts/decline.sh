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

# A compiler, CMake and Ninja are all the tool needs; only the missing ones
# are installed (the test suite's packages come with scripts/install-deps.sh).
missing=()
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v ninja >/dev/null 2>&1 || missing+=(ninja-build)
if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "decline.sh: please install a C++20 compiler (g++), CMake and Ninja first" >&2
    exit 1
  fi
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "decline.sh: installing ${missing[*]} needs root (or sudo)" >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  echo "decline.sh: installing the build tools: ${missing[*]}" >&2
  # The package lists are fetched first when they do not know the packages
  # yet, and again when the ones there are too old to install from.
  mkdir -p "$root/build"
  install_log="$root/build/decline-install.log"
  : >"$install_log"
  update_lists() { $SUDO apt-get update -qq >>"$install_log" 2>&1; }
  install_tools() {
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" \
      >>"$install_log" 2>&1
  }
  updated=0
  if ! apt-cache show "${missing[@]}" >/dev/null 2>&1; then
    update_lists || true
    updated=1
  fi
  if ! install_tools; then
    if [ "$updated" -eq 1 ] || ! { update_lists && install_tools; }; then
      tail -n 20 "$install_log" >&2
      echo "decline.sh: installing ${missing[*]} failed (log: $install_log)" >&2
      exit 1
    fi
  fi
fi

if [ ! -x "$tool" ]; then
  echo "decline.sh: building zarvo-ua in $build (the first build takes a minute or two)" >&2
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
