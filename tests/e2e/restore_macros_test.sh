#!/usr/bin/env bash
# morvikctl restore and the macro library against the virtual mouse: a
# backup whose buttons play a macro its list lacks is refused whole; a
# restore that would take macros out of the library says how many, which,
# and which profile files play them, and goes on only with
# --replace-library. A refusal sends nothing to the mouse and changes no file.
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"
data_dir=$3
start_sim "$2"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config MORVIK_DEVICE="sim:$sock" GSETTINGS_BACKEND=memory
folder=$XDG_DATA_HOME/com.vexo.MorvikOption

sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
# Every file of the profile folder and the menu file, with its checksum.
files() { (cd "$folder" && find Profiles MenuInfo.xml -type f -print0 | sort -z | xargs -0 md5sum); }
macro_id() { "$ctl_bin" macros list | awk -F'\t' -v name="$1" '$2 == name { print $1 }'; }
# Button 4 of profile 2 plays macro $1, in the mouse and in the data folder.
play_on_profile_2() {
  sim poke 0x151 06
  sim poke 0x163 00 02 "$(printf '%02x' "$1")" 00
  "$ctl_bin" read-all >/dev/null
}
# restore_refused NAME EXPECTED-LINE ARGS...: exit 1, that one line, nothing
# sent to the mouse, no file changed.
restore_refused() {
  local name=$1 line=$2 before err rc
  shift 2
  before=$(files)
  sim log --clear
  set +e
  err=$("$ctl_bin" restore "$@" 2>&1 >/dev/null); rc=$?
  set -e
  expect_eq "$rc" 1 "$name: exit status"
  expect_eq "$err" "$line" "$name: message"
  expect_eq "$(sim log)" "" "$name: commands sent"
  expect_eq "$(files)" "$before" "$name: files"
}

# The backup: profile 2 plays "Reload".
cp "$data_dir/written-elsewhere.mac" "$tmp/Reload.mac"
"$ctl_bin" macros import "$tmp/Reload.mac" >/dev/null
reload=$(macro_id Reload)
[ -n "$reload" ] || fail "no macro Reload after the import"
play_on_profile_2 "$reload"
"$ctl_bin" backup "$tmp/mouse.json" >/dev/null

# Since then: a macro "Jump" that profile 2 plays, and a profile file beyond
# the five slots (a copy of profile 2) that plays it too.
cp "$data_dir/written-elsewhere.mac" "$tmp/Jump.mac"
"$ctl_bin" macros import "$tmp/Jump.mac" >/dev/null
jump=$(macro_id Jump)
[ -n "$jump" ] || fail "no macro Jump after the import"
play_on_profile_2 "$jump"
cp "$folder/Profiles/Default2.pro" "$folder/Profiles/Race.pro"
grep -q "Macro: Jump" <<<"$("$ctl_bin" profile show "$folder/Profiles/Race.pro")" || fail "Race.pro does not play Jump"

# The backup lacks Jump: refused without the flag, in either place.
removes="the restore removes 1 macro from the library: $jump \"Jump\" (played by Race.pro)"
restore_refused "without --replace-library" \
  "morvikctl restore: $removes; give --replace-library to restore all the same; nothing written" "$tmp/mouse.json"
# A mistyped flag is no flag.
set +e
"$ctl_bin" restore --replace "$tmp/mouse.json" >/dev/null 2>&1; rc=$?
set -e
expect_eq "$rc" 2 "restore with an unknown option"

# A backup whose profile 2 plays Reload, with no Reload in its list (the
# list emptied, the checksum made to match again): refused whole, flag or not.
perl -MJSON::PP -MDigest::SHA=sha256_hex -e '
  local $/; my $json = JSON::PP->new->utf8->canonical;
  my $backup = $json->decode(<STDIN>);
  delete $backup->{checksum};
  $backup->{macros} = [];
  $backup->{checksum} = sha256_hex($json->encode($backup));
  print $json->pretty->encode($backup);' <"$tmp/mouse.json" >"$tmp/no-macro.json"
missing="morvikctl restore: $tmp/no-macro.json: profile 2: button 4 plays macro $reload, which the file's macro list does not hold; nothing written"
restore_refused "a macro the file lacks" "$missing" "$tmp/no-macro.json"
restore_refused "a macro the file lacks, with the flag" "$missing" --replace-library "$tmp/no-macro.json"

# With the flag: restored, and said.
race_before=$(md5sum <"$folder/Profiles/Race.pro")
sim log --clear
out=$("$ctl_bin" restore --replace-library "$tmp/mouse.json")
expect_eq "$out" "$removes
restored the mouse from $tmp/mouse.json" "restore with --replace-library"
[ -n "$(sim log)" ] || fail "the restore sent nothing to the mouse"
expect_eq "$(macro_id Jump)" "" "Jump after the restore"
expect_eq "$(macro_id Reload)" "$reload" "Reload after the restore"
expect_eq "$(sim peek 0x163 4)" "00 02 $(printf '%02x' "$reload") 00" "profile 2 button 4 in the mouse"
expect_eq "$(md5sum <"$folder/Profiles/Race.pro")" "$race_before" "Race.pro after the restore"

# Nothing left to remove: restored as ever, without the flag and without a word.
out=$("$ctl_bin" restore "$tmp/mouse.json")
expect_eq "$out" "restored the mouse from $tmp/mouse.json" "a restore that removes no macro"

# A mouse playing a macro the library no longer holds gives no backup: it
# could not be restored.
perl -0pi -e 's{<Item title="Reload".*?</Item>\s*}{}s' "$folder/MenuInfo.xml"
expect_eq "$(macro_id Reload)" "" "Reload after its removal from the menu file"
set +e
err=$("$ctl_bin" backup "$tmp/unrestorable.json" 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "backup of a mouse playing a macro the library lacks"
grep -qF "profile 2: button 4 plays macro $reload, which the file's macro list does not hold); no backup written" \
  <<<"$err" || fail "backup: no reason given: $err"
[ ! -e "$tmp/unrestorable.json" ] || fail "a backup that cannot be restored was written"
