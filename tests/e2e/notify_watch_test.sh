#!/usr/bin/env bash
# morvikctl notify and watch on a private session bus: what one program
# sends, the other prints, with the agreed codes, keys and types.
# Run inside dbus-run-session.
set -euo pipefail
ctl_bin=$1
tmp=$(mktemp -d)
watch_pid=
cleanup() {
  [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$ctl_bin" watch >"$tmp/out" 2>"$tmp/err" &
watch_pid=$!
for _ in $(seq 200); do
  grep -q "^watching" "$tmp/err" && break
  kill -0 "$watch_pid" 2>/dev/null || fail "watch exited: $(cat "$tmp/err")"
  sleep 0.05
done
grep -q "^watching" "$tmp/err" || fail "watch never started"

# Every message the configuration application sends, one process each.
"$ctl_bin" notify 101
"$ctl_bin" notify 111 1 4
"$ctl_bin" notify 111 2 1
"$ctl_bin" notify 111 3 2 16 18
"$ctl_bin" notify 111 4 3
"$ctl_bin" notify 110 0
"$ctl_bin" notify 110 1
"$ctl_bin" notify 110
"$ctl_bin" notify 121
"$ctl_bin" notify abc >/dev/null 2>&1 && fail "a bad code was accepted"

expected="MorvikSettingChange 101
MorvikSettingChange 111 value1=1 value2=4
MorvikSettingChange 111 value1=2 value2=1
MorvikSettingChange 111 value1=3 value2=2 value3=16 value4=18
MorvikSettingChange 111 value1=4 value2=3
MorvikSettingChange 110 value1=false
MorvikSettingChange 110 value1=true
MorvikSettingChange 110
MorvikSettingChange 121"
for _ in $(seq 200); do
  [ "$(wc -l <"$tmp/out")" -ge 9 ] && break
  sleep 0.05
done
[ "$(cat "$tmp/out")" = "$expected" ] || fail "watch printed:
$(cat "$tmp/out")"

kill -INT "$watch_pid"
wait "$watch_pid" || fail "watch did not end cleanly on SIGINT"
watch_pid=
echo "notify and watch: all checks passed"
