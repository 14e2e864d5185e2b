#!/bin/sh
# A player with Orv.asi in two folders of one game: the second copy registers nothing and says in its
# own Orv.log which copy runs, the record is that of one copy, and a copy loaded after the first has
# gone runs as usual. Each copy's Orv.log carries the run's clock, pinned, even the second copy's,
# which it writes inside LoadLibrary, before its entry point returns.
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
clock="2001-02-03 04:05:06"
ORV_SIM_CLOCK=$clock /usr/lib/wine/wine64 "$win/orv-runner.exe" --copies "$(z "$work/game/Orv.asi")" "$(z "$work/game/scripts/Orv.asi")" \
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
# Under the version, as in every log: when it was written, by the run's clock, and by which file.
second=$(echo "Z:$work/game/scripts/Orv.asi" | tr / '\\')
head=$(tr -d '\r' <"$work/game/scripts/Orv.log" | sed -n 2,3p)
[ "$head" = "$(printf 'written: %s, when the game loaded this copy\nplug-in: %s' "$clock" "$second")" ] || {
    echo "the second copy's Orv.log does not begin with when it was written and $second:"
    cat "$work/game/scripts/Orv.log"
    exit 1
}
for log in "$work/game/Orv.log" "$work/game/later/Orv.log"; do
    written=$(tr -d '\r' <"$log" | sed -n 2p)
    [ "$written" = "written: $clock, at the script's start" ] || {
        echo "$log says '$written', not the run's start, $clock"
        exit 1
    }
done
grep -q "^settings file: " "$work/game/later/Orv.log" || {
    echo "the copy loaded later wrote no load report:"
    cat "$work/game/later/Orv.log" 2>/dev/null
    exit 1
}
echo "$(wc -l <"$work/linux.txt") lines identical with two copies and with a later one"
