#!/usr/bin/env bash
# quorpix-convert as a whole process against the established tools, on a 3840x2160
# screen-like picture: medians from hyperfine, peak memory from GNU time, printed as ratios
# beside the targets.
#   QUORPIX_BENCH_RUNS  timed runs of each command (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v hyperfine >/dev/null; then
    echo "quorpix.sh skipped: hyperfine, which times the commands, is not in" \
        "$(. /etc/os-release && echo "$PRETTY_NAME")"
    exit 0
fi
bin=$(pwd)/build/program
runs=${QUORPIX_BENCH_RUNS:-20}
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/onexit.sh"
on_exit "rm -rf '$work'"
cd "$work"


# Runs a command once and stops the benchmark unless it exits 0 and writes its output file as
# a picture of the size the row is about ($expected_size): a tool that fails at once, or does
# less than the row says, would otherwise be timed as if it had done the work.
check_writes() { # output file, command and arguments
    local output=$1
    shift
    rm -f "$output"
    if ! "$@" >check.log 2>&1; then
        echo "benchmark stopped: '$*' exited non-zero:" >&2
        cat check.log >&2
        exit 1
    fi
    if [ ! -s "$output" ]; then
        echo "benchmark stopped: '$*' wrote no $output" >&2
        exit 1
    fi
    local size
    size=$(identify -format '%wx%h' "$output" 2>/dev/null || true)
    if [ "$size" != "$expected_size" ]; then
        echo "benchmark stopped: '$*' wrote a ${size:-unreadable} picture, not $expected_size" >&2
        exit 1
    fi
}

# Median milliseconds of one command (output file, command line), run without a shell.
median_ms() {
    # shellcheck disable=SC2086 # the command line is split into words as hyperfine -N does
    check_writes "$1" $2
    hyperfine -N --warmup 3 --runs "$runs" --export-csv times.csv "$2" >/dev/null
    # The median counted from the end: the command, the first column, may hold commas itself
    # (vips options), which shifted every column once.
    awk -F, 'NR == 2 { printf "%.1f", $(NF - 4) * 1000 }' times.csv
}

# Peak memory in MB of one command (output file, command and arguments).
peak_mb() {
    local output=$1
    shift
    check_writes "$output" "$@"
    /usr/bin/time -o memory.txt -f %M "$@" >/dev/null 2>&1
    awk '{ printf "%.1f", $1 / 1024 }' memory.txt
}

# name, our figure, reference figure, unit, and the ratio a target allows (none: for comparison)
report() {
    awk -v n="$1" -v o="$2" -v r="$3" -v u="$4" -v t="${5:-}" 'BEGIN {
        ratio = o / r
        verdict = t == "" ? "" : sprintf(" (target <= %s: %s)", t, ratio <= t ? "met" : "MISSED")
        printf "%-44s quorpix %10.1f %-2s reference %10.1f %-2s ratio %.2f%s\n",
               n, o, u, r, u, ratio, verdict }'
}

expected_size=3840x2160
check_writes screen.bmp "$bin/screenbmp" 3840 2160 screen.bmp
check_writes screen.jpg cjpeg -quality 90 -outfile screen.jpg screen.bmp

echo "== quorpix-convert against cjpeg/djpeg, ImageMagick and vips (medians of $runs runs)"
q=$(median_ms q.jpg "$bin/quorpix-convert screen.bmp q.jpg --quality 90")
c=$(median_ms c.jpg "cjpeg -quality 90 -sample 1x1 -outfile c.jpg screen.bmp")
m=$(median_ms m.jpg "convert screen.bmp -quality 90 -sampling-factor 1x1 m.jpg")
v=$(median_ms v.jpg "vips copy screen.bmp v.jpg[Q=90,subsample-mode=off]")
report "BMP to JPEG q90 vs cjpeg -sample 1x1" "$q" "$c" ms 1.0
report "BMP to JPEG q90 vs ImageMagick" "$q" "$m" ms
report "BMP to JPEG q90 vs vips" "$q" "$v" ms

expected_size=480x270
q=$(median_ms q.bmp "$bin/quorpix-convert screen.jpg q.bmp --scale 3")
d=$(median_ms d.bmp "djpeg -scale 1/8 -bmp -outfile d.bmp screen.jpg")
v=$(median_ms v.jpg "vipsthumbnail screen.jpg --size 480 -o $work/v.jpg")
report "JPEG to BMP at 1/8 vs djpeg -scale 1/8 -bmp" "$q" "$d" ms 1.2
report "JPEG at 1/8 vs vipsthumbnail (writes JPEG)" "$q" "$v" ms

expected_size=3840x2160
q=$(median_ms q.png "$bin/quorpix-convert screen.bmp q.png")
m=$(median_ms m.png "convert screen.bmp m.png")
v=$(median_ms v.png "vips copy screen.bmp v.png")
report "BMP to PNG vs ImageMagick" "$q" "$m" ms 0.6
report "BMP to PNG vs vips" "$q" "$v" ms
report "PNG size vs ImageMagick's" "$(stat -c %s q.png)" "$(stat -c %s m.png)" B 1.05

q=$(peak_mb q.jpg "$bin/quorpix-convert" screen.bmp q.jpg --quality 90)
m=$(peak_mb m.jpg convert screen.bmp -quality 90 m.jpg)
c=$(peak_mb c.jpg cjpeg -quality 90 -sample 1x1 -outfile c.jpg screen.bmp)
report "peak memory, BMP to JPEG, vs 40 MB" "$q" 40 MB 1.0
report "peak memory, BMP to JPEG, vs ImageMagick" "$q" "$m" MB
report "peak memory, BMP to JPEG, vs cjpeg" "$q" "$c" MB
