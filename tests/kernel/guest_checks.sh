#!/bin/bash
# The checks run inside the test VM (guest_session.sh starts this), one line
# each in RESULTS: "ok NAME" or "not ok NAME: why", then "done". The virtual
# mouse runs here as a USB device on the kernel's USB/IP host controller;
# a second virtual mouse on its socket is the reference the hidraw path is
# compared with.
# usage: guest_checks.sh SOURCE_DIR BUILD_DIR RESULTS
set -uo pipefail
src=$1 build=$2 out=$3
sim_bin=$build/MorvikSim/morvik-sim
ctl_bin=$build/morvikctl/morvikctl
daemon_bin=$build/MorvikDaemon/morvik-daemon
reset_bin=$build/tests/kernel/kernel_port_reset
bus_name_bin=$build/tests/kernel/kernel_bus_name
replugs=70
for word in $(cat /proc/cmdline); do
  case $word in morvik.replugs=*) replugs=${word#morvik.replugs=} ;; esac
done
results_dir=$(dirname "$out")
d=/tmp/morvik
mkdir -p "$d"
export MORVIK_TIME_SCALE=0.01 GSETTINGS_BACKEND=memory QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$d/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

: > "$out"
ok() { echo "ok $1" >> "$out"; echo "== ok $1"; }
not_ok() { echo "not ok $1: $2" >> "$out"; echo "== not ok $1: $2"; }
# check NAME FUNCTION: runs FUNCTION, which sets $why when it fails.
check() {
  why=
  echo "== $1"
  if "$2"; then ok "$1"; else not_ok "$1" "${why:-failed}"; fi
}
# until_true TRIES COMMAND...: every 50 ms until COMMAND succeeds.
until_true() {
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.05; done
  return 1
}
usb() { "$sim_bin" ctl --socket "$d/usb.sock" "$@"; }
ref() { "$sim_bin" ctl --socket "$d/ref.sock" "$@"; }

# ---- the mouse on the bus

# The mouse's USB device in sysfs.
usb_dir() {
  local dev
  for dev in /sys/bus/usb/devices/*; do
    [ "$(cat "$dev/idVendor" 2>/dev/null)" = 12cf ] && [ "$(cat "$dev/idProduct" 2>/dev/null)" = 0200 ] &&
      { echo "$dev"; return 0; }
  done
  return 1
}
# node_of N: the hidraw node of interface N, once udev has made it.
node_of() {
  local dev h
  dev=$(usb_dir) || return 1
  for h in "$dev"/*:1."$1"/*/hidraw/hidraw*; do
    [ -e "$h" ] && [ -c "/dev/${h##*/}" ] && { echo "/dev/${h##*/}"; return 0; }
  done
  return 1
}
# The mouse's nodes now (they change with each plug-in).
nodes() { node0=$(node_of 0) node1=$(node_of 1); }
both_nodes() { node_of 0 >/dev/null && node_of 1 >/dev/null; }
gone() { ! usb_dir >/dev/null; }
attach() {
  usbip attach -r 127.0.0.1 -b 1-1 || { why="usbip attach failed"; return 1; }
  until_true 600 both_nodes || { why="no hidraw nodes after attach"; return 1; }
  udevadm settle -t 30
}
unplug() { usb unplug && until_true 600 gone && udevadm settle -t 30; }
replug() { unplug && usb plug && attach; }

udevd_started() {
  cp "$src/MorvikDriver/70-morvik.rules" /run/udev/rules.d/
  /lib/systemd/systemd-udevd --daemon || { why="systemd-udevd did not start"; return 1; }
  udevadm trigger --action=add --type=subsystems >/dev/null 2>&1
  udevadm trigger --action=add --type=devices >/dev/null 2>&1
  udevadm settle -t 60 || { why="udev did not settle"; return 1; }
}
check udevd udevd_started

# start_sim NAME [ARGS]: a virtual mouse on $d/NAME.sock from the factory image.
start_sim() {
  local name=$1; shift
  "$sim_bin" serve --socket "$d/$name.sock" --memory "$d/$name.bin" --quiet "$@" &
  until_true 200 "$sim_bin" ctl --socket "$d/$name.sock" peek 0 >/dev/null 2>&1
}
mouse_attached() {
  modprobe vhci-hcd || { why="modprobe vhci-hcd failed"; return 1; }
  start_sim usb --usbip 127.0.0.1:3240 || { why="the USB/IP virtual mouse did not start"; return 1; }
  start_sim ref || { why="the reference virtual mouse did not start"; return 1; }
  attach || return 1
  nodes
  echo "interface 0: $node0, interface 1: $node1"
}
check mouse-attached mouse_attached

# ---- the shipped rule

rule_parses() {
  local t
  if udevadm verify --help >/dev/null 2>&1; then
    t=$(udevadm verify "$src/MorvikDriver/70-morvik.rules" "$src/MorvikDriver/71-morvik-plugdev.rules" 2>&1) ||
      { why="udevadm verify: $t"; return 1; }
  fi
  # Without verify (systemd before 253) udevadm test reads every rule
  # file and names the lines it cannot parse.
  t=$(udevadm test --action=add "/sys/class/hidraw/${node0#/dev/}" 2>&1)
  grep -q "70-morvik.rules" <<<"$t" || { why="udevadm test did not read the rule"; return 1; }
  if grep -iE "morvik.*(invalid|error|unknown|failed)" <<<"$t"; then why="udevadm test complains"; return 1; fi
  udevadm info "$node0" | grep -Eq '^E: (CURRENT_)?TAGS=.*:uaccess:' || { why="$node0 not tagged uaccess"; return 1; }
}
check rule-tags-interface-0 rule_parses

# ---- the same commands through hidraw and over the socket

# side NAME: every command with NAME's device and data folder; what each
# printed and its status in $d/NAME.out, the firmware's log after each in
# $d/NAME.log, the memory in the end in $d/NAME.mem.
side() {
  local name=$1 sim=$2 home=$d/home-$1
  rm -rf "$home"; mkdir -p "$home"
  local device=hidraw
  [ "$name" = ref ] && device=sim:$d/ref.sock
  : > "$d/$name.out"; : > "$d/$name.log"
  $sim log --clear
  local line
  while read -r line; do
    [ -n "$line" ] || continue
    local words=($line) env=() fail=0
    case ${words[0]} in
      nomirror) env=(MORVIK_NO_MIRROR=1); words=("${words[@]:1}") ;;
      stall) fail=${words[1]}; words=("${words[@]:2}") ;;
    esac
    [ "$fail" -gt 0 ] && $sim fail "$fail"
    echo "\$ ${words[*]}" >> "$d/$name.out"
    env "${env[@]}" MORVIK_DEVICE="$device" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
      "$ctl_bin" "${words[@]//@HOME@/$home}" >> "$d/$name.out" 2>&1
    echo "status $?" >> "$d/$name.out"
    $sim fail 0
    { echo "\$ ${words[*]}"; $sim log; } >> "$d/$name.log"
    $sim log --clear
  done <<'COMMANDS'
status
read-all
nomirror apply 2
apply 3
write-buttons 4
write-lights 5
write-settings 3
poke 0x3b41 0x5a
peek 0x3b41
peek 0x100 16
switch-profile 4
active-profile
reset
stall 1 poke 1 1
stall 1 nomirror apply 2
stall 3 write-settings 1
backup @HOME@/mouse.backup
poke 0x101 0x07
restore @HOME@/mouse.backup
status
COMMANDS
  $sim peek 0 65536 > "$d/$name.mem"
  # Progress lines come after a second, whichever path is slower.
  sed -i -e "s|$home|HOME|g" -e '/^[a-z-]*: [0-9]*%$/d' "$d/$name.out"
  cp "$d/$name.out" "$d/$name.log" "$results_dir/"
}
same_as_socket() {
  side usb usb
  side ref ref
  if ! cmp -s "$d/usb.out" "$d/ref.out"; then
    why="outputs differ: $(diff "$d/ref.out" "$d/usb.out" | head -8 | tr '\n' '|')"; return 1
  fi
  if ! cmp -s "$d/usb.log" "$d/ref.log"; then
    why="firmware logs differ: $(diff "$d/ref.log" "$d/usb.log" | head -8 | tr '\n' '|')"; return 1
  fi
  cmp -s "$d/usb.mem" "$d/ref.mem" || { why="memory images differ"; return 1; }
  grep -q "^mouse: present" "$d/usb.out" || { why="status did not find the mouse"; return 1; }
  echo "$(grep -c '^SET\|^GET' "$d/usb.log") feature reports, the same in both"
}
check same-as-socket same_as_socket

# ---- the daemon on hidraw

bus_started() {
  eval "$(dbus-daemon --session --fork --print-address=1 | sed 's/^/export DBUS_SESSION_BUS_ADDRESS=/')"
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { why="no session bus"; return 1; }
  "$ctl_bin" watch > "$d/watch" 2> "$d/watch.err" &
  until_true 400 grep -q "^watching" "$d/watch.err" || { why="morvikctl watch did not start"; return 1; }
}
check session-bus bus_started

daemon_pid=
# seen TEXT COUNT: until the bus has carried TEXT COUNT times.
seen() {
  for _ in $(seq 1200); do
    [ "$(grep -c -- "$1" "$d/watch")" -ge "$2" ] && return 0
    [ -n "$daemon_pid" ] && ! kill -0 "$daemon_pid" 2>/dev/null && { why="the daemon ended"; return 1; }
    sleep 0.05
  done
  why="never saw $2 x [$1]; last: $(tail -2 "$d/watch" | tr '\n' '|')"
  return 1
}
# The hidraw nodes the daemon holds, one a line ("(deleted)" once pulled).
daemon_nodes() { for fd in /proc/"$daemon_pid"/fd/*; do readlink "$fd"; done | grep hidraw | sort -u; }

daemon_follows_presses() {
  # Stage codes in slot 0, so that a DPI press switches stage.
  usb poke 257 18 18 18 18 18 18 18 18
  mkdir -p "$d/home-daemon"
  MORVIK_DEVICE=hidraw XDG_DATA_HOME="$d/home-daemon" XDG_CONFIG_HOME="$d/home-daemon" \
    "$daemon_bin" > "$d/daemon.out" 2> "$d/daemon.err" &
  daemon_pid=$!
  seen "type=101" 2 || return 1
  usb press dpi-up
  seen "MorvikDevStatus.*type=2 " 1 || return 1
  # A profile press goes to the bus while the configuration application
  # runs (its name has an owner), else to the display.
  "$bus_name_bin" com.vexo.MorvikOption > "$d/app-name" &
  local app=$!
  until_true 400 grep -q owned "$d/app-name" || { why="could not own the application's name"; return 1; }
  usb press profile
  seen "MorvikDevStatus.*type=1 " 1 || { kill $app; return 1; }
  kill $app; wait $app 2>/dev/null
  # The keyboard's node sends 8-byte reports that never reach the status
  # bytes: only interface 0's node is read.
  local held
  held=$(daemon_nodes)
  [ "$held" = "$node0" ] || { why="the daemon holds [$held], not only $node0"; return 1; }
}
check daemon-shows-dpi-and-profile daemon_follows_presses

replugs_followed() {
  local removed added
  for i in $(seq "$replugs"); do
    removed=$(grep -c "type=100" "$d/watch")
    added=$(grep -c "type=101" "$d/watch")
    unplug || { why="unplug $i: ${why:-the device stayed}"; return 1; }
    seen "type=100" $((removed + 1)) || return 1
    usb plug
    attach || { why="replug $i: $why"; return 1; }
    seen "type=101" $((added + 1)) || return 1
    if daemon_nodes | grep -q deleted; then
      why="after replug $i the daemon holds a pulled node: $(daemon_nodes | tr '\n' ' ')"; return 1
    fi
  done
  nodes
  local count
  count=$(grep -c "type=2 " "$d/watch")
  usb press dpi-up
  seen "MorvikDevStatus.*type=2 " $((count + 1)) || return 1
  [ "$(daemon_nodes)" = "$node0" ] || { why="after $replugs replugs the daemon holds [$(daemon_nodes | tr '\n' ' ')]"; return 1; }
  echo "last nodes: $node0 $node1"
}
check "replugs-$replugs-no-pulled-node-kept" replugs_followed

# An unplug while Apply writes (at the device's real pace): morvikctl ends
# with one failure line (besides its progress) soon after, and the mouse
# comes back, well before the kernel's control timeout (5 s), which a
# transfer left unanswered at the unplug would wait out: usbhid's unbind
# waits for the hidraw request behind it.
unplug_during_apply() {
  local rc t0 t1 ms
  usb log --clear
  MORVIK_TIME_SCALE=1 MORVIK_NO_MIRROR=1 XDG_DATA_HOME="$d/home-usb/data" XDG_CONFIG_HOME="$d/home-usb/config" \
    "$ctl_bin" apply 2 > "$d/apply.out" 2> "$d/apply.err" &
  local pid=$!
  until_true 400 eval '[ "$(usb log | wc -l)" -ge 10 ]' || { why="apply never started writing"; kill $pid; }
  t0=$(date +%s%N)
  usb unplug
  wait "$pid"; rc=$?
  t1=$(date +%s%N)
  ms=$(( (t1 - t0) / 1000000 ))
  until_true 600 gone
  usb plug
  attach || return 1
  [ -z "$why" ] || return 1
  local failure
  failure=$(grep -Ev '^apply: [0-9]+%$' "$d/apply.err")
  echo "apply ended $ms ms after the unplug: $failure"
  [ "$rc" -eq 1 ] || { why="apply ended with $rc"; return 1; }
  [ "$(wc -l <<<"$failure")" -eq 1 ] || { why="not one line: $(tr '\n' '|' <<<"$failure")"; return 1; }
  grep -q "No such device" <<<"$failure" || { why="no reason given: $failure"; return 1; }
  [ "$ms" -lt 3000 ] || { why="apply took $ms ms to fail"; return 1; }
}
check unplug-during-apply unplug_during_apply

# The requester's usbdevfs port reset: the device stays (usbhid keeps its
# interfaces through a reset), requests still reach it, the daemon still
# shows presses.
port_reset() {
  nodes
  local t count
  t=$("$reset_bin" 2>&1) || { why="reset failed: $t"; return 1; }
  udevadm settle -t 30
  until_true 600 both_nodes || { why="no nodes after the reset"; return 1; }
  t=$("$ctl_bin" status 2>&1) || { why="status after the reset: $t"; return 1; }
  count=$(grep -c "type=2 " "$d/watch")
  usb press dpi-up
  seen "MorvikDevStatus.*type=2 " $((count + 1)) || return 1
}
check usbdevfs-reset port_reset

# ---- access

# as_user UID GID GROUPS COMMAND...: with a home and runtime folder of its
# own. It becomes COMMAND (so that $! of "as_user ... &" is the program's
# own process): call it in a subshell, $(...) or with &.
as_user() {
  local uid=$1 gid=$2 groups=$3; shift 3
  local home=$d/user-$uid
  mkdir -p "$home/runtime"; chown -R "$uid:$gid" "$home"; chmod 0700 "$home/runtime"
  local g=(--clear-groups)
  [ -n "$groups" ] && g=(--groups "$groups")
  exec env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" setpriv --reuid="$uid" --regid="$gid" "${g[@]}" "$@"
}

without_access_refused() {
  nodes
  local t rc
  t=$(as_user 65534 65534 "" "$ctl_bin" status 2>&1); rc=$?
  echo "morvikctl status without access ($rc): $t"
  [ "$rc" -eq 1 ] || { why="status ended with $rc"; return 1; }
  [ "$(wc -l <<<"$t")" -eq 1 ] || { why="not one line: $(tr '\n' '|' <<<"$t")"; return 1; }
  grep -q "Permission denied" <<<"$t" || { why="no reason given: $t"; return 1; }
  # The daemon of such a user says why it hears nothing, runs its loop and
  # ends through it (status 0) when told to.
  local bus pid status
  bus=$(as_user 65534 65534 "" dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    { why="no session bus for the user"; return 1; }
  local address=${bus%%$'\n'*} bus_pid=${bus##*$'\n'}
  as_user 65534 65534 "" env DBUS_SESSION_BUS_ADDRESS="$address" "$daemon_bin" > "$d/nobody.out" 2> "$d/nobody.err" &
  pid=$!
  until_true 600 grep -q "mouse connected" "$d/nobody.err" || why="the daemon never saw the mouse: $(tail -3 "$d/nobody.err")"
  if [ -z "$why" ]; then
    grep "Permission denied" "$d/nobody.err" | head -3
    grep -q "warning: cannot open .*Permission denied" "$d/nobody.err" || why="the daemon did not say why"
    grep -q "71-morvik-plugdev.rules" "$d/nobody.err" || why="the daemon's line does not say what to do"
  fi
  kill -TERM "$pid"; wait "$pid"; status=$?
  kill "$bus_pid"
  [ -z "$why" ] || return 1
  [ "$status" -eq 0 ] || { why="the daemon ended with $status: $(tail -3 "$d/nobody.err")"; return 1; }
}
check user-without-access-refused without_access_refused

with_acl_works() {
  nodes
  local t
  setfacl -m u:4242:rw "$node0" "$node1" || { why="setfacl failed"; return 1; }
  t=$(as_user 4242 4242 "" "$ctl_bin" status 2>&1) || { why="status with the ACL: $t"; return 1; }
  grep -qx "mouse: present" <<<"$t" || { why="status: $t"; return 1; }
  t=$(as_user 4242 4242 "" "$ctl_bin" switch-profile 3 2>&1) || { why="switch-profile with the ACL: $t"; return 1; }
  setfacl -b "$node0" "$node1"
}
check user-with-acl-works with_acl_works

plugdev_rule() {
  nodes
  local t
  cp "$src/MorvikDriver/71-morvik-plugdev.rules" /run/udev/rules.d/
  udevadm control --reload
  udevadm trigger --action=change --subsystem-match=hidraw
  udevadm settle -t 30
  t=$(udevadm test --action=add "/sys/class/hidraw/${node0#/dev/}" 2>&1)
  grep -q "71-morvik-plugdev.rules" <<<"$t" || { why="udevadm test did not read the plugdev rule"; return 1; }
  if grep -iE "morvik.*(invalid|error|unknown|failed)" <<<"$t"; then why="udevadm test complains"; return 1; fi
  for n in "$node0" "$node1"; do
    [ "$(stat -c '%G %a' "$n")" = "plugdev 660" ] || { why="$n is $(stat -c '%G %a' "$n")"; return 1; }
  done
  udevadm info "$node0" | grep -Eq '^E: (CURRENT_)?TAGS=.*:uaccess:' || { why="uaccess tag lost"; return 1; }
  local plugdev
  plugdev=$(getent group plugdev | cut -d: -f3)
  t=$(as_user 4243 4243 "$plugdev" "$ctl_bin" status 2>&1) || { why="a plugdev member: $t"; return 1; }
  t=$(as_user 4243 4243 "" "$ctl_bin" status 2>&1) && { why="a user outside plugdev got in"; return 1; }
  # Off again (as shipped): the mouse's next nodes are root's alone.
  rm /run/udev/rules.d/71-morvik-plugdev.rules
  udevadm control --reload
  replug || return 1
  nodes
  [ "$(stat -c '%G %a' "$node0")" = "root 600" ] || { why="without the rule $node0 is $(stat -c '%G %a' "$node0")"; return 1; }
}
check plugdev-rule plugdev_rule

if [ -n "$daemon_pid" ]; then
  kill -TERM "$daemon_pid"; wait "$daemon_pid"
fi
cp "$d/watch" "$d/daemon.err" "$results_dir/" 2>/dev/null

# The daemon's CPU time on hidraw against a minimal reader of the same node
# (bench/HidrawDaemonCpuBench.cpp), when the host asked for it and the
# benchmarks are built.
if grep -qw "morvik.bench=1" /proc/cmdline; then
  bench_bin=$build/bench/bench_hidraw_daemon_cpu
  if [ -x "$bench_bin" ]; then
    node0=$(node_of 0)
    MORVIK_BENCH_SOCKET=$d/usb.sock MORVIK_BENCH_NODE=$node0 XDG_RUNTIME_DIR=$d/runtime \
      "$bench_bin" --benchmark_repetitions=3 > "$results_dir/bench.txt" 2>&1
  else
    echo "no $bench_bin: configure with -DMORVIK_BUILD_BENCH=ON" > "$results_dir/bench.txt"
  fi
fi
echo done >> "$out"
