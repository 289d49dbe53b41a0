#!/usr/bin/env bash
# The installed daemon program end to end: morvik-daemon on the virtual
# mouse, watched on a private session bus with morvikctl watch. A DPI switch
# reaches the bus; then CYCLES unplug/plug cycles (100 unless given) under a
# stream of reports, each announced once; SIGTERM ends the daemon cleanly.
# Run inside dbus-run-session. Set MORVIK_DAEMON_WRAPPER to run the daemon
# under a checker, e.g.
#   MORVIK_DAEMON_WRAPPER="valgrind --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=99"
# usage: daemon_cycles_test.sh MORVIK_DAEMON MORVIK_SIM MORVIKCTL [CYCLES]
set -euo pipefail
daemon_bin=$1
ctl_bin=$3
cycles=${4:-100}
. "$(dirname "$0")/../e2e/simlib.sh"
start_sim "$2"

watch_pid=
daemon_pid=
stream_pid=
cleanup_more() {
  for p in $stream_pid $daemon_pid $watch_pid; do kill "$p" 2>/dev/null || true; done
}
trap 'cleanup_more; _sim_cleanup' EXIT

sim_ctl() { "$sim_bin" ctl --socket "$sock" "$@" >/dev/null; }
# wait_for TEXT COUNT: until the watch has printed TEXT COUNT times.
wait_for() {
  for _ in $(seq 2400); do
    [ "$(grep -c -- "$1" "$tmp/watch" || true)" -ge "$2" ] && return 0
    kill -0 "$daemon_pid" 2>/dev/null || fail "daemon ended: $(tail -5 "$tmp/daemon.err")"
    sleep 0.05
  done
  fail "never saw $2 x [$1]; watch printed: $(tail -5 "$tmp/watch")"
}

"$ctl_bin" watch >"$tmp/watch" 2>"$tmp/watch.err" &
watch_pid=$!
for _ in $(seq 200); do
  grep -q "^watching" "$tmp/watch.err" && break
  sleep 0.05
done
grep -q "^watching" "$tmp/watch.err" || fail "watch never started"

# Slot 0 stage codes, so that dpi-up reports a switch.
sim_ctl poke 257 18 18 18 18 18 18 18 18
mkdir -p "$tmp/home"
MORVIK_DEVICE="sim:$sock" QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home" \
  ${MORVIK_DAEMON_WRAPPER:-} "$daemon_bin" >"$tmp/daemon.out" 2>"$tmp/daemon.err" &
daemon_pid=$!
wait_for "type=101" 2

sim_ctl press dpi-up
wait_for "type=2 " 1

# Reports keep coming while the mouse comes and goes.
( while true; do "$sim_bin" ctl --socket "$sock" report 01 00 05 00 fd ff >/dev/null 2>&1 || true; done ) &
stream_pid=$!
for i in $(seq "$cycles"); do
  sim_ctl unplug
  wait_for "type=100" "$i"
  sim_ctl plug
  wait_for "type=101" $((i + 2))
done
kill "$stream_pid"; wait "$stream_pid" 2>/dev/null || true; stream_pid=

[ "$(grep -c "type=100" "$tmp/watch")" -eq "$cycles" ] || fail "a removal announced twice"
# Its journal: one line per arrival and per removal, nothing of the reports.
[ "$(grep -c "^morvik info: mouse connected (" "$tmp/daemon.err")" -eq $((cycles + 1)) ] ||
  fail "arrivals logged: $(grep -c "mouse connected" "$tmp/daemon.err"), expected $((cycles + 1))"
[ "$(grep -c "^morvik info: mouse removed (" "$tmp/daemon.err")" -eq "$cycles" ] ||
  fail "removals logged: $(grep -c "mouse removed" "$tmp/daemon.err"), expected $cycles"
kill -TERM "$daemon_pid"
status=0
wait "$daemon_pid" || status=$?
daemon_pid=
# A daemon that SIGTERM ended instead of its loop has status 143.
[ "$status" -eq 0 ] || fail "daemon ended with status $status: $(tail -20 "$tmp/daemon.err")"
echo "daemon cycles: $cycles unplug/plug cycles, all checks passed"
