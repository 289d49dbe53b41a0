#!/usr/bin/env bash
# Three programs write and read the same virtual mouse at once; none may
# ever read a value that belongs to another one's request.
set -euo pipefail

hammer=$1
sim_bin=$2
tmp=$(mktemp -d)
sock=$tmp/mouse.sock
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

"$sim_bin" serve --socket "$sock" --memory "$tmp/memory.bin" --quiet &
sim_pid=$!
for _ in $(seq 200); do
  "$sim_bin" ctl --socket "$sock" poke 0x3b00 a5 >/dev/null 2>&1 && break
  sleep 0.05
done

export MORVIK_DEVICE="sim:$sock"
export XDG_RUNTIME_DIR=$tmp
pids=()
for addr in 0x3b10 0x3b20 0x3b30; do
  "$hammer" "$addr" 300 0x3b00 0xa5 &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do
  wait "$p" || status=1
done
[ "$status" -eq 0 ] || { echo "FAIL: a program read another one's answer" >&2; exit 1; }
echo "concurrent transfers: every value read back was right"
