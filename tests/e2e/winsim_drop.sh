#!/bin/sh
# A folder or a session file dropped on orv-sim.exe: the folder alone on the command line is checked
# and the session alone played, on Windows and on Linux alike. Under Wine, with output to a file,
# orv-sim.exe gives check's or run's text and exit status and ends by itself; in a console of its own
# (a terminal that Wine gives to it alone, as Explorer gives one) it asks for Enter after the text and
# waits for it; in a console a shell shares (cmd) it does not. Every Wine run is bounded by `timeout`,
# so a wrong wait fails instead of hanging. orv-sim.exe plays the Orv.asi beside it in its build.
#   winsim_drop.sh ORV_SIM ORV_SIM_EXE WORK_DIR FOLDER SESSION
set -u
export LC_ALL=C.UTF-8
sim=$1 exe=$2 work=$3 folder=$4 session=$5
rm -rf "$work" && mkdir -p "$work"
wine=/usr/lib/wine/wine64
winexe=$(echo "Z:$exe" | tr / '\\')
prompt="Press Enter to close this window."
failed=0
fail() {
    echo "$*"
    failed=1
}

# Linux: the folder alone is `check FOLDER`, the session alone `run SESSION`; a word that is neither
# stays an unknown command.
"$sim" check "$folder" >"$work/folder.linux" 2>&1
folder_status=$?
"$sim" run "$session" >"$work/session.linux" 2>&1
session_status=$?
[ "$folder_status" = 1 ] || fail "check $folder: exit status $folder_status, not 1 (its warnings)"
[ "$session_status" = 0 ] || fail "run $session: exit status $session_status, not 0"
"$sim" "$folder" >"$work/folder.alone" 2>&1
[ $? = $folder_status ] && cmp -s "$work/folder.linux" "$work/folder.alone" ||
    fail "orv-sim $folder: not what orv-sim check $folder gives"
"$sim" "$session" >"$work/session.alone" 2>&1
[ $? = $session_status ] && cmp -s "$work/session.linux" "$work/session.alone" ||
    fail "orv-sim $session: not what orv-sim run $session gives"
"$sim" no-such-folder >"$work/unknown.linux" 2>&1
[ $? = 2 ] && grep -q "unknown command 'no-such-folder'" "$work/unknown.linux" ||
    fail "orv-sim no-such-folder: not an unknown command"

# The terminal's text with its cursor moves taken out (Wine draws each letter), spaces too.
plain() { sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\a]*\a//g' "$1" | tr -d '\r \n'; }
squeezed=$(echo "$prompt" | tr -d ' ')

# Windows, for one thing dropped: WHAT (folder or session), its path, and the exit status of its
# Linux text above.
dropped() {
    what=$1 path=$2 status=$3
    winpath=$(echo "Z:$path" | tr / '\\')
    linux="$work/$what.linux"
    last=$(tail -1 "$linux" | tr -d ' ')

    # Output to a file: the text and status, no prompt, no wait.
    timeout 20 "$wine" "$exe" "$winpath" >"$work/$what.windows" 2>&1 </dev/null
    windows=$?
    [ $windows = 124 ] && fail "orv-sim.exe $what >FILE did not end within 20 s: it waits for Enter"
    [ $windows = "$status" ] || fail "orv-sim.exe $what: exit status $windows, orv-sim $status"
    tr -d '\r' <"$work/$what.windows" | sed 's/Z:\\/\//g; s/\\/\//g' >"$work/$what.windows.mapped"
    cmp -s "$linux" "$work/$what.windows.mapped" || {
        fail "orv-sim.exe $what: the text differs from orv-sim's (Linux -, Windows +):"
        diff -u "$linux" "$work/$what.windows.mapped" | head -20
    }
    grep -qF "$prompt" "$work/$what.windows" && fail "orv-sim.exe $what >FILE asks for Enter"

    # A console of its own: `script` gives Wine a terminal, and Wine makes it the console of
    # orv-sim.exe alone.
    rm -f "$work/keys" && mkfifo "$work/keys"
    timeout 20 script -qec "'$wine' '$exe' '$winpath'" /dev/null <"$work/keys" >"$work/$what.own.tty" 2>&1 &
    pid=$!
    exec 3>"$work/keys"
    # Enter only once the prompt stands there: what came before would be typed into nothing.
    tries=0
    until plain "$work/$what.own.tty" | grep -qF "$squeezed" || [ $tries -ge 150 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    plain "$work/$what.own.tty" | grep -qF "$squeezed" ||
        fail "orv-sim.exe $what in a console of its own: no '$prompt'"
    plain "$work/$what.own.tty" | grep -qF "$last$squeezed" ||
        fail "orv-sim.exe $what in a console of its own: the prompt is not after the text's last line"
    if kill -0 $pid 2>/dev/null; then
        (trap '' PIPE && printf '\r' >&3) 2>/dev/null # it may end just now: then the test fails below
    else
        fail "orv-sim.exe $what in a console of its own: ended before Enter"
    fi
    exec 3>&-
    wait $pid
    own=$?
    [ $own = "$status" ] || fail "orv-sim.exe $what in a console of its own: exit status $own after Enter, not $status"

    # A console cmd shares: no prompt, ends by itself.
    timeout 20 script -qec "'$wine' cmd /c '$winexe' '$winpath'" /dev/null </dev/null >"$work/$what.shared.tty" 2>&1
    shared=$?
    [ $shared = "$status" ] || fail "orv-sim.exe $what from cmd: exit status $shared, not $status"
    plain "$work/$what.shared.tty" | grep -qF "$squeezed" && fail "orv-sim.exe $what from cmd asks for Enter"
    plain "$work/$what.shared.tty" | grep -qF "$last" || fail "orv-sim.exe $what from cmd: the text is not in the console"
}
dropped folder "$folder" $folder_status
dropped session "$session" $session_status
exit $failed
