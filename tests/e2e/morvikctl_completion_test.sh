#!/usr/bin/env bash
# The bash completion of morvikctl, driven as bash drives it (COMP_WORDS,
# COMP_CWORD, then COMPREPLY), against the built morvikctl.
# usage: morvikctl_completion_test.sh MORVIKCTL COMPLETION_FILE
set -euo pipefail
ctl=$(realpath "$1")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
data=$XDG_DATA_HOME/com.vexo.MorvikOption
mkdir -p "$data" "$home/files/sub"
cat > "$data/MenuInfo.xml" <<'XML'
<?xml version="1.0"?>
<MenuInfo>
  <MacroList>
    <Item title="Seven" MacroID="7"><LoopTime>1</LoopTime><KeyItem keyCode="4" keyFlag="0" delay="10"/></Item>
    <Item title="Twelve" MacroID="12"><LoopTime>1</LoopTime><KeyItem keyCode="4" keyFlag="0" delay="10"/></Item>
  </MacroList>
  <MacroComMenu/>
  <SingleMenu/>
</MenuInfo>
XML
touch "$home/files/a.pro" "$home/files/b.mac" "$home/files/c.txt"

# Completion functions run as bash runs them: no -e, no -u.
set +eu
# shellcheck source=/dev/null
source "$2"
complete -p morvikctl >/dev/null || { echo "FAIL: no completion registered for morvikctl" >&2; exit 1; }

failures=0
# check "WORDS" "EXPECTED" "ABSENT": completes the last word of WORDS (an
# empty last word when WORDS ends in a space); every word of EXPECTED must
# be offered, none of ABSENT.
check() {
  local line=$1 expected=$2 absent=$3
  read -ra COMP_WORDS <<<"$line"
  COMP_WORDS[0]=$ctl
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _morvikctl
  local got=" ${COMPREPLY[*]} " w
  for w in $expected; do
    [[ $got == *" $w "* ]] || { echo "FAIL: '$line' did not offer $w (offered:$got)" >&2; failures=$((failures + 1)); }
  done
  for w in $absent; do
    [[ $got != *" $w "* ]] || { echo "FAIL: '$line' offered $w (offered:$got)" >&2; failures=$((failures + 1)); }
  done
}

cd "$home/files"
#     typed                              offered                          not offered
check "morvikctl "                       "status switch-profile macros profile watch" "0 show"
check "morvikctl sw"                     "switch-profile"                 "status"
check "morvikctl --device sim:/x wr"     "write-buttons write-lights write-settings" "watch"
check "morvikctl --"                     "--device --version --help"      "status"
check "morvikctl --device "              "hidraw sim:"                    "status"
check "morvikctl switch-profile "        "1 2 3 4 5 --slot"               "0 status"
check "morvikctl switch-profile --slot "  "0 1 2 3 4"                      "5 --slot status"
check "morvikctl apply 3 "               ""                               "0 3 status --slot"
check "morvikctl apply --slot 2 "        ""                               "0 3 status --slot"
check "morvikctl active-profile "        "--slot"                         "0 1 status"
check "morvikctl active-profile --slot " ""                               "0 1 --slot"
check "morvikctl macros "                "list export import"             "show"
check "morvikctl macros export "         "7 12"                           "list 4"
check "morvikctl macros export 7 "       "b.mac sub"                      "a.pro c.txt"
check "morvikctl macros import "         "b.mac sub"                      "a.pro c.txt 7"
check "morvikctl profile "               "show list"                      "export"
check "morvikctl profile show "          "a.pro sub 1 5"                  "b.mac c.txt 0"
check "morvikctl profile show --slot "    "0 4"                            "5 a.pro"
check "morvikctl profile show a.pro "    "--json"                         "a.pro"
check "morvikctl profile list "          ""                               "--json a.pro"
check "morvikctl rules "                 "list add remove default"        "show"
check "morvikctl rules add firefox "     "1 2 3 4 5 --slot"               "0 firefox"
check "morvikctl rules add firefox --slot " "0 4"                          "5 firefox"
check "morvikctl rules default "         "1 5 none"                       "0 list"
check "morvikctl peek "                  ""                               "0 status a.pro"
check "morvikctl restore "               "a.pro b.mac c.txt sub"          "0 status --replace-library"
check "morvikctl restore c.txt "          "--replace-library"              "a.pro c.txt"
check "morvikctl restore --"              "--replace-library"              "a.pro --json"
check "morvikctl restore --replace-library " "a.pro b.mac c.txt sub"       "--replace-library"
check "morvikctl restore --replace-library c.txt " ""                      "--replace-library a.pro"
check "morvikctl profile show --json "    "a.pro sub"                      "--json b.mac"

# The profile text commands: PROFILE 1 to 5, FILE.json, DIR for --all.
touch d.json
check "morvikctl export "                 "1 2 3 4 5"                      "0 a.pro"
check "morvikctl export --"               "--all --macros"                 "--json"
check "morvikctl export 2 "               "d.json sub"                     "a.pro b.mac 2"
check "morvikctl export 2 d.json "        "--macros"                       "d.json --all"
check "morvikctl export --all "           "sub"                            "d.json a.pro"
check "morvikctl import "                 "d.json sub"                     "a.pro 1"
check "morvikctl import d.json "          "1 2 3 4 5"                      "0 d.json"
check "morvikctl diff d.json "            "1 5"                            "0 a.pro"

[ "$failures" -eq 0 ] || { echo "$failures completion check(s) failed" >&2; exit 1; }
echo "all completion checks passed"
