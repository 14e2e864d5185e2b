#!/bin/sh
# Settings and label files with mistakes, under the real Orv.asi in Wine: the warnings its Orv.log
# gives are those `orv-sim check` gives for the same game folder, line for line, the folder's path
# aside. Each FIXTURE is a mistake's folder (TABLE/NAME: settings/above, labels/key_lost), laid over
# the package; one with a folder lml of its own brings every label file the game has (an empty one: no
# label file).
#   log_warnings.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION FIXTURE...
set -eu
sim=$1 win=$2 package=$3 work=$4 session=$5
shift 5
rm -rf "$work" && mkdir -p "$work"
z() { echo "Z:$1"; }
status=0
for fixture in "$@"; do
    name=$(basename "$(dirname "$fixture")")-$(basename "$fixture") # settings-above, labels-key_lost
    game="$work/$name/game"
    mkdir -p "$game"
    cp -r "$package/." "$game/"
    rm -f "$game/Orv.ini"
    if [ -d "$fixture/lml" ]; then rm -rf "$game/lml"; fi
    cp -r "$fixture/." "$game/"
    # check's warnings and notes about the two files, each "PATH[:LINE]: text", with the folder left
    # out; what check alone says (the install: Orv.asi, the script host, the game) stays out.
    "$sim" check "$game" 2>"$work/$name/check.err" >/dev/null || true
    sed "s|^\(note: \)\{0,1\}$game/|\1|" "$work/$name/check.err" | grep -E '^(note: )?(Orv\.ini|lml/)' \
        >"$work/$name/check.txt" || true
    /usr/lib/wine/wine64 "$win/orv-runner.exe" "$(z "$game/Orv.asi")" "$(z "$session")" "$(z "$game")" \
        "$(z "$work/$name/wine.txt")" >/dev/null
    # Orv.log's, below its "warnings:" (or "no warnings") line, each indented, with Windows' path to
    # the folder left out.
    tr -d '\r' <"$game/Orv.log" | sed -n '/^\(no \)\{0,1\}warnings:\{0,1\}$/,$p' | sed '1d; s/^  //' | tr '\\' / |
        P="Z:$game/" awk '{ n = ""; if (index($0, "note: ") == 1) { n = "note: "; $0 = substr($0, 7) }
            if (index($0, ENVIRON["P"]) == 1) $0 = substr($0, length(ENVIRON["P"]) + 1); print n $0 }' \
            >"$work/$name/log.txt"
    if [ ! -s "$work/$name/check.txt" ] && [ ! -s "$work/$name/log.txt" ]; then
        echo "$name: no warnings in either"
    elif ! cmp -s "$work/$name/check.txt" "$work/$name/log.txt"; then
        echo "$name: Orv.log's warnings differ from check's (-check +Orv.log):"
        diff -u --label check --label Orv.log "$work/$name/check.txt" "$work/$name/log.txt" | tail -n +3 || true
        status=1
    else
        echo "$name: $(wc -l <"$work/$name/log.txt") warnings alike"
    fi
done
exit $status
