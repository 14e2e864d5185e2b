#!/bin/sh
# What a run does to the game folder's files and tells of them, as a modder meets it: each case played
# by the Linux orv-sim with the plug-in built in and, given orv-sim.exe, by it under Wine with the real
# Orv.asi, in a game folder of its own on drive C: (where Windows keeps its folder for temporary
# files, so that a copy stays within one drive). Orv.log and --log are replaced by every run, and a
# run that fails halfway leaves them whole; the log names the run's copy of the folder, which the run
# relates to the folder; the header adds the folder's own warnings; a session with settings of its
# own leaves the folder as it is and says how to keep its log; Orv.ini or a label file that is a
# folder, and a file another program holds, play with the plug-in's warning. The two systems print
# one timeline, paths and line ends aside.
#   run_files.sh ORV_SIM [ORV_SIM_EXE ORV_ASI HOLD_FILE_EXE]
set -u
# Wine spells Linux file names in the locale's character set: UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
sim=$1 exe=${2:-} asi=${3:-} hold=${4:-}
work=$(mktemp -d)
# The label keys, from the shipped English file, which keys every label of the prompt table.
shipped_labels="$(cd "$(dirname "$0")/../.." && pwd)/dist/lml/Orv/prompts.gxt2"
systems=linux
if [ -n "$exe" ]; then
    systems="linux windows"
    drive="${WINEPREFIX:?}/drive_c" name="orv-run-files-$$"
    win="$drive/$name"
    # The kit as unzipped, Orv.asi beside orv-sim.exe, and orv-sim.exe alone.
    mkdir -p "$win/kit" "$win/alone" && cp "$exe" "$asi" "$win/kit/" && cp "$exe" "$win/alone/"
fi
trap 'rm -rf "$work" ${win:+"$win"}' EXIT
failed=0
fail() {
    printf '%s\n' "$*"
    failed=1
}

printf 'frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key G tap\n' >"$work/tap.session"
printf 'frames 20\nini PROMPTS_HOTKEY=J\n5 scenario PROP_HUMAN_SEAT_CHAIR\n' >"$work/own.session"
printf 'frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 file hold no-such.txt\n' >"$work/halfway.session"

# The folder of a system's case NAME, as a path of this machine, and as that system names it.
folder() { # SYSTEM NAME
    if [ "$1" = linux ]; then echo "$work/linux/$2"; else echo "$win/$2"; fi
}
named() { # SYSTEM NAME
    if [ "$1" = linux ]; then printf '%s\n' "$work/linux/$2"; else printf '%s\n' "C:\\$name\\$2"; fi
}
sep() { # SYSTEM
    if [ "$1" = linux ]; then printf /; else printf '\\'; fi
}
# A fresh game folder for case NAME on each system: Orv.ini with PROMPTS_HOTKEY=G, and FILES (a path
# ending in / a folder; Orv.asi the real one; `labels` lml/Orv/prompts.gxt2 with every label; any
# other file empty).
game() { # NAME FILES...
    case_name=$1
    shift
    for s in $systems; do
        dir=$(folder $s "$case_name")
        rm -rf "$dir" && mkdir -p "$dir"
        printf '[SETTINGS]\r\nPROMPTS_HOTKEY=G\r\n' >"$dir/Orv.ini"
        for f in "$@"; do
            case "$f" in
            */) rm -rf "${dir:?}/${f%/}" && mkdir -p "$dir/$f" ;;
            Orv.asi) cp "$asi" "$dir/" 2>/dev/null || : >"$dir/Orv.asi" ;;
            labels)
                mkdir -p "$dir/lml/Orv"
                sed -n 's/^\(ORV_LABEL_[0-9]*\)=.*/\1/p' "$shipped_labels" |
                    awk '{ printf "%s=label %d\r\n", $0, NR - 1 }' >"$dir/lml/Orv/prompts.gxt2"
                ;;
            *) mkdir -p "$(dirname "$dir/$f")" && : >"$dir/$f" ;;
            esac
        done
    done
}
# Plays SESSION in case NAME's folder with orv-sim KIT (windows: kit or alone); OPTIONS may hold @/FILE,
# a file beside the case's folder, and %/PATH, one in it. Output in $work/SYSTEM.TAG.{out,err,rc}.
play() { # SYSTEM TAG KIT NAME SESSION OPTIONS...
    s=$1 tag=$2 kit=$3 case_name=$4 session=$5
    shift 5
    args=""
    for a in "$@"; do
        case "$a" in
        @/*) a="$(named $s "$case_name").${a#@/}" ;;
        %/*) a="$(named $s "$case_name")$(sep $s)${a#%/}" ;;
        esac
        args="$args '$(printf %s "$a" | sed "s/'/'\\\\''/g")'"
    done
    if [ $s = linux ]; then
        eval "\"$sim\" run \"$work/$session\" --game \"$(named $s "$case_name")\" $args"
    else
        eval "/usr/lib/wine/wine64 \"$win/$kit/orv-sim.exe\" run \"Z:$work/$session\" --game \"$(named $s "$case_name")\" $args"
    fi >"$work/$s.$tag.out" 2>"$work/$s.$tag.err"
    echo $? >"$work/$s.$tag.rc"
}
# The run TAG of SYSTEM ended with STATUS, its output holding each TEXT ('!TEXT': not holding it).
said() { # SYSTEM TAG STATUS STREAM TEXT...
    s=$1 tag=$2 status=$3 stream=$4
    shift 4
    [ "$(cat "$work/$s.$tag.rc")" = "$status" ] ||
        fail "$s, $tag: exit status $(cat "$work/$s.$tag.rc"), not $status: $(cat "$work/$s.$tag.err")"
    for text in "$@"; do
        case "$text" in
        !*) ! grep -qF -- "${text#!}" "$work/$s.$tag.$stream" || fail "$s, $tag: its $stream holds '${text#!}'" ;;
        *) grep -qF -- "$text" "$work/$s.$tag.$stream" || fail "$s, $tag: its $stream lacks '$text'" ;;
        esac
    done
}
# The file's lines hold TEXT ('!TEXT': none does).
holds() { # WHAT FILE TEXT...
    what=$1 file=$2
    shift 2
    for text in "$@"; do
        case "$text" in
        !*) ! tr -d '\r' <"$file" | grep -qE -- "${text#!}" || fail "$what: $file holds '${text#!}'" ;;
        *) tr -d '\r' <"$file" 2>/dev/null | grep -qE -- "$text" || fail "$what: $file lacks '$text'" ;;
        esac
    done
}
# The timeline of run TAG is the same on both systems, Windows' header paths written with '/'.
same() { # TAG
    [ -z "$exe" ] && return
    tr -d '\r' <"$work/windows.$1.out" | sed '1,/^$/s/\\/\//g' >"$work/windows.$1.mapped"
    cmp -s "$work/linux.$1.out" "$work/windows.$1.mapped" || {
        fail "$1: the timelines differ (Linux -, Windows +):"
        diff -u "$work/linux.$1.out" "$work/windows.$1.mapped" | head -30
    }
}
listing() { ls -lAR --time-style=full-iso "$1"; }

# Orv.log replaced at every run, --log too, and whole after a run that fails halfway.
game replaced RDR2.exe ScriptHookRDR2.dll
for s in $systems; do
    dir=$(folder $s replaced)
    play $s replaced1 kit replaced tap.session --clock "2001-02-03 04:05:06"
    said $s replaced1 0 out "PROMPTS_HOTKEY = 71 (G)"
    holds "$s, the first run" "$dir/Orv.log" "^written: 2001-02-03 04:05:06," "PROMPTS_HOTKEY = 71 \(G\)"
    printf '[SETTINGS]\r\nPROMPTS_HOTKEY=H\r\n' >"$dir/Orv.ini"
    for run in 2 3; do
        play $s replaced$run kit replaced tap.session --clock "2001-02-03 0$run:05:06" --log @/log
        said $s replaced$run 0 out "PROMPTS_HOTKEY = 72 (H)"
        for log in "$dir/Orv.log" "$dir.log"; do
            holds "$s, run $run" "$log" "^written: 2001-02-03 0$run:05:06," "PROMPTS_HOTKEY = 72 \(H\)"
        done
    done
    cp "$dir/Orv.log" "$work/$s.before"
    play $s halfway kit replaced halfway.session --log @/log
    said $s halfway 2 err "halfway.session:3: "
    cmp -s "$work/$s.before" "$dir/Orv.log" || fail "$s: a run that failed halfway changed $dir/Orv.log"
    cmp -s "$work/$s.before" "$dir.log" || fail "$s: a run that failed halfway changed $dir.log"
done
same replaced1

# The log names the run's copy of the folder, and the run says so; the header warns of the folder's
# missing script host, which the copy has in its place; the plug-in built in is named as built in.
game no_host RDR2.exe labels
for s in $systems; do
    dir=$(folder $s no_host)
    play $s no_host kit no_host tap.session
    said $s no_host 0 out "  ScriptHookRDR2.dll: not found; without the script host the game loads no plug-in" \
        "!no warnings"
    said $s no_host 0 err "$(named $s no_host)$(sep $s)Orv.log: the run's log, written by the plug-in in orv-sim's copy of the game folder (" \
        "removed after the run): each path it names there stands for the same file in $(named $s no_host)"
    copy='orv-sim copy of no_host [0-9]+'
    if [ $s = linux ]; then
        holds "$s" "$dir/Orv.log" "^plug-in: built into orv-sim \\(no Orv.asi file\\), its folder /.*/$copy$" \
            "^host: found, the substitute host, in-process$"
    else
        holds "$s" "$dir/Orv.log" "^plug-in: C:.*\\\\$copy\\\\Orv.asi$" "^host: found, C:.*\\\\$copy\\\\ScriptHookRDR2.dll$"
    fi
    holds "$s, every place in the copy" "$dir/Orv.log" "^(settings|label) file: .*$copy" \
        "!^(settings|label) file: .*no_host[/\\\\]"
done
same no_host

# The plug-in in a loader's scripts folder with a copy in the game folder too: the header warns of
# the two, and the log goes beside the plug-in, as the game writes it.
game two_copies RDR2.exe ScriptHookRDR2.dll Orv.asi scripts/Orv.asi
for s in $systems; do
    play $s two_copies kit two_copies tap.session --plugin-folder %/scripts
    said $s two_copies 0 out "  Orv.asi: two copies, this and scripts$(sep $s)Orv.asi: the game runs only the first it loads; keep one"
    holds "$s" "$(folder $s two_copies)/scripts/Orv.log" "^plug-in: .*orv-sim copy of two_copies [0-9]+.scripts"
    [ ! -e "$(folder $s two_copies)/Orv.log" ] || fail "$s: an Orv.log in the game folder, not beside the plug-in"
done
same two_copies

# A session with settings of its own: nothing written in the game folder; its log kept with --log.
game own_settings RDR2.exe ScriptHookRDR2.dll
for s in $systems; do
    dir=$(folder $s own_settings)
    before=$(listing "$dir")
    play $s own kit own_settings own.session
    said $s own 0 out "PROMPTS_HOTKEY = 74 (J)"
    said $s own 0 err "no Orv.log kept: the session brings settings of its own (its ini lines), so it played in a copy of the game folder and left $(named $s own_settings) as it is; --log FILE keeps the run's Orv.log"
    play $s own_kept kit own_settings own.session --log @/log
    said $s own_kept 0 err "!no Orv.log kept"
    holds "$s, --log" "$dir.log" "PROMPTS_HOTKEY = 74 \(J\)"
    [ "$(listing "$dir")" = "$before" ] || fail "$s: a session with settings of its own changed $dir: $(listing "$dir")"
done
same own

# Files the plug-in cannot read as files: it plays them with its warning. (On Windows with the
# plug-in in the game folder and orv-sim.exe alone, as a player may keep them.)
game ini_folder Orv.ini/ Orv.asi
game label_folder Orv.asi lml/Orv/prompts.gxt2/
for s in $systems; do
    play $s ini_folder alone ini_folder tap.session
    said $s ini_folder 0 out "Orv.ini: is a folder, not a file, so the defaults are used"
    holds "$s" "$(folder $s ini_folder)/Orv.log" "Orv.ini: is a folder, not a file"
    play $s label_folder alone label_folder tap.session
    said $s label_folder 0 out "prompts.gxt2 (a folder)"
done
same ini_folder
same label_folder
if [ -n "$exe" ]; then
    grep -qF 'label file: lml\Orv\prompts.gxt2 (a folder)' "$work/windows.label_folder.out" ||
        fail "windows: the header's label paths are not written with '\\': $(cat "$work/windows.label_folder.out")"

    # Orv.ini held open without sharing by another program while orv-sim.exe copies it.
    game held Orv.asi
    mkfifo "$work/hold.in"
    /usr/lib/wine/wine64 "$hold" "C:\\$name\\held\\Orv.ini" <"$work/hold.in" >"$work/hold.out" 2>&1 &
    exec 3>"$work/hold.in"
    for _ in $(seq 300); do grep -q held "$work/hold.out" && break || sleep 0.1; done
    play windows held alone held tap.session
    exec 3>&-
    wait
    said windows held 0 out "settings file: Orv.ini (found)"
    holds "windows" "$win/held/Orv.log" "Orv.ini: could not be read \(another program holds it\)"

    # No Orv.asi beside orv-sim.exe and no game folder named: no scratch folder called one.
    /usr/lib/wine/wine64 "$win/alone/orv-sim.exe" run "Z:$work/tap.session" >/dev/null 2>"$work/windows.none.err"
    echo $? >"$work/windows.none.rc"
    said windows none 2 err "orv-sim: no Orv.asi to play: none beside orv-sim.exe (C:\\$name\\alone); put Orv.asi beside orv-sim.exe" \
        "!nor in the game folder" "!Temp"
fi
[ $failed = 0 ] && echo "each run replaced or kept the game folder's files as it said, on $systems"
exit $failed
