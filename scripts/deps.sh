#!/usr/bin/env bash
# Installs the Debian packages Clipstash needs (Debian 12 bookworm, 13 trixie and testing alike).
#   scripts/deps.sh run    what building and running the program need (`make run`)
#   scripts/deps.sh test   that, and the test, fuzzing, benchmark and packaging tools (`make test`)
#   scripts/deps.sh desktops  the desktops the desktop tests start (KWin, Klipper, GNOME Shell)
#   scripts/deps.sh screenshots  what the README's pictures are taken with (`make screenshot`)
# Names are the releases' own unversioned ones; where a package is versioned by release (the
# clang runtime), the unversioned package that depends on the release's default is named.
# "a|b": the first of these the release has. "name?": left out, and said so, where the release
# lacks it; what uses it says it is skipped.
set -euo pipefail

run_packages=(
    # build tools
    cmake ninja-build g++ pkg-config make
    # Qt and the libraries the program and its image library link
    qt6-base-dev libgl-dev libxkbcommon-dev libxcb1-dev libxcb-xfixes0-dev libglib2.0-dev
    libturbojpeg0-dev libjpeg62-turbo-dev libspng-dev libtiff-dev libwebp-dev libgif-dev
    # the Wayland clipboard: the client library and wayland-scanner for its protocols; Qt's
    # Wayland platform for a session without Xwayland
    libwayland-dev libwayland-bin qt6-wayland
    # the desktop's sound for a grab (the sound theme's "screen-capture" event), played
    # through the sound server
    libcanberra-dev libcanberra-pulse
    # running: the default editor opens grabs through the desktop, and a font for the window
    xdg-utils fonts-dejavu-core
)
test_packages=(
    # unit, widget and benchmark libraries
    libgtest-dev libbenchmark-dev
    # a private X server, a second clipboard client, clicks and test pictures
    xvfb xauth xclip xdotool imagemagick
    # a tray host on the private X server, for the tray icon's tests (testing has no trayer)
    "trayer|stalonetray"
    # a private headless Wayland compositor, wl-copy and wl-paste as the other program
    sway wl-clipboard foot
    # a clipboard manager of Debian's beside Clipstash on X11, in a session bus of its own
    "diodon?" dbus-daemon
    # the published protocol files our data-control template is checked against (the standard
    # family's from 1.39, Debian 13)
    wayland-protocols
    # quorpix under the sanitizers and its fuzz targets; the formatting check
    clang libclang-rt-dev clang-format
    # the tools the benchmarks compare with (libpng for the test helpers' PNG encoder too)
    libpng-dev libjpeg-turbo-progs libvips-tools "hyperfine?" time
    # the Debian package and the checks of the installed launcher and metainfo
    dpkg-dev file binutils desktop-file-utils appstream
)

screenshot_packages=(
    # a private X server, clicks and the pictures themselves
    xvfb xauth xdotool imagemagick
    # a dark theme as Qt programs outside KDE get one: qt6ct's colour schemes, with the icon
    # theme whose folders the folder list shows
    qt6ct adwaita-icon-theme
)

desktop_packages=(
    # KDE Plasma's compositor and its clipboard manager Klipper (in the clipboard applet that
    # plasma-workspace ships; Plasma 6.3 runs it only inside the whole plasmashell, which
    # plasma-desktop brings); Plasma 5's Wayland session, whose Qt 5 Wayland platform Klipper
    # needs there (later releases lack the package); GNOME Shell; Xwayland for them all
    kwin-wayland plasma-workspace plasma-desktop "plasma-workspace-wayland?" gnome-shell xwayland
    # labwc, a wlroots desktop (from Debian 13 on); a session bus of their own
    "labwc?" dbus-daemon dbus-user-session
)

case "${1:-}" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
desktops) packages=("${desktop_packages[@]}") ;;
screenshots) packages=("${run_packages[@]}" "${screenshot_packages[@]}") ;;
*)
    echo "usage: $0 run|test|desktops|screenshots" >&2
    exit 2
    ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
available() { # the whole answer read first: grep -q leaving early would fail the pipe
    local policy
    policy=$(apt-cache policy "$1" 2>/dev/null)
    [[ $policy == *"Candidate: "[!\(]* ]]
}

missing=()
for entry in "${packages[@]}"; do
    alternatives=()
    IFS='|' read -r -a alternatives <<<"${entry%\?}"
    satisfied=0
    for package in "${alternatives[@]}"; do installed "$package" && satisfied=1; done
    [ "$satisfied" -eq 1 ] || missing+=("$entry")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "All packages for '$1' are installed."
    exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
release=$(. /etc/os-release && echo "${PRETTY_NAME:-this release}")
chosen=()
for entry in "${missing[@]}"; do
    IFS='|' read -r -a alternatives <<<"${entry%\?}"
    pick=""
    for package in "${alternatives[@]}"; do
        if available "$package"; then
            pick=$package
            break
        fi
    done
    if [ -n "$pick" ]; then
        chosen+=("$pick")
    elif [ "$entry" != "${entry%\?}" ]; then
        echo "Not in $release, left out: ${entry%\?}"
    else
        echo "No package of '$entry' in $release" >&2
        exit 1
    fi
done
echo "Installing for '$1': ${chosen[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${chosen[@]}"
