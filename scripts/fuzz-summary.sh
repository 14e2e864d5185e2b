#!/bin/sh
# One line per fuzz target from the libFuzzer logs of its processes: executions (summed), seconds (the
# longest process), executions per second, findings.
target=$1
shift
awk -v t="$target" '
    /^stat::number_of_executed_units:/ { execs += $2 }
    /^Done [0-9]+ runs in [0-9]+ second/ { if ($5 > secs) secs = $5 }
    /^==[0-9]+==ERROR|^SUMMARY: |deadly signal|^finding:/ { findings++ }
    END { rate = secs > 0 ? int(execs / secs) : 0
          printf "%s: %d executions in %d s, %d/s, %d findings\n", t, execs, secs, rate, findings + 0 }
' "$@"
