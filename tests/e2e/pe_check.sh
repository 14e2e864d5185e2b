#!/bin/sh
# The shipped plug-in as Windows sees it: a stripped 64-bit PE that imports system libraries only (no
# host library, no C++ runtime DLL), exports nothing, carries a version resource of VERSION, and
# needs no C runtime start-up: its link map (MAP) shows no static constructor, destructor,
# C runtime initialiser or thread-local, which nothing would run; and takes at most MAX_BYTES.
#   pe_check.sh ORV_ASI VERSION MAP MAX_BYTES
set -eu
asi=$1 version=$2 map=$3 max=$4
od=x86_64-w64-mingw32-objdump
size=$(stat -c %s "$asi")
[ "$size" -le "$max" ] || { echo "Orv.asi takes $size bytes, more than $max (build/win/Orv.map tells where they go)"; exit 1; }
echo "size: $size bytes, at most $max"
dlls=$($od -p "$asi" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
# None would mean the loader finds no import directory (cmake/orv-asi.ld lays the tables out).
[ -n "$dlls" ] || { echo "no import table found"; exit 1; }
echo "imports: $(echo $dlls)"
for d in $dlls; do
    case "$d" in
    KERNEL32.dll | msvcrt.dll) ;;
    *) echo "unexpected import: $d"; exit 1 ;;
    esac
done
$od -f "$asi" | grep -q 'file format pei-x86-64' || { echo "not a 64-bit PE"; exit 1; }
$od -h "$asi" | grep -q '\.debug' && { echo "not stripped"; exit 1; }

# An empty export directory may stand; any address or name in it is an export.
exports=$($od -p "$asi" | sed -n '/^Number in:/,/^Table Addresses/s/^[[:space:]]*\(Export Address Table\|\[Name Pointer\/Ordinal\] Table\)[[:space:]]*//p')
for n in $exports; do
    [ $((0x$n)) -eq 0 ] || { echo "exports $((0x$n)) entries:"; $od -p "$asi" | sed -n '/Ordinal\/Name Pointer/,/^$/p' | head -20; exit 1; }
done
echo "exports: none"

# The version resource's texts are UTF-16; each value follows its name.
strings -el -n 3 "$asi" >"${TMPDIR:-/tmp}/pe_check.$$"
value() { sed -n "/^$1\$/{n;p;q}" "${TMPDIR:-/tmp}/pe_check.$$"; }
for field in FileVersion ProductVersion; do
    [ "$(value $field)" = "$version" ] || { echo "$field is '$(value $field)', not $version"; exit 1; }
done
[ "$(value ProductName)" = Orv ] || { echo "ProductName is '$(value ProductName)'"; exit 1; }
[ "$(value OriginalFilename)" = Orv.asi ] || { echo "OriginalFilename is '$(value OriginalFilename)'"; exit 1; }
echo "version: $version, $(value FileDescription)"
rm -f "${TMPDIR:-/tmp}/pe_check.$$"

# Input sections land on lines of their own that begin with a space and the section's name.
startup=$(grep -E '^ (\.ctors|\.ctor|\.dtors|\.dtor|\.CRT\$X|\.tls)' "$map" || true)
[ -z "$startup" ] || { echo "code that only a C runtime start-up would run:"; echo "$startup"; exit 1; }
echo "start-up: none needed"
