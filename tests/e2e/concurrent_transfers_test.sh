#!/usr/bin/env bash
# Three programs write and read the same virtual mouse at once; none may
# ever read a value that belongs to another one's request.
set -euo pipefail

hammer=$1
ctl_bin=$3
. "$(dirname "$0")/simlib.sh"
start_sim "$2"
"$sim_bin" ctl --socket "$sock" poke 0x3b00 a5

# Programs from different environments (sudo, cron, ssh: another or no
# XDG_RUNTIME_DIR) still meet the same lock, which belongs to the device.
export MORVIK_DEVICE="sim:$sock"
mkdir -p "$tmp/run-a" "$tmp/run-b"
pids=()
XDG_RUNTIME_DIR=$tmp/run-a "$hammer" 0x3b10 300 0x3b00 0xa5 &
pids+=($!)
XDG_RUNTIME_DIR=$tmp/run-b "$hammer" 0x3b20 300 0x3b00 0xa5 &
pids+=($!)
env -u XDG_RUNTIME_DIR "$hammer" 0x3b30 300 0x3b00 0xa5 &
pids+=($!)
status=0
for p in "${pids[@]}"; do
  wait "$p" || status=1
done
[ "$status" -eq 0 ] || fail "a program read another one's answer"

# A holder that never lets go (a program stopped with Ctrl-Z in the middle
# of a transfer) delays the others by a few seconds at most: then they fail
# with a clear reason instead of waiting for ever.
flock --no-fork "$sock.lock" sleep 60 &
holder=$!
for _ in $(seq 200); do flock -n "$sock.lock" true || break; sleep 0.05; done
kill -STOP "$holder"
set +e
err=$("$ctl_bin" peek 0x3b00 2>&1 >/dev/null); rc=$?
set -e
kill -KILL "$holder"; wait "$holder" 2>/dev/null || true
expect_eq "$rc" 1 "peek while another program holds the mouse"
grep -q "the mouse is busy with another program" <<<"$err" || fail "no reason given: $err"
expect_eq "$("$ctl_bin" peek 0x3b00)" "a5" "peek once the holder is gone"

echo "concurrent transfers: every value read back was right"
