#!/bin/bash
# Plays the whole-game session of SessionPlayTest by keys, in a window under xvfb-run, and
# records it (--record --from-start) into tests/game/sessions/menu_level2_car1.replay:
# the menu, the level strip, level 2 won at full throttle as its solution drives it, back to
# the menu, car 1 bought at the stand, and the next level started with it.
#
#   xvfb-run -a -s "-screen 0 1920x1080x24" tests/game/sessions/record_session.sh BUILD_DIR
#
# The keys go in through the X server (xdotool), at the pace of the clock; the recording keeps
# every frame's length and keys, so its replay is the same session whatever the pace was.
set -euo pipefail
build=${1:-build/release}
out=${2:-$(dirname "$0")/menu_level2_car1.replay}
game="$build/flipwheel"
data=$(mktemp -d)
# Level 1 won (level 2 open and played last), the controls tutorial seen, and the gold that
# with level 2's pay covers car 1 (2000).
"$game" --data-dir "$data" --import-save '{"lvl0":1,"ls":1,"tr":1,"g":1500,"wft":0}'
ALSOFT_DRIVERS=null "$game" --data-dir "$data" --size 960x540 --seed 1 --from-start \
  --record "$out" &
pid=$!
win=$(xdotool search --sync --pid "$pid" | head -1)
xdotool windowfocus --sync "$win" || true
press() { xdotool key --delay 80 "$@"; }
sleep "${WARMUP:-14}"     # the loading screen and the long entrance of the first visit
press Return; sleep 2.5   # Play: the car stand
press Return; sleep 2.5   # Select: the level strip, on level 2
press Return; sleep 7     # Start: the flight, the fade, level 2
xdotool keydown w; sleep "${DRIVE:-55}"; xdotool keyup w
sleep 3
press Left Left; sleep 0.5; press Return; sleep 9   # the win panel's Menu, the menu's entrance
press Return; sleep 2.5   # Play: the car stand, car 0
press d; sleep 1.5        # car 1, locked: Buy
press Return; sleep 1.5   # the confirmation
press Return; sleep 4     # Buy: "UNLOCKED!", the screen comes back, the rate prompt comes in
press Return; sleep 1     # the rate prompt's Later
press Return; sleep 2.5   # Select: the strip
press Return; sleep 6     # Start: the next level with car 1
kill -TERM "$pid"
wait "$pid" || true
rm -rf "$data"
