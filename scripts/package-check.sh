#!/bin/sh
# After the tests: build/package/ holds the package's files and nothing a run left behind.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/build/package"
found=$(find . -mindepth 1 | sort | tr '\n' ' ')
# The English label file, then one for each other language of the plug-in's table.
labels=$(for l in "" $(sh "$root/scripts/languages.sh" "$root" | grep -vx en-US | sed 's/^/./'); do
    echo "./lml/Orv/prompts$l.gxt2"
done)
expected=$(printf '%s\n' ./Orv-README.txt ./Orv.asi ./Orv.ini ./lml ./lml/Orv $labels | sort | tr '\n' ' ')
[ "$found" = "$expected" ] || { echo "build/package/ holds more or less than the package: $found"; exit 1; }
echo "build/package/ holds the package's files only"
