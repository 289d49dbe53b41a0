#!/usr/bin/env bash
# Three programs write and read the same virtual mouse at once; none may
# ever read a value that belongs to another one's request.
set -euo pipefail

hammer=$1
. "$(dirname "$0")/simlib.sh"
start_sim "$2"
"$sim_bin" ctl --socket "$sock" poke 0x3b00 a5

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
[ "$status" -eq 0 ] || fail "a program read another one's answer"
echo "concurrent transfers: every value read back was right"
