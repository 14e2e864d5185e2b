#!/bin/sh
# One line per fuzz target from the libFuzzer logs of its processes: executions (summed), seconds (the
# longest process), executions per second, and, for a target that tells the frames it played when it
# exits (plugin_fuzz), the frames (summed) and frames per second; then findings.
target=$1
shift
awk -v t="$target" '
    function per_second(n) { return secs > 0 ? int(n / secs) : 0 }
    /^stat::number_of_executed_units:/ { execs += $2 }
    /^stat::frames_played:/ { frames += $2; told = 1 }
    /^Done [0-9]+ runs in [0-9]+ second/ { if ($5 > secs) secs = $5 }
    /^==[0-9]+==ERROR|^SUMMARY: |deadly signal|^finding:/ { findings++ }
    # %.0f, not %d: a long run of many processes passes 2^31 frames
    END { depth = told ? sprintf(", %.0f frames, %.0f frames/s", frames, per_second(frames)) : ""
          printf "%s: %.0f executions in %d s, %.0f/s%s, %d findings\n", t, execs, secs, per_second(execs),
                 depth, findings + 0 }
' "$@"
