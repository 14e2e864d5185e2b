#!/bin/sh
# After the tests: build/package/ holds the package's files and nothing a run left behind, the
# modder's kit (build/modkit/ and its zip) its own files, the kit's Orv.asi is the player's, byte for
# byte, and every text file of either, in its folder and in its zip, has CRLF line ends and nothing
# else.
#   package-check.sh [--text]    --text: the line ends and the copies of Orv.asi only (a test may run
#                                while others use the folders)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/build/package"
# The English label file, then one for each other language of the plug-in's table.
labels=$(for l in "" $(sh "$root/scripts/languages.sh" "$root" | grep -vx en-US | sed 's/^/./'); do
    echo "./lml/Orv/prompts$l.gxt2"
done)
texts="./LICENSE ./Orv-README.txt ./Orv-TRANSLATING.txt ./Orv.ini $labels"
if [ "${1:-}" != --text ]; then
    found=$(find . -mindepth 1 | sort | tr '\n' ' ')
    expected=$(printf '%s\n' ./Orv.asi ./lml ./lml/Orv $texts | sort | tr '\n' ' ')
    [ "$found" = "$expected" ] || { echo "build/package/ holds more or less than the package: $found"; exit 1; }
    echo "build/package/ holds the package's files only"
    inzip=$(unzip -Z1 "$root"/build/Orv-[0-9]*.zip | sed 's|^|./|' | sort | tr '\n' ' ')
    expected=$(printf '%s\n' ./Orv.asi $texts | sort | tr '\n' ' ')
    [ "$inzip" = "$expected" ] || { echo "the zip holds more or less than the package: $inzip"; exit 1; }
fi

# Each line ends in CR LF: no LF alone, no CR inside a line, no last line without its end (each a
# line that Notepad joins to the next, or that a reader takes otherwise).
cr=$(printf '\r')
bad_ends() {
    [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' ')" = 0a ] || { echo "$1: the last line has no LF"; return; }
    line=$(grep -n -v "$cr\$" "$1" | head -1 | cut -d: -f1)
    [ -z "$line" ] || { echo "$1:$line: the line ends in LF alone"; return; }
    line=$(grep -n "$cr." "$1" | head -1 | cut -d: -f1)
    [ -z "$line" ] || echo "$1:$line: a CR inside the line"
}
rc=0
same_ends() { # FOLDER ZIP TEXT...: each text file in CRLF, the zip's the same bytes
    folder=$1 zip=$2
    shift 2
    for f in "$@"; do
        name=${f#./}
        [ -s "$f" ] || { echo "$folder/$name is empty"; rc=1; continue; }
        where=$(bad_ends "$name")
        [ -z "$where" ] || { echo "$folder/$where"; rc=1; }
        unzip -p "$zip" "$name" | cmp -s - "$f" || { echo "$name in $(basename "$zip") differs from $folder/$name"; rc=1; }
    done
}
same_ends build/package "$(ls "$root"/build/Orv-[0-9]*.zip)" $texts

# The modder's kit: orv-sim.exe, the Orv.asi it plays, its readme and each example's session,
# timeline and picture; its text files (all but the programs and the pictures) in CRLF too. No
# script host: the kit is no install for the game.
cd "$root/build/modkit"
kitzip=$(ls "$root"/build/Orv-modkit-*.zip)
examples=$(cd "$root/examples" && ls *.session | sed 's/\.session$//')
kittexts="./Orv-modkit-README.txt $(for e in $examples; do echo "./examples/$e.session ./examples/$e.expected"; done)"
# The plug-in the kit plays is the one the player installs: in both folders and in both zips.
asi=$root/build/package/Orv.asi
cmp -s Orv.asi "$asi" || { echo "build/modkit/Orv.asi: missing, or not the bytes of build/package/Orv.asi"; rc=1; }
for z in "$root"/build/Orv-[0-9]*.zip "$kitzip"; do
    unzip -p "$z" Orv.asi 2>/dev/null | cmp -s - "$asi" ||
        { echo "Orv.asi in $(basename "$z"): missing, or not the bytes of build/package/Orv.asi"; rc=1; }
done
if [ "${1:-}" != --text ]; then
    expected=$(printf '%s\n' ./orv-sim.exe ./Orv.asi $kittexts $(for e in $examples; do echo "./examples/$e.svg"; done) | sort | tr '\n' ' ')
    found=$(find . -mindepth 1 ! -path ./examples | sort | tr '\n' ' ')
    [ "$found" = "$expected" ] || { echo "build/modkit/ holds more or less than the kit: $found"; exit 1; }
    inzip=$(unzip -Z1 "$kitzip" | sed 's|^|./|' | sort | tr '\n' ' ')
    [ "$inzip" = "$expected" ] || { echo "$(basename "$kitzip") holds more or less than the kit: $inzip"; exit 1; }
    echo "build/modkit/ and its zip hold the kit's files only"
fi
same_ends build/modkit "$kitzip" $kittexts
[ $rc = 0 ] && echo "every text file of the package, the kit and their zips ends its lines in CRLF"
exit $rc
