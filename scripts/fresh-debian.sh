#!/usr/bin/env bash
# Proves the README's two commands on a fresh Debian 12: makes a minimal
# bookworm (debootstrap --variant=minbase) in a temporary folder, copies the
# committed tree (git archive HEAD) into it, and runs there, as root,
#   1. scripts/decline.sh "Коваленко Петро Іванович"   (its output must hold «Коваленка»)
#   2. scripts/test.sh                                (CI=true, short fuzzing)
# then unmounts and removes the folder, also when it fails or is stopped.
# It takes long (about 1 GB of packages, every test stage) and is a release
# check, not a stage of scripts/test.sh. Needs root (sudo otherwise) and
# debootstrap (installed when missing). Logs go to build/fresh-debian/
# (the copied tree's build/*.log in build/fresh-debian/tree/).
#
#   scripts/fresh-debian.sh                  both commands
#   scripts/fresh-debian.sh --only decline   only the first command
#   scripts/fresh-debian.sh --keep           keep the folder (its path is printed)
#   scripts/fresh-debian.sh --no-lang        no LANG (the POSIX locale of a bare
#                                            container) instead of LANG=C.UTF-8
#   ZARVO_FUZZ_SECONDS (default 5) and ZARVO_JOBS go on to scripts/test.sh.
# Exit status 0 when every command that ran succeeded.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
only=""
keep=0
# An installed Debian 12 logs in with a UTF-8 LANG; C.UTF-8 needs no locales package.
lang=C.UTF-8
while [ $# -gt 0 ]; do
  case "$1" in
    --only)
      [ $# -ge 2 ] && [[ "$2" =~ ^(decline|test)$ ]] || { echo "fresh-debian.sh: --only takes decline or test" >&2; exit 2; }
      only=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --no-lang) lang=""; shift ;;
    -h | --help) sed -n '2,19p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "fresh-debian.sh: unknown argument: $1 (see --help)" >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" -ne 0 ]; then
  exec sudo ZARVO_FUZZ_SECONDS="${ZARVO_FUZZ_SECONDS:-}" ZARVO_JOBS="${ZARVO_JOBS:-}" \
    bash "${BASH_SOURCE[0]}" ${only:+--only "$only"} $([ "$keep" -eq 1 ] && echo --keep) \
    $([ -z "$lang" ] && echo --no-lang)
fi

say() { echo "fresh-debian: $*" >&2; }

if ! command -v debootstrap >/dev/null 2>&1; then
  say "installing debootstrap"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

# The mirror this machine uses for bookworm itself.
mirror=""
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  mirror=$(awk '/^URIs:/ { uri = $2 } /^Suites:/ && / bookworm( |$)/ { print uri; exit }' \
    /etc/apt/sources.list.d/debian.sources)
fi
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' /etc/apt/sources.list)
fi
mirror=${mirror:-http://deb.debian.org/debian}

logs="$root/build/fresh-debian"
mkdir -p "$logs"
rm -rf "$logs"/*.log "$logs/tree"
commit=$(git -C "$root" rev-parse --short HEAD)
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  say "note: uncommitted changes are not copied; testing commit $commit"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-fresh-debian.XXXXXX")
# The chroot's / must be open to its system users (_apt, postgres), as on a machine.
chmod 755 "$dir"
mounts=(proc sys dev dev/pts dev/shm)

# Stops what still runs inside the chroot (a server a test left behind would
# keep its mounts busy), then unmounts and removes it.
cleanup() {
  local status=$? p
  set +e
  # A second Ctrl-C must not leave a half-removed chroot behind.
  trap '' INT TERM HUP
  trap - EXIT
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$dir" ] && kill -KILL "${p#/proc/}" 2>/dev/null || true
  done
  # The stages' own logs (build/*.log of the copied tree) stay with ours.
  if compgen -G "$dir/root/zarvo_ua/build/*.log" >/dev/null; then
    mkdir -p "$logs/tree" && cp "$dir/root/zarvo_ua/build/"*.log "$logs/tree/"
  fi
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    if mountpoint -q "$dir/${mounts[i]}"; then
      umount "$dir/${mounts[i]}" 2>/dev/null || umount -l "$dir/${mounts[i]}"
    fi
  done
  if [ "$keep" -eq 1 ]; then
    say "kept $dir"
  elif findmnt -rn -o TARGET | grep -q "^$dir/"; then
    say "something is still mounted under $dir; not removing it"
    status=1
  else
    rm -rf --one-file-system "$dir"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

started=$(date +%s)
say "debootstrap --variant=minbase bookworm $dir $mirror"
if ! debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$logs/debootstrap.log" 2>&1; then
  tail -n 20 "$logs/debootstrap.log" >&2
  say "debootstrap failed (log: $logs/debootstrap.log)"
  exit 1
fi
say "debootstrap: $(( $(date +%s) - started )) s"

# The same suites as this machine (updates and security too), as on an installed system.
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$dir/etc/apt/sources.list.d/debian.sources"
  : >"$dir/etc/apt/sources.list"
fi
cp -L /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
# Services that packages install are not started inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
chmod 755 "$dir/usr/sbin/policy-rc.d"

mkdir -p "$dir/root/zarvo_ua"
git -C "$root" archive HEAD | tar -x -C "$dir/root/zarvo_ua"

mount --bind /proc "$dir/proc"
mount --bind /sys "$dir/sys"
mount --bind /dev "$dir/dev"
mount --make-slave "$dir/dev"
mount --bind /dev/pts "$dir/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$dir/dev/shm"

# in_chroot LOG COMMAND...: runs COMMAND with the bare environment of a
# fresh login, output on the terminal and in LOG.
in_chroot() {
  local log=$1; shift
  chroot "$dir" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM="${TERM:-dumb}" ${lang:+LANG=$lang} "$@" 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}

results=()
overall=0

if [ "$only" != test ]; then
  t0=$(date +%s)
  say "command 1: ./scripts/decline.sh \"Коваленко Петро Іванович\""
  if in_chroot "$logs/decline.log" bash -c 'cd /root/zarvo_ua && ./scripts/decline.sh "Коваленко Петро Іванович"'; then
    status=0
  else
    status=$?
  fi
  seconds=$(( $(date +%s) - t0 ))
  if [ "$status" -eq 0 ] && grep -q 'Коваленка' "$logs/decline.log"; then
    results+=("decline.sh: ok, the genitive «Коваленка» is there ($seconds s)")
  else
    results+=("decline.sh: FAILED (exit $status$(grep -q 'Коваленка' "$logs/decline.log" || echo ', no «Коваленка»'); $seconds s)")
    overall=1
  fi
fi

if [ "$only" != decline ]; then
  t0=$(date +%s)
  say "command 2: ./scripts/test.sh (CI=true, ZARVO_FUZZ_SECONDS=${ZARVO_FUZZ_SECONDS:-5})"
  if in_chroot "$logs/test.log" CI=true ZARVO_FUZZ_SECONDS="${ZARVO_FUZZ_SECONDS:-5}" ${ZARVO_JOBS:+ZARVO_JOBS=$ZARVO_JOBS} \
      bash -c 'cd /root/zarvo_ua && ./scripts/test.sh'; then
    status=0
  else
    status=$?
  fi
  seconds=$(( $(date +%s) - t0 ))
  line=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$logs/test.log" | tail -n 1 || true)
  if [ "$status" -eq 0 ]; then
    results+=("test.sh: ok, ${line:-no summary line} ($((seconds / 60)) min $((seconds % 60)) s)")
  else
    results+=("test.sh: FAILED (exit $status), ${line:-no summary line} ($((seconds / 60)) min $((seconds % 60)) s)")
    overall=1
  fi
fi

seconds=$(( $(date +%s) - started ))
echo "== fresh Debian 12 (minbase, $mirror, LANG=${lang:-unset}), commit $commit:"
printf '   %s\n' "${results[@]}"
echo "   (all: $((seconds / 60)) min $((seconds % 60)) s; logs in $logs)"
exit "$overall"
