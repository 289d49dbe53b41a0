#!/usr/bin/env bash
# What the daemon and the configuration application write to standard
# error (the journal, for the daemon's user unit) through a start, the
# start's read of the mouse and a profile switch on the mouse: without
# MORVIK_DEBUG only warnings, errors and one line per event; with it also
# the fixed trace lines. Run inside dbus-run-session; the application uses
# $DISPLAY when there is one, else Qt's offscreen platform.
# usage: quiet_log_test.sh MORVIK_DAEMON MORVIK_OPTION MORVIK_SIM MORVIKCTL
set -euo pipefail
daemon_bin=$1 option_bin=$2 ctl_bin=$4
. "$(dirname "$0")/../e2e/simlib.sh"
start_sim "$3"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
export GSETTINGS_BACKEND=memory MORVIK_DEVICE="sim:$sock"
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup_more() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap 'cleanup_more; _sim_cleanup' EXIT

# wait_for FILE TEXT: until FILE holds TEXT (fixed), 30 s at most.
wait_for() {
  for _ in $(seq 600); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "never saw [$2] in $1: $(tail -5 "$1")"
}

# run MODE DEBUG: the daemon and the application through one session,
# their standard error in $tmp/MODE.daemon and $tmp/MODE.option.
run() {
  local mode=$1 home=$tmp/home-$1
  mkdir -p "$home"
  # shellcheck disable=SC2030
  (
    export XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home
    if [ -n "$2" ]; then export MORVIK_DEBUG=$2; else unset MORVIK_DEBUG; fi
    "$ctl_bin" watch >"$tmp/$mode.watch" 2>"$tmp/$mode.watch.err" &
    local watch=$!
    wait_for "$tmp/$mode.watch.err" "watching"
    "$daemon_bin" 2>"$tmp/$mode.daemon" >/dev/null &
    local daemon=$!
    wait_for "$tmp/$mode.daemon" "mouse connected"
    "$option_bin" 2>"$tmp/$mode.option" >/dev/null &
    local option=$!
    # The application tells the daemon once its start has read the mouse.
    wait_for "$tmp/$mode.watch" "MorvikSettingChange 101"
    # The profile button of the mouse: the daemon sees the switch, the
    # application follows and asks for the display.
    "$sim_bin" ctl --socket "$sock" press profile >/dev/null
    wait_for "$tmp/$mode.watch" "MorvikSettingChange 111"
    wait_for "$tmp/$mode.daemon" "profile 2 active"
    kill -TERM "$option" "$daemon"
    wait "$option" || true
    local status=0
    wait "$daemon" || status=$?
    [ "$status" -eq 0 ] || fail "$mode: the daemon ended with $status"
    kill "$watch"
  )
}

run quiet ""
# The same mouse again: its profile back to the first for the same switch.
"$sim_bin" ctl --socket "$sock" poke 140 50 >/dev/null
run debug 1

# mode program present|absent text
failures=0
while read -r mode program want text; do
  [ -n "$mode" ] || continue
  file=$tmp/$mode.$program
  if grep -qF -- "$text" "$file"; then found=present; else found=absent; fi
  if [ "$found" != "$want" ]; then
    echo "FAIL: $mode $program: [$text] $found, expected $want" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
quiet  daemon present mouse connected (
quiet  daemon present profile 2 active
quiet  daemon absent  循环开始
quiet  daemon absent  循环结束
quiet  daemon absent  结束
quiet  daemon absent  Starting run loop.
quiet  daemon absent  Device 0x00000001 added.
quiet  daemon absent  DoemonresetDev
quiet  daemon absent  Curr Pro
quiet  daemon absent  更新Setting
quiet  daemon absent  sysPath =
quiet  option absent  sysPath =
quiet  option absent  Curr Profile Setp
quiet  option absent  currBtnIndex 0
quiet  option absent  Profile=0  Color=
debug  daemon present mouse connected (
debug  daemon present profile 2 active
debug  daemon present 循环开始
debug  daemon present 循环结束
debug  daemon present 结束
debug  daemon present Starting run loop.
debug  daemon present Device 0x00000001 added.
debug  daemon present DoemonresetDev
debug  daemon present Curr Pro 0
debug  daemon present 更新Setting
debug  option present Curr Profile Setp
debug  option present currBtnIndex 0
debug  option present Profile=0  Color=
CASES

# Without MORVIK_DEBUG nothing else: no debug line, and no information but
# the events above (and what the focus following says once at the start,
# and the background read of the mouse's memory once it is done).
for program in daemon option; do
  rest=$(grep -v -E '^morvik (warning|error): |^morvik info: (mouse connected \(|profile 2 active$|the mouse.s memory is known \(|following the focused application|profiles per application are off)' \
    "$tmp/quiet.$program" || true)
  if [ -n "$rest" ]; then
    echo "FAIL: quiet $program also wrote: $rest" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || { echo "$failures log check(s) failed" >&2; exit 1; }
echo "quiet by default: all checks passed"
