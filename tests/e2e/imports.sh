#!/bin/sh
# The shipped plug-in imports system libraries only: no host library, no C++ runtime DLL.
set -eu
asi=$1
dlls=$(x86_64-w64-mingw32-objdump -p "$asi" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
echo "imports: $(echo $dlls)"
for d in $dlls; do
    case "$d" in
    KERNEL32.dll | msvcrt.dll | USER32.dll) ;;
    *) echo "unexpected import: $d"; exit 1 ;;
    esac
done
x86_64-w64-mingw32-objdump -f "$asi" | grep -q 'file format pei-x86-64' || { echo "not a 64-bit PE"; exit 1; }
x86_64-w64-mingw32-objdump -h "$asi" | grep -q '\.debug' && { echo "not stripped"; exit 1; }
exit 0
