#!/usr/bin/env bash
# Puts one benchmark's output into its section of a page, between the lines
#   <!-- bench:<name>:begin ... -->   and   <!-- bench:<name>:end -->
# leaving everything else as it is.
#   scripts/write-bench-doc.sh <page> <name> <output file> <heading line>
# Fails, and leaves the page alone, when the page lacks the markers of <name>
# or holds them more than once or out of order.
set -euo pipefail
if [[ $# -ne 4 ]]; then
    echo "usage: $0 <page> <name> <output file> <heading line>" >&2
    exit 2
fi
page=$1 name=$2 output=$3 heading=$4
[[ $name =~ ^[a-z0-9_-]+$ ]] || { echo "$0: not a benchmark's name: $name" >&2; exit 2; }
[[ -f $page && ! -L $page ]] || { echo "$0: no page to write: $page" >&2; exit 1; }

begin="<!-- bench:$name:begin"
end="<!-- bench:$name:end -->"
begins=$(grep -c -F -- "$begin" "$page" || true)
ends=$(grep -c -x -F -- "$end" "$page" || true)
if [[ $begins -ne 1 || $ends -ne 1 ]]; then
    echo "$0: $page needs one pair of markers for $name (found $begins begin, $ends end)" >&2
    exit 1
fi

# Written beside the page and moved over it, so an interrupted run leaves the
# page whole.
updated=$(mktemp "$page.XXXXXX")
trap 'rm -f "$updated"' EXIT
awk -v begin="$begin" -v end="$end" -v heading="$heading" -v output="$output" '
    index($0, begin) == 1 {
        if (inside || done) exit 3
        print
        print heading
        print ""
        print "```"
        while ((getline line < output) > 0)
            print line
        close(output)
        print "```"
        inside = 1
        next
    }
    $0 == end {
        if (!inside) exit 3
        inside = 0
        done = 1
    }
    !inside { print }
    END { if (inside || !done) exit 3 }
' "$page" >"$updated" || { echo "$0: the markers of $name in $page are out of order" >&2; exit 1; }
chmod --reference="$page" "$updated"
mv "$updated" "$page"
trap - EXIT
