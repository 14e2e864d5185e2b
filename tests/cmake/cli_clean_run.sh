#!/bin/sh
# `orv-sim run` without --game, from an empty folder: the session plays the shipped files (its
# prompts show their labels) and leaves that folder and the temporary directory as empty as they
# were. A picture that cannot be written stops the run before it starts: nothing printed, no record.
#   cli_clean_run.sh ORV_SIM SESSION [ASI]
set -u
sim=$1 session=$2 asi=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/here" "$work/tmp"
cd "$work/here" || exit 1
export TMPDIR="$work/tmp"
fail() {
    echo "$1"
    cat "$work/out" "$work/err"
    exit 1
}
"$sim" run "$session" ${asi:+--asi "$asi"} >"$work/out" 2>"$work/err" || fail "the run failed"
grep -q 'prompts: "[^"]' "$work/out" || fail "no prompt shows a label"
! grep -q '""' "$work/out" || fail "a prompt shows an empty label"
[ -z "$(ls -A "$work/here")" ] || fail "the run left files in the current folder: $(ls -A "$work/here")"
left=$(ls -A "$work/tmp" | grep -v '^wine-') # Wine keeps a folder of its own there
[ -z "$left" ] || fail "the run left files in the temporary directory: $left"
tail -1 "$work/out"

"$sim" run "$session" ${asi:+--asi "$asi"} --svg "$work/none/x.svg" --record "$work/record.txt" \
    >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "exit status $status for a picture that cannot be written, expected 2"
grep -qF "$work/none/x.svg: cannot write the picture" "$work/err" || fail "no word of the picture"
[ ! -s "$work/out" ] && [ ! -e "$work/record.txt" ] || fail "the run went ahead"
[ -z "$(ls -A "$work/here")" ] || fail "files left in the current folder: $(ls -A "$work/here")"
echo "a picture that cannot be written: exit 2, nothing run"
