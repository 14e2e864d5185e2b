#!/bin/sh
# The differential in make test: the generator makes the same files for the same seed and others for
# another; one known-good file per family reads through all four readers with no finding; then a few
# hundred generated files (seed 7: 240 settings files and 120 label files, every family) do too.
#   harness.sh DIFFERENTIAL ORV_SIM WIN_BUILD_DIR ORV_ASI WORK_DIR
set -eu
diff=$1 work=$5
rm -rf "$work" && mkdir -p "$work"
"$diff" gen "$work/a" 7 60 40
"$diff" gen "$work/b" 7 60 40
"$diff" gen "$work/c" 8 60 40
if ! diff -r "$work/a" "$work/b" >/dev/null; then echo "seed 7 made two different sets of files"; exit 1; fi
if diff -r "$work/a" "$work/c" >/dev/null; then echo "seeds 7 and 8 made the same files"; exit 1; fi
rm -rf "$work/a" "$work/b" "$work/c"
sh "$(dirname "$0")/run.sh" "$1" "$2" "$3" "$4" "$work/known" known
sh "$(dirname "$0")/run.sh" "$1" "$2" "$3" "$4" "$work/seed7" 7 240 120
