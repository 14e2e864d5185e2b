#!/bin/sh
# One command line typed into cmd under Wine, as a modder types it: cmd hands it to orv-sim.exe and
# the Windows C runtime cuts it into arguments, as on Windows. Checks its exit status and the texts
# its output (both streams) must hold, one a line, a line that begins with '!' a text it must not
# hold. In LINE and TEXTS, @GAME@ is a fresh game folder on the C: drive (the player's zip unzipped,
# with stand-ins for RDR2.exe and ScriptHookRDR2.dll); the line is typed in a folder of its own that
# holds orv-sim.exe and the Orv.asi it plays.
#   winsim_typed.sh STATUS TEXTS WIN_BUILD_DIR PLAYER_ZIP LINE
set -u
export LC_ALL=C.UTF-8
status=$1 texts=$2 win=$3 zip=$4 line=$5
mkdir -p "$WINEPREFIX/drive_c"
work=$(mktemp -d "$WINEPREFIX/drive_c/orv-typed.XXXXXX")
trap 'rm -rf "$work"' EXIT
game="$work/Red Dead Redemption 2"
mkdir -p "$work/kit" && cp "$win/orv-sim.exe" "$win/Orv.asi" "$work/kit/"
unzip -q "$zip" -d "$game" && : >"$game/RDR2.exe" && : >"$game/ScriptHookRDR2.dll" || exit 1
wingame="C:\\$(basename "$work")\\Red Dead Redemption 2"
with_game() { printf '%s\n' "$1" | sed "s/@GAME@/$(printf %s "$wingame" | sed 's/\\/\\\\/g')/g"; }

printf '@echo off\r\n%s\r\n' "$(with_game "$line")" >"$work/line.bat"
(cd "$work/kit" && /usr/lib/wine/wine64 cmd /c "C:\\$(basename "$work")\\line.bat" >"$work/out" 2>&1 </dev/null)
got=$?
tr -d '\r' <"$work/out"
if [ "$got" -ne "$status" ]; then
    echo "exit status $got, expected $status"
    exit 1
fi
failed=0
with_game "$texts" >"$work/texts"
while IFS= read -r text; do
    case "$text" in
    "") ;;
    !*) if grep -qF -- "${text#!}" "$work/out"; then
            printf 'the output holds: %s\n' "${text#!}"
            failed=1
        fi ;;
    *) if ! grep -qF -- "$text" "$work/out"; then
           printf 'the output lacks: %s\n' "$text"
           failed=1
       fi ;;
    esac
done <"$work/texts"
exit $failed
