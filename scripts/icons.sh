#!/usr/bin/env bash
# Renders data/icons/clipstash.svg to the hicolor theme sizes, which the program also carries
# for its window icon, and the About window's pictures to their 2x and 3x files; run by hand
# after editing an SVG.
set -euo pipefail

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "rsvg-convert is missing: install the Debian package librsvg2-bin" >&2
    exit 1
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
source_svg="$root/data/icons/clipstash.svg"
hicolor="$root/data/icons/hicolor"
app_id="com.example.velmor_graphics.Clipstash"

for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --output "$hicolor/${size}x${size}/apps/$app_id.png" "$source_svg"
done

mkdir -p "$hicolor/scalable/apps"
cp "$source_svg" "$hicolor/scalable/apps/$app_id.svg"

# The About window's pictures with their 1x sizes: those PNGs are drawn by hand, the larger
# ones come from the SVGs.
for picture in "website 40 32" "mail 40 32" "velmor 134 137"; do
    read -r name width height <<<"$picture"
    base="$root/about/pictures/$name"
    for scale in 2 3; do
        rsvg-convert --width $((width * scale)) --height $((height * scale)) \
            --output "$base@${scale}x.png" "$base.svg"
    done
done
