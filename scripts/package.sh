#!/bin/sh
# make package: what the player installs, as build/package/ and as build/Orv-VERSION.zip, and the
# modder's kit (orv-sim.exe, the player's Orv.asi it plays, the examples and a readme) as
# build/modkit/ and build/Orv-modkit-VERSION.zip; the same bytes from every clean build of one
# commit: fixed modes, every time stamp the commit's (UTC), the files in a fixed order, no extra
# fields. Their text files have CRLF line ends (Notepad before its 2018 update shows an LF file as
# one line); dist/ and examples/ keep LF, as the simulator embeds dist/ as it is and the tests read
# examples/. Prints the SHA-256 of the plug-in and of both zips.
#   package.sh VERSION
set -eu
version=$1
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=build/package zip=build/Orv-$version.zip
kit=build/modkit kitzip=build/Orv-modkit-$version.zip
rm -rf "$out" "$kit" build/Orv-*.zip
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
crlf() { # DIR FILE...
    dir=$1
    shift
    for f in "$@"; do
        sed -e 's/\r$//' -e 's/$/\r/' "$dir/$f" >"$dir/$f.crlf" && mv "$dir/$f.crlf" "$dir/$f"
    done
}
crlf "$out" $docs $labels

# The modder's kit: the simulator for Windows beside the plug-in it plays (the player's very file, so
# that the kit runs as unzipped) and the examples, each session with its timeline (text, CRLF as
# orv-sim.exe prints it: its header names the files the Windows way, lml\Orv\prompts.gxt2) and its
# picture (as drawn).
mkdir -p "$kit/examples"
cp build/win/orv-sim.exe "$out/Orv.asi" dist/Orv-modkit-README.txt "$kit/"
examples=$(cd examples && ls *.session | LC_ALL=C sort | sed 's/\.session$//')
kittexts=Orv-modkit-README.txt kitfiles="orv-sim.exe Orv.asi Orv-modkit-README.txt"
for e in $examples; do
    for f in "$e.session" "$e.svg"; do cp "examples/$f" "$kit/examples/"; done
    awk 'NF == 0 { body = 1 } !body && /^(settings file|label file|labels): / { gsub("/", "\\") } { print }' \
        "examples/$e.expected" >"$kit/examples/$e.expected"
    kittexts="$kittexts examples/$e.session examples/$e.expected"
    kitfiles="$kitfiles examples/$e.session examples/$e.expected examples/$e.svg"
done
crlf "$kit" $kittexts

# Where Orv.asi's bytes go, section by section, against its limit: the contributor's guide points
# here rather than writing figures out that a change would leave behind.
limit=$(sed -n 's/^set(ORV_ASI_MAX_BYTES \([0-9]*\))$/\1/p' CMakeLists.txt)
sections=build/win/Orv.sections.txt
{
    x86_64-w64-mingw32-objdump -p build/win/Orv.asi
    echo SECTIONS
    x86_64-w64-mingw32-objdump -h build/win/Orv.asi
} | awk -v size="$(stat -c %s build/win/Orv.asi)" -v limit="$limit" '
    function hex(s,   n, i) { n = 0; s = tolower(s); for (i = 1; i <= length(s); i++) n = n * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1; return n }
    $1 == "FileAlignment" { align = hex($2) }
    $1 == "SizeOfHeaders" { headers = hex($2) }
    $1 == "SECTIONS" { table = 1; next }
    table && $2 ~ /^\./ { name = $2; bytes = hex($3); next }
    table && name != "" {
        if ($0 ~ /CONTENTS/) { padded = int((bytes + align - 1) / align) * align; left = padded - bytes }
        else { padded = 0; left = "-" }
        row[++rows] = sprintf("%-9s %7d %13d %24s", name, bytes, padded, left)
        name = ""
    }
    END {
        printf "Orv.asi: %d bytes; at most %d (ORV_ASI_MAX_BYTES in CMakeLists.txt), ", size, limit
        if (size > limit) printf "%d over\n", size - limit; else printf "%d to spare\n", limit - size
        printf "each section padded to %d bytes in the file; a section without contents takes none\n\n", align
        printf "%-9s %7s %13s %24s\n", "section", "bytes", "in the file", "left in its last block"
        printf "%-9s %7s %13d\n", "headers", "", headers
        for (i = 1; i <= rows; i++) print row[i]
    }' >"$sections"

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
(
    cd "$kit"
    chmod 755 . examples orv-sim.exe && chmod 644 Orv.asi Orv-modkit-README.txt examples/*
    touch -t "$stamp" $kitfiles examples
    zip -qX -D "$root/$kitzip" $kitfiles
)
echo "$out/ and $zip; $kit/ and $kitzip; Orv.asi's sections in $sections"
(cd build && sha256sum package/Orv.asi "Orv-$version.zip" "Orv-modkit-$version.zip")
