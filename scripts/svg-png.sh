#!/bin/sh
# An SVG timeline as the PNG a browser draws of it, to look at as a reader of a forum post would:
#   svg-png.sh PICTURE.svg OUT.png
# Installs what it needs through install-deps.sh picture (Debian's chromium).
set -eu
svg=$1 png=$2
sh "$(dirname "$0")/install-deps.sh" picture
# The picture's own size, in whole pixels (it gives them with a decimal).
size=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)[0-9.]*"[^>]* height="\([0-9]*\)[0-9.]*".*/\1,\2/p' "$svg" | head -1)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# As root Chromium starts only without its sandbox; a user's runs keep it.
sandbox=""
[ "$(id -u)" -ne 0 ] || sandbox="--no-sandbox"
chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" $sandbox \
    --hide-scrollbars --window-size="${size:-1600,900}" --screenshot="$(realpath "$png")" \
    "file://$(realpath "$svg")" >/dev/null 2>&1
echo "$png"
