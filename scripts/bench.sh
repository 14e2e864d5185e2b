#!/bin/sh
# make bench: the cost of each frame kind, the plug-in beside a bare replay of the same native calls
# over one replay host. Instructions come from callgrind (they do not move with the machine's load),
# wall-clock times from Google Benchmark; then allocations and calls per frame and the packaged .asi.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$root/build/linux/orv-bench
asi=$root/build/package/Orv.asi
out=$root/build/bench
frames=${BENCH_FRAMES:-200}

rm -rf "$out"
mkdir -p "$out"
# A copy of the package as the game folder (the shipped Orv.ini: the options off), so the log the
# plug-in writes stays out of what the player installs.
cp -r "$root/build/package" "$out/game"
cd "$out/game"

# One dump per frame kind and runner; only the measured frames are collected.
if ! valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/callgrind.out" \
    "$bench" --callgrind "$frames" >"$out/counts.txt" 2>"$out/valgrind.log"; then
    cat "$out/valgrind.log" >&2
    exit 1
fi
for f in "$out"/callgrind.out.*; do
    awk -v file="$f" '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); name = $0 }
        /^totals: / { print name, $2, file }' "$f"
done >"$out/instructions.txt"

"$bench" --benchmark_min_time=0.1 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true >"$out/wall.txt"

# The idle frame's calls as the plug-in's tables give them (sim/model/idle_frame.h).
idle=$("$bench" --idle-calls)
size=$(stat -c %s "$asi")
# The limit package.pe holds it to, from CMakeLists.txt.
limit=$(sed -n 's/^set(ORV_ASI_MAX_BYTES \([0-9]*\))$/\1/p' "$root/CMakeLists.txt")
imports=$(x86_64-w64-mingw32-objdump -p "$asi" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u | paste -sd, -)

awk -v frames="$frames" -v idle="$idle" -v size="$size" -v limit="$limit" -v imports="$imports" '
    FILENAME ~ /counts.txt$/ && $1 == "calls" { kinds[++n] = $2; calls[$2] = $3 }
    FILENAME ~ /counts.txt$/ && $1 == "allocs" { allocs[$2] = $3 }
    FILENAME ~ /instructions.txt$/ { ir[$1 " " $2] = $3 / frames; dump[$1 " " $2] = $4 }
    FILENAME ~ /wall.txt$/ && $1 == "wall" { wall[$2] = $0 }
    END {
        printf "instructions per frame, %d frames each (plug-in, bare replay, native calls):\n", frames
        for (i = 1; i <= n; i++) { k = kinds[i]; printf "  %-10s %8.0f %8.0f %5d\n", k, ir[k " plugin"], ir[k " replay"], calls[k] }
        for (i = 1; i <= n; i++) { k = kinds[i]; ratio[k] = ir[k " plugin"] / ir[k " replay"]; printf "ratio %s %.3f\n", k, ratio[k] }
        for (i = 1; i <= n; i++) { k = kinds[i]; own[k] = (ir[k " plugin"] - ir[k " replay"]) / calls[k]; printf "own %s %.1f\n", k, own[k] }
        for (i = 1; i <= n; i++) { k = kinds[i]; if (k in wall) print wall[k] }
        for (i = 1; i <= n; i++) { k = kinds[i]; printf "allocs %s %s\n", k, allocs[k] }
        printf "calls idle %d\n", calls["idle"]
        printf "asi-bytes %d\n", size
        printf "asi-imports %s\n", imports
        for (i = 1; i <= n; i++) { k = kinds[i]; printf "dump %s plugin %s\n", k, dump[k " plugin"] }

        missed = 0
        for (i = 1; i <= n; i++) {
            k = kinds[i]
            if (ratio[k] > 1.10) { print "missed: ratio " k " above 1.10"; missed = 1 }
            if (own[k] > 10) { print "missed: own " k " above 10"; missed = 1 }
            if (allocs[k] != 0) { print "missed: allocs " k " not 0"; missed = 1 }
        }
        if (calls["idle"] != idle) { print "missed: calls idle not " idle ", as the tables give (orv-bench --idle-calls)"; missed = 1 }
        if (size > limit) { print "missed: asi-bytes above " limit; missed = 1 }
        m = split(imports, dlls, ",")
        for (i = 1; i <= m; i++)
            if (tolower(dlls[i]) !~ /^(kernel32|msvcrt|user32|advapi32|ntdll)\.dll$/) { print "missed: asi-imports " dlls[i] " is not a system DLL"; missed = 1 }
        if (!missed) print "every goal met"
        exit missed
    }' "$out/counts.txt" "$out/instructions.txt" "$out/wall.txt"
