#!/bin/sh
# Runs the case table of a profile fixture folder through ReadProfileInt and, under Wine, through
# GetPrivateProfileIntA, then compares the two outputs byte for byte, and Wine's with its recorded answers.
#   profile_diff.sh PROFILE_LINUX PROFILE_PROBE_EXE DATA_DIR WORK_DIR
set -eu
linux=$1 probe=$2 data=$3 work=$4
wine=/usr/lib/wine/wine64
if [ ! -f "$probe" ]; then
    echo "no $probe: build the win preset first (cmake --build --preset win --target profile-probe)"
    exit 1
fi
rm -rf "$work" && mkdir -p "$work"
# Both read their fixtures relative to the current directory, the way the plug-in names .\Orv.ini.
cd "$data"
"$linux" cases.txt >"$work/linux.txt"
"$wine" "$probe" cases.txt >"$work/wine.txt"

status=0
if ! cmp -s "$work/wine.txt" "$work/linux.txt"; then
    echo "ReadProfileInt differs from GetPrivateProfileIntA (-wine +linux):"
    diff -u --label wine --label linux "$work/wine.txt" "$work/linux.txt" | tail -n +3 || true
    status=1
fi
if ! cmp -s "$work/wine.txt" wine.expected; then
    echo "Wine's answers differ from $data/wine.expected (-recorded +wine); record them anew with"
    echo "  (cd $data && WINEPREFIX=... $wine $probe cases.txt >wine.expected)"
    diff -u --label recorded --label wine wine.expected "$work/wine.txt" | tail -n +3 || true
    status=1
fi
[ $status -eq 0 ] && echo "$(wc -l <"$work/wine.txt") cases identical"
exit $status
