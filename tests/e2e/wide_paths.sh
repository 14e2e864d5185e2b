#!/bin/sh
# A game installed under a folder whose name the ANSI code page cannot spell (Cyrillic and Chinese
# letters): the plug-in reads its Orv.ini and labels there, the record is the in-process one, and its
# Orv.log lands beside it naming the host and its files in UTF-8.
#   wide_paths.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION
set -eu
# Wine spells Linux file names in the locale's character set: UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
sim=$1 win=$2 package=$3 work=$4 session=$5
top="$work/Игры"
game="$top/游戏"
rm -rf "$work" && mkdir -p "$game"
cp -r "$package/." "$game/"
rm -f "$game/Orv-README.txt"
# The host in the game folder, as a player installs it, so that its path has the letters too.
cp "$win/orv-runner.exe" "$win/ScriptHookRDR2.dll" "$game/"
# What the record shows only when the files are read: F5 for the hotkey, labels in those letters.
printf '[SETTINGS]\r\nPROMPTS_HOTKEY=F5\r\n' >"$game/Orv.ini"
sed 's/=/=Игра 游戏 /' "$package/lml/Orv/prompts.gxt2" >"$game/lml/Orv/prompts.gxt2"
sed 's/ key 89 / key 116 /' "$session" >"$top/сессия.session"

"$sim" run "$top/сессия.session" --game "$game" --record "$top/linux.txt" >"$top/linux.timeline"
# The record holds texts as escaped bytes: the labels' first letters, И and 游.
grep -qF '"\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 \xE6\xB8\xB8' "$top/linux.txt" &&
    grep -q "launch PROP_HUMAN_SEAT_CHAIR_BANJO" "$top/linux.timeline" || {
    echo "in-process, the folder's labels or its hotkey F5 went unused"
    exit 1
}
rm -f "$game/Orv.log"
z() { echo "Z:$1"; }
/usr/lib/wine/wine64 "$game/orv-runner.exe" "$(z "$game/Orv.asi")" "$(z "$top/сессия.session")" "$(z "$game")" \
    "$(z "$top/wine.txt")"

if ! cmp -s "$top/linux.txt" "$top/wine.txt"; then
    echo "records differ ($top):"
    diff -u "$top/linux.txt" "$top/wine.txt" | head -40
    exit 1
fi
folder=$(echo "Z:$game" | tr / '\\')
for line in "host: found, $folder\\ScriptHookRDR2.dll" "settings file: $folder\\Orv.ini (found)" \
    "label file: $folder\\lml\\Orv\\prompts.gxt2 (found)"; do
    tr -d '\r' <"$game/Orv.log" | grep -qxF "$line" || {
        printf 'Orv.log beside Orv.asi has no line "%s":\n' "$line"
        cat "$game/Orv.log" 2>/dev/null || echo "(no Orv.log)"
        exit 1
    }
done
printf "%s lines identical from %s\n" "$(wc -l <"$top/linux.txt")" "$folder"
