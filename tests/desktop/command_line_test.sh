#!/usr/bin/env bash
# The game's command line as a user meets it: --help, level numbers outside the game, and a
# window asked for where there is no display (as over SSH), which must say so and stop instead
# of running unseen.
#
#   command_line_test.sh DRAV_EXECUTABLE
set -uo pipefail
drav="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS STREAM LINES PATTERN ARGS...: runs the game with ARGS and no display, and checks
# its exit status, that it wrote only to STREAM (out or err), LINES lines there (any number for
# "-"), and that PATTERN (an extended regular expression) is among them.
expect() {
  local status="$1" stream="$2" lines="$3" pattern="$4"
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work" \
    timeout 10 "$drav" "$@" >"$work/out" 2>"$work/err"
  local got=$? other=err
  [ "$stream" = err ] && other=out
  local count
  count=$(wc -l <"$work/$stream")
  if [ "$got" -ne "$status" ] || [ -s "$work/$other" ] || { [ "$lines" != - ] && [ "$count" -ne "$lines" ]; } ||
    ! grep -Eq -- "$pattern" "$work/$stream"; then
    echo "FAILED: drav $*: status $got (wanted $status), wanted $lines lines on std$stream matching" \
      "/$pattern/ and nothing on std$other; it wrote:"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
  fi
}

no_display='^drav: no display to open a window on .*\./run web.*--headless'
expect 0 out - '^usage: drav ' --help
expect 0 out - '^  --level N .*1 to 50' --size 540x1080 --help
expect 1 err 1 "$no_display"
expect 1 err 1 "$no_display" --level 1
expect 1 err 1 "$no_display" --level 50 --size 540x1080
expect 2 err - '^drav: --level takes a level number from 1 to 50, not 99$' --level 99
expect 2 err - '^drav: --level takes a level number from 1 to 50, not 0$' --level 0
expect 2 err - '^drav: --level takes a level number from 1 to 50, not 3x$' --headless --script x --level 3x
expect 2 err - '^drav: unknown option --hepl$' --hepl
expect 2 err - '^drav: --cutout takes a height in pixels, for example 120$' --headless --script x --cutout big
[ "$failures" -eq 0 ]
