#!/usr/bin/env bash
# What morvikctl backup writes to and reads from, against the virtual mouse:
# a target that is not a regular file (a FIFO, a socket, a device node, a
# folder, a link to nothing) or lies in a missing folder is refused at once
# with one line, before anything is read from the mouse, and left as it is;
# a link to a regular file is written through and stays a link. A
# preferences file that is a FIFO or a link to an endless device is not
# read (the backup goes on without it, quickly); one kept as a link stays a
# link when the rules are changed. A temporary file that a killed writer
# left beside the mouse's mirror is removed by the next writer.
# usage: backup_targets_test.sh MORVIKCTL MORVIK-SIM
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"
start_sim "$2"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config MORVIK_DEVICE="sim:$sock" GSETTINGS_BACKEND=memory
prefs=$XDG_CONFIG_HOME/com.vexo.MorvikOption.plist
sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
# A regression must fail, not hang or fill the memory.
ctl() { (ulimit -v 4000000; timeout 60 "$ctl_bin" "$@"); }
kind() { stat -c %F "$1" 2>/dev/null || echo nothing; }

mkdir -p "$XDG_CONFIG_HOME"
cat > "$prefs" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>FirstUp</key><true/><key>OSDTag</key><false/></dict></plist>
PLIST

# The mirror's temporaries: one a killed writer left ten minutes ago, one
# of a writer at work. The first write of the next program removes only
# the first.
stale=$tmp/.mouse.sock.mirror.AbC123.tmp young=$tmp/.mouse.sock.mirror.XyZ789.tmp
echo "cut short" > "$stale"
echo "being written" > "$young"
touch -d '-10 min' "$stale"
ctl read-all >/dev/null
[ -e "$tmp/mouse.sock.mirror" ] || fail "read-all kept no mirror"
[ ! -e "$stale" ] || fail "the stale mirror temporary is still there"
[ -e "$young" ] || fail "a young mirror temporary was removed"

# Targets refused: exit 1, one line saying why, nothing read from the
# mouse, the target as it was.
out=$tmp/out
mkdir "$out"
refuse() {  # WHAT PATH EXPECTED-TEXT
  local before rc=0 err
  before=$(kind "$2")
  sim log --clear
  err=$(ctl backup "$2" 2>&1 >/dev/null) || rc=$?
  expect_eq "$rc" 1 "$1: exit status ($err)"
  expect_eq "$(wc -l <<<"$err")" 1 "$1: lines on stderr ($err)"
  grep -qF -- "$3" <<<"$err" || fail "$1: expected \"$3\" in: $err"
  grep -qF "no backup written" <<<"$err" || fail "$1: no \"no backup written\" in: $err"
  expect_eq "$(sim log)" "" "$1: transfers with the mouse"
  expect_eq "$(kind "$2")" "$before" "$1: what stands at the target"
}
mkfifo "$out/fifo.json"
refuse "a FIFO" "$out/fifo.json" "a FIFO, not a regular file; left as it is"
if perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or exit 1' "$out/socket.json"; then
  refuse "a socket" "$out/socket.json" "a socket, not a regular file"
else
  echo "SKIPPED: a socket: perl cannot make one here"
fi
if mknod "$out/null.json" c 1 3 2>/dev/null; then
  refuse "a device node" "$out/null.json" "a device, not a regular file"
else
  echo "SKIPPED: a device node: mknod is not permitted here"
fi
mkdir "$out/folder.json"
refuse "a folder" "$out/folder.json" "a folder, not a regular file"
ln -s "$out/gone.json" "$out/dangling.json"
refuse "a link to nothing" "$out/dangling.json" "a symbolic link to nothing"
ln -s "$out/fifo.json" "$out/to-fifo.json"
refuse "a link to a FIFO" "$out/to-fifo.json" "a symbolic link to a FIFO"
refuse "a missing folder" "$out/none/mouse.json" "its folder $out/none does not exist"
[ ! -e "$out/none" ] || fail "the missing folder was made"

# A link to a regular file: written through, still a link.
mkdir "$tmp/kept"
echo "an older backup" > "$tmp/kept/mouse.json"
ln -s ../kept/mouse.json "$out/link.json"
ctl backup "$out/link.json" >/dev/null
expect_eq "$(kind "$out/link.json")" "symbolic link" "the link after a backup through it"
grep -q '"format": 1' "$tmp/kept/mouse.json" || fail "the backup did not reach the file the link leads to"
ls -A "$tmp/kept" | grep -v '^mouse.json$' && fail "files left beside the linked backup"
ls -A "$out" | grep '\.tmp$' && fail "temporary files left among the targets"

# Preferences that are not a regular file: not read, and the backup goes on
# (quickly) without them, saying so.
mv "$prefs" "$tmp/prefs.plist"
backup_without_preferences() {  # WHAT
  local rc=0 err
  err=$(ctl backup "$out/p.json" 2>&1 >/dev/null) || rc=$?
  expect_eq "$rc" 0 "$1: exit status ($err)"
  grep -qF "com.vexo.MorvikOption.plist cannot be read (not a regular file); the backup holds no preferences" <<<"$err" \
    || fail "$1: no warning in: $err"
  grep -q '"preferences": null' "$out/p.json" || fail "$1: the backup holds preferences"
  rm "$out/p.json"
}
mkfifo "$prefs"
backup_without_preferences "preferences that are a FIFO"
rm "$prefs"
ln -s /dev/zero "$prefs"
backup_without_preferences "preferences that are a link to /dev/zero"
rm "$prefs"

# Preferences kept as a link (a dotfiles folder): every change of the rules
# writes through it and leaves the link.
mkdir "$tmp/dotfiles"
mv "$tmp/prefs.plist" "$tmp/dotfiles/morvik.plist"
ln -s ../dotfiles/morvik.plist "$prefs"
ctl rules add Firefox 2
ctl rules default 3
expect_eq "$(kind "$prefs")" "symbolic link" "the preferences after rules add"
grep -q Firefox "$tmp/dotfiles/morvik.plist" || fail "the rule did not reach the file the link leads to"
expect_eq "$(ctl rules list)" "$(printf 'Firefox\t2\ndefault\t3')" "rules through the link"
ls -A "$tmp/dotfiles" | grep -v '^morvik.plist$' && fail "files left beside the linked preferences"
echo "PASS"
