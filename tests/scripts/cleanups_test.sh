#!/usr/bin/env bash
# The test scripts' clean-ups compose: a script that sources xvfb.sh and sway.sh and starts
# both servers, in either order, stops both when it exits.
#   cleanups_test.sh SOURCE_ROOT
set -euo pipefail
root=$1
pids=$(mktemp)
trap 'rm -f "$pids"' EXIT

stopped_soon() {
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

status=0
for order in "start_private_display start_private_sway" "start_private_sway start_private_display"; do
    bash -c 'set -e
        source "$2/scripts/xvfb.sh"
        source "$2/scripts/sway.sh"
        for start in $1; do $start; done
        echo "$XVFB_PID $SWAY_PID" >"$3"' _ "$order" "$root" "$pids" >/dev/null 2>&1
    read -r xvfb sway <"$pids"
    for pid in "$xvfb" "$sway"; do
        if ! stopped_soon "$pid"; then
            echo "$order: process $pid still runs after the script ended" >&2
            kill "$pid" 2>/dev/null || true
            status=1
        fi
    done
done
exit "$status"
