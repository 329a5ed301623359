#!/usr/bin/env bash
# Runs a make target inside a fresh root of a newer Debian release, so CI proves that release
# with the very commands the README gives. The root is made with debootstrap from the mirror
# that this machine's apt already uses; /proc, /sys and /dev are bound in and the checkout is
# copied.
#   .ci/debianroot.sh SUITE MAKE-ARGUMENTS...   e.g. trixie test, or testing test-desktops
#   CLIPSTASH_ROOT  keep the root in this folder and reuse it, its build too (default: a fresh
#                   one, removed)
set -euo pipefail
cd "$(dirname "$0")/.."

# The first archive URI apt is set up with for the host's own release (not its -security or
# -updates suites), from either the deb822 or the one-line format.
host_mirror() {
    local codename deb822=() oneline=()
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for file in /etc/apt/sources.list.d/*.sources; do [ -f "$file" ] && deb822+=("$file"); done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && oneline+=("$file")
    done
    {
        [ ${#deb822[@]} -eq 0 ] || awk -v c="$codename" '
            /^URIs:/ {uri=$2} /^Suites:/ {for (i = 2; i <= NF; i++) if ($i == c) print uri}
            /^$/ {uri=""}' "${deb822[@]}"
        [ ${#oneline[@]} -eq 0 ] || awk -v c="$codename" '$1 == "deb" {
            for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { if ($(i + 1) == c) print $i; break } }' \
            "${oneline[@]}"
    } | head -n 1
}

suite=${1:?suite}
shift
[ $# -gt 0 ] || { echo "no make target given" >&2; exit 2; }
mirror=$(host_mirror)
[ -n "$mirror" ] || { echo "no Debian mirror found in apt's sources" >&2; exit 1; }
command -v debootstrap >/dev/null || {
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap
}

root=${CLIPSTASH_ROOT:-}
keep=1
if [ -z "$root" ]; then
    root=$(mktemp -d "/var/tmp/clipstash-$suite.XXXXXX")
    chmod 755 "$root" # it becomes /, which every account must be able to pass through
    keep=0
fi
unmount_all() {
    for mountpoint in dev sys proc; do
        umount -R -l "$root/$mountpoint" 2>/dev/null || true
    done
    [ "$keep" -eq 1 ] || rm -rf --one-file-system "$root"
}
trap unmount_all EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
    echo "Making a Debian $suite root in $root"
    # An older debootstrap may lack the newest suite's script: sid's serves every newer one.
    script=/usr/share/debootstrap/scripts/$suite
    [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
    debootstrap --variant=minbase --include=git,make,sudo,ca-certificates "$suite" "$root" \
        "$mirror" "$script" >"$root.debootstrap.log" 2>&1 ||
        { tail -n 30 "$root.debootstrap.log"; exit 1; }
    rm -f "$root.debootstrap.log"
fi
# Package scripts inside the root must not start services of their own.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
# The mirror's testing index may be past its Valid-Until date (a frozen snapshot).
echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99clipstash-ci"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The folders X servers and Xwayland share, as systemd-tmpfiles makes them.
install -d -m 1777 "$root/tmp/.X11-unix" "$root/tmp/.ICE-unix"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"

# A reused root keeps its build: the copied files keep their times, so only what changed is built.
mkdir -p "$root/clipstash"
find "$root/clipstash" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
# The files git knows and those it does not ignore, as they are in the work tree now.
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    tar --null -T - -c | tar -x -C "$root/clipstash"

echo "make $* on Debian $(cat "$root/etc/debian_version")"
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    make -C /clipstash "$@" CMAKE_OPTIONS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
