#!/usr/bin/env bash
# morvikctl's file commands: profile show/list, macros list/export/import.
# usage: morvikctl_files_test.sh MORVIKCTL RESOURCE_DIR
set -euo pipefail
# Texts are searched as here-strings, and a command's output piped into grep
# is read to its end (no -q): with pipefail, a writer cut off by grep leaving
# at the first match would fail the line (seen once in a few hundred runs).
ctl=$1
res=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config MORVIK_RESOURCES=$res
data=$XDG_DATA_HOME/com.vexo.MorvikOption
mkdir -p "$data"

fail() { echo "FAIL: $*" >&2; exit 1; }
# expect_fail CODE TEXT CMD...: the command exits with CODE and says TEXT;
# failures (1) say it in one line, usage errors (2) add the usage.
expect_fail() {
  local code=$1 text=$2; shift 2
  local err rc=0
  err=$("$@" 2>&1 >/dev/null) || rc=$?
  [ "$rc" -eq "$code" ] || fail "$* exited $rc, expected $code"
  [ "$code" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$* printed more than one line: $err"
  grep -qF -- "$text" <<<"$err" || fail "$* said \"$err\", expected \"$text\""
}

# ---- profiles ----
# Buttons numbered 1 to 8, as the window numbers them.
"$ctl" profile show "$res/Default1.pro" | grep '^  1: Left Click' >/dev/null || fail "profile show: button 1"
"$ctl" profile show "$res/Default1.pro" | grep '^  8: ' >/dev/null || fail "profile show: button 8"
"$ctl" profile show "$res/Default1.pro" | grep '^  0: ' >/dev/null && fail "profile show: a button 0"
"$ctl" profile show "$res/Default1.pro" | grep '^report rate: 1000' >/dev/null || fail "profile show: rate"
"$ctl" profile show "$res/Default1.pro" --json | grep '"FuncID": 241' >/dev/null || fail "profile show --json: forward button"
head -c 100 "$res/Default1.pro" > "$home/short.pro"
expect_fail 1 "not a profile file" "$ctl" profile show "$home/short.pro"
expect_fail 1 "no such file" "$ctl" profile show "$home/none.pro"
expect_fail 2 "no profile file" "$ctl" profile show
[ "$("$ctl" profile list | grep -c '^[1-5]  Default[1-5]')" -eq 5 ] || fail "profile list: five profiles 1..5"
# A slot file whose stored name is another: listed under its slot's file.
mkdir -p "$data/Profiles"
cp "$res/Default3.pro" "$data/Profiles/Default2.pro"
"$ctl" profile list | grep -E '^2  Default3 +Default2\.pro$' >/dev/null || fail "profile list: renamed slot file: $("$ctl" profile list)"
# A profile number names its saved file; the slot only behind --slot.
for args in "2" "--slot 1" "--slot=1" "2 --json"; do
  # shellcheck disable=SC2086
  out=$("$ctl" profile show $args)
  grep -qx "file: $data/Profiles/Default2.pro" <<<"$out" || grep -q "\"file\": \"$data/Profiles/Default2.pro\"" <<<"$out" \
    || fail "profile show $args: $out"
done
expect_fail 2 'no profile "0": profiles are numbered 1 to 5' "$ctl" profile show 0
expect_fail 2 'no profile "6": profiles are numbered 1 to 5' "$ctl" profile show 6
expect_fail 2 'no slot "5"' "$ctl" profile show --slot 5
expect_fail 1 "Default4.pro: no such file" "$ctl" profile show 4
rm "$data/Profiles/Default2.pro"

# ---- macros ----
cat > "$data/MenuInfo.xml" <<'XML'
<?xml version="1.0"?>
<MenuInfo>
  <MacroList>
    <Item title="Original" MacroID="4">
      <LoopTime>3</LoopTime>
      <KeyItem keyCode="0" keyFlag="0" delay="150"/>
      <KeyItem keyCode="0" keyFlag="1" delay="0"/>
      <KeyItem keyCode="257" keyFlag="2" delay="0"/>
      <KeyItem keyCode="120" keyFlag="3" delay="20"/>
    </Item>
  </MacroList>
  <MacroComMenu>
    <Item title="Copy" functionID="0x101" KeyBit1="0x3B" KeyBit2="0x8" KeyBit3="0xFF" KeyBit4="0xFF"/>
  </MacroComMenu>
  <SingleMenu/>
</MenuInfo>
XML
"$ctl" macros list | grep -P '^4\tOriginal\t4 steps\tloop 3$' >/dev/null || fail "macros list"
"$ctl" macros export 4 "$home/Copy of it.mac"
head -c 8 "$home/Copy of it.mac" | grep bplist00 >/dev/null || fail "export: not a binary property list"
expect_fail 1 "no macro with identifier 9" "$ctl" macros export 9 "$home/x.mac"
# Only a regular file or a new path is written: a FIFO, a link or a folder
# at the path stays as it is.
mkfifo "$home/fifo.mac"
ln -s "$home/Copy of it.mac" "$home/link.mac"
mkdir "$home/folder.mac"
for target in fifo.mac link.mac folder.mac; do
  expect_fail 1 "not a regular file" "$ctl" macros export 4 "$home/$target"
done
[ -p "$home/fifo.mac" ] && [ -L "$home/link.mac" ] && [ -d "$home/folder.mac" ] || fail "export replaced a special file"

"$ctl" macros import "$home/Copy of it.mac" | grep -F 'imported "Copy of it" as macro 5' >/dev/null || fail "import"
steps() { awk -v t="title=\"$1\"" 'index($0, t) {on=1; next} on && /<\/Item>/ {exit} on' "$data/MenuInfo.xml"; }
[ -n "$(steps Original)" ] || fail "no steps for Original"
[ "$(steps Original)" = "$(steps 'Copy of it')" ] || fail "imported steps differ"

expect_fail 1 "A macro of this name already exists." "$ctl" macros import "$home/Copy of it.mac"
printf 'bplist00 but not really' > "$home/broken.mac"
expect_fail 1 "not a macro file" "$ctl" macros import "$home/broken.mac"
head -c 200 "$home/Copy of it.mac" > "$home/cut.mac"
expect_fail 1 "not a macro file" "$ctl" macros import "$home/cut.mac"
# refused by its size before any parsing (no macro comes near 64 KiB)
head -c 3000000 /dev/zero > "$home/huge.mac"
expect_fail 1 "too large for a macro file" "$ctl" macros import "$home/huge.mac"
[ "$("$ctl" macros list | wc -l)" -eq 2 ] || fail "refused imports changed the library"
# A macro longer than a recording may be (41 steps) exports, but no import
# takes it: the editor's checks.
keys=$(for i in $(seq 41); do printf '<KeyItem keyCode="0" keyFlag="%d" delay="0"/>' $((i % 2)); done)
sed -i "s|</MacroList>|<Item title=\"Long\" MacroID=\"9\"><LoopTime>0</LoopTime>$keys</Item></MacroList>|" "$data/MenuInfo.xml"
"$ctl" macros export 9 "$home/Long copy.mac"
expect_fail 1 "41 steps" "$ctl" macros import "$home/Long copy.mac"

# Names reach terminals: a file name with control characters (an escape
# sequence, a C1 control) is not imported, and a name already in the library
# (written by hand) is listed with its control characters escaped. No raw
# escape byte reaches standard output or the error line.
esc=$(printf '\033')
listed=$("$ctl" macros list)
for name in "red${esc}[31mtext" "bell$(printf '\a')" "csi$(printf '\302\233')31m"; do
  cp "$home/Copy of it.mac" "$home/$name.mac"
  expect_fail 1 "control character" "$ctl" macros import "$home/$name.mac"
  out=$("$ctl" macros import "$home/$name.mac" 2>&1 || true)
  case $out in *"$esc"*) fail "import echoed a raw escape: $out" ;; esac
done
[ "$("$ctl" macros list)" = "$listed" ] || fail "a name with control characters was imported"
sed -i "s|title=\"Original\"|title=\"Orig\&#27;[2Jinal\"|" "$data/MenuInfo.xml"
out=$("$ctl" macros list)
grep -qP '^4\tOrig\\x1B\[2Jinal\t' <<<"$out" || fail "macros list: escaped name: $out"
case $out in *"$esc"*) fail "macros list printed a raw escape" ;; esac
sed -i "s|title=\"Orig&#27;\[2Jinal\"|title=\"Original\"|" "$data/MenuInfo.xml"
"$ctl" macros list | grep -P '^4\tOriginal\t' >/dev/null || fail "name not restored"

# A menu file that does not parse is an error, not an empty library.
cp "$data/MenuInfo.xml" "$home/MenuInfo.good"
printf '<MenuInfo><MacroList>' > "$data/MenuInfo.xml"
expect_fail 1 "does not parse" "$ctl" macros list
# ... and a shipped one that does not parse is never copied to the user.
rm "$data/MenuInfo.xml"
mkdir "$home/res"
cp -r "$res"/. "$home/res/"
printf '<MenuInfo><MacroList>' > "$home/res/MenuInfo.xml"
expect_fail 1 "does not parse" env MORVIK_RESOURCES="$home/res" "$ctl" macros list
[ ! -e "$data/MenuInfo.xml" ] || fail "a shipped menu file that does not parse was copied"
cp "$home/MenuInfo.good" "$data/MenuInfo.xml"
echo "morvikctl file commands: ok"
