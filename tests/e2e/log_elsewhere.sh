#!/bin/sh
# A game folder where Orv.log cannot be written (a folder stands in its place): the real
# Orv.asi under Wine plays the session as the plug-in in-process does, record for record, and its log
# lands in the user's folder for temporary files, the first line saying why.
#   log_elsewhere.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR SESSION
set -eu
sim=$1 win=$2 package=$3 work=$4 session=$5
rm -rf "$work" && mkdir -p "$work/game"
cp -r "$package/." "$work/game/"
mkdir "$work/game/Orv.log"

"$sim" run "$session" --game "$work/game" --record "$work/linux.txt" >/dev/null
temp=$(/usr/lib/wine/wine64 cmd /c echo %TEMP% | tr -d '\r')
log=$(/usr/lib/wine/wine64 winepath -u "$temp\\Orv.log" | tr -d '\r')
[ -n "$log" ] || { printf 'no Unix path for %s\\Orv.log\n' "$temp"; exit 1; }
rm -f "$log"
z() { echo "Z:$1"; }
/usr/lib/wine/wine64 "$win/orv-runner.exe" "$(z "$work/game/Orv.asi")" "$(z "$session")" "$(z "$work/game")" \
    "$(z "$work/wine.txt")"

if ! cmp -s "$work/linux.txt" "$work/wine.txt"; then
    echo "records differ ($work):"
    diff -u "$work/linux.txt" "$work/wine.txt" | head -40
    exit 1
fi
[ -d "$work/game/Orv.log" ] || { echo "the folder Orv.log was replaced"; exit 1; }
beside=$(echo "Z:$work/game/Orv.log" | tr / '\\')
first="Orv.log could not be written as $beside (a folder stands in its place), so it is here"
[ -f "$log" ] && [ "$(head -n 1 "$log" | tr -d '\r')" = "$first" ] || {
    echo "$log does not begin with: $first"
    cat "$log" 2>/dev/null | head -5
    exit 1
}
rm -f "$log"
printf '%s lines identical; the log is in %s\n' "$(wc -l <"$work/linux.txt")" "$temp"
