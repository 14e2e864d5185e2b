#!/bin/sh
# The real Orv.asi under Wine keeps the simulator's time on a slow machine: the same session played
# at full speed and with the substitute host sleeping before every frame longer than a key's release
# window gives the in-process record, byte for byte.
#   slow_frames.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION
set -eu
sim=$1 win=$2 package=$3 work=$4 session=$5
rm -rf "$work" && mkdir -p "$work/game"
cp -r "$package/." "$work/game/"
z() { echo "Z:$1"; }
runner() { # RECORD
    /usr/lib/wine/wine64 "$win/orv-runner.exe" "$(z "$work/game/Orv.asi")" "$(z "$session")" \
        "$(z "$work/game")" "$(z "$1")"
}
"$sim" run "$session" --game "$work/game" --record "$work/linux.txt" >/dev/null
runner "$work/fast.txt"
ORV_SIM_FRAME_SLEEP_MS=110 runner "$work/slow.txt"
failed=0
for run in fast slow; do
    if ! cmp -s "$work/linux.txt" "$work/$run.txt"; then
        echo "the $run run under Wine differs from the in-process record ($work):"
        diff -u "$work/linux.txt" "$work/$run.txt" | head -40
        failed=1
    fi
done
[ $failed = 0 ] && echo "$(wc -l <"$work/linux.txt") lines identical in-process, fast and slowed under Wine"
exit $failed
