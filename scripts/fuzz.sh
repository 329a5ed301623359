#!/usr/bin/env bash
# quorpix under AddressSanitizer and UndefinedBehaviorSanitizer: builds it in build-fuzz,
# runs its unit tests there, then runs each decoder's fuzz target, the in-memory reader's and
# the version-record reader's, for a bounded time from seeds the test helpers write. Any crash,
# leak, hang or sanitizer report fails the run, and its input is kept as a regression file that
# the tests replay from then on (tests/quorpix/regressions, tests/about/regressions).
#   FUZZ_SECONDS  time each target runs (default 30, at most 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
[ "$seconds" -le 60 ] || seconds=60

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j2 --target quorpix quorpix-convert quorpix_tests \
    quorpix_viewer_tests quorpix_fuzzers
(cd build-fuzz && ctest -R '^quorpix\.' --output-on-failure)

work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/onexit.sh"
on_exit "rm -rf '$work'"
build-fuzz/program/quorpix_fuzz_seeds "$work/seeds"
# The in-memory reader takes every format: it starts from all the decoders' seeds.
mkdir -p "$work/seeds/memory"
for format in bmp jpeg png tiff webp pnm tga gif; do
    for seed in "$work/seeds/$format"/*; do
        [ -e "$seed" ] && cp "$seed" "$work/seeds/memory/$format-$(basename "$seed")"
    done
done
# Longest input per target: 1 MiB where headers may point far into the file or streams run
# long (TIFF directories, JPEG metadata and progressive scans, PNG and WebP chunks, GIF
# extensions, ELF section tables); 64 KiB covers the fixed headers of the others. Lengths up to
# the limit are tried from the start, not only after the short inputs are worn out.
declare -A maxLength=([bmp]=65536 [pnm]=65536 [tga]=65536)
for target in bmp jpeg png tiff webp pnm tga gif memory elfnote; do
    mkdir -p "$work/$target"
    log="$work/$target.log"
    # New inputs go to the first folder; the seeds are read from the second. An input that
    # runs 10 s counts as a hang.
    if ! "build-fuzz/program/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len="${maxLength[$target]:-1048576}" -len_control=0 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work/$target" "$work/seeds/$target" \
        >"$log" 2>&1; then
        tail -n 60 "$log"
        kept=tests/quorpix/regressions/$target
        [ "$target" = elfnote ] && kept=tests/about/regressions
        mkdir -p "$kept"
        for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
            [ -e "$input" ] || continue
            cp "$input" "$kept/"
            echo "kept $kept/$(basename "$input"): the tests replay it from now on"
        done
        echo "fuzz_$target failed" >&2
        exit 1
    fi
    awk -v t="$target" '/^stat::number_of_executed_units/ {runs=$2}
        /^stat::peak_rss_mb/ {rss=$2}
        /cov: / {cov=$0}
        END {sub(/.*cov: /, "", cov); sub(/ .*/, "", cov);
             printf "fuzz_%s: %d runs, coverage %s, peak %s MB\n", t, runs, cov, rss}' "$log"
done
