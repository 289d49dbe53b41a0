#!/usr/bin/env bash
# morvikctl export, import and diff against the virtual mouse: a profile's
# text imported and applied gives back the same mouse memory and the same
# files; a file with a problem is refused with every problem and its place
# in the file, and nothing is written; diff says in words what an import and
# an apply would change and exits 1 then, 0 once nothing would.
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"
data_dir=$3 macro_file=$4
start_sim "$2"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config MORVIK_DEVICE="sim:$sock" GSETTINGS_BACKEND=memory
folder=$XDG_DATA_HOME/com.vexo.MorvikOption

sim() { "$sim_bin" ctl --socket "$sock" "$@"; }
ctl() { "$ctl_bin" "$@" 2>/dev/null; }
# The memory the profiles live in: the active profile, the profile blocks,
# the macro headers and the macro areas.
memory() { { sim peek 140; sim peek 256 $((0x3000 - 256)); } | tr ' ' '\n'; }
memory_diff() { diff <(echo "$1") <(memory) | head -6 | tr '\n' ' '; }
files() { (cd "$folder" && md5sum Profiles/Default?.pro MenuInfo.xml); }
# apply counts profiles 1 to 5, as the text commands do.
apply_profile() { ctl apply "$1" >/dev/null; }

cp "$macro_file" "$tmp/Burst.mac"
ctl macros import "$tmp/Burst.mac" >/dev/null
ctl read-all >/dev/null

# Every factory profile: exported, replaced by another (so that the mouse
# and the file change), then imported and applied again. The other one
# plays no macro: Apply leaves a macro area no button plays as it is.
sed -E 's/"macro": "Burst", "play": "[a-z]+"(, "times": 5)?/"key": "F5"/' "$data_dir/every-function.json" >"$tmp/other.json"
grep -q '"macro"' "$tmp/other.json" && fail "the other profile plays a macro"
memory_factory=$(memory)
files_factory=$(files)
for p in 1 2 3 4 5; do
  ctl export "$p" "$tmp/p$p.json"
  ctl import "$tmp/other.json" "$p" >/dev/null
  apply_profile "$p"
  [ "$(memory)" != "$memory_factory" ] || fail "profile $p: the other profile did not reach the mouse"
  ctl import "$tmp/p$p.json" >/dev/null
  apply_profile "$p"
  expect_eq "$(memory_diff "$memory_factory")" "" "profile $p: memory after the round trip"
  expect_eq "$(files)" "$files_factory" "profile $p: files after the round trip"
done

# A profile with every kind of function: the same.
ctl import "$data_dir/every-function.json" 4 >/dev/null
apply_profile 4
memory_every=$(memory)
files_every=$(files)
ctl export 4 "$tmp/every.json"
grep -q '"macro": "Burst", "play": "repeat", "times": 5' "$tmp/every.json" || fail "the repeat count is not in the export"
ctl import "$tmp/p4.json" >/dev/null
apply_profile 4
[ "$(memory)" != "$memory_every" ] || fail "the factory profile did not reach the mouse"
ctl import "$tmp/every.json" >/dev/null
apply_profile 4
expect_eq "$(memory_diff "$memory_every")" "" "every function: memory after the round trip"
expect_eq "$(files)" "$files_every" "every function: files after the round trip"

# Refused files: exit 1, each problem as "FILE: PATH: what", nothing sent to
# the mouse, no file changed. Each case: a name, a sed edit of profile 2's
# export (or a whole document after "="), and a line the refusal prints.
ctl export 2 "$tmp/good.json"
long_macro=$(for i in $(seq 130); do printf '{"keyDown": 4}, {"keyUp": 4}, '; done)
refused=(
  "bad JSON|s/\"buttons\": \\[/\"buttons\": [[/|not JSON: "
  "unknown key|s/\"default\": \"Right Click\"/\"key\": \"Ctrl+Q+\"/|buttons[1].key: \"Ctrl+Q+\" is not a key the mouse knows"
  "unknown function|s/\"default\": \"Back\"/\"default\": \"Jump\"/|buttons[3].default: \"Jump\" is not a function the mouse knows"
  "unknown macro|s/\"default\": \"Back\"/\"macro\": \"Nope\", \"play\": \"once\"/|buttons[3].macro: \"Nope\" is not a macro of the library or of this file"
  "macro over the limits|s/\"pointer\"/\"macros\": [{\"name\": \"Long\", \"loop\": 0, \"steps\": [${long_macro%, }]}], \"pointer\"/|macros[0].steps: holds 260 steps; a macro plays 256 at most"
  "DPI out of range|s/\\[400, 800/[400, 6000/|dpiStages[1]: 6000 is not a DPI the mouse takes (100 to 5700, in steps of 100)"
  "report rate|s/\"reportRate\": 1000/\"reportRate\": 750/|reportRate: 750 is not a report rate the mouse has (125, 250, 500 or 1000)"
  "newer format|s/\"format\": 1/\"format\": 2/|format: the file was made by a newer version (format 2; this version reads format 1)"
  "wrong type|s/\"activeStage\": 2/\"activeStage\": \"2\"/|activeStage: must be a whole number from 1 to 4"
  "wrong type of zone|s/\"on\": true/\"on\": \"yes\"/|zones[0].on: must be true or false"
)
before_files=$(files)
for case in "${refused[@]}"; do
  IFS='|' read -r name edit line <<<"$case"
  sed -e "$edit" "$tmp/good.json" >"$tmp/bad.json"
  sim log --clear
  set +e
  err=$("$ctl_bin" import "$tmp/bad.json" 2>&1 >/dev/null); rc=$?
  set -e
  expect_eq "$rc" 1 "$name: exit status"
  grep -qF -- "$tmp/bad.json: $line" <<<"$err" || fail "$name: no line [$line] in [$err]"
  grep -qxF "morvikctl import: $tmp/bad.json: $(grep -c "^$tmp/bad.json: " <<<"$err") problem$( \
    [ "$(grep -c "^$tmp/bad.json: " <<<"$err")" = 1 ] || echo s); nothing imported" <<<"$err" \
    || fail "$name: no closing line in [$err]"
  expect_eq "$(sim log)" "" "$name: commands sent"
  expect_eq "$(files)" "$before_files" "$name: files"
done
# Every problem of a file at once.
sed -e 's/"reportRate": 1000/"reportRate": 750/; s/"default": "Back"/"default": "Jump"/' "$tmp/good.json" >"$tmp/bad.json"
set +e
err=$("$ctl_bin" import "$tmp/bad.json" 2>&1 >/dev/null)
set -e
expect_eq "$(grep -c "^$tmp/bad.json: " <<<"$err")" 2 "problems listed for a file with two"

# diff: the changes in words and exit 1, then, once imported and applied,
# exit 0; the script line runs twice and the second run changes nothing.
sed -e 's/"default": "Right Click"/"key": "Ctrl+C"/; s/"default": "Middle Click"/"macro": "Burst", "play": "toggle"/' \
    -e 's/"colour": "Orange"}/"colour": "Red"}/; s/\[400, 800/[400, 900/; s/"reportRate": 1000/"reportRate": 500/' \
    "$tmp/good.json" >"$tmp/edit.json"
set +e
out=$("$ctl_bin" diff "$tmp/edit.json" 2>/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "diff of a changed profile: exit status"
expected="button 2: default Right Click -> key Ctrl+C
button 3: default Middle Click -> macro \"Burst\" (toggle)
zone 1: on Orange -> on Red
zone 2: on Orange -> on Red
zone 3: on Orange -> on Red
zone 4: on Orange -> on Red
DPI stage 2: 800 -> 900
report rate: 1000 Hz -> 500 Hz"
expect_eq "$out" "$expected" "diff of a changed profile: words"
set +e
"$ctl_bin" diff "$tmp/good.json" >/dev/null 2>&1; rc=$?
set -e
expect_eq "$rc" 0 "diff of the saved profile: exit status"
for run in 1 2; do
  sim log --clear
  files_before=$(files)
  ctl diff "$tmp/edit.json" >/dev/null || { ctl import "$tmp/edit.json" >/dev/null && apply_profile 2; }
  if [ "$run" = 2 ]; then
    expect_eq "$(sim log)" "" "second run: commands sent"
    expect_eq "$(files)" "$files_before" "second run: files"
  fi
done
set +e
out=$("$ctl_bin" diff "$tmp/edit.json" 2>/dev/null); rc=$?
set -e
expect_eq "$rc" 0 "diff after the import: exit status"
expect_eq "$out" "profile 2: the mouse would not change" "diff after the import: words"

# A text naming another profile goes there with PROFILE; a text without
# one needs it.
grep -v '"profile":' "$tmp/good.json" >"$tmp/noslot.json"
set +e
"$ctl_bin" import "$tmp/noslot.json" >/dev/null 2>&1; rc=$?
set -e
expect_eq "$rc" 2 "import of a file naming no profile, without PROFILE"
set +e
err=$("$ctl_bin" import "$tmp/good.json" 6 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 2 "import into profile 6"
grep -q 'no profile "6": profiles are numbered 1 to 5' <<<"$err" || fail "profile 6: [$err]"
# A slot file gone from the data folder: an import, which saves all five,
# would save it as a profile of zeros; it is refused instead.
rm "$folder/Profiles/Default5.pro"
before_files=$(cd "$folder" && md5sum Profiles/Default?.pro MenuInfo.xml)
set +e
err=$("$ctl_bin" import "$tmp/good.json" 2>&1 >/dev/null); rc=$?
set -e
expect_eq "$rc" 1 "import with a slot file missing: exit status"
grep -q "Default5.pro is missing, short or unreadable" <<<"$err" || fail "import with a slot file missing: [$err]"
[ ! -e "$folder/Profiles/Default5.pro" ] || fail "import with a slot file missing wrote Default5.pro"
expect_eq "$(cd "$folder" && md5sum Profiles/Default?.pro MenuInfo.xml)" "$before_files" "import with a slot file missing: files"
echo "profile text: ok"
