#!/bin/sh
# Installs the Python package zarvo_ua with libzarvo_ua.so beside it:
#   scripts/install-python.sh          into the interpreter's site folder
#                                      (the user's site folder when not root)
#   scripts/install-python.sh DIR      into DIR (then PYTHONPATH=DIR)
# The library comes from $ZARVO_UA_LIBRARY or build/native/bin, which is
# built first when it is not there.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
python=${PYTHON:-/usr/bin/python3}

if [ $# -ge 1 ]; then
  dest=$1
elif [ "$(id -u)" -eq 0 ]; then
  dest=$("$python" -c 'import sysconfig; print(sysconfig.get_path("purelib"))')
else
  dest=$("$python" -c 'import site; print(site.getusersitepackages())')
fi

library=${ZARVO_UA_LIBRARY:-$root/build/native/bin/libzarvo_ua.so}
if [ ! -f "$library" ] && [ -z "${ZARVO_UA_LIBRARY:-}" ]; then
  cmake -S "$root" -B "$root/build/native" -G Ninja >/dev/null
  cmake --build "$root/build/native" --target zarvo_ua >/dev/null
fi
[ -f "$library" ] || { echo "install-python.sh: no library at $library" >&2; exit 1; }

mkdir -p "$dest/zarvo_ua"
cp "$root/python/zarvo_ua/__init__.py" "$dest/zarvo_ua/__init__.py"
cp "$library" "$dest/zarvo_ua/libzarvo_ua.so"
echo "zarvo_ua installed in $dest/zarvo_ua"
