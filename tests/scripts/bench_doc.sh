#!/usr/bin/env bash
# scripts/write-bench-doc.sh puts a benchmark's output into its own section
# of a page and nothing else changes; a page it cannot write stays whole; and
# docs/benchmarks.md has a section for every benchmark scripts/bench.sh runs.
#   bench_doc.sh <source dir> <work dir>
set -uo pipefail
source_dir=$1
work=$2
writer=$source_dir/scripts/write-bench-doc.sh
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work" && mkdir -p "$work" || exit 1
page=$work/page.md
cat >"$page" <<'EOF'
# Page

Kept by hand, before.

<!-- bench:first:begin (written by scripts/bench.sh) -->
old figures of the first
<!-- bench:first:end -->

Kept by hand, between.

<!-- bench:second:begin (written by scripts/bench.sh) -->
```
old figures of the second
```
<!-- bench:second:end -->

Kept by hand, after.
EOF
cp "$page" "$work/original.md"
printf 'new figures\n  indented, with ``` inside\n' >"$work/output.txt"

# The section of the name, and only it, takes the heading and the output.
"$writer" "$page" second "$work/output.txt" "Measured today:" || fail "writing the second section"
cat >"$work/expected.md" <<'EOF'
# Page

Kept by hand, before.

<!-- bench:first:begin (written by scripts/bench.sh) -->
old figures of the first
<!-- bench:first:end -->

Kept by hand, between.

<!-- bench:second:begin (written by scripts/bench.sh) -->
Measured today:

```
new figures
  indented, with ``` inside
```
<!-- bench:second:end -->

Kept by hand, after.
EOF
cmp -s "$page" "$work/expected.md" || { fail "the page after writing the second section:"; diff "$work/expected.md" "$page"; }

# Writing again gives the same page: nothing accumulates.
"$writer" "$page" second "$work/output.txt" "Measured today:" || fail "writing the second section again"
cmp -s "$page" "$work/expected.md" || fail "a second writing changed the page"

# Pages it must not write stay as they were, and the writer says so.
refused() {
    local label=$1 file=$2 name=$3
    cp "$file" "$work/before.md"
    if "$writer" "$file" "$name" "$work/output.txt" "Measured today:" 2>"$work/error.txt"; then
        fail "$label: written"
    fi
    [[ -s $work/error.txt ]] || fail "$label: no message"
    cmp -s "$file" "$work/before.md" || fail "$label: the page changed"
}
cp "$work/original.md" "$page"
refused "a name without markers" "$page" third
refused "a name that is no benchmark's" "$page" '.*'
sed '/bench:first:end/d' "$work/original.md" >"$work/unended.md"
refused "a section without its end" "$work/unended.md" first
{ cat "$work/original.md"; echo '<!-- bench:first:begin -->'; echo '<!-- bench:first:end -->'; } >"$work/twice.md"
refused "a section twice" "$work/twice.md" first
awk '/bench:first:begin/ { held = $0; next } /bench:first:end/ { print; print held; next } { print }' \
    "$work/original.md" >"$work/reversed.md"
refused "markers in the wrong order" "$work/reversed.md" first
ln -sf "$work/original.md" "$work/link.md"
if "$writer" "$work/link.md" first "$work/output.txt" "x" 2>/dev/null; then
    fail "a link to a page: written through"
fi
[[ -L $work/link.md ]] || fail "a link to a page: replaced"
leftovers=$(find "$work" -name '*.md.*' | wc -l)
((leftovers == 0)) || fail "$leftovers temporary files left beside the pages"

# Every benchmark scripts/bench.sh runs by default has its section.
list=$(sed -n 's/^\[\[ \${#benchmarks\[@\]} -eq 0 \]\] && benchmarks=(\(.*\))$/\1/p' "$source_dir/scripts/bench.sh")
[[ -n $list ]] || fail "no list of benchmarks found in scripts/bench.sh"
for name in $list; do
    for marker in "<!-- bench:$name:begin" "<!-- bench:$name:end -->"; do
        count=$(grep -c -F -- "$marker" "$source_dir/docs/benchmarks.md")
        ((count == 1)) || fail "docs/benchmarks.md holds '$marker' $count times"
    done
done

if ((failures > 0)); then
    echo "$failures failures"
    exit 1
fi
echo "bench page writing: all checks passed"
