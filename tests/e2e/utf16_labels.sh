#!/bin/sh
# Label files saved as UTF-16 without a byte order mark, in either byte order, in English and in
# Chinese, keyed or as an old file of plain lines: in-process and through the packaged Orv.asi under
# Wine the plug-in reads them as UTF-16, so the record holds every label of the file as UTF-8, the two
# records are identical, and each Orv.log notes how the file was read.
#   utf16_labels.sh ORV_SIM WIN_BUILD_DIR PACKAGE_DIR WORK_DIR
set -eu
export LC_ALL=C.UTF-8
sim=$1 win=$2 package=$3 work=$4
rm -rf "$work" && mkdir -p "$work"

# A text as the record writes it: printable ASCII as it is, every other byte as \xHH.
escaped() {
    printf %s "$1" | od -An -v -tx1 | tr -s ' ' '\n' | grep . | while read -r h; do
        d=$((0x$h))
        if [ "$d" -ge 128 ] || [ "$d" -lt 32 ]; then
            printf '\\x%s' "$(echo "$h" | tr a-f A-F)"
        else
            printf "\\$(printf %03o "$d")"
        fi
    done
}

# One game: NAME LANGUAGE FILE ORDER TEXTS, where TEXTS is the label file in UTF-8 (one label a line,
# keyed or not) and ORDER the byte order it is saved in.
play() {
    name=$1 language=$2 file=$3 order=$4 texts=$5
    game="$work/$name/game"
    mkdir -p "$game"
    cp -r "$package/." "$game/"
    rm -f "$game/Orv-README.txt"
    sed 's/$/\r/' "$texts" | iconv -f UTF-8 -t "UTF-16$order" >"$game/lml/Orv/$file"
    if head -c 2 "$game/lml/Orv/$file" | od -An -tx1 | grep -Eq 'ff fe|fe ff'; then
        echo "$name: the file begins with a byte order mark"
        exit 1
    fi
    session="$work/$name/labels.session"
    printf 'frames 30\n1 language %s\n3 scenario PROP_HUMAN_SEAT_CHAIR\n5 key 89 tap\n' "$language" >"$session"

    "$sim" run "$session" --game "$game" --record "$work/$name/linux.txt" >"$work/$name/linux.timeline"
    mv "$game/Orv.log" "$work/$name/linux.log"
    z() { echo "Z:$1"; }
    /usr/lib/wine/wine64 "$win/orv-runner.exe" "$(z "$game/Orv.asi")" "$(z "$session")" "$(z "$game")" \
        "$(z "$work/$name/wine.txt")"
    if ! cmp -s "$work/$name/linux.txt" "$work/$name/wine.txt"; then
        echo "$name: records differ ($work/$name):"
        diff -u "$work/$name/linux.txt" "$work/$name/wine.txt" | head -40
        exit 1
    fi
    # Every label of the file reaches the game as its UTF-8 text (a ';' line is a note for translators).
    grep -v -e '^;' -e '^$' "$texts" | while IFS= read -r line; do
        text=${line#*=}
        grep -qF "\"$(escaped "$text")\"" "$work/$name/linux.txt" || {
            echo "$name: the record lacks the label \"$text\""
            exit 1
        }
    done
    case $order in LE) endian=little ;; *) endian=big ;; esac
    for log in "$work/$name/linux.log" "$game/Orv.log"; do
        tr -d '\r' <"$log" | grep -qF "$file: read as UTF-16 ($endian endian) without a byte-order mark" || {
            echo "$name: $log does not say how the label file was read:"
            cat "$log"
            exit 1
        }
    done
    echo "$name: $(wc -l <"$work/$name/linux.txt") lines identical"
}

# English, each label changed so that the built-in texts cannot pass for it.
# The package's files have CRLF line ends; they are written anew below, so their lines go without.
tr -d '\r' <"$package/lml/Orv/prompts.gxt2" | grep -v -e '^;' -e '^$' | sed 's/=/=Z\xC3\xBC /' >"$work/english.txt"
play english_le en-US prompts.gxt2 LE "$work/english.txt"
play english_be en-US prompts.gxt2 BE "$work/english.txt"
tr -d '\r' <"$package/lml/Orv/prompts.zh-TW.gxt2" >"$work/chinese.txt"
play chinese_be zh-TW prompts.zh-TW.gxt2 BE "$work/chinese.txt"
# An old file without keys, its lines in order.
tr -d '\r' <"$package/lml/Orv/prompts.zh-CN.gxt2" | grep -v -e '^;' -e '^$' | sed 's/^[^=]*=//' >"$work/plain.txt"
play chinese_plain_le zh-CN prompts.zh-CN.gxt2 LE "$work/plain.txt"
