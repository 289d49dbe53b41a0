#!/usr/bin/env bash
# morvikctl backup and restore against the virtual mouse: a backup, then a
# reset of every slot, then a restore gives back the same memory and the
# same files; a file that cannot be restored is refused with one line and
# neither the mouse nor the data folder changes.
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"
data_dir=$3 resources=$4
start_sim "$2"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config MORVIK_DEVICE="sim:$sock" GSETTINGS_BACKEND=memory
folder=$XDG_DATA_HOME/com.vexo.MorvikOption
prefs=$XDG_CONFIG_HOME/com.vexo.MorvikOption.plist

sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
# The memory the profiles live in: the active profile, the profile blocks,
# the macro headers and the macro areas.
memory() { { sim peek 140; sim peek 256 $((0x3000 - 256)); } | tr ' ' '\n'; }
# The first bytes where the memory differs from $1, as "line: was now".
memory_diff() { diff <(echo "$1") <(memory) | head -6 | tr '\n' ' '; }
files() { (cd "$folder" && md5sum Profiles/Default?.pro MenuInfo.xml) ; md5sum < "$prefs"; }

# A mouse unlike the factory's: a macro on button 4 of profile 2, other
# DPI, rate and light bytes in every slot, profile 3 active.
mkdir -p "$XDG_CONFIG_HOME"
cat > "$prefs" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>FirstUp</key><true/><key>OSDTag</key><false/></dict></plist>
PLIST
"$ctl_bin" macros import "$data_dir/written-elsewhere.mac" >/dev/null
id=$("$ctl_bin" macros list | awk 'NR==1 {print $1}')
[ -n "$id" ] || fail "no macro in the library after the import"
sim poke 0x151 06
sim poke 0x163 00 02 $(printf '%02x' "$id") 00
for s in 0 1 2 3 4; do
  base=$((256 + 64 * s))
  sim poke $(printf '0x%x' $base) $(printf '%02x' $((0x40 + s)))
  sim poke $(printf '0x%x' $((base + 1))) 0$((s + 2)) 10 20 30
  sim poke $(printf '0x%x' $((base + 9))) 3$s 00 1$((s + 1)) 00
done
# Read and written back as the application keeps them (a light byte holds
# the profile's light mode, which the last lit zone sets).
"$ctl_bin" read-all >/dev/null
for s in 0 1 2 3 4; do "$ctl_bin" apply --slot $s >/dev/null; done
"$ctl_bin" switch-profile 3
memory_before=$(memory)
files_before=$(files)
grep -q "$(printf '%02x' "$id")" <<<"$(sim peek 0x163 4)" || fail "the macro button did not reach the mouse"
# Slot 1, button 3: its macro header at 0x270 and its steps from 3840.
[ "$(sim peek 3840 2)" != "00 00" ] || fail "the macro's steps did not reach the mouse"

mkdir "$tmp/out"
"$ctl_bin" backup "$tmp/out/mouse.json" >/dev/null
expect_eq "$(ls -A "$tmp/out")" "mouse.json" "files beside the backup"
mv "$tmp/out/mouse.json" "$tmp/mouse.json"
grep -q '"format": 1' "$tmp/mouse.json" || fail "no format number in the backup"
expect_eq "$(files)" "$files_before" "files after a backup"

# A mouse that stops answering: no backup, and a file already there stays whole.
echo "an older backup" > "$tmp/out/old.json"
sim fail 100000
for target in old.json new.json; do
  set +e
  err=$("$ctl_bin" backup "$tmp/out/$target" 2>&1 >/dev/null); rc=$?
  set -e
  expect_eq "$rc" 1 "backup from a silent mouse into $target"
  grep -q "no backup written" <<<"$err" || fail "$target: no reason given: $err"
done
sim fail 0
expect_eq "$(ls -A "$tmp/out")" "old.json" "files after a failed backup"
expect_eq "$(cat "$tmp/out/old.json")" "an older backup" "a backup file after a failed backup"

# Reset every slot: the shipped profiles in the folder and the mouse, the
# shipped macro library, no macro in the mouse, the preferences changed.
cp "$resources"/Default?.pro "$folder/Profiles/"
rm "$folder/MenuInfo.xml"
for s in 0 1 2 3 4; do "$ctl_bin" apply --slot $s >/dev/null; done
sim poke 0x270 00 00 00 00
sim poke $((768 + 256 * 9 + 256 * 3)) $(printf '00 %.0s' $(seq 256))
# The firmware's reset command after the probe's writes, which the writers'
# mirror of the memory cannot see: after a reset nothing of it is trusted.
"$ctl_bin" reset >/dev/null
"$ctl_bin" switch-profile 1
sed -i 's/<false\/>/<true\/>/' "$prefs"
[ -n "$(memory_diff "$memory_before")" ] || fail "the reset left the mouse as it was"
[ "$(files)" != "$files_before" ] || fail "the reset left the files as they were"

out=$("$ctl_bin" restore "$tmp/mouse.json" 2>"$tmp/err")
expect_eq "$out" "restored the mouse from $tmp/mouse.json" "restore output"
expect_eq "$(memory_diff "$memory_before")" "" "mouse memory after the restore differs"
expect_eq "$(files)" "$files_before" "files after the restore"

# Refused files: one line, exit 1, nothing sent to the mouse and no file changed.
refuse() {  # NAME EXPECTED-TEXT  (the file is $tmp/bad.json)
  sim log --clear
  set +e
  err=$("$ctl_bin" restore "$tmp/bad.json" 2>&1 >/dev/null); rc=$?
  set -e
  expect_eq "$rc" 1 "$1: exit status"
  expect_eq "$(wc -l <<<"$err")" 1 "$1: lines on stderr ($err)"
  grep -qF "$2" <<<"$err" || fail "$1: expected \"$2\" in: $err"
  expect_eq "$(sim log)" "" "$1: commands sent"
  expect_eq "$(files)" "$files_before" "$1: files"
}
sed 's/"format": 1,/"format": 2,/' "$tmp/mouse.json" > "$tmp/bad.json"
refuse "newer version" "made by a newer version (format 2; this version reads format 1); nothing written"
head -c 3000 "$tmp/mouse.json" > "$tmp/bad.json"
refuse "truncated" "not a complete backup file"
# One digit of profile 3's image changed.
perl -pe 'if (/"image": "/ && ++$n == 3) { s/("image": ")(.)/$1 . ($2 eq "0" ? "1" : "0")/e }' \
  "$tmp/mouse.json" > "$tmp/bad.json"
cmp -s "$tmp/bad.json" "$tmp/mouse.json" && fail "the edit changed nothing"
refuse "edited" "the checksum does not match"
rm "$tmp/bad.json"
refuse "missing" "bad.json: no such file; nothing written"
