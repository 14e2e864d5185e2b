#!/bin/sh
# The substitute host's binding of a plug-in's clock, held to plug-ins made to test it
# (tests/win/clock_probe.cpp), through run --asi under Wine and through orv-sim.exe: every time
# function bound answers the run's moment in the plug-in's load step; a plug-in that imports a clock
# the host cannot bind, or asks GetProcAddress for one, stops the run, exit status 2, naming it.
#   clock_probes.sh ORV_SIM ORV_SIM_EXE WIN_BUILD_DIR WORK_DIR
set -u
sim=$1 exe=$2 win=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
printf 'frames 3\n' >"$work/three.session"
clock="2001-02-03 04:05:06"
z() { echo "Z:$1"; }
# Seconds since 1970 of the moment, which a pinned clock takes as UTC as well.
unix=$(date -u -d "$clock" +%s)
ticks=1000000
cat >"$work/expected" <<END
GetTickCount $ticks
GetTickCount64 $ticks
GetLocalTime $clock.000 day 6
GetSystemTime $clock.000 day 6
GetSystemTimeAsFileTime $((unix * 10000000 + 116444736000000000))
QueryPerformanceCounter $((ticks * 10000))
QueryPerformanceFrequency 10000000
_time64 $unix $unix
clock 0
END
failed=0
play() { # HOW PROBE: the run's exit status; what it said in $work/HOW-PROBE.err
    game="$work/$1-$2"
    mkdir -p "$game"
    if [ "$1" = wine ]; then
        "$sim" run "$work/three.session" --asi "$win/clock-probe-$2.dll" --game "$game" --clock "$clock" \
            >/dev/null 2>"$game.err"
    else
        /usr/lib/wine/wine64 "$exe" run "$(z "$work/three.session")" --asi "$(z "$win/clock-probe-$2.dll")" \
            --game "$(z "$game")" --clock "$clock" >/dev/null 2>"$game.err"
    fi
}
for how in wine exe; do
    play $how reads
    if ! cmp -s "$work/expected" "$work/$how-reads/Orv.log"; then
        echo "$how: the bound time functions answered otherwise than the run's clock:"
        diff -u "$work/expected" "$work/$how-reads/Orv.log" || cat "$work/$how-reads.err"
        failed=1
    fi
    for probe in "import:reads the clock through KERNEL32.dll!GetSystemTimePreciseAsFileTime, which the simulator cannot set to the run's time" \
        "lookup:asks GetProcAddress for QueryUnbiasedInterruptTime, a clock, which the simulator cannot set"; do
        name=${probe%%:*} said=${probe#*:}
        play $how "$name"
        rc=$?
        if [ $rc != 2 ] || ! grep -qF "the plug-in $said" "$work/$how-$name.err"; then
            echo "$how: clock-probe-$name.dll: exit status $rc, expected 2 and 'the plug-in $said':"
            cat "$work/$how-$name.err"
            failed=1
        fi
    done
done
[ $failed = 0 ] && echo "every bound clock answers the run's time; an unbound one stops the run, named, both ways"
exit $failed
