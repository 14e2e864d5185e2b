#!/bin/sh
# One session through the plug-in in-process and through the packaged Orv.asi under Wine: the two
# timelines must be identical.
#   asi_timeline.sh ORV_SIM PACKAGE_DIR SESSION
set -eu
sim=$1 package=$2 session=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$package" "$work/in" && cp -r "$package" "$work/wine"
"$sim" run "$session" --game "$work/in" >"$work/in.txt"
"$sim" run "$session" --game "$work/wine" --asi "$work/wine/Orv.asi" >"$work/wine.txt"
if ! cmp -s "$work/in.txt" "$work/wine.txt"; then
    diff -u "$work/in.txt" "$work/wine.txt" | head -40
    exit 1
fi
tail -1 "$work/in.txt"
