#!/usr/bin/env bash
# morvikctl against the virtual mouse: the bytes that reach the firmware for
# each command, presence, failures and exit codes.
set -euo pipefail

ctl_bin=$1
. "$(dirname "$0")/simlib.sh"

sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
ctl() { MORVIK_DEVICE="sim:$sock" "$ctl_bin" "$@"; }

start_sim "$2"

# Presence and product name.
out=$(ctl status)
grep -qx "mouse: present" <<<"$out" || fail "status: $out"
grep -qx "product: Morvik Gaming Mouse" <<<"$out" || fail "status: $out"
grep -qx "active profile: 1" <<<"$out" || fail "status: $out"

# Writing 0x5A to 0x3B41 is one SET_REPORT with exactly these bytes.
sim log --clear
ctl poke 0x3b41 0x5a
expect_eq "$(sim log)" "SET de 41 5a 3b 00 00 00 00" "poke log"
expect_eq "$(sim peek 0x3b41)" "5a" "poke memory"

# Reading 0x010E asks with SET, then fetches the answer with GET.
sim poke 0x010e 33
sim log --clear
expect_eq "$(ctl peek 0x010e)" "33" "peek value"
expect_eq "$(sim log)" "$(printf 'SET df 0e 00 01 00 00 00 00\nGET df 33 00 01 00 00 00 00')" "peek log"
sim poke 0x0100 01 02 03
expect_eq "$(ctl peek 256 3)" "01 02 03" "peek count"

# Switching to profile 4 (slot 3) writes 0x53 to 140, then sends C4 07 03.
sim log --clear
ctl switch-profile 4
expect_eq "$(sim log)" "$(printf 'SET de 8c 53 00 00 00 00 00\nSET c4 07 03 00 00 00 00 00')" "switch log"
grep -qx "active profile: 4" <<<"$(ctl status)" || fail "active profile after switch"

sim log --clear
ctl reset
expect_eq "$(sim log)" "SET c4 01 00 00 00 00 00 00" "reset log"

# A failed transfer is an error with exit status 1.
sim fail 1
set +e
err=$(ctl poke 1 1 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "failed transfer exit"
grep -q "Request failed,OS reported error: Broken pipe" <<<"$err" || fail "failed transfer message: $err"

# Unplugged and absent mice.
sim unplug
set +e
err=$(ctl status 2>&1); rc=$?
set -e
expect_eq "$rc" 1 "unplugged exit"
grep -q "no Morvik mouse found" <<<"$err" || fail "unplugged message: $err"
sim plug
ctl status >/dev/null

set +e
MORVIK_DEVICE="sim:$tmp/absent.sock" "$ctl_bin" status 2>/dev/null; rc=$?
set -e
expect_eq "$rc" 1 "absent simulator exit"

# Bad arguments print usage and exit 2.
for args in "peek" "peek 70000" "poke 1 256" "switch-profile 0" "switch-profile 6" "switch-profile --slot 5" \
            "status extra" "frobnicate"; do
  set +e
  # shellcheck disable=SC2086
  ctl $args >/dev/null 2>&1; rc=$?
  set -e
  expect_eq "$rc" 2 "usage exit for '$args'"
done

# The memory image survives a restart of the simulator.
stop_sim
start_sim "$sim_bin"
expect_eq "$(ctl peek 0x3b41)" "5a" "memory after restart"

echo "morvikctl end-to-end: all checks passed"
