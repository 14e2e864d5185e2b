#!/bin/sh
# Runs one session in-process on Linux and through the packaged Orv.asi under Wine, then compares
# the two records byte for byte.
#   compare.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION
# A session may bring its own settings file: NAME.ini beside NAME.session replaces Orv.ini.
set -eu
sim=$1 win=$2 package=$3 work=$4 session=$5
wine=/usr/lib/wine/wine64
rm -rf "$work" && mkdir -p "$work/game"
cp -r "$package/." "$work/game/"
ini="${session%.session}.ini"
[ -f "$ini" ] && cp "$ini" "$work/game/Orv.ini"

"$sim" run "$session" --game "$work/game" --record "$work/linux.txt" >/dev/null
z() { echo "Z:$1"; }
"$wine" "$win/orv-runner.exe" "$(z "$work/game/Orv.asi")" "$(z "$session")" "$(z "$work/game")" \
    "$(z "$work/wine.txt")"

if ! cmp -s "$work/linux.txt" "$work/wine.txt"; then
    echo "records differ ($work):"
    diff -u "$work/linux.txt" "$work/wine.txt" | head -60
    exit 1
fi
echo "$(wc -l <"$work/linux.txt") lines identical"
