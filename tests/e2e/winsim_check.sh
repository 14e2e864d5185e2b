#!/bin/sh
# orv-sim.exe under Wine tells what the Linux orv-sim tells, the same text and exit status: its
# version, names and usage, and `check` of the package and of each game folder of the tables given (a
# folder of game folders each: the checker's mistake tables, the game folders of check_folders.cmake),
# once its paths are mapped back (Z:\work\x to /work/x, every '\' to '/', CRLF to LF); then one
# check from a folder whose name the ANSI code page cannot spell, its letters in the text as UTF-8.
#   winsim_check.sh ORV_SIM ORV_SIM_EXE WORK_DIR PACKAGE_DIR TABLE...
set -u
# Wine spells Linux file names in the locale's character set: UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
sim=$1 exe=$2 work=$3 package=$4
shift 4
rm -rf "$work" && mkdir -p "$work"
wine() { /usr/lib/wine/wine64 "$exe" "$@"; }
linux_text() { sed 's/\\/\//g'; }
windows_text() { tr -d '\r' | sed 's/Z:\\/\//g; s/\\/\//g'; }
failed=0

# What needs no folder: the version, the names a session may give, the usage, a usage error.
same_text() { # NAME ARGUMENTS...
    name=$1
    shift
    "$sim" "$@" >"$work/$name.linux" 2>&1
    linux=$?
    wine "$@" >"$work/$name.crlf" 2>&1
    windows=$?
    tr -d '\r' <"$work/$name.crlf" >"$work/$name.windows"
    if [ "$linux" != "$windows" ] || ! cmp -s "$work/$name.linux" "$work/$name.windows"; then
        echo "orv-sim $*: exit status $linux on Linux, $windows on Windows; the text (Linux -, Windows +):"
        diff -u "$work/$name.linux" "$work/$name.windows" | head -30
        failed=1
    fi
}
same_text version --version
same_text names names
same_text help --help
same_text bad_language check --language xx

# A command's own --help: the same text but for its paths' separators and its example, each the
# system's own (winsim.typed_*_help hold the Windows forms); run's also tells each system's plug-in.
for command in check names; do
    "$sim" help $command | grep -v '^example: ' >"$work/help_$command.linux"
    wine help $command | tr -d '\r' | grep -v '^example: ' | linux_text >"$work/help_$command.windows"
    if ! cmp -s "$work/help_$command.linux" "$work/help_$command.windows"; then
        echo "orv-sim help $command: the text, less the example and with '/' for '\\' (Linux -, Windows +):"
        diff -u "$work/help_$command.linux" "$work/help_$command.windows" | head -30
        failed=1
    fi
done

# Both streams into one file, as a player sees them in a console: the warnings after what they are about.
same_check() { # FOLDER NAME
    "$sim" check "$1" >"$work/$2.linux" 2>&1
    linux=$?
    wine check "Z:$1" >"$work/$2.windows" 2>&1
    windows=$?
    linux_text <"$work/$2.linux" >"$work/$2.linux.mapped"
    windows_text <"$work/$2.windows" >"$work/$2.windows.mapped"
    if [ "$linux" != "$windows" ]; then
        echo "check $1: exit status $linux on Linux, $windows on Windows"
        failed=1
    fi
    if ! cmp -s "$work/$2.linux.mapped" "$work/$2.windows.mapped"; then
        echo "check $1: the text differs (Linux -, Windows +):"
        diff -u "$work/$2.linux.mapped" "$work/$2.windows.mapped" | head -30
        failed=1
    fi
}

same_check "$package" package
checked=0
for table in "$@"; do
    for folder in "$table"/*/; do
        folder=${folder%/}
        # Its files' names differ from what the plug-in asks in letter case alone: Windows names each
        # as asked, the Linux binding as found (check_lower_case holds the Linux text).
        [ "$(basename "$folder")" = lower ] && continue
        same_check "$folder" "$(basename "$table").$(basename "$folder")"
        checked=$((checked + 1))
    done
done
if [ "$checked" -eq 0 ]; then
    echo "no game folder in $*"
    failed=1
fi

# Every path written the Windows way.
if grep -lE 'Z:[^ ]*/' "$work"/*.windows; then
    echo "a path written with '/' in the files above"
    failed=1
fi

wide="$work/Игры 游戏"
mkdir -p "$wide" && cp -r "$package/." "$wide/"
same_check "$wide" wide
if ! grep -qF "game folder: $(echo "Z:$wide" | tr / '\\')" "$work/wide.windows"; then
    echo "check of $wide: the folder's letters are not in the text as UTF-8"
    failed=1
fi
exit $failed
