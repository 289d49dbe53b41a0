#!/usr/bin/env bash
# morvikctl's profile transfers against the virtual mouse (which leaves the
# factory with the shipped profiles in memory): what is read lands in the
# data folder, what is written reaches the firmware in order, and a mouse
# that does not answer never costs the saved profiles.
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"
start_sim "$2"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config MORVIK_DEVICE="sim:$sock"
# The checks below are about whole writes, byte by byte: no mirror of the
# mouse's memory (the last part turns it back on).
export MORVIK_NO_MIRROR=1
profiles=$XDG_DATA_HOME/com.vexo.MorvikOption/Profiles

sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
json() { "$ctl_bin" profile show "$profiles/Default$1.pro" --json | tr -d ' \n'; }

# Slot 2 (file Default3.pro): settings byte 0x4E = stage 2 at 125 reports/s,
# stage 0 X code 16 (1400 DPI), zone 1 lit with colour 7, zone 3 lit in
# battle mode (the last lit zone sets the mode).
sim poke 0x180 4e
sim poke 0x181 10
sim poke 0x18a 17
sim poke 0x18c 33
# The system's pointer settings (not kept in the mouse): the desktop's in
# memory at their defaults (5 on the 1..10 scale), the scrolling speed,
# which the desktop does not keep, in our own file.
export GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME"
printf 'current.2=8\ncommitted.2=8\n' > "$XDG_CONFIG_HOME/com.vexo.MorvikOption.pointer"
"$ctl_bin" read-all >/dev/null
for n in 1 2 3 4 5; do [ -s "$profiles/Default$n.pro" ] || fail "Default$n.pro missing after read-all"; done
j=$(json 3)
grep -q '"poRate":0' <<<"$j" || fail "rate not read: $j"
grep -q '"currSelectDPI":2' <<<"$j" || fail "stage not read: $j"
grep -q '"xSensArr":\[14,' <<<"$j" || fail "DPI not read: $j"
grep -q '"modeType":1' <<<"$j" || fail "light mode not read: $j"
grep -q '"lightColorIndexArr":\[[0-9]*,6,[0-9]*,2\]' <<<"$j" || fail "colour not read: $j"
# Into an empty folder: the pointer settings are the system's, never 0.
for n in 1 2 3 4 5; do
  j=$(json $n)
  grep -q '"srcSpeed":8,' <<<"$j" || fail "slot file $n: scrolling speed not the system's: $j"
  grep -qE '"acceler":([1-9]|10),' <<<"$j" || fail "slot file $n: pointer speed out of range: $j"
  grep -qE '"doubleSpeed":([1-9]|10),' <<<"$j" || fail "slot file $n: double-click speed out of range: $j"
done

# Writing the settings of profile 3 (slot 2) back: the settings byte, X codes, Y codes,
# then the take-over command.
sim log --clear
"$ctl_bin" write-settings 3
log=$(sim log)
expect_eq "$(wc -l <<<"$log")" 10 "settings commands"
expect_eq "$(head -1 <<<"$log")" "SET de 80 4e 01 00 00 00 00" "settings byte first"
expect_eq "$(sed -n 2p <<<"$log")" "SET de 81 10 01 00 00 00 00" "then the X code of stage 0"
expect_eq "$(tail -1 <<<"$log")" "SET c4 00 00 00 00 00 00 00" "take-over last"

# A whole profile: 8 buttons of 5 bytes and a take-over, 4 zones and a
# take-over, 9 settings bytes and a take-over.
sim log --clear
"$ctl_bin" apply 2
log=$(sim log)
expect_eq "$(grep -c '^SET de' <<<"$log")" 53 "apply writes"
expect_eq "$(grep -c '^SET c4 00' <<<"$log")" 3 "apply take-overs"
expect_eq "$(head -1 <<<"$log" | cut -c1-12)" "SET de 4e 01" "first the table code of profile 2 (slot 1), button 1"

sim log --clear
"$ctl_bin" write-lights 5
expect_eq "$(sim log | head -1 | awk '{print $3, $5}')" "09 02" "zone 1 of profile 5 (slot 4) at 0x209"

"$ctl_bin" switch-profile 4
expect_eq "$("$ctl_bin" active-profile)" 4 "active profile after the switch"
expect_eq "$("$ctl_bin" active-profile --slot)" 3 "its slot"

# A mouse that stops answering: read-all fails, and the files stay as they were.
before=$(cat "$profiles"/*.pro | md5sum)
sim fail 100000
set +e
err=$("$ctl_bin" read-all 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "read-all from a silent mouse"
grep -q "transfers failed" <<<"$err" || fail "no reason given: $err"
expect_eq "$(cat "$profiles"/*.pro | md5sum)" "$before" "profiles after a failed read"
sim fail 0

# A slot file that is empty, short or missing reads as zeros: writing it is
# refused before anything reaches the mouse.
cp "$profiles/Default2.pro" "$tmp/Default2.pro"
for damage in empty short missing; do
  case $damage in
    empty) : > "$profiles/Default2.pro" ;;
    short) head -c 2000 "$tmp/Default2.pro" > "$profiles/Default2.pro" ;;
    missing) rm "$profiles/Default2.pro" ;;
  esac
  sim log --clear
  for cmd in apply write-settings; do
    set +e
    err=$("$ctl_bin" $cmd 2 2>&1 >/dev/null); rc=$?
    set -e
    expect_eq "$rc" 1 "$cmd of a slot file that is $damage"
    grep -q "Default2.pro is missing, short or unreadable" <<<"$err" || fail "$damage: no reason given: $err"
  done
  expect_eq "$(sim log)" "" "bytes written for a slot file that is $damage"
done
cp "$tmp/Default2.pro" "$profiles/Default2.pro"

# A rejected command is counted and the rest is still written; a mouse that
# stops answering ends the transfer after a few failures (at real pacing).
sim log --clear
sim fail 1
set +e
err=$("$ctl_bin" apply 2 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "apply with one rejected command"
expect_eq "$err" "morvikctl apply: 1 transfer failed (Request failed,OS reported error: Broken pipe)" "one failure told"
expect_eq "$(sim log | grep -c '^SET de')" 52 "the other writes of apply"
sim fail 100000
set +e
err=$(MORVIK_TIME_SCALE=1 "$ctl_bin" apply 2 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "apply on a failing mouse"
expect_eq "$err" "morvikctl apply: 3 transfers failed; the mouse stopped answering (Request failed,OS reported error: Broken pipe)" "failing mouse told"
sim fail 0

# Unplugged while read-all waits for it: read-all gives up at once.
MORVIK_TIME_SCALE=0.4 "$ctl_bin" read-all 2>"$tmp/read-all.err" >/dev/null &
reader=$!
for _ in $(seq 200); do grep -q "waiting for the mouse" "$tmp/read-all.err" && break; sleep 0.05; done
sim unplug
set +e
wait "$reader"; rc=$?
set -e
sim plug
expect_eq "$rc" 1 "read-all from an unplugged mouse"
grep -q "read-all: [1-3] transfers\? failed; the mouse stopped answering" "$tmp/read-all.err" \
  || fail "unplug not told: $(cat "$tmp/read-all.err")"

# A disk that takes no more (a file size limit below one profile file):
# read-all says so in one line, exits 1, and the saved profiles stay.
sim poke 0x181 11
before=$(cat "$profiles"/*.pro | md5sum)
set +e
err=$(trap '' XFSZ; ulimit -f 2; "$ctl_bin" read-all 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "read-all onto a full disk"
expect_eq "$(wc -l <<<"$err")" 1 "lines said about the full disk: $err"
grep -q "profiles not saved: cannot write Default1.pro: File too large" <<<"$err" || fail "no reason given: $err"
expect_eq "$(cat "$profiles"/*.pro | md5sum)" "$before" "profiles after a failed save"
[ ! -e "$profiles.saving" ] || fail "the half-written set was left behind"

# read-all leaves every file in the folder that is not a slot file.
echo backup > "$profiles/Default1.pro.bak"
mkdir -p "$profiles/notes"
echo note > "$profiles/notes/todo.txt"
"$ctl_bin" read-all >/dev/null
expect_eq "$(cat "$profiles/Default1.pro.bak")" backup "a backup beside the slot files after read-all"
expect_eq "$(cat "$profiles/notes/todo.txt")" note "a note in a sub-folder after read-all"

# A data folder that cannot take the profiles: read-all says why in one
# line and exits 1. File permissions are checked as nobody (root passes
# them); a relative HOME is never taken below the current folder.
chmod 755 "$tmp"
as_user() { if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; else "$@"; fi; }
mkdir -p "$tmp/d-file/com.vexo.MorvikOption" "$tmp/d-ro/com.vexo.MorvikOption" "$tmp/cwd"
echo mine > "$tmp/d-file/com.vexo.MorvikOption/Profiles"
chmod 555 "$tmp/d-ro/com.vexo.MorvikOption"
chmod 777 "$tmp/cwd"
for case in file read-only relative-home; do
  set +e
  case $case in
    file) err=$(XDG_DATA_HOME=$tmp/d-file "$ctl_bin" read-all 2>&1 >/dev/null); rc=$?
          want="$tmp/d-file/com.vexo.MorvikOption/Profiles is not a folder" ;;
    read-only) err=$(XDG_DATA_HOME=$tmp/d-ro as_user "$ctl_bin" read-all 2>&1 >/dev/null); rc=$?
               want="cannot create the profile folder $tmp/d-ro/com.vexo.MorvikOption/Profiles: Permission denied" ;;
    relative-home) err=$(cd "$tmp/cwd" && as_user env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME=rel \
                           "$ctl_bin" read-all 2>&1 >/dev/null); rc=$?
                   want="cannot create the profile folder /" ;;
  esac
  set -e
  expect_eq "$rc" 1 "read-all when the profile folder is $case"
  expect_eq "$(wc -l <<<"$err")" 1 "lines said when the profile folder is $case: $err"
  grep -qF "morvikctl read-all: profiles cannot be saved: $want" <<<"$err" || fail "$case: not told: $err"
done
[ ! -e "$tmp/cwd/rel" ] || fail "a relative HOME put the data below the current folder"
expect_eq "$(cat "$tmp/d-file/com.vexo.MorvikOption/Profiles")" mine "a Profiles file after read-all"

# Long transfers show their progress; off a terminal as plain lines.
err=$(MORVIK_TIME_SCALE=0.2 "$ctl_bin" read-all 2>&1 >/dev/null)
grep -q "^read-all: 100%" <<<"$err" || fail "no progress shown: $err"

# A menu file that does not parse leaves no macro library: a slot whose
# button plays a macro is not written at all (not its button without the
# macro's steps), and the reason is told in one line. Profile 2 (slot 1),
# button 4 plays macro 7 (table code 6, macro number in its third parameter).
sim poke 0x151 06
sim poke 0x165 07
"$ctl_bin" read-all >/dev/null
menu=$XDG_DATA_HOME/com.vexo.MorvikOption/MenuInfo.xml
cp "$menu" "$tmp/MenuInfo.good"
printf '<MenuInfo><MacroList>' > "$menu"
for cmd in apply write-buttons; do
  sim log --clear
  set +e
  err=$("$ctl_bin" $cmd 2 2>&1 >/dev/null); rc=$?
  set -e
  expect_eq "$rc" 1 "$cmd of a macro button without a library"
  grep -q "^morvikctl $cmd: button 4 plays macro 7, but the macro library cannot be used (.*does not parse); nothing was written$" <<<"$err" \
    || fail "$cmd: no reason given: $err"
  expect_eq "$(sim log)" "" "bytes written by $cmd without a library"
done
# Lights and settings need no library.
"$ctl_bin" write-lights 2
cp "$tmp/MenuInfo.good" "$menu"
sim log --clear
"$ctl_bin" apply 2
expect_eq "$(sim log | grep -c '^SET de')" 53 "apply with the library back"

# With the mirror: what read-all read is not written again, and a byte
# changed by another program (here a poke) is written back by the next apply.
unset MORVIK_NO_MIRROR
"$ctl_bin" read-all >/dev/null
sim log --clear
"$ctl_bin" apply 2
log=$(sim log)
expect_eq "$(grep -c '^SET de' <<<"$log")" 0 "apply after read-all"
expect_eq "$(grep -c '^SET c4' <<<"$log")" 0 "take-overs after read-all"
[ -s "$sock.mirror" ] || fail "no mirror beside the socket"
held=$("$ctl_bin" peek 0x14e)   # profile 2's first table code (slot 1)
[ "$held" != 09 ] || fail "table code already 09"
"$ctl_bin" poke 0x14e 9
sim log --clear
"$ctl_bin" apply 2
log=$(sim log)
expect_eq "$(grep '^SET de' <<<"$log")" "SET de 4e $held 01 00 00 00 00" "the poked byte written back"
expect_eq "$(grep -c '^SET c4 00' <<<"$log")" 1 "one take-over"

echo "sync commands: all checks passed"
