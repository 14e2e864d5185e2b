#!/bin/sh
# make repro: two clean builds of the committed HEAD, in fresh clones under two different paths, one
# after the other and with different umasks, must give byte-identical Orv.asi, Orv-VERSION.zip and
# Orv-modkit-VERSION.zip, each with its text files in CRLF and the kit's Orv.asi the player's.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/orv-repro.XXXXXX")
trap 'rm -rf "$work"' EXIT
one=$work/one/orv
two=$work/second-build/Orv-checkout
for dir in "$one" "$two"; do
    git clone -q "$root" "$dir"
done
(cd "$one" && umask 022 && make package >"$work/one.log" 2>&1) || { cat "$work/one.log"; exit 1; }
sleep 2 # a later build time, which must not show
(cd "$two" && umask 077 && make package >"$work/two.log" 2>&1) || { cat "$work/two.log"; exit 1; }
echo "HEAD $(git -C "$root" log --oneline -1)"
rc=0
# Each build's text files in CRLF, and its kit's Orv.asi the player's, whatever the umask or the path
# of its checkout.
for dir in "$one" "$two"; do
    sh "$dir/scripts/package-check.sh" --text >/dev/null || { sh "$dir/scripts/package-check.sh" --text; rc=1; }
done
version=$(grep -o 'Orv VERSION [0-9.]*' "$one/CMakeLists.txt" | cut -d' ' -f3)
for f in package/Orv.asi "Orv-$version.zip" "Orv-modkit-$version.zip"; do
    [ -f "$one/build/$f" ] && [ -f "$two/build/$f" ] || { echo "missing   $f"; rc=1; continue; }
    a=$(sha256sum <"$one/build/$f" | cut -d' ' -f1)
    b=$(sha256sum <"$two/build/$f" | cut -d' ' -f1)
    if [ "$a" = "$b" ]; then
        echo "same    $a  $f"
    else
        echo "differs $a $b  $f"
        rc=1
    fi
done
[ $rc = 0 ] && echo "two clean builds are byte-identical"
exit $rc
