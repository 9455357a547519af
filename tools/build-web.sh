#!/usr/bin/env bash
# Builds the game for browsers with Emscripten (web/CMakeLists.txt, in build/web/cmake) and lays
# out the whole site afresh in build/web/site: the page, its manifest and worker, the icons, the
# font and the compiled game with its content.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="$here/build/web/site"
work="$here/build/web/cmake"
font=/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf

# Emscripten's optimizer needs Debian's acorn, which lives where the machine's node does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ ! -f "$work/CMakeCache.txt" ]; then
  emcmake cmake -S "$here/web" -B "$work" -C "$here/cmake/compiler_cache.cmake" >/dev/null
fi
cmake --build "$work" -j "$(nproc)" -- --no-print-directory

rm -rf "$site"
mkdir -p "$site"
cp "$here/web/index.html" "$here/web/manifest.webmanifest" "$here/web/icon.svg" \
  "$work/drav.js" "$work/drav.wasm" "$work/drav.data" "$site/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$here/web/icon.svg" -o "$site/icon-$size.png"
done
# The font cut down to the Latin letters and punctuation, without kerning or ligatures (the
# desktop draws text without them too), as WOFF2: a fifth of the whole font's download.
pyftsubset "$font" --unicodes="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2026,U+20AC" \
  --layout-features='' --desubroutinize --flavor=woff2 --output-file="$site/DravFont.woff2"
# The worker's cache is named after everything it keeps, so any change reaches players.
version="$(cd "$site" && cat index.html manifest.webmanifest icon.svg icon-192.png icon-512.png \
  DravFont.woff2 drav.js drav.wasm drav.data "$here/web/sw.js" | sha256sum | cut -c1-16)"
sed "s/@VERSION@/$version/" "$here/web/sw.js" >"$site/sw.js"
echo "web site: $site" >&2
