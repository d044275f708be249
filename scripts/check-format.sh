#!/usr/bin/env bash
# Fails, naming each file, when a C++ source of the repository differs from .clang-format.
#   scripts/check-format.sh          # check
#   scripts/check-format.sh --fix    # format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=${CLANG_FORMAT:-clang-format}
if [ -d .git ] || git rev-parse --git-dir >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
fi
if [ "${1:-}" = "--fix" ]; then
    printf '%s\n' "${files[@]}" | xargs -r "$FORMAT" -i
    exit 0
fi
# clang-format names each file that differs in its warnings; the files go in batches, in parallel.
out=$(printf '%s\n' "${files[@]}" | xargs -r -P "$(nproc)" -n 40 "$FORMAT" --dry-run -Werror 2>&1 || true)
bad=$(printf '%s\n' "$out" | sed -n 's/^\([^: ]*\.\(cpp\|h\)\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
    printf 'not formatted: %s\n' $bad
    echo "(run scripts/check-format.sh --fix)"
    exit 1
fi
