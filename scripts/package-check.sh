#!/bin/sh
# After the tests: build/package/ holds the package's files and nothing a run left behind.
set -eu
cd "$(dirname "$0")/../build/package"
found=$(find . -mindepth 1 | sort | tr '\n' ' ')
expected=$(printf '%s\n' ./Orv-README.txt ./Orv.asi ./Orv.ini ./lml ./lml/Orv ./lml/Orv/prompts.gxt2 | sort | tr '\n' ' ')
[ "$found" = "$expected" ] || { echo "build/package/ holds more or less than the package: $found"; exit 1; }
echo "build/package/ holds the package's files only"
