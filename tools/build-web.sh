#!/usr/bin/env bash
# Builds the game for browsers with Emscripten (web/CMakeLists.txt, in build/web/cmake) and lays
# out the whole site afresh in build/web/site: the page with its own splash, its manifest and
# worker, the icons, the font and the compiled game with its content, each file with its
# precompressed copies (FILE.br, FILE.gz) beside it.
#   tools/build-web.sh           the site
#   tools/build-web.sh --sizes   also where the WebAssembly's bytes go, by part and by function
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="$here/build/web/site"
work="$here/build/web/cmake"
font=/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf
# Debian's own Python, which has fontTools and brotli (another python3 may come first on PATH).
python=/usr/bin/python3
jobs="${DRAV_JOBS:-$(nproc)}"  # parallel compiles

# Emscripten's optimizer needs Debian's acorn, which lives where the machine's node does not look.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The Closure compiler for the JavaScript glue comes from npm (web/tools/package.json).
if ! command -v npm >/dev/null; then  # the machine's Node.js usually brings npm; Debian's does not
  [ "$(id -u)" -ne 0 ] && sudo="sudo" || sudo=""
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq npm
fi
(cd "$here/web/tools" && { [ node_modules/.package-lock.json -nt package-lock.json ] ||
  npm ci --no-audit --no-fund --loglevel=error; })
closure="$here/web/tools/node_modules/google-closure-compiler-linux/compiler"

configure() {  # folder, extra CMake arguments
  local folder="$1"
  shift
  if [ ! -f "$folder/CMakeCache.txt" ] || ! grep -q "^DRAV_CLOSURE_COMPILER:FILEPATH=$closure$" "$folder/CMakeCache.txt"; then
    emcmake cmake -S "$here/web" -B "$folder" -C "$here/cmake/compiler_cache.cmake" -DDRAV_CLOSURE_COMPILER="$closure" "$@" >/dev/null
  fi
}
configure "$work"
cmake --build "$work" -j "$jobs" -- --no-print-directory

if [ "${1:-}" = --sizes ]; then
  # The same code with its functions' names kept (which changes nothing else), apart from the site.
  configure "$here/build/web/sizes" -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs -DDRAV_WASM_NAMES=ON
  cmake --build "$here/build/web/sizes" -j "$jobs" -- --no-print-directory
  "$python" "$here/web/tools/wasm-sizes.py" "$here/build/web/sizes/drav.wasm" 40
fi

rm -rf "$site"
mkdir -p "$site"
cp "$here/web/manifest.webmanifest" "$work/drav.js" "$work/drav.wasm" \
  "$work/drav-late.data" "$site/"
# The splash as the page's own picture, so the first one waits for neither font nor game.
splash="$("$python" "$here/web/tools/splash.py" "$here/content" "$font")"
# The page and the worker go without their comments (a sixth of the page's download).
strip="$here/web/tools/strip-comments.py"
"$python" "$strip" <"$here/web/index.html" |
  SPLASH="$splash" "$python" -c 'import os, sys; sys.stdout.write(sys.stdin.read().replace("@SPLASH@", os.environ["SPLASH"]))' \
    >"$site/index.html"
# The icons are three flat colours, so a palette of at most 64 (their edges' blends) keeps them
# as drawn at two fifths of the bytes.
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$here/web/icon.svg" -o "$work/icon-$size.png"
  pngquant --quality=64-90 --speed 1 --strip --force --output "$work/icon-$size-palette.png" "$work/icon-$size.png"
  zopflipng -y -m "$work/icon-$size-palette.png" "$site/icon-$size.png" >/dev/null
done
# The font cut down to what the game writes, ASCII, and the typographic dashes, quotes and
# ellipsis, without kerning or ligatures (the desktop draws text without them too), as WOFF2: a
# ninth of the whole font's download.
pyftsubset "$font" --unicodes="U+0020-0060,U+007B-007E,U+2013-2014,U+2018-201D,U+2026" \
  --layout-features='' --desubroutinize --flavor=woff2 --output-file="$site/DravFont.woff2"
# The worker's cache is named after everything it keeps, so any change reaches players.
version="$(cd "$site" && cat index.html manifest.webmanifest icon-192.png icon-512.png \
  DravFont.woff2 drav.js drav.wasm drav-late.data "$here/web/sw.js" | sha256sum | cut -c1-16)"
"$python" "$strip" <"$here/web/sw.js" | sed "s/@VERSION@/$version/" >"$site/sw.js"

# What a static host sends a browser that takes it: brotli at its best and gzip by zopfli (a
# few per cent smaller than gzip's own best), each kept only where it is smaller than the file
# (not for the PNGs and the font, which are compressed already).
for file in "$site"/*; do
  zopfli --i15 -c "$file" >"$file.gz"
  "$python" -c 'import brotli, sys; sys.stdout.buffer.write(brotli.compress(open(sys.argv[1], "rb").read(), quality=11))' \
    "$file" >"$file.br"
  for copy in "$file.gz" "$file.br"; do
    [ "$(stat -c %s "$copy")" -lt "$(stat -c %s "$file")" ] || rm "$copy"
  done
done
echo "web site: $site" >&2
