#!/usr/bin/env bash
# The mirror of the mouse's memory on a file system that can no longer be
# written (its folder turned read-only): a write must never trust claims
# it cannot take back. Every byte is written, the user is told why, and a
# write after one that could not update the mirror still reaches the mouse.
# The read-only file system is a bind mount in a mount namespace of the
# program's own, so that root (whom permissions do not stop) meets it too.
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"

# Runs a command with $tmp (the simulator's folder, where the mirror lives,
# and the data folders) read-only.
read_only() { unshare -rm sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' "$tmp" "$@"; }
if ! read_only true 2>/dev/null; then
  echo "SKIP: no mount namespace can be made here"
  exit 77
fi

start_sim "$2"
sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
export MORVIK_DEVICE="sim:$sock" XDG_CONFIG_HOME=$tmp/config
light=0x149  # profile 2 (slot 1), zone 0

# Two data folders whose profile 2 differs: read from the mouse before and
# after its zone 0 of slot 1 is changed.
XDG_DATA_HOME=$tmp/a "$ctl_bin" read-all >/dev/null
before=$(sim peek $light)
sim poke $light "$(printf '%02x' $(( (0x$before & 0x07) == 7 ? 0x13 : 0x17 )))"
XDG_DATA_HOME=$tmp/b "$ctl_bin" read-all >/dev/null
XDG_DATA_HOME=$tmp/a "$ctl_bin" apply 2
a_value=$(sim peek $light)
XDG_DATA_HOME=$tmp/b "$ctl_bin" apply 2
b_value=$(sim peek $light)
[ "$a_value" != "$b_value" ] || fail "the two profiles do not differ in zone 0"
XDG_DATA_HOME=$tmp/a "$ctl_bin" apply 2
[ -s "$sock.mirror" ] || fail "no mirror after a write"

# While the folder is read-only, each write goes out whole (the second
# one too, though the mirror still claims what it would write) and says why.
declare -A told
for folder in b a; do
  set +e
  told[$folder]=$(read_only env XDG_DATA_HOME="$tmp/$folder" "$ctl_bin" apply 2 2>&1 >/dev/null); rc=$?
  set -e
  expect_eq "$rc" 0 "apply from $folder with a read-only mirror"
  want=${folder}_value
  expect_eq "$(sim peek $light)" "${!want}" "zone 0 after applying $folder with a read-only mirror"
done
for folder in b a; do
  grep -q "^morvikctl: warning: cannot save $sock.mirror" <<<"${told[$folder]}" \
    || fail "$folder: not told: ${told[$folder]}"
done

echo "read-only mirror: every write reached the mouse"
