#!/bin/sh
# Runs one orv-sim command and checks its exit status and the texts its output must hold.
#   cli_expect.sh STATUS TEXTS ORV_SIM ARGS...
# TEXTS holds one text a line, each of which the output must hold; a line that begins with '!' is a
# text it must not hold. An argument @GAME@ becomes a fresh copy of the shipped game files (Orv.ini
# and every label file of dist/lml/Orv/), so no run writes into the tree; @GAME@/FILE a file of it.
set -u
status=$1 texts=$2 sim=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/game"
dist="$(dirname "$0")/../../dist"
mkdir -p "$game/lml/Orv" && cp "$dist/Orv.ini" "$game/" && cp "$dist"/lml/Orv/* "$game/lml/Orv/"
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
failed=0
printf '%s\n' "$texts" >"$work/texts"
while IFS= read -r text; do
    case "$text" in
    "") ;;
    !*) if grep -qF -- "${text#!}" "$work/out"; then
            echo "the output holds: ${text#!}"
            failed=1
        fi ;;
    *) if ! grep -qF -- "$text" "$work/out"; then
           echo "the output lacks: $text"
           failed=1
       fi ;;
    esac
done <"$work/texts"
exit $failed
