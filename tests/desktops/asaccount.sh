#!/usr/bin/env bash
# Runs a desktop test program the way a desktop runs programs: as an ordinary account (the
# compositors refuse root), in a D-Bus session of its own, with a system bus of its own that
# nothing answers on (GNOME Shell will not start without one), and a home of its own.
#   asaccount.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
    source "$(dirname "$0")/../../scripts/testaccount.sh"
    account=$(test_account)
    # The account cannot write into root's build tree: a report GoogleTest is asked for (ctest
    # asks for one when it lists the tests) is written in a folder of its own, then moved.
    reports=$(mktemp -d)
    chown "$account" "$reports"
    arguments=() report=""
    for argument; do
        case $argument in
        --gtest_output=*:*)
            report=${argument#--gtest_output=*:}
            argument="${argument%%:*}:$reports/report"
            ;;
        esac
        arguments+=("$argument")
    done
    status=0
    runuser -u "$account" -- env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TMPDIR=/tmp \
        "$0" "${arguments[@]}" || status=$?
    # What the desktop's session bus started for it (Plasma's services) may outlive the session
    # and hold ctest's output open: the account's leftovers are ended.
    runuser -u "$account" -- bash -c 'kill -KILL -1' 2>/dev/null || true
    [ -z "$report" ] || [ ! -e "$reports/report" ] || cp "$reports/report" "$report"
    rm -rf "$reports"
    exit "$status"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/clipstash-desktop.XXXXXX")
system_bus=""
cleanup() {
    [ -z "$system_bus" ] || kill "$system_bus" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
dbus-daemon --session --nofork --nopidfile --address="unix:path=$home/system_bus" &
system_bus=$!
for _ in $(seq 50); do [ -S "$home/system_bus" ] && break; sleep 0.1; done
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$home/system_bus" HOME=$home
dbus-run-session -- "$@"
