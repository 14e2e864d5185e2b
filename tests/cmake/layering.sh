#!/bin/sh
# Every #include in src/ points down: a room of src/ includes only itself and the rooms below it, in
# the order the README gives ("Top to bottom: ..."), which this test reads from there.
#   layering.sh SOURCE_DIR
set -eu
root=$1
order=$(sed -n 's/^Top to bottom: //p' "$root/README.md" | tr -d '`/,.' )
[ -n "$order" ] || { echo "README.md has no 'Top to bottom: ' line"; exit 1; }
rank() {
    i=0
    for r in $order; do
        [ "$r" = "$1" ] && { echo $i; return; }
        i=$((i + 1))
    done
    echo -1
}
for room in $(cd "$root/src" && ls -d */ | tr -d /); do
    [ "$(rank "$room")" -ge 0 ] || { echo "src/$room/ is not in the README's order: $order"; exit 1; }
done
bad=0
for f in $(cd "$root" && find src -name '*.h' -o -name '*.cpp' -o -name '*.in' | sort); do
    room=$(echo "$f" | cut -d/ -f2)
    own=$(rank "$room")
    for target in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$root/$f"); do
        to=$(echo "$target" | cut -d/ -f1)
        [ "$to" = "$room" ] && continue
        r=$(rank "$to")
        if [ "$r" -lt 0 ] || [ "$target" = "$to" ]; then
            echo "$f: #include \"$target\" names no room of src/"
            bad=1
        elif [ "$r" -le "$own" ]; then
            echo "$f: #include \"$target\" points up or sideways ($room includes $to)"
            bad=1
        fi
    done
done
[ $bad = 0 ] && echo "every include points down: $order"
exit $bad
