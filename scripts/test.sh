#!/usr/bin/env bash
# Runs every test: logic and widget tests offscreen, clipboard tests on a private Xvfb and a
# private headless sway, desktop tests on the desktops they start (skipped where not installed).
#   scripts/test.sh --labels LABELS   only the tests with these ctest labels, e.g. 'desktop|x11'
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --labels ]; then
    source scripts/xvfb.sh
    source scripts/sway.sh
    start_private_display
    start_private_sway
    ctest --preset default -L "${2:?labels}"
    exit
fi
# Style first: a file out of .clang-format's shape fails the run.
scripts/format.sh --check
source scripts/xvfb.sh
source scripts/sway.sh
start_private_display
start_private_sway
# quorpix under the sanitizers, with a bounded run of each decoder's fuzz target; then every
# test of the program, whose summary closes the run.
scripts/fuzz.sh
ctest --preset default
