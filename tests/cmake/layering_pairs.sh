#!/bin/sh
# The layering test itself: in a tree of one room whose units a and b include each other's header, it
# fails and names the pair; once b no longer includes a.h, it passes.
#   layering_pairs.sh LAYERING_SH
set -eu
layering=$1
tree=$(mktemp -d "${TMPDIR:-/tmp}/orv-layering.XXXXXX")
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/room" "$tree/docs"
echo 'Top to bottom: `room/`.' >"$tree/docs/contributing.md"
printf '#pragma once\n' >"$tree/src/room/a.h"
printf '#pragma once\n' >"$tree/src/room/b.h"
printf '#include "room/a.h"\n#include "room/b.h"\n' >"$tree/src/room/a.cpp"
printf '#include "room/b.h"\n#include "room/a.h"\n' >"$tree/src/room/b.cpp"
if out=$(sh "$layering" "$tree"); then
    echo "a pair of units that include each other's header passed: $out"
    exit 1
fi
echo "$out" | grep -qF "src/room/a and src/room/b include each other's header: src/room/a.cpp includes room/b.h, src/room/b.cpp includes room/a.h" ||
    { echo "the pair is not named: $out"; exit 1; }
printf '#include "room/b.h"\n' >"$tree/src/room/b.cpp"
sh "$layering" "$tree" >/dev/null || { echo "a one-way include failed: $(sh "$layering" "$tree")"; exit 1; }
echo "a pair of units that include each other fails the layering test, naming both"
