#!/usr/bin/env bash
# Formats every C++ file of the tree with the checked-in .clang-format; with --check, changes
# nothing and fails naming each file that differs, so style drift fails the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
# Found with find, not git: the Debian 13 check runs on a copy without the repository.
sources() {
    find about app bench capture components fuzz imagelib platform quorpix tests \
        -path '*/regressions' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
if [ "${1:-}" = --check ]; then
    sources | xargs -0 clang-format --dry-run --Werror
    echo "Formatting: every file as .clang-format has it ($(clang-format --version))"
else
    sources | xargs -0 clang-format -i
fi
