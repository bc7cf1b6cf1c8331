#!/usr/bin/env bash
# Lists the C++ files whose layout differs from .clang-format, each with the
# number of places that differ, and fails if there is any. Changes nothing.
#   scripts/check-format.sh               every C++ file of the tree
#   scripts/check-format.sh FILE...       those files
#   scripts/check-format.sh --diff [FILE...]   also shows how each would change
# The layout is clang-format 14's (Debian 12's clang-format-14); another
# version may lay out some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."

show_diff=false
if [[ ${1-} == --diff ]]; then
    show_diff=true
    shift
fi

formatter=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null; then
        formatter=$candidate
        break
    fi
done
if [[ -z $formatter ]]; then
    echo "$0: clang-format is missing (Debian: apt install clang-format-14)" >&2
    exit 2
fi
if ! "$formatter" --version | grep -q 'version 14\.'; then
    echo "$0: warning: $("$formatter" --version) is not clang-format 14, whose layout .clang-format describes" >&2
fi

if [[ $# -gt 0 ]]; then
    files=("$@")
else
    # Tracked and new files alike, not what git ignores (the build directories).
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
fi
for file in "${files[@]}"; do
    if [[ ! -f $file ]]; then
        echo "$0: no such file: $file" >&2
        exit 2
    fi
done
if [[ ${#files[@]} -eq 0 ]]; then
    exit 0
fi

# One run over all files: each place that differs is one warning.
if ! report=$("$formatter" --style=file --dry-run --ferror-limit=0 "${files[@]}" 2>&1); then
    echo "$report" >&2
    exit 2
fi
mapfile -t differing < <(sed -n 's/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: warning: code should be clang-formatted.*$/\1/p' \
    <<<"$report" | uniq -c | sed 's/^ *//')
if [[ ${#differing[@]} -eq 0 ]]; then
    exit 0
fi

for entry in "${differing[@]}"; do
    count=${entry%% *}
    file=${entry#* }
    echo "$file: $count places differ from .clang-format"
    if $show_diff; then
        "$formatter" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
    fi
done
echo "${#differing[@]} of ${#files[@]} files differ; scripts/check-format.sh --diff shows how, clang-format -i changes them" >&2
exit 1
