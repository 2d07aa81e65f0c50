#!/usr/bin/env bash
# A window run with the default sound driver on a machine without a sound card (as under
# Xvfb here) prints only the game's own log lines: the audio libraries' complaints go to the
# log file at debug level.
#   quiet_terminal.sh GAME_EXECUTABLE
set -euo pipefail
game="$1"
[[ -n "${DISPLAY:-}" ]] || { echo "quiet terminal test: needs a display" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The tests run with the null sound driver; this run takes the default one, as a player's does.
# Counted in frames: another window taking the focus pauses the game, and game time with it.
output="$(timeout 240 env -u ALSOFT_DRIVERS "$game" --data-dir "$data" --level 1 --frames 60 2>&1)" || {
  echo "$output" >&2
  echo "quiet terminal test: the game failed" >&2
  exit 1
}
foreign="$(grep -v -E '^\[(info|warning|error)\] ' <<<"$output" || true)"
if [[ -n "$foreign" ]]; then
  echo "quiet terminal test: lines that are not the game's own:" >&2
  echo "$foreign" >&2
  exit 1
fi
echo "quiet terminal test: $(wc -l <<<"$output") lines, all the game's own"
