#!/usr/bin/env bash
# morvikctl rules: what list prints, what add, remove and default refuse
# (bad arguments exit 2 with the usage, refused changes exit 1 in one line),
# and that a refused change leaves the preferences file as it was.
# usage: morvikctl_rules_test.sh MORVIKCTL
set -euo pipefail
# Texts are searched as here-strings, and a command's output piped into grep
# is read to its end (no -q): with pipefail, a writer cut off by grep leaving
# at the first match would fail the line (seen once in a few hundred runs).
ctl=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
prefs=$XDG_CONFIG_HOME/com.vexo.MorvikOption.plist

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_fail() {
  local code=$1 text=$2; shift 2
  local err rc=0
  err=$("$@" 2>&1 >/dev/null) || rc=$?
  [ "$rc" -eq "$code" ] || fail "$* exited $rc, expected $code"
  [ "$code" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$* printed more than one line: $err"
  grep -qF -- "$text" <<<"$err" || fail "$* said \"$err\", expected \"$text\""
}

[ "$("$ctl" rules list)" = "$(printf 'default\tnone')" ] || fail "no rules at first: $("$ctl" rules list)"
"$ctl" rules add steam_app_570 3
"$ctl" rules add Firefox 1
"$ctl" rules default 2
[ "$("$ctl" rules list)" = "$(printf 'steam_app_570\t3\nFirefox\t1\ndefault\t2')" ] || fail "list: $("$ctl" rules list)"
before=$(cat "$prefs")

# code, what it says, arguments
while IFS='|' read -r code text args; do
  eval "set -- $args"
  expect_fail "$code" "$text" "$ctl" rules "$@"
  [ "$(cat "$prefs")" = "$before" ] || fail "rules $args changed the file"
done <<'CASES'
1|there is a rule for "Firefox" already (profile 1)|add firefox 4
2|no profile "0": profiles are numbered 1 to 5; for the mouse's slot numbers use --slot 0..4|add chromium 0
2|no profile "6": profiles are numbered 1 to 5; for the mouse's slot numbers use --slot 0..4|add chromium 6
2|no profile "x": profiles are numbered 1 to 5; for the mouse's slot numbers use --slot 0..4|add chromium x
2|no slot "5": the mouse's slots are numbered 0 to 4|add chromium --slot 5
2|wrong arguments: give a PROFILE (1 to 5) or --slot SLOT (0 to 4)|add chromium 2 3
2|the application name is empty|add "" 2
2|control characters|add $'a\tb' 2
2|wrong number of arguments|add chromium
1|there is no rule for "chromium"|remove chromium
2|no profile "9": profiles are numbered 1 to 5|default 9
2|no profile "0": profiles are numbered 1 to 5|default 0
2|unknown rules command "clear"|clear
2|missing what to do|
CASES

"$ctl" rules remove FIREFOX
"$ctl" rules default none
[ "$("$ctl" rules list)" = "$(printf 'steam_app_570\t3\ndefault\tnone')" ] || fail "after remove: $("$ctl" rules list)"
# The mouse's slot numbers behind --slot: slot 0 is profile 1, slot 4 profile 5.
"$ctl" rules add chromium --slot 0
"$ctl" rules default --slot=4
[ "$("$ctl" rules list)" = "$(printf 'steam_app_570\t3\nchromium\t1\ndefault\t5')" ] || fail "--slot: $("$ctl" rules list)"
"$ctl" rules remove chromium
"$ctl" rules default none

# A rule that would take the file past the size its readers take is
# refused, and every command still reads the file afterwards.
filler=$(head -c 1048200 /dev/zero | tr '\0' 'x')
printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>WebSite</key><string>%s</string></dict></plist>\n' \
  "$filler" > "$prefs"
before=$(cat "$prefs")
expect_fail 1 "past the 1048576 it can be read at; not changed" "$ctl" rules add "$(printf 'a%.0s' {1..250})" 2
[ "$(cat "$prefs")" = "$before" ] || fail "a refused rule changed the file"
[ "$("$ctl" rules list)" = "$(printf 'default\tnone')" ] || fail "list after a refused rule: $("$ctl" rules list)"

# No more rules than the most there can be.
{
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>FocusRules</key><array>'
  for i in $(seq 1 1000); do
    printf '<dict><key>Application</key><string>app%d</string><key>Slot</key><integer>1</integer></dict>' "$i"
  done
  printf '</array></dict></plist>\n'
} > "$prefs"
before=$(cat "$prefs")
expect_fail 1 "there are 1000 rules already, the most there can be" "$ctl" rules add chromium 2
[ "$(cat "$prefs")" = "$before" ] || fail "a rule past the most changed the file"
"$ctl" rules remove app7
"$ctl" rules add chromium 2
[ "$("$ctl" rules list | tail -n 2)" = "$(printf 'chromium\t2\ndefault\tnone')" ] || fail "no room after a removal"

# A file that cannot be read is not written over.
printf 'not a plist' > "$prefs"
expect_fail 1 "cannot be read" "$ctl" rules add chromium 2
expect_fail 1 "cannot be read" "$ctl" rules list
[ "$(cat "$prefs")" = "not a plist" ] || fail "an unreadable file was changed"
echo "morvikctl rules: all cases passed"
