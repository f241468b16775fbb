#!/usr/bin/env bash
# Installs every package the build and the tests need on a fresh Debian machine.
# Safe to run again: packages already present are left alone.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(
  g++ cmake ninja-build libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 mingw-w64-tools
  libwine-dev wine wine32:i386 wine64
  llvm lld pkgconf dpkg-dev valgrind
  lintian  # checks the .deb packages (tests/install, lintian_packages)
  hunspell-uk hunspell-tools
  python3 python3-pytest
  python3-venv python3-setuptools python3-wheel  # the Python package, installed offline into a virtualenv
  postgresql-15 postgresql-server-dev-15 postgresql-common
  mono-mcs mono-runtime fp-compiler
  libgmock-dev file
  emscripten node-typescript  # the JavaScript package: its WebAssembly module, its declarations' check
  libcpp-httplib-dev nlohmann-json3-dev  # zarvo-ua serve, the HTTP service
  wrk  # the HTTP service's benchmark (bench/http_bench.sh)
)
# The JavaScript package's tests run under node --test, which needs Node.js
# 18 or later: Debian 12's nodejs (18.19) and npm, unless a Node.js of 18 or
# later with its npm is installed already (NodeSource's nodejs brings npm).
node_major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
if [ "$node_major" -lt 18 ] || ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi

for p in "${packages[@]}"; do have "$p" || need+=("$p"); done

if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
