#!/bin/sh
# A folder dropped on orv-sim.exe: the folder alone on the command line is checked, on Windows and on
# Linux alike. Under Wine, with output to a file, orv-sim.exe gives check's text and exit status and
# ends by itself; in a console of its own (a terminal that Wine gives to it alone, as Explorer gives
# one) it asks for Enter after the text and waits for it; in a console a shell shares (cmd) it does
# not. Every Wine run is bounded by `timeout`, so a wrong wait fails instead of hanging.
#   winsim_drop.sh ORV_SIM ORV_SIM_EXE WORK_DIR FOLDER
set -u
export LC_ALL=C.UTF-8
sim=$1 exe=$2 work=$3 folder=$4
rm -rf "$work" && mkdir -p "$work"
wine=/usr/lib/wine/wine64
winfolder=$(echo "Z:$folder" | tr / '\\')
winexe=$(echo "Z:$exe" | tr / '\\')
prompt="Press Enter to close this window."
failed=0
fail() {
    echo "$*"
    failed=1
}

# Linux: the folder alone is `check FOLDER`; a word that is no folder stays an unknown command.
"$sim" check "$folder" >"$work/check.linux" 2>&1
status=$?
"$sim" "$folder" >"$work/drop.linux" 2>&1
[ $? = $status ] && cmp -s "$work/check.linux" "$work/drop.linux" ||
    fail "orv-sim $folder: not what orv-sim check $folder gives"
[ "$status" = 1 ] || fail "check $folder: exit status $status, not 1 (its warnings)"
"$sim" no-such-folder >"$work/unknown.linux" 2>&1
[ $? = 2 ] && grep -q "unknown command 'no-such-folder'" "$work/unknown.linux" ||
    fail "orv-sim no-such-folder: not an unknown command"

# Windows, output to a file: check's text and status, no prompt, no wait.
timeout 20 "$wine" "$exe" "$winfolder" >"$work/drop.windows" 2>&1 </dev/null
windows=$?
[ $windows = 124 ] && fail "orv-sim.exe FOLDER >FILE did not end within 20 s: it waits for Enter"
[ $windows = $status ] || fail "orv-sim.exe FOLDER: exit status $windows, orv-sim check FOLDER $status"
tr -d '\r' <"$work/drop.windows" | sed 's/Z:\\/\//g; s/\\/\//g' >"$work/drop.windows.mapped"
cmp -s "$work/check.linux" "$work/drop.windows.mapped" || {
    fail "orv-sim.exe FOLDER: the text differs from orv-sim check FOLDER (Linux -, Windows +):"
    diff -u "$work/check.linux" "$work/drop.windows.mapped" | head -20
}
grep -qF "$prompt" "$work/drop.windows" && fail "orv-sim.exe FOLDER >FILE asks for Enter"

# A console of its own: `script` gives Wine a terminal, and Wine makes it the console of orv-sim.exe
# alone. The terminal's text with its cursor moves taken out (Wine draws each letter), spaces too.
plain() { sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\a]*\a//g' "$1" | tr -d '\r \n'; }
squeezed=$(echo "$prompt" | tr -d ' ')
mkfifo "$work/keys"
timeout 20 script -qec "'$wine' '$exe' '$winfolder'" /dev/null <"$work/keys" >"$work/own.tty" 2>&1 &
pid=$!
exec 3>"$work/keys"
# Enter only once the prompt stands there: what came before would be typed into nothing.
tries=0
until plain "$work/own.tty" | grep -qF "$squeezed" || [ $tries -ge 150 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
plain "$work/own.tty" | grep -qF "$squeezed" || fail "orv-sim.exe FOLDER in a console of its own: no '$prompt'"
plain "$work/own.tty" | grep -qF "$(tail -1 "$work/check.linux" | tr -d ' ')$squeezed" ||
    fail "orv-sim.exe FOLDER in a console of its own: the prompt is not after check's last line"
if kill -0 $pid 2>/dev/null; then
    (trap '' PIPE && printf '\r' >&3) 2>/dev/null # it may end just now: then the test fails below
else
    fail "orv-sim.exe FOLDER in a console of its own: ended before Enter"
fi
exec 3>&-
wait $pid
own=$?
[ $own = $status ] || fail "orv-sim.exe FOLDER in a console of its own: exit status $own after Enter, not $status"

# A console cmd shares: no prompt, ends by itself.
timeout 20 script -qec "'$wine' cmd /c '$winexe' '$winfolder'" /dev/null </dev/null >"$work/shared.tty" 2>&1
shared=$?
[ $shared = $status ] || fail "orv-sim.exe FOLDER from cmd: exit status $shared, not $status"
plain "$work/shared.tty" | grep -qF "$squeezed" && fail "orv-sim.exe FOLDER from cmd asks for Enter"
plain "$work/shared.tty" | grep -qF "$(tail -1 "$work/check.linux" | tr -d ' ')" ||
    fail "orv-sim.exe FOLDER from cmd: check's text is not in the console"
exit $failed
