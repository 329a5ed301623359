# Sourced by the scripts that run the Wayland tests: starts a private headless sway and exports
# CLIPSTASH_WAYLAND_DISPLAY as the full path of its socket and CLIPSTASH_SWAYSOCK as its IPC
# socket's. sway refuses to run as root, so as
# root it runs as the unprivileged account clipstash-test (made when missing); root's own
# clients reach the socket all the same. The compositor is stopped when the sourcing script
# exits.
source "$(dirname "${BASH_SOURCE[0]}")/onexit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/testaccount.sh"
start_private_sway() {
    local account runtime
    account=$(id -un)
    runtime=$(mktemp -d)
    if [ "$(id -u)" -eq 0 ]; then
        account=$(test_account)
        chown "$account" "$runtime"
    fi
    chmod 700 "$runtime"
    printf 'output * resolution 1280x800\n' >"$runtime/config"
    local run=()
    [ "$(id -u)" -ne 0 ] || run=(runuser -u "$account" --)
    "${run[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
    SWAY_PID=$!
    on_exit "kill $SWAY_PID 2>/dev/null"
    local socket=""
    for _ in $(seq 100); do
        socket=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
        [ -n "$socket" ] && break
        sleep 0.1
    done
    if [ -z "$socket" ]; then
        echo "sway did not start:" >&2
        cat "$runtime/sway.log" >&2
        return 1
    fi
    export CLIPSTASH_WAYLAND_DISPLAY="$socket"
    CLIPSTASH_SWAYSOCK=$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n 1)
    export CLIPSTASH_SWAYSOCK
}
