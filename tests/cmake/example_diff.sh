#!/bin/sh
# Runs an example session over a fresh copy of the shipped game files and compares its timeline with
# the checked-in NAME.expected beside it; with --update, rewrites that file instead.
#   example_diff.sh ORV_SIM SESSION [--update]
set -eu
sim=$1 session=$2 mode=${3:-}
expected="${session%.session}.expected"
dist="$(dirname "$0")/../../dist"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game/lml/Orv"
cp "$dist/Orv.ini" "$work/game/" && cp "$dist/lml/Orv/prompts.gxt2" "$work/game/lml/Orv/"
"$sim" run "$session" --game "$work/game" >"$work/timeline.txt"
if [ "$mode" = "--update" ]; then
    cp "$work/timeline.txt" "$expected"
    echo "wrote $expected"
    exit 0
fi
if ! cmp -s "$expected" "$work/timeline.txt"; then
    echo "the timeline of $session differs from $expected (-expected +now); rewrite with make examples"
    diff -u "$expected" "$work/timeline.txt" | head -60 || true
    exit 1
fi
tail -1 "$work/timeline.txt"
