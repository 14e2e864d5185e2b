#!/bin/sh
# One clock for every run: a session played in-process, through the real Orv.asi under Wine (run
# --asi) and through the real Orv.asi inside orv-sim.exe gives one record and one timeline, and each
# run's Orv.log gives the moment --clock pins, moved on by the frames played. The session names the
# log's line in a comment, "# Orv.log: written: ...".
#   clock.sh ORV_SIM ORV_SIM_EXE PACKAGE_DIR WORK_DIR SESSION
set -eu
sim=$1 exe=$2 package=$3 work=$4 session=$5
clock="2001-02-03 04:05:06"
rm -rf "$work" && mkdir -p "$work"
for run in linux wine exe; do cp -r "$package" "$work/game-$run"; done
z() { echo "Z:$1"; }

"$sim" run "$session" --game "$work/game-linux" --record "$work/linux.txt" --log "$work/linux.log" \
    --clock "$clock" >"$work/linux.timeline"
"$sim" run "$session" --game "$work/game-wine" --asi "$package/Orv.asi" --record "$work/wine.txt" \
    --log "$work/wine.log" --clock "$clock" >"$work/wine.timeline"
/usr/lib/wine/wine64 "$exe" run "$(z "$session")" --game "$(z "$work/game-exe")" --asi "$(z "$package/Orv.asi")" \
    --record "$(z "$work/exe.txt")" --log "$(z "$work/exe.log")" --clock "$clock" |
    tr -d '\r' | sed '1,/^$/s/\\/\//g' >"$work/exe.timeline" # as Linux writes it: '/' in the header's paths

failed=0
differs() { # WHAT A B
    if ! cmp -s "$2" "$3"; then
        echo "$1 differs ($work):"
        diff -u "$2" "$3" | head -40
        failed=1
    fi
}
for run in wine exe; do
    differs "the $run record" "$work/linux.txt" "$work/$run.txt"
    differs "the $run timeline" "$work/linux.timeline" "$work/$run.timeline"
done
want=$(sed -n 's/^# Orv.log: //p' "$session")
for run in linux wine exe; do
    got=$(tr -d '\r' <"$work/$run.log" | sed -n 2p)
    [ "$got" = "$want" ] || { echo "the $run run's Orv.log says '$got', not '$want'"; failed=1; }
done
[ $failed = 0 ] && echo "$(wc -l <"$work/linux.txt") lines and the timeline identical three ways; Orv.log $want"
exit $failed
