#!/usr/bin/env bash
# Outside the image library and its own tests, benchmarks and fuzzers, quorpix is reached only
# through its published headers in imagelib/: no file includes one of its private headers.
#   quorpixincludes_test.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
# Found with find, not git: the Debian 13 check runs on a copy without the repository.
offenders=$(find about app bench capture components imagelib platform tests \
    -path bench/quorpix -prune -o -path tests/quorpix -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 grep -ln '^#include "quorpix/' || true)
if [ -n "$offenders" ]; then
    echo "these files include quorpix's private headers; use imagelib/ instead:" >&2
    echo "$offenders" >&2
    exit 1
fi
