#!/usr/bin/env bash
# Builds the game for browsers with Emscripten (web/CMakeLists.txt, in build/web/cmake) and lays
# out the whole site in build/web/site, or in the folder given: the page, its manifest and
# worker, the icons, the font and the compiled game with its content.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="${1:-$here/build/web/site}"
work="$here/build/web/cmake"
font=/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf

# Emscripten's optimizer needs Debian's acorn, which lives where the machine's node does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ ! -f "$work/CMakeCache.txt" ]; then
  emcmake cmake -S "$here/web" -B "$work" >/dev/null
fi
cmake --build "$work" -j "$(nproc)" -- --no-print-directory

mkdir -p "$site"
cp "$here/web/index.html" "$here/web/manifest.webmanifest" "$here/web/icon.svg" "$font" \
  "$work/drav.js" "$work/drav.wasm" "$work/drav.data" "$site/"
for size in 192 512; do
  if [ ! -f "$site/icon-$size.png" ] || [ "$here/web/icon.svg" -nt "$site/icon-$size.png" ]; then
    rsvg-convert -w "$size" -h "$size" "$here/web/icon.svg" -o "$site/icon-$size.png"
  fi
done
# The worker's cache is named after everything it keeps, so any change reaches players.
version="$(cd "$site" && cat index.html manifest.webmanifest icon.svg icon-192.png icon-512.png \
  LeagueSpartan-Bold.otf drav.js drav.wasm drav.data "$here/web/sw.js" | sha256sum | cut -c1-16)"
sed "s/@VERSION@/$version/" "$here/web/sw.js" >"$site/sw.js"
echo "web site: $site" >&2
