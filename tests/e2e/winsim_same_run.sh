#!/bin/sh
# One row of the table of run mistakes (tests/cmake/run_mistakes.cmake), played by the Linux orv-sim
# and by orv-sim.exe under Wine: the same standard error and exit status, once the Windows text's
# paths are mapped back (Z:\work\x to /work/x, every '\' to '/', CRLF to LF). orv-sim.exe stands
# beside the packaged Orv.asi, as a modder keeps it, and gets each path the Windows way: an absolute
# one as Z:\work\x, a relative one with '\'. Both run from the test's folder.
#   winsim_same_run.sh ORV_SIM ORV_SIM_EXE ORV_ASI WORK_DIR ARGS...
set -u
# Wine spells Linux file names in the locale's character set: UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
sim=$1 exe=$2 asi=$3 work=$4
shift 4
rm -rf "$work" && mkdir -p "$work/bin"
cp "$exe" "$asi" "$work/bin/"

"$sim" "$@" >/dev/null 2>"$work/linux.err"
linux=$?
for a do
    shift
    case "$a" in
    /*) a="Z:$(printf %s "$a" | tr / '\\')" ;;
    */*) a=$(printf %s "$a" | tr / '\\') ;;
    esac
    set -- "$@" "$a"
done
/usr/lib/wine/wine64 "$work/bin/orv-sim.exe" "$@" >/dev/null 2>"$work/windows.crlf"
windows=$?
sed 's/\\/\//g' "$work/linux.err" >"$work/linux.txt"
tr -d '\r' <"$work/windows.crlf" | sed 's/Z:\\/\//g; s/\\/\//g' >"$work/windows.txt"

failed=0
if [ "$linux" != "$windows" ]; then
    printf '%s\n' "orv-sim.exe $*: exit status $windows; the Linux orv-sim's is $linux"
    failed=1
fi
if ! cmp -s "$work/linux.txt" "$work/windows.txt"; then
    printf '%s\n' "orv-sim.exe $*: its standard error differs from the Linux orv-sim's (Linux -, Windows +):"
    diff -u "$work/linux.txt" "$work/windows.txt" | head -30
    failed=1
fi
[ $failed = 0 ] && cat "$work/linux.txt"
exit $failed
