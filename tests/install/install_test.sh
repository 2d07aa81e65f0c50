#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere and plays level 1 to
# a win with the installed game; checks the launcher entry, the store metadata, the icons and
# the manual page it installed.
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
mv "$work/first" "$work/moved"
prefix="$work/moved"
id=org.flipwheel.Flipwheel

[[ -x "$prefix/bin/flipwheel" ]] || fail "no bin/flipwheel"
[[ -f "$prefix/share/flipwheel/levels/01.json" ]] || fail "no content under share/flipwheel"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the launcher entry is invalid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "the store metadata is invalid"; }
for size in 16 22 24 32 48 64 128 256 512; do
  [[ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ]] || fail "no ${size}px icon"
done
man="$prefix/share/man/man6/flipwheel.6"
[[ -s "$man" ]] || fail "no manual page"
grep -q -F -- "\\-\\-level" "$man" || fail "the manual page does not list the options"

# The moved game must find its own content, not the sources'.
unset FLIPWHEEL_CONTENT
result="$("$prefix/bin/flipwheel" --headless --data-dir "$work/data" --level 1 --autodrive \
  --until win --result-json 2>"$work/run.log")" || { cat "$work/run.log" >&2; fail "the installed game failed"; }
grep -q '"outcome":"win"' <<<"$result" || fail "the installed game did not win level 1: $result"
grep -q "content from $prefix/share/flipwheel" "$work/data/flipwheel.log" ||
  fail "the installed game did not use its own content: $(head -3 "$work/data/flipwheel.log")"
echo "install test: installed, moved, validated and won level 1 from $prefix"
