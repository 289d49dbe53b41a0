#!/usr/bin/env bash
# The configuration application speaks the session's language from its
# start: started without a mouse, it warns in a window whose title is in
# that language (English for a language the suite does not speak). The
# windows are read from the X server as a window list reads them.
# Run inside dbus-run-session, on an X display.
set -euo pipefail
option_bin=$1
[ -n "${DISPLAY:-}" ] || { echo "SKIP: no X display"; exit 77; }
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo is not installed (Debian: x11-utils)"; exit 77; }
tmp=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# LANGUAGE, then the title the warning's window carries.
cases=(
  "de|Maus nicht verbunden — Morvik"
  "ja|マウスが接続されていません — Morvik"
  "zh_TW.UTF-8|滑鼠未連接 — Morvik"
  "nl|Mouse Not Connected — Morvik"
)
for c in "${cases[@]}"; do
  language=${c%%|*}
  title=${c#*|}
  mkdir -p "$tmp/$language"
  LANGUAGE=$language XDG_DATA_HOME="$tmp/$language/data" XDG_CONFIG_HOME="$tmp/$language/config" \
    XDG_CACHE_HOME="$tmp/$language/cache" MORVIK_DEVICE="sim:$tmp/no-mouse.sock" \
    "$option_bin" >"$tmp/$language/out" 2>&1 &
  pid=$!
  found=
  for _ in $(seq 300); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
      found=1
      break
    fi
    kill -0 "$pid" 2>/dev/null || fail "$language: the application ended: $(cat "$tmp/$language/out")"
    sleep 0.05
  done
  [ -n "$found" ] || fail "$language: no window \"$title\"; there are: $(xwininfo -root -tree | grep -o '"[^"]*Morvik"' | sort -u | tr '\n' ' ')"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
echo "PASS"
