#!/bin/sh
# After the tests: build/package/ holds the package's files and nothing a run left behind.
set -eu
cd "$(dirname "$0")/../build/package"
found=$(find . -mindepth 1 | sort | tr '\n' ' ')
labels=$(for l in "" .fr-FR .de-DE .it-IT .es-ES .pt-BR .pl-PL .ru-RU .ko-KR .zh-TW .ja-JP .es-MX .zh-CN; do
    echo "./lml/Orv/prompts$l.gxt2"
done)
expected=$(printf '%s\n' ./Orv-README.txt ./Orv.asi ./Orv.ini ./lml ./lml/Orv $labels | sort | tr '\n' ' ')
[ "$found" = "$expected" ] || { echo "build/package/ holds more or less than the package: $found"; exit 1; }
echo "build/package/ holds the package's files only"
