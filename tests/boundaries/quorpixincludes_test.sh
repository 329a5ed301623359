#!/usr/bin/env bash
# Outside the image library and its own tests, benchmarks and fuzzers, quorpix is reached only
# through its published headers in imagelib/: no file includes one of its private headers.
#   quorpixincludes_test.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
offenders=$(git ls-files '*.cpp' '*.h' | grep -Ev '^(quorpix|tests/quorpix|bench/quorpix|fuzz)/' |
    xargs grep -ln '^#include "quorpix/' || true)
if [ -n "$offenders" ]; then
    echo "these files include quorpix's private headers; use imagelib/ instead:" >&2
    echo "$offenders" >&2
    exit 1
fi
