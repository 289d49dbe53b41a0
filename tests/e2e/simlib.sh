# Shared by the end-to-end scripts: a virtual mouse in a private folder,
# stopped and removed when the script exits. Source it, then call start_sim.
#   $tmp   the private folder      $sock  the simulator's socket
tmp=$(mktemp -d)
sock=$tmp/mouse.sock
sim_pid=
_sim_cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap _sim_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"; }

# start_sim SIM_BINARY: serves $sock with its memory in $tmp and waits until
# it answers.
start_sim() {
  sim_bin=$1
  "$sim_bin" serve --socket "$sock" --memory "$tmp/memory.bin" --quiet &
  sim_pid=$!
  for _ in $(seq 200); do
    "$sim_bin" ctl --socket "$sock" peek 0 >/dev/null 2>&1 && return 0
    kill -0 "$sim_pid" 2>/dev/null || fail "simulator exited"
    sleep 0.05
  done
  fail "simulator did not answer"
}

stop_sim() {
  kill "$sim_pid" 2>/dev/null || true
  wait "$sim_pid" 2>/dev/null || true
  sim_pid=
}
