#!/bin/sh
# Captures what the plug-in and orv-sim tell for the project's own inputs, so that a change meant to
# keep behaviour can be held against the commit it started from:
#   outputs.sh OUT            from the current build (build/linux, build/package)
#   outputs.sh --diff COMMIT  builds COMMIT in a scratch clone, captures both and diffs them
# Captured: every session's timeline, record and Orv.log (examples/, tests/e2e/sessions/, the built-in
# session) and orv-sim check's output and status for the shipped files and each mistake folder.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --diff ]; then
    base=$2
    work=$root/build/outputs
    rm -rf "$work" && mkdir -p "$work"
    git -C "$root" clone -q "$root" "$work/base"
    git -C "$work/base" checkout -q "$base"
    # The scripts of this checkout capture both sides, so both are captured the same way.
    (cd "$work/base" && make -s package linux >/dev/null)
    ORV_ROOT=$work/base sh "$0" "$work/before"
    sh "$0" "$work/after"
    if diff -ru "$work/before" "$work/after" >"$work/diff.txt"; then
        echo "outputs identical ($(find "$work/after" -type f | wc -l) files)"
    else
        echo "outputs differ: $work/diff.txt ($(grep -c '^diff ' "$work/diff.txt") files)"
        exit 1
    fi
    exit 0
fi

out=$1
tree=${ORV_ROOT:-$root}
sim=$tree/build/linux/orv-sim
package=$tree/build/package
rm -rf "$out" && mkdir -p "$out/sessions" "$out/check"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orv-outputs.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The same words from two captures of one tree: every run starts at one pinned moment (its Orv.log
# "written:" line), and the number that names a run's scratch copy of the game folder (its process
# id) is masked.
export ORV_SIM_CLOCK='2026-12-18 21:40:05'
masks="s|$scratch|SCRATCH|g; s|$tree|ROOT|g; s#\(orv-sim [^/]*\) [0-9][0-9]*\([^0-9.]\|$\)#\1 N\2#g"

# Sessions from this checkout's lists, played by the tree's own binary, in a copy of its package.
for s in "$root"/examples/*.session "$root"/tests/e2e/sessions/*.session "$root"/sim/sessions/default.session; do
    name=$(basename "$(dirname "$s")")-$(basename "$s" .session)
    game=$scratch/$name
    rm -rf "$game" && cp -r "$package" "$game"
    ini="${s%.session}.ini"
    [ -f "$ini" ] && cp "$ini" "$game/Orv.ini"
    (cd "$scratch" && "$sim" run "$s" --game "$game" --record "$out/sessions/$name.record" \
        >"$out/sessions/$name.timeline" 2>&1) || echo "status $?" >>"$out/sessions/$name.timeline"
    [ -f "$game/Orv.log" ] && cp "$game/Orv.log" "$out/sessions/$name.log"
    sed -i "$masks" "$out/sessions/$name.timeline" "$out/sessions/$name.log" 2>/dev/null || true
done

# check: the shipped files, then one mistake at a time.
check() { # NAME, then the folder is $scratch/check/NAME
    (cd "$scratch" && "$sim" check "$scratch/check/$1" >"$out/check/$1.txt" 2>&1) || echo "status $?" >>"$out/check/$1.txt"
    sed -i "$masks" "$out/check/$1.txt"
}
folder() { rm -rf "$scratch/check/$1" && cp -r "$package" "$scratch/check/$1"; }
mkdir -p "$scratch/check"
folder shipped && check shipped
rm -rf "$scratch/check/broken" && cp -r "$root/tests/data/cli/broken_game" "$scratch/check/broken" && check broken
# @PAST@ in a case is the first label number past the labels, counted in the shipped English file.
past=$(printf %02d "$(grep -c '^ORV_LABEL_' "$root/dist/lml/Orv/prompts.gxt2")")
i=0
while IFS='|' read -r file text; do
    [ -n "$file" ] || continue
    i=$((i + 1))
    text=$(printf '%s' "$text" | sed "s/@PAST@/$past/g")
    folder case$i
    case $file in
    -*) rm -rf "$scratch/check/case$i/${file#-}" ;;
    *) printf '%b' "$text" >"$scratch/check/case$i/$file" ;;
    esac
    check case$i
done <<'CASES'
Orv.ini|[SETTINGS]\nPROMPTS_HOTKEY=300\n
Orv.ini|[SETTINGS]\nPROMPTS_HOTKEY=Ctrl+G\n
Orv.ini|[SETTINGS]\nPROMPTS_HOTKEY=5\nCLEANER_HORSES=maybe\nDISABLE_COMBAT_MUSIC=2\n
Orv.ini|[SETTINGS]\nPROMPT_HOTKEY=71\nPROMPTS_HOTKEY=72\nPROMPTS_HOTKEY=73\n
Orv.ini|[OTHER]\nPROMPTS_HOTKEY=71\n
Orv.ini|PROMPTS_HOTKEY=71\n
Orv.ini|[SETTINGS]\nPROMPTS_HOTKEY=0x47\nLANGUAGE=xx-XX\n
Orv.ini|[SETTINGS]\nPROMPTS_HOTKEY=71 ; G\nCLEANER_HORSES=1 yes\n
Orv.ini|[SETTINGS]\nPROMPTS_HOTKEY=\nLANGUAGE=fr-fr\n
Orv.ini|[SETTINGS]\nCOMBAT_MUSIC=1\nHOTKEY=G\nZZZZZZZZZZZZ=1\n
-Orv.ini|
lml/Orv/prompts.gxt2|ORV_LABEL_00=a\nORV_LABEL_00=b\norv_label_01=c\nORV_LABEL_@PAST@=d\n
lml/Orv/prompts.gxt2|one\ntwo\n\nfour\n
lml/Orv/prompts.gxt2|ORV_LABEL_05=\0377\0376\nplain\n
lml/Orv/prompts.gxt2|\0377\0376O\0000R\0000V\0000_\0000L\0000A\0000B\0000E\0000L\0000_\00000\00000\0000=\0000x\0000\n\0000
-lml/Orv/prompts.gxt2|
CASES
echo "captured $(find "$out" -type f | wc -l) files in $out"
