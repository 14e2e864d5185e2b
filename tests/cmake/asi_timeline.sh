#!/bin/sh
# One session through the plug-in in-process and through the packaged Orv.asi under Wine: the two
# timelines must be identical, and the real plug-in writes Orv.log beside itself, not in the game
# folder it reads its files from.
#   asi_timeline.sh ORV_SIM PACKAGE_DIR SESSION
set -eu
sim=$1 package=$2 session=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$package" "$work/in" && cp -r "$package" "$work/wine" && mkdir "$work/asi"
mv "$work/wine/Orv.asi" "$work/asi/"
"$sim" run "$session" --game "$work/in" >"$work/in.txt"
"$sim" run "$session" --game "$work/wine" --asi "$work/asi/Orv.asi" >"$work/wine.txt"
if ! cmp -s "$work/in.txt" "$work/wine.txt"; then
    diff -u "$work/in.txt" "$work/wine.txt" | head -40
    exit 1
fi
[ -f "$work/wine/Orv.log" ] && { echo "Orv.log written into the game folder"; exit 1; }
grep -q "^settings file: Z:.*\\\\wine\\\\Orv.ini (found)" "$work/asi/Orv.log" || {
    echo "Orv.log beside Orv.asi lacks the settings file:"
    cat "$work/asi/Orv.log" 2>/dev/null
    exit 1
}
tail -1 "$work/in.txt"
