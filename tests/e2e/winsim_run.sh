#!/bin/sh
# orv-sim.exe run under Wine plays the real Orv.asi in its own process: for every example session, with
# the Orv.asi beside orv-sim.exe and the shipped files built in, the timeline is the example's expected
# one (CRLF and the header's path separators aside) and its --svg the committed picture. Then one run in a game folder whose name the
# ANSI code page cannot spell, the plug-in found there, keeping its log; and runs with no plug-in to
# play, or one Windows will not load, saying so. No Linux program takes part.
#   winsim_run.sh ORV_SIM_EXE ORV_ASI EXAMPLES_DIR DIST_DIR WORK_DIR
set -u
# Wine spells Linux file names in the locale's character set: UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
exe=$1 asi=$2 examples=$3 dist=$4 work=$5
rm -rf "$work" && mkdir -p "$work/bin" "$work/alone"
cp "$exe" "$asi" "$work/bin/" && cp "$exe" "$work/alone/"
wine() { /usr/lib/wine/wine64 "$@"; }
# A Windows timeline as Linux writes it: LF line ends, '/' in the header's paths.
linux_form() { tr -d '\r' | sed '1,/^$/s/\\/\//g'; }
failed=0

# The examples side by side: each run is its own process, the plug-in loaded into it.
for session in "$examples"/*.session; do
    name=$(basename "$session" .session)
    (
        wine "$work/bin/orv-sim.exe" run "Z:$session" --svg "Z:$work/$name.svg" >"$work/$name.crlf" 2>"$work/$name.err"
        echo $? >"$work/$name.rc"
    ) &
done
wait
ran=0
same() { # WHAT EXPECTED GOT
    if ! cmp -s "$2" "$3"; then
        echo "$1 differs from $2 (-expected +orv-sim.exe):"
        diff -u "$2" "$3" | head -30
        failed=1
    fi
}
for session in "$examples"/*.session; do
    name=$(basename "$session" .session)
    ran=$((ran + 1))
    if [ "$(cat "$work/$name.rc")" != 0 ]; then
        echo "orv-sim.exe run $name.session: exit status $(cat "$work/$name.rc"):"
        cat "$work/$name.err"
        failed=1
        continue
    fi
    linux_form <"$work/$name.crlf" >"$work/$name.txt"
    same "the timeline of $name.session" "$examples/$name.expected" "$work/$name.txt"
    same "the picture of $name.session" "$examples/$name.svg" "$work/$name.svg"
done
if [ "$ran" -eq 0 ]; then
    echo "no session in $examples"
    failed=1
fi

# A game folder of Cyrillic and Chinese letters holding the shipped files and the plug-in, which
# orv-sim.exe, with no Orv.asi beside it, plays from there.
wide="$work/Игры 游戏"
mkdir -p "$wide/lml/Orv" && cp "$dist/Orv.ini" "$asi" "$wide/" && cp "$dist/lml/Orv/prompts.gxt2" "$wide/lml/Orv/"
session=$(ls "$examples"/*.session | head -1)
name=$(basename "$session" .session)
(cd "$wide" && wine "$work/alone/orv-sim.exe" run "Z:$session" --game . --log "Z:$wide/kept.log" \
    --svg "Z:$wide/picture.svg" >"$work/wide.crlf" 2>"$work/wide.err")
rc=$?
linux_form <"$work/wide.crlf" >"$work/wide.txt"
if [ "$rc" != 0 ]; then
    echo "orv-sim.exe run $name.session in $wide: exit status $rc:"
    cat "$work/wide.err"
    failed=1
else
    same "the timeline of $name.session in $wide" "$examples/$name.expected" "$work/wide.txt"
    same "the picture of $name.session in $wide" "$examples/$name.svg" "$wide/picture.svg"
    for log in "$wide/kept.log" "$wide/Orv.log"; do
        grep -q '^Orv ' "$log" 2>/dev/null || { echo "$log: no log of the plug-in's there"; failed=1; }
    done
fi

# What cannot be played, each told in its own words, exit status 2: no Orv.asi beside orv-sim.exe nor
# in the shipped game folder; a plug-in cut short, which Windows will not load, named as given.
head -c 20000 "$asi" >"$work/cut.asi"
refused() { # NAME TEXT ARGUMENTS...
    name=$1 text=$2
    shift 2
    wine "$work/alone/orv-sim.exe" run "Z:$session" "$@" >/dev/null 2>"$work/$name.err"
    rc=$?
    if [ "$rc" != 2 ] || ! grep -qF "$text" "$work/$name.err"; then
        echo "orv-sim.exe run $*: exit status $rc (2 expected), and said, not '$text':"
        cat "$work/$name.err"
        failed=1
    fi
}
refused none "no Orv.asi to play"
refused cut "Z:$work/cut.asi: Windows would not load it" --asi "Z:$work/cut.asi"
exit $failed
