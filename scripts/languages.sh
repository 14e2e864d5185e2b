#!/bin/sh
# The game's language codes in the game's order, one a line, read from the plug-in's own table
# (kLanguageCodes in src/config/languages.h), so a language added there reaches the package too.
#   languages.sh [ROOT]
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
codes=$(sed -n '/kLanguageCodes\[/,/};/p' "$root/src/config/languages.h" | grep -o '"[A-Za-z-]*"' | tr -d '"')
[ -n "$codes" ] || { echo "languages.sh: no kLanguageCodes table in $root/src/config/languages.h" >&2; exit 1; }
printf '%s\n' $codes
