#!/bin/sh
# The head of Orv.log from the real Orv.asi under Wine, renamed as a player may rename it, in a game in
# French: when it was written (the machine's local time, between the clock's readings before and
# after the run), the plug-in's own file by its full Windows path, and the game's language by its code.
#   log_lines.sh WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION
set -eu
win=$1 package=$2 work=$3 session=$4
rm -rf "$work" && mkdir -p "$work/game"
cp -r "$package/." "$work/game/"
asi="$work/game/Orv (copy).asi"
mv "$work/game/Orv.asi" "$asi"

z() { echo "Z:$1"; }
before=$(date '+%Y-%m-%d %H:%M:%S')
/usr/lib/wine/wine64 "$win/orv-runner.exe" "$(z "$asi")" "$(z "$session")" "$(z "$work/game")" \
    "$(z "$work/wine.txt")"
after=$(date '+%Y-%m-%d %H:%M:%S')

log="$work/game/Orv.log"
[ -f "$log" ] || { echo "no Orv.log in $work/game"; exit 1; }
tr -d '\r' <"$log" >"$work/log.txt"
fail() {
    printf '%s\n--- Orv.log:\n' "$1"
    cat "$work/log.txt"
    exit 1
}
written=$(sed -n 2p "$work/log.txt")
when=$(printf '%s\n' "$written" | sed -n "s/^written: \([0-9-]\{10\} [0-9:]\{8\}\), at the script's start$/\1/p")
[ -n "$when" ] || fail "the second line is not 'written: YYYY-MM-DD HH:MM:SS, at the script's start': $written"
# The same form sorts as the time does: the log's moment lies within the run.
[ "$(printf '%s\n%s\n%s\n' "$before" "$when" "$after" | sort | sed -n 2p)" = "$when" ] ||
    fail "written at $when, not between $before and $after (the local time)"
self=$(z "$asi" | tr / '\\')
for line in "plug-in: $self" "game language: 1 (fr-FR)"; do
    grep -qxF "$line" "$work/log.txt" || fail "no line \"$line\""
done
printf "Orv.log written %s by %s\n" "$when" "$self"
