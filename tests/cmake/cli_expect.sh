#!/bin/sh
# Runs one orv-sim command and checks its exit status and that its output holds a text.
#   cli_expect.sh STATUS TEXT ORV_SIM ARGS...
# An argument @GAME@ becomes a fresh copy of the shipped game files, so no run writes into the tree;
# @GAME@/FILE a file of it.
set -u
status=$1 text=$2 sim=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/game"
dist="$(dirname "$0")/../../dist"
mkdir -p "$game/lml/Orv" && cp "$dist/Orv.ini" "$game/" && cp "$dist/lml/Orv/prompts.gxt2" "$game/lml/Orv/"
args=""
for a in "$@"; do
    case "$a" in @GAME@*) a="$game${a#@GAME@}" ;; esac
    args="$args '$(printf %s "$a" | sed "s/'/'\\\\''/g")'"
done
eval "\"$sim\" $args" >"$work/out" 2>&1
got=$?
cat "$work/out"
if [ "$got" -ne "$status" ]; then
    echo "exit status $got, expected $status"
    exit 1
fi
if [ -n "$text" ] && ! grep -qF -- "$text" "$work/out"; then
    echo "the output lacks: $text"
    exit 1
fi
exit 0
