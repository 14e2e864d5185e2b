#!/bin/sh
# A player with Orv.asi in two folders of one game: the second copy registers nothing and says in its
# own Orv.log which copy runs, the record is that of one copy, and a copy loaded after the first has
# gone runs as usual.
#   two_copies.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION
set -eu
sim=$1 win=$2 package=$3 work=$4 session=$5
rm -rf "$work" && mkdir -p "$work/game"
cp -r "$package/." "$work/game/"
rm -f "$work/game/Orv-README.txt"
mkdir "$work/game/scripts" "$work/game/later"
cp "$work/game/Orv.asi" "$work/game/scripts/"
cp "$work/game/Orv.asi" "$work/game/later/"

"$sim" run "$session" --game "$work/game" --record "$work/linux.txt" >/dev/null
rm -f "$work/game/Orv.log"
z() { echo "Z:$1"; }
/usr/lib/wine/wine64 "$win/orv-runner.exe" --copies "$(z "$work/game/Orv.asi")" "$(z "$work/game/scripts/Orv.asi")" \
    "$(z "$work/game/later/Orv.asi")" "$(z "$session")" "$(z "$work/game")" "$(z "$work/both.txt")" \
    "$(z "$work/later.txt")"

for r in both later; do
    if ! cmp -s "$work/linux.txt" "$work/$r.txt"; then
        echo "the record with the $r copies differs from one copy's ($work):"
        diff -u "$work/linux.txt" "$work/$r.txt" | head -40
        exit 1
    fi
done
first=$(echo "Z:$work/game/Orv.asi" | tr / '\\')
grep -qF "another copy of Orv already runs in this game: $first" "$work/game/scripts/Orv.log" || {
    echo "the second copy's Orv.log does not name $first:"
    cat "$work/game/scripts/Orv.log" 2>/dev/null
    exit 1
}
# Under the version, as in every log: when it was written (the time masked), and by which file.
second=$(echo "Z:$work/game/scripts/Orv.asi" | tr / '\\')
head=$(tr -d '\r' <"$work/game/scripts/Orv.log" | sed -n '2s/^written: [0-9-]* [0-9:]*,/written: TIME,/;2,3p')
[ "$head" = "$(printf 'written: TIME, when the game loaded this copy\nplug-in: %s' "$second")" ] || {
    echo "the second copy's Orv.log does not begin with when it was written and $second:"
    cat "$work/game/scripts/Orv.log"
    exit 1
}
grep -q "^settings file: " "$work/game/later/Orv.log" || {
    echo "the copy loaded later wrote no load report:"
    cat "$work/game/later/Orv.log" 2>/dev/null
    exit 1
}
echo "$(wc -l <"$work/linux.txt") lines identical with two copies and with a later one"
