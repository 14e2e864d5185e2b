#!/bin/sh
# The generated differential: makes the files, has each read by the four readers, and compares.
#   run.sh DIFFERENTIAL ORV_SIM WIN_BUILD_DIR ORV_ASI WORK_DIR SEED SETTINGS LABELS
#   run.sh DIFFERENTIAL ORV_SIM WIN_BUILD_DIR ORV_ASI WORK_DIR known
# Readers: the profile API's wide reads under Wine (profile-probe-w.exe, all files in one process), the
# real Orv.asi under Wine (orv-runner.exe --list, a short session per game folder, a list per process),
# orv-sim check on Linux and orv-sim.exe check under Wine. WINEPREFIX and the rest of Wine's
# environment come from the caller. Exit status: 0 no finding, 1 findings, 2 the harness failed.
set -eu
diff=$1 sim=$2 win=$3 asi=$4 work=$5
shift 5
wine=/usr/lib/wine/wine64
jobs=$(nproc 2>/dev/null || echo 2)
if [ "$1" = known ]; then "$diff" known "$work"; else "$diff" gen "$work" "$1" "$2" "$3"; fi
work=$(cd "$work" && pwd)
# A Windows path, written with printf only: an echo reads the \t of Z:\tmp as a tab.
z() { printf 'Z:%s' "$1" | tr / '\\'; }
printf 'frames 2\n' >"$work/short.session"
# Each game folder gets the plug-in: a link to the run's own copy (the same bytes, no copy each),
# never to the package's file, whose link count other tests hold unchanged while they run.
cp "$asi" "$work/Orv.asi"
cut -d' ' -f1 "$work/cases.txt" | while read -r id; do
    ln -f "$work/Orv.asi" "$work/$id/Orv.asi" 2>/dev/null || cp "$work/Orv.asi" "$work/$id/Orv.asi"
done
export ORV_SIM_CLOCK='2001-02-03 04:05:06'
# A new prefix is made by the first Wine process; several starting at once before it stands lose
# their output. One process first, alone.
"$wine" "$win/orv-sim.exe" --version >/dev/null 2>&1 || true

# check on both systems, several at once.
echo "check: $(wc -l <"$work/cases.txt") game folders, on Linux and through orv-sim.exe"
cut -d' ' -f1 "$work/cases.txt" | xargs -P "$jobs" -I{} sh -c '"$1" check "$2/{}" >"$2/{}.lout" 2>"$2/{}.lerr" || true' sh "$sim" "$work"
cut -d' ' -f1 "$work/cases.txt" | xargs -P "$jobs" -I{} sh -c \
    '"$1" "$2" check "$3\\{}" >"$4/{}.wout" 2>"$4/{}.werr" || true' sh "$wine" "$win/orv-sim.exe" "$(z "$work")" "$work"

# The profile API over every settings file, in one process.
grep ' settings$' "$work/cases.txt" | while read -r id kind; do printf '%s\n' "$(z "$work/$id/Orv.ini")"; done >"$work/probe.list"
echo "profile API: $(wc -l <"$work/probe.list") settings files"
"$wine" "$win/profile-probe-w.exe" "$(z "$work/probe.list")" >"$work/probe.txt"

# The real plug-in: a short session in each game folder, the list cut into one part per job.
session=$(z "$work/short.session")
rm -f "$work"/runs.*
n=0
while read -r id kind; do
    printf '%s\t%s\t%s\t%s\n' "$(z "$work/$id/Orv.asi")" "$session" "$(z "$work/$id")" "$(z "$work/$id.rec")" \
        >>"$work/runs.$((n % jobs))"
    n=$((n + 1))
done <"$work/cases.txt"
echo "Orv.asi under Wine: $n runs in $jobs processes"
for part in "$work"/runs.*; do
    "$wine" "$win/orv-runner.exe" --list "$(z "$part")" >"$part.out" 2>&1 &
done
wait
"$diff" compare "$work"
