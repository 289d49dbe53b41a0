#!/bin/bash
# The checks run inside the test VM (guest_session.sh starts this), one line
# each in RESULTS: "ok NAME" or "not ok NAME: why", then "done".
# usage: guest_checks.sh SOURCE_DIR BUILD_DIR RESULTS
set -uo pipefail
src=$1 build=$2 out=$3
: > "$out"
ok() { echo "ok $1" >> "$out"; echo "== ok $1"; }
not_ok() { echo "not ok $1: $2" >> "$out"; echo "== not ok $1: $2"; }
# check NAME FUNCTION: runs FUNCTION, which sets $why when it fails.
check() {
  why=
  if "$2"; then ok "$1"; else not_ok "$1" "${why:-failed}"; fi
}
# until_true TRIES COMMAND...: every 50 ms until COMMAND succeeds.
until_true() {
  local tries=$1; shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.05; done
  return 1
}

udevd_started() {
  cp "$src/MorvikDriver/70-morvik.rules" /run/udev/rules.d/
  /lib/systemd/systemd-udevd --daemon || { why="systemd-udevd did not start"; return 1; }
  udevadm trigger --action=add --type=subsystems >/dev/null 2>&1
  udevadm trigger --action=add --type=devices >/dev/null 2>&1
  udevadm settle -t 60 || { why="udev did not settle"; return 1; }
}
check udevd udevd_started

vhci_loaded() {
  modprobe vhci-hcd || { why="modprobe vhci-hcd failed"; return 1; }
  until_true 100 test -d /sys/devices/platform/vhci_hcd.0 || { why="no vhci_hcd.0"; return 1; }
}
check vhci-hcd vhci_loaded

echo done >> "$out"
