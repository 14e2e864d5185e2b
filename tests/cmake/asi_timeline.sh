#!/bin/sh
# One session through the plug-in in-process and through the packaged Orv.asi under Wine: the two
# timelines must be identical; the folder the plug-in came from is left as it was, and its log (which
# the plug-in writes beside itself, in the run's copy of the game folder) lands in the game folder, as
# in-process.
#   asi_timeline.sh ORV_SIM PACKAGE_DIR SESSION
set -eu
sim=$1 package=$2 session=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$package" "$work/in" && cp -r "$package" "$work/wine" && rm "$work/wine/Orv.asi"
# Each file's name, size, mode and time; not its count of links, which other tests' hard links to
# the package's Orv.asi move while this runs, nor a folder's time, which another test's check moves
# when it tries whether the folder may be written.
listing() { find "$1" ! -type d -printf '%P %s %m %T@\n' | sort; }
before=$(listing "$package")
"$sim" run "$session" --game "$work/in" >"$work/in.txt"
"$sim" run "$session" --game "$work/wine" --asi "$package/Orv.asi" >"$work/wine.txt"
if ! cmp -s "$work/in.txt" "$work/wine.txt"; then
    diff -u "$work/in.txt" "$work/wine.txt" | head -40
    exit 1
fi
[ "$(listing "$package")" = "$before" ] || { echo "the run changed $package:"; ls -lR "$package"; exit 1; }
# The plug-in played in the run's copy of the game folder, which its log names.
grep -q "^settings file: Z:.*\\\\orv-sim copy of wine [0-9]*\\\\Orv.ini (found)" "$work/wine/Orv.log" || {
    echo "Orv.log in the game folder lacks the settings file of the run's copy:"
    cat "$work/wine/Orv.log" 2>/dev/null
    exit 1
}
tail -1 "$work/in.txt"
