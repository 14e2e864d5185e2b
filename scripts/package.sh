#!/bin/sh
# make package: what the player installs, as build/package/ and as build/Orv-VERSION.zip, the same
# bytes from every clean build of one commit: fixed modes, every time stamp the commit's (UTC), the
# files in a fixed order, no extra fields. Its text files have CRLF line ends (Notepad before its 2018
# update shows an LF file as one line); dist/ keeps LF, as the simulator embeds it as it is. Prints
# the SHA-256 of the plug-in and of the zip.
#   package.sh VERSION
set -eu
version=$1
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=build/package zip=build/Orv-$version.zip
rm -rf "$out" build/Orv-*.zip
mkdir -p "$out/lml/Orv"
docs="Orv.ini Orv-README.txt Orv-TRANSLATING.txt LICENSE"
cp build/win/Orv.asi dist/Orv.ini dist/Orv-README.txt dist/Orv-TRANSLATING.txt LICENSE "$out/"
# The labels: English, then one file for each other language of the game, in the game's order
# (the plug-in's table; en-US is the plain file).
languages=$(sh scripts/languages.sh "$root" | grep -vx en-US)
labels=lml/Orv/prompts.gxt2
for l in $languages; do labels="$labels lml/Orv/prompts.$l.gxt2"; done
for f in $labels; do cp "dist/$f" "$out/lml/Orv/"; done
# CRLF in every text file, whatever line ends a checkout gave dist/ (a CR already there is kept once).
for f in $docs $labels; do
    sed -e 's/\r$//' -e 's/$/\r/' "$out/$f" >"$out/$f.crlf" && mv "$out/$f.crlf" "$out/$f"
done

export TZ=UTC
stamp=$(git log -1 --format=%cd --date=format-local:%Y%m%d%H%M.%S 2>/dev/null || true)
[ -n "$stamp" ] || stamp=198001010000.00
files="Orv.asi $docs $labels"
(
    cd "$out"
    chmod 755 . lml lml/Orv && chmod 644 $files
    touch -t "$stamp" $files lml lml/Orv
    zip -qX -D "$root/$zip" $files
)
echo "$out/ and $zip"
(cd build && sha256sum package/Orv.asi "Orv-$version.zip")
