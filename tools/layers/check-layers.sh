#!/usr/bin/env bash
# Checks the include layering of the game's source folders:
#   - no file includes a header of a higher layer (an "upward arrow");
#   - the folders' include graph has no loop.
# Usage: check-layers.sh [ROOT]   (ROOT defaults to the repository root)
# Prints every offending include and every loop; exits 1 when there is one.
#
# The layers, lowest first. A folder may include its own headers and those of
# any lower layer; folders on the same layer may include each other as long as
# that makes no loop. A sub-folder listed here is a unit of its own; any other
# sub-folder belongs to the nearest listed folder above it.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"

layers='
engine      0
data        1
state       1
core        2
services    3
game        4
combat      5
scene       6
compose     7
game/autoplay 8
ui          9
backends    10
app         10
tools       10
'

# Source files of the layered folders (tests and build output are not layered).
mapfile -t files < <(find engine data state core services game combat scene ui compose backends app tools \
    \( -name build -prune \) -o \( -name '*.h' -o -name '*.cpp' \) -print 2>/dev/null | sort)

awk -v layers="$layers" '
function unit(path,    best, u) {
    best = ""
    for (u in rank)
        if ((path == u || index(path, u "/") == 1) && length(u) > length(best))
            best = u
    return best
}
BEGIN {
    n = split(layers, lines, "\n")
    for (i = 1; i <= n; i++)
        if (split(lines[i], f, " ") == 2)
            rank[f[1]] = f[2]
    bad = 0
}
FNR == 1 { from = unit(FILENAME) }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    inc = $0
    sub(/^[^"]*"/, "", inc)
    sub(/".*$/, "", inc)
    to = unit(inc)
    if (from == "" || to == "" || to == from)
        next
    if (rank[to] > rank[from]) {
        printf "upward include: %s:%d includes \"%s\" (%s, layer %d, above %s, layer %d)\n",
            FILENAME, FNR, inc, to, rank[to], from, rank[from]
        bad = 1
    }
    edges[from " " to] = 1
}
END {
    for (e in edges)
        print e > "/dev/stderr"
    exit bad
}
' "${files[@]}" 2>"${TMPDIR:-/tmp}/layers-edges.$$" && up=0 || up=1

loop=0
if ! tsort "${TMPDIR:-/tmp}/layers-edges.$$" >/dev/null 2>"${TMPDIR:-/tmp}/layers-loop.$$"; then
    echo "include loop between folders:"
    grep -v 'input contains a loop' "${TMPDIR:-/tmp}/layers-loop.$$" | sed 's/^tsort: /  /'
    loop=1
fi
rm -f "${TMPDIR:-/tmp}/layers-edges.$$" "${TMPDIR:-/tmp}/layers-loop.$$"

if [ $up -eq 0 ] && [ $loop -eq 0 ]; then
    echo "layers: every include points down, no loop between folders (${#files[@]} files)"
    exit 0
fi
exit 1
