#!/usr/bin/env bash
# The layer checker on small made-up trees: a clean tree passes, an include
# into a higher layer fails naming the file, and a loop between two folders of
# one layer fails.
set -euo pipefail
checker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() {  # name: a fresh tree with engine/, data/, state/ and game/ files
    local t=$work/$1
    mkdir -p "$t"/{engine/base,data,state,game}
    echo '#pragma once' >"$t/engine/base/Log.h"
    printf '#include "engine/base/Log.h"\n' >"$t/data/Table.h"
    printf '#include "engine/base/Log.h"\n' >"$t/state/Record.h"
    printf '#include "data/Table.h"\n#include "state/Record.h"\n' >"$t/game/Rules.cpp"
    echo "$t"
}

expect() {  # description, wanted exit code, wanted text, tree
    local out rc=0
    out=$(bash "$checker" "$4" 2>&1) || rc=$?
    if [ "$rc" -ne "$2" ] || ! grep -q -- "$3" <<<"$out"; then
        echo "FAIL: $1 (exit $rc)"; echo "$out"; failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}

clean=$(tree clean)
expect "a tree whose includes point down passes" 0 "every include points down" "$clean"

up=$(tree up)
printf '#include "game/Rules.h"\n' >>"$up/data/Table.h"
expect "an include into a higher layer fails" 1 'upward include: data/Table.h:2 includes "game/Rules.h"' "$up"

loop=$(tree loop)
printf '#include "state/Record.h"\n' >>"$loop/data/Table.h"
printf '#include "data/Table.h"\n' >>"$loop/state/Record.h"
expect "a loop between two folders of one layer fails" 1 "include loop between folders" "$loop"

[ "$failures" -eq 0 ]
