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
    # Every process of this run inherits the marker, also what its session bus starts.
    marker=CLIPSTASH_DESKTOP_RUN=$$.$RANDOM
    runuser -u "$account" -- env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TMPDIR=/tmp \
        "$marker" "$0" "${arguments[@]}" || status=$?
    # Services a desktop's session bus started (Plasma's) may outlive the run and hold ctest's
    # output open: they are ended, and nothing else of the account (the private sway runs as it).
    for environment in /proc/[0-9]*/environ; do
        if grep -qxz "$marker" "$environment" 2>/dev/null; then
            pid=${environment#/proc/}
            kill -KILL "${pid%/environ}" 2>/dev/null || true
        fi
    done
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
