#!/bin/sh
# Every #include in src/ points down: a room of src/ includes only itself and the rooms below it, in
# the order the contributor's guide gives ("Top to bottom: ..." in docs/contributing.md), which this
# test reads from there. With `sim`, the same for the rooms of sim/ ("Top to bottom in `sim/`: ..."),
# below all of which stand the rooms of src/: the substitute host may include the plug-in's headers,
# never the other way round. And within a room as across rooms, no two units (a header and the .cpp
# of its name) include each other's header.
#   layering.sh SOURCE_DIR [sim]
set -eu
root=$1
tree=${2:-src}
if [ "$tree" = src ]; then
    heading='Top to bottom: '
    floor=
else
    heading="Top to bottom in \`$tree/\`: "
    floor=$(cd "$root/src" && ls -d */ | tr -d /)
fi
guide=docs/contributing.md
order=$(grep "^$heading" "$root/$guide" | cut -c$((${#heading} + 1))- | tr -d '`/,.')
[ -n "$order" ] || { echo "$guide has no '$heading' line"; exit 1; }
rank() {
    i=0
    for r in $order; do
        [ "$r" = "$1" ] && { echo $i; return; }
        i=$((i + 1))
    done
    for r in $floor; do
        [ "$r" = "$1" ] && { echo $i; return; }
    done
    echo -1
}
for room in $(cd "$root/$tree" && ls -d */ | tr -d /); do
    [ "$(rank "$room")" -ge 0 ] || { echo "$tree/$room/ is not in $guide's order: $order"; exit 1; }
done
bad=0
for f in $(cd "$root" && find "$tree" -name '*.h' -o -name '*.cpp' -o -name '*.in' | sort); do
    room=$(echo "$f" | cut -d/ -f2)
    own=$(rank "$room")
    for target in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$root/$f"); do
        to=$(echo "$target" | cut -d/ -f1)
        [ "$to" = "$room" ] && continue
        r=$(rank "$to")
        if [ "$r" -lt 0 ] || [ "$target" = "$to" ]; then
            echo "$f: #include \"$target\" names no room of $tree/${floor:+ or src/}"
            bad=1
        elif [ "$r" -le "$own" ]; then
            echo "$f: #include \"$target\" points up or sideways ($room includes $to)"
            bad=1
        fi
    done
done

# Two units that include each other's header are one concern cut in two, or two leaning on each
# other.
pairs=$(cd "$root/$tree" && for f in $(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort); do
    for target in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f"); do
        [ -f "$target" ] && echo "$f $target"
    done
done | awk -v tree="$tree" -v q="'" '
    function unit(path) { sub(/\.(h|cpp)$/, "", path); return tree "/" path }
    { from = unit($1); to = unit($2); if (from != to) by[from SUBSEP to] = tree "/" $1 " includes " $2 }
    END {
        for (k in by) {
            split(k, u, SUBSEP)
            if (u[1] < u[2] && (u[2] SUBSEP u[1]) in by)
                print u[1] " and " u[2] " include each other" q "s header: " by[k] ", " by[u[2] SUBSEP u[1]]
        }
    }' | sort)
if [ -n "$pairs" ]; then
    echo "$pairs"
    bad=1
fi

[ $bad = 0 ] && echo "every include points down: $order${floor:+, then src/}; no two units include each other"
exit $bad
