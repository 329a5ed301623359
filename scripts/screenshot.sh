#!/usr/bin/env bash
# Takes the README's pictures on a private Xvfb: each page of the main window, with two grabs in
# a fresh storage folder and the first one selected, and the About window; then the same in a
# dark theme (qt6ct's "darker" colours with the Adwaita icons) and on a desktop scaled by 2.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
start_private_display
store=$(mktemp -d)
on_exit "rm -rf '$store'"
convert -seed 7 -size 640x400 plasma:steelblue-orange "$store/grab_000.jpg"
convert -size 400x300 gradient:navy-white "$store/grab_001.jpg"
mkdir -p docs

# Runs the program in a fresh settings folder, with the environment given as NAME=VALUE words,
# until stop_program.
start_program() {
    XDG_CONFIG_HOME=$(mktemp -d)
    export XDG_CONFIG_HOME
    printf '[CStash]\nStore=%s\n' "$store" >"$XDG_CONFIG_HOME/Velmor.conf"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nicon_theme=Adwaita\nstyle=Fusion\n' \
        >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    env "$@" build/program/clipstash &
    app=$!
    scale=1
    for setting in "$@"; do [[ $setting == QT_SCALE_FACTOR=* ]] && scale=${setting#*=}; done
    window=$(xdotool search --sync --onlyvisible --name '^Clipstash$' | head -n 1)
    sleep 1
}

stop_program() {
    kill "$app"
    wait "$app" || true
    rm -rf "$XDG_CONFIG_HOME"
}

# Clicks at a point of a window given in the window's unscaled coordinates, then lets it repaint.
click() {
    xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1
    sleep 1
}

# The pages named after the pictures they make: "page-cstash$1.png" and so on, and the About
# window, on its page $2 (0 Program, 1 Velmor Graphics, 2 DLLs).
take_pictures() {
    click "$window" 200 40 # the first grab in the list
    import -window "$window" "docs/page-cstash$1.png"
    click "$window" 85 13 # the Setup tab
    import -window "$window" "docs/page-setup$1.png"
    click "$window" 133 13 # the Info tab
    import -window "$window" "docs/page-info$1.png"
    click "$window" 450 273 # the About button
    about=$(xdotool search --sync --onlyvisible --name '^About' | head -n 1)
    local tabs=(40 110 197)
    [ "$2" -eq 0 ] || click "$about" "${tabs[$2]}" 13
    import -window "$about" "docs/about$1.png"
}

start_program
take_pictures "" 0
stop_program
start_program QT_QPA_PLATFORMTHEME=qt6ct
take_pictures -dark 2
stop_program
start_program QT_SCALE_FACTOR=2
take_pictures -scale2 1
stop_program
ls docs/*.png
