#!/usr/bin/env bash
# Runs a desktop test program the way a desktop runs programs: as an ordinary account (the
# compositors refuse root), in a D-Bus session of its own, with a system bus of its own that
# nothing answers on (GNOME Shell will not start without one).
#   asaccount.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
account=clipstash-test

if [ "$(id -u)" -eq 0 ]; then
    id "$account" >/dev/null 2>&1 || useradd --create-home "$account"
    exec runuser -u "$account" -- env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        HOME="$(getent passwd "$account" | cut -d: -f6)" "$0" "$@"
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/clipstash-desktop.XXXXXX")
system_bus=""
cleanup() {
    [ -z "$system_bus" ] || kill "$system_bus" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
dbus-daemon --session --nofork --nopidfile --address="unix:path=$runtime/system_bus" &
system_bus=$!
for _ in $(seq 50); do [ -S "$runtime/system_bus" ] && break; sleep 0.1; done
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$runtime/system_bus" XDG_RUNTIME_DIR=$runtime
dbus-run-session -- "$@"
