#!/bin/sh
# The modder's kit as a modder meets it, under Wine: unzipped into an empty folder, nothing else
# copied in, each command its readme gives (an indented line that begins with orv-sim.exe), and the
# example of each command's --help, typed into cmd in that folder, gives what the readme says:
#   - every command: exit status 0, nothing on standard error but notes (note: ..., which tell and
#     change no exit status);
#   - run examples\NAME.session: the text of examples\NAME.expected, byte for byte; with --svg FILE,
#     FILE is examples\NAME.svg; with --game DIR, an Orv.log of the plug-in's in DIR;
#   - check DIR: the plug-in and the script host found there, no warnings; with --language CODE,
#     every label of DIR's lml\Orv\prompts.CODE.gxt2 listed with its text.
# A game folder a command names (C:\Games\..., D:\...) is made for it, fresh, from the player's zip
# with stand-ins for RDR2.exe and ScriptHookRDR2.dll; a drive Wine lacks is mapped to a folder of
# the test while it runs. The kit's Orv.asi must be the player's zip's.
#   winsim_kit.sh KIT_ZIP PLAYER_ZIP WORK_DIR
set -u
# Wine spells Linux file names in the locale's character set: UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
kitzip=$1 playerzip=$2 work=$3
rm -rf "$work" && mkdir -p "$work/kit" "$work/game"
wine=/usr/lib/wine/wine64
failed=0
fail() {
    printf '%s\n' "$*" # echo would take the '\b' of examples\bed_sleep for a backspace
    failed=1
}
# What it makes in the Wine prefix goes again at the end: the game folders, the drives mapped.
mapped=""
: >"$work/made"
tidy() {
    while IFS= read -r f; do rm -rf "$f"; done <"$work/made"
    for link in $mapped; do rm -f "$link"; done
}
trap tidy EXIT
trap 'exit 1' HUP INT PIPE TERM

unzip -q "$kitzip" -d "$work/kit" || exit 1
unzip -q "$playerzip" -d "$work/game" || exit 1
: >"$work/game/RDR2.exe"
: >"$work/game/ScriptHookRDR2.dll"
cmp -s "$work/kit/Orv.asi" "$work/game/Orv.asi" ||
    fail "$(basename "$kitzip") holds no Orv.asi, or not the one of $(basename "$playerzip")"

# The game folder X:\A\B made afresh where Wine keeps it, as $folder; the drive mapped to a folder of
# the test when Wine has none of that name. Only C: and such drives: Wine's Z: is the machine's root.
make_game() {
    drive=$(printf %s "$1" | cut -c1 | tr A-Z a-z)
    link="$WINEPREFIX/dosdevices/$drive:"
    if [ ! -e "$link" ]; then
        mkdir -p "$work/drive_$drive" && ln -sfn "$work/drive_$drive" "$link" # a link left dangling replaced
        mapped="$mapped $link"
    elif [ "$drive" != c ] && ! printf '%s\n' $mapped | grep -qxF "$link"; then
        fail "$1: on a drive Wine maps to a folder of this machine; a readme's game folder names C: or another drive"
        return 1
    fi
    folder="$link/$(printf %s "$1" | cut -c4- | tr '\\' /)"
    rm -rf "$folder" && mkdir -p "$(dirname "$folder")" && cp -r "$work/game" "$folder"
    printf '%s\n' "$folder" >>"$work/made"
}

# LINE typed into cmd in the kit's folder (a batch file outside it holds the line as typed); its
# output in $work/out and $work/err.
typed() {
    printf '@echo off\r\n%s\r\n' "$1" >"$work/line.bat"
    (cd "$work/kit" && "$wine" cmd /c "Z:$(echo "$work/line.bat" | tr / '\\')" >"$work/out" 2>"$work/err" </dev/null)
}

# The commands: the readme's own, as it is in the kit, then each --help's example.
tr -d '\r' <"$work/kit/Orv-modkit-README.txt" | sed -n 's/^ \{1,\}\(orv-sim\.exe [^ ].*\)$/\1/p' >"$work/commands"
[ -s "$work/commands" ] || fail "no indented orv-sim.exe line in Orv-modkit-README.txt"
for command in run check names; do
    typed "orv-sim.exe $command --help"
    tr -d '\r' <"$work/out" | sed -n 's/^example: //p' >>"$work/commands"
done

while IFS= read -r line; do
    # The game folder it names, after --game or check, in quotes or not.
    game=$(printf %s "$line" | sed -n 's/.*\(--game\|check\) \("[A-Za-z]:\\[^"]*"\|[A-Za-z]:\\[^ ]*\).*/\2/p' | tr -d '"')
    folder=""
    [ -z "$game" ] || make_game "$game" || continue
    typed "$line"
    rc=$?
    if [ $rc != 0 ] || tr -d '\r' <"$work/err" | grep -qv '^note: '; then
        fail "$line: exit status $rc (0 expected), and on standard error:"
        head -5 "$work/err"
        echo "the last lines on standard output:"
        tail -3 "$work/out"
        continue
    fi
    tr -d '\r' <"$work/out" >"$work/out.lf"
    case "$line" in
    "orv-sim.exe run "*)
        name=$(printf %s "$line" | sed -n 's/^orv-sim\.exe run examples\\\([^ ]*\)\.session.*/\1/p')
        if [ -z "$name" ] || [ ! -f "$work/kit/examples/$name.expected" ]; then
            fail "$line: plays no example of the kit"
            continue
        fi
        cmp -s "$work/out" "$work/kit/examples/$name.expected" || {
            fail "$line: prints otherwise than examples\\$name.expected (-expected +printed):"
            tr -d '\r' <"$work/kit/examples/$name.expected" | diff -u - "$work/out.lf" | head -20
        }
        svg=$(printf %s "$line" | sed -n 's/.* --svg \([^ ]*\).*/\1/p')
        if [ -n "$svg" ]; then
            cmp -s "$work/kit/$(printf %s "$svg" | tr '\\' /)" "$work/kit/examples/$name.svg" ||
                fail "$line: $svg is not examples\\$name.svg"
        fi
        if [ -n "$folder" ]; then
            grep -q '^Orv ' "$folder/Orv.log" 2>/dev/null || fail "$line: no Orv.log of the plug-in's in $game"
        fi
        ;;
    "orv-sim.exe check "*)
        for text in "plug-in: $game\\Orv.asi (found)" "script host: $game\\ScriptHookRDR2.dll (found)" "no warnings"; do
            grep -qF -- "$text" "$work/out.lf" || fail "$line: the output lacks: $text"
        done
        code=$(printf %s "$line" | sed -n 's/.* --language \([^ ]*\).*/\1/p')
        if [ -n "$code" ]; then
            labels="$folder/lml/Orv/prompts.$code.gxt2"
            [ -f "$labels" ] || fail "$line: the game folder has no lml\\Orv\\prompts.$code.gxt2"
            tr -d '\r' <"$labels" 2>/dev/null | grep '^ORV_LABEL_[0-9][0-9]=' | while IFS= read -r label; do
                text="  ${label%%=*}  \"${label#*=}\""
                grep -qF -- "$text" "$work/out.lf" || printf '%s\n' "$line: the output lacks the label $text"
            done >"$work/labels"
            [ -s "$work/labels" ] && fail "$(cat "$work/labels")"
        fi
        ;;
    esac
done <"$work/commands"
echo "$(wc -l <"$work/commands") commands typed in the unzipped kit"
exit $failed
