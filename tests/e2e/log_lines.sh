#!/bin/sh
# The head of Orv.log from the real Orv.asi under Wine, renamed as a player may rename it, in a game in
# French: when it was written (the run's start: the machine's local time, between the clock's readings
# before and after the run, or the moment ORV_SIM_CLOCK pins), the plug-in's own file by its full
# Windows path, and the game's language by its code. The in-process run's Orv.log tells the local time
# as well.
#   log_lines.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION
set -eu
sim=$1 win=$2 package=$3 work=$4 session=$5
rm -rf "$work" && mkdir -p "$work/game"
cp -r "$package/." "$work/game/"
asi="$work/game/Orv (copy).asi"
mv "$work/game/Orv.asi" "$asi"

z() { echo "Z:$1"; }
runner() { # under Wine, the clock as the environment gives it
    /usr/lib/wine/wine64 "$win/orv-runner.exe" "$(z "$asi")" "$(z "$session")" "$(z "$work/game")" \
        "$(z "$work/wine.txt")"
}
# An empty ORV_SIM_CLOCK pins nothing: the run starts at the local time.
# The first line of a log's head, "written: ...", at the script's start.
written() { # LOG
    tr -d '\r' <"$1" | sed -n "2s/^written: \([0-9-]\{10\} [0-9:]\{8\}\), at the script's start$/\1/p"
}
# The same form sorts as the time does: the log's moment lies within the run.
within() { # WHEN BEFORE AFTER
    [ -n "$1" ] && [ "$(printf '%s\n%s\n%s\n' "$2" "$1" "$3" | sort | sed -n 2p)" = "$1" ]
}

before=$(date '+%Y-%m-%d %H:%M:%S')
ORV_SIM_CLOCK= "$sim" run "$session" --game "$work/game" --log "$work/linux.log" >/dev/null
after=$(date '+%Y-%m-%d %H:%M:%S')
linux=$(written "$work/linux.log")
within "$linux" "$before" "$after" ||
    { echo "the in-process Orv.log was written at '$linux', not between $before and $after"; exit 1; }

clock="2001-02-03 04:05:06"
ORV_SIM_CLOCK=$clock runner
pinned=$(written "$work/game/Orv.log")
[ "$pinned" = "$clock" ] || { echo "with ORV_SIM_CLOCK=$clock, Orv.log was written at '$pinned'"; exit 1; }

rm "$work/game/Orv.log"
before=$(date '+%Y-%m-%d %H:%M:%S')
ORV_SIM_CLOCK= runner
after=$(date '+%Y-%m-%d %H:%M:%S')

log="$work/game/Orv.log"
[ -f "$log" ] || { echo "no Orv.log in $work/game"; exit 1; }
tr -d '\r' <"$log" >"$work/log.txt"
fail() {
    printf '%s\n--- Orv.log:\n' "$1"
    cat "$work/log.txt"
    exit 1
}
when=$(written "$log")
within "$when" "$before" "$after" ||
    fail "the second line is not 'written: TIME, at the script's start' with a TIME between $before and $after (the local time)"
self=$(z "$asi" | tr / '\\')
for line in "plug-in: $self" "game language: 1 (fr-FR)"; do
    grep -qxF "$line" "$work/log.txt" || fail "no line \"$line\""
done
printf "Orv.log written %s by %s; pinned, %s; in-process, %s\n" "$when" "$self" "$pinned" "$linux"
