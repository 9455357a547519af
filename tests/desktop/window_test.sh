#!/usr/bin/env bash
# The desktop window itself, played with the real pointer on a virtual display (Xvfb, xdotool):
# the splash tapped, the intro skipped, PLAY, and level 1 solved by five presses on its button.
# Then the progress is in the settings file at its default place, the game ends cleanly on a
# close request, and SDL's disk audio driver has received sound, not silence.
#
# Each step waits for what the window shows (read back with xwd) rather than for a time, so a
# slow machine or a sanitizer build only makes it slower.
#
#   window_test.sh DRAV_EXECUTABLE
set -euo pipefail
drav="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
server="" game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT HUP

fail() {
  echo "FAILED: $*"
  [ -f "$work/game.log" ] && sed 's/^/game: /' "$work/game.log"
  exit 1
}

# The window's size, and where things are in it: the scene is 600 units across with its origin
# at the centre, so a unit is 0.75 pixels here.
width=450 height=900
splash=(225 450)
skip=(225 708)      # the intro's skip button
play=(225 414)      # PLAY on the title menu
button1=(225 577)   # level 1's one button
blank=(225 800)     # empty below everything: dark on the splash and intro, white after

# A virtual screen the size of the window; it names its own free display number.
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# The virtual display has no GPU: SDL's software renderer draws the window, through the same
# calls of the game's, and no GL driver is loaded (whose allocations the leak checker of the
# sanitizer build could not name once SDL has unloaded it).
mkdir -p "$work/data"
XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" \
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$drav" --size "${width}x${height}" >"$work/game.log" 2>&1 &
game=$!
window="$(timeout 60 xdotool search --sync --name '^DRAV$' | head -1)" || fail "no window appeared"

# colour X Y: the pixel of the window at X Y as "R G B", from an XWD dump (its header's numbers
# are big-endian; the pixels here are 32 bits in the server's byte order, blue first).
colour() {
  xwd -silent -id "$window" >"$work/shot.xwd" || return 1
  local header_size byte_order bytes_per_line ncolors offset
  read -r header_size < <(od -An -tu4 --endian=big -j0 -N4 "$work/shot.xwd")
  read -r byte_order < <(od -An -tu4 --endian=big -j28 -N4 "$work/shot.xwd")
  read -r bytes_per_line < <(od -An -tu4 --endian=big -j48 -N4 "$work/shot.xwd")
  read -r ncolors < <(od -An -tu4 --endian=big -j76 -N4 "$work/shot.xwd")
  offset=$((header_size + ncolors * 12 + $2 * bytes_per_line + $1 * 4))
  local b0 b1 b2 b3
  read -r b0 b1 b2 b3 < <(od -An -tu1 -j"$offset" -N4 "$work/shot.xwd")
  if [ "$byte_order" -eq 0 ]; then echo "$b2 $b1 $b0"; else echo "$b1 $b2 $b3"; fi
}

# is KIND X Y: whether the pixel at X Y is the game's orange, its white or its dark blue.
is() {
  local r g b
  read -r r g b < <(colour "$2" "$3") || return 1
  case "$1" in
    orange) [ "$r" -gt 200 ] && [ "$g" -gt 50 ] && [ "$g" -lt 140 ] && [ "$b" -lt 100 ] ;;
    white) [ "$r" -gt 235 ] && [ "$g" -gt 235 ] && [ "$b" -gt 235 ] ;;
    dark) [ "$r" -lt 60 ] && [ "$g" -lt 60 ] && [ "$b" -gt 40 ] && [ "$b" -lt 100 ] ;;
  esac
}

# until WHAT CONDITION...: waits up to a minute for the condition, the game still running.
until_shown() {
  local what="$1"
  shift
  for _ in $(seq 600); do
    kill -0 "$game" 2>/dev/null || fail "the game stopped while waiting for $what"
    "$@" && return 0
    sleep 0.1
  done
  fail "waited a minute for $what"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The splash lasts two thirds of a second, so the tap goes in as soon as the first picture is
# drawn; on a slow machine it may land on the intro, which takes it the same way.
first_picture() { is dark "${blank[@]}"; }
skip_shown() { is orange 265 720 && is dark "${blank[@]}"; }
menu_shown() { is orange 150 414 && is white "${blank[@]}"; }
level1_shown() { is orange "${button1[@]}" && is white "${blank[@]}" && ! is orange "${play[@]}"; }

until_shown "the first picture" first_picture
click "${splash[@]}"
until_shown "the intro's skip button" skip_shown
click "${skip[@]}"
until_shown "the title menu" menu_shown
click "${play[@]}"
until_shown "level 1" level1_shown
for _ in 1 2 3 4 5; do click "${button1[@]}"; done

store="$work/data/drav/vazoreriziz.json"
reached2() { grep -Eq '"sohigh": *2([^0-9]|$)' "$store" 2>/dev/null; }
until_shown "level 2 in the settings file" reached2

# A close request (the window manager's, or a signal) ends the game with status 0.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game exited with status $status after a close request"

[ -s "$work/sound.raw" ] || fail "no sound reached the audio device"
[ -n "$(tr -d '\000' <"$work/sound.raw" | head -c 1)" ] || fail "the audio device received only silence"
echo "window test: level 2 reached, $(stat -c %s "$work/sound.raw") bytes of sound"
