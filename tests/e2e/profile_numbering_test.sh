#!/usr/bin/env bash
# morvikctl counts profiles 1 to 5 (the mouse's slots 0 to 4 only behind
# --slot): each command against the virtual mouse, with the slot it really
# used read from the firmware's log.
# usage: profile_numbering_test.sh MORVIKCTL MORVIK_SIM
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"
start_sim "$2"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config MORVIK_DEVICE="sim:$sock"
# Every byte is written, so that the first write of an area is its first byte.
export MORVIK_NO_MIRROR=1
sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
"$ctl_bin" read-all >/dev/null

# The slot the log shows: the profile switch names it; a write of an area
# starts at the area's first byte, 64 bytes a slot from slot 0's.
slot_used() {
  local how=$1 log line
  log=$(sim log)
  case $how in
    switch)
      line=$(grep '^SET c4 07' <<<"$log") || { echo "no switch"; return; }
      echo $((0x$(cut -d' ' -f4 <<<"$line"))) ;;
    buttons|lights|settings)
      local base
      case $how in buttons) base=0x10e ;; lights) base=0x109 ;; settings) base=0x100 ;; esac
      line=$(grep -m1 '^SET de' <<<"$log") || { echo "no write"; return; }
      local words=($line)
      echo $(((0x${words[4]}${words[2]} - base) / 64)) ;;
  esac
}

#  command                  slot  shown by
while read -r how slot args; do
  sim log --clear
  # shellcheck disable=SC2086
  "$ctl_bin" $args >/dev/null
  expect_eq "$(slot_used "$how")" "$slot" "the slot of '$args'"
done <<'CASES'
switch   0  switch-profile 1
switch   4  switch-profile 5
switch   2  switch-profile --slot 2
buttons  1  apply 2
buttons  3  apply --slot 3
buttons  3  write-buttons 4
lights   4  write-lights 5
lights   0  write-lights --slot=0
settings 2  write-settings 3
settings 0  write-settings 1
CASES

# What the mouse holds reads back in the same count.
"$ctl_bin" switch-profile 5
grep -qx "active profile: 5" <<<"$("$ctl_bin" status)" || fail "status after switch-profile 5: $("$ctl_bin" status)"
expect_eq "$("$ctl_bin" active-profile)" 5 "active-profile after switch-profile 5"
expect_eq "$("$ctl_bin" active-profile --slot)" 4 "active-profile --slot after switch-profile 5"
"$ctl_bin" switch-profile --slot 0
expect_eq "$("$ctl_bin" active-profile)" 1 "active-profile after switch-profile --slot 0"

# Numbers of the other count are refused before anything reaches the mouse.
while read -r text args; do
  sim log --clear
  set +e
  # shellcheck disable=SC2086
  err=$("$ctl_bin" $args 2>&1 >/dev/null); rc=$?
  set -e
  expect_eq "$rc" 2 "exit status of '$args'"
  grep -qF "${text//_/ }" <<<"$err" || fail "'$args' said: $err"
  expect_eq "$(sim log)" "" "what '$args' sent"
done <<'CASES'
profiles_are_numbered_1_to_5 switch-profile 0
profiles_are_numbered_1_to_5 switch-profile 6
profiles_are_numbered_1_to_5 apply 0
profiles_are_numbered_1_to_5 write-buttons x
slots_are_numbered_0_to_4 write-lights --slot 5
slots_are_numbered_0_to_4 write-settings --slot -1
a_PROFILE switch-profile
CASES
echo "profile numbering: all checks passed"
