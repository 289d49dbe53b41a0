#!/usr/bin/env bash
# The JSON Schema of the profile text (docs/profile.schema.json) holds every
# file morvikctl export writes, with Debian's python3-jsonschema: the five
# factory profiles with their macros (export --all) and a profile with every
# kind of function and its macro; and it turns away documents the format
# does not have. Skips (77) where the validator is not installed.
set -euo pipefail
ctl_bin=$1
. "$(dirname "$0")/simlib.sh"
data_dir=$3 macro_file=$4 schema=$5
if ! python3 -c 'import jsonschema' 2>/dev/null; then
  echo "SKIP: python3 has no jsonschema module (Debian: python3-jsonschema, scripts/setup installs it)"
  exit 77
fi
start_sim "$2"
export XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config MORVIK_DEVICE="sim:$sock" GSETTINGS_BACKEND=memory
ctl() { "$ctl_bin" "$@" 2>/dev/null; }

cp "$macro_file" "$tmp/Burst.mac"
ctl macros import "$tmp/Burst.mac" >/dev/null
ctl read-all >/dev/null
ctl export --all "$tmp/out" >/dev/null
ctl import "$data_dir/every-function.json" 4 >/dev/null
ctl export --macros 4 "$tmp/out/every.json"
grep -q '"steps": \[' "$tmp/out/every.json" || fail "the export holds no macro steps"

# validate SCHEMA FILE... prints one line per file that does not hold, and
# exits 1 when any does not.
validate() {
  python3 - "$@" <<'PY'
import json, sys
from jsonschema import Draft202012Validator
schema = json.load(open(sys.argv[1]))
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
bad = 0
for name in sys.argv[2:]:
    errors = sorted(validator.iter_errors(json.load(open(name))), key=lambda e: list(e.path))
    for e in errors[:1]:
        print(f"{name}: {'/'.join(map(str, e.path))}: {e.message}")
    bad += bool(errors)
sys.exit(1 if bad else 0)
PY
}
files=("$tmp"/out/profile{1,2,3,4,5}.json "$tmp/out/every.json")
expect_eq "${#files[@]}" 6 "exported files"
out=$(validate "$schema" "${files[@]}") || fail "exported files the schema refuses: $out"

# Documents the format does not have, each from profile 2's export.
refused=(
  's/"format": 1/"format": 2/'
  's/\[400, 800/[450, 800/'
  's/"reportRate": 1000/"reportRate": 750/'
  's/"default": "Back"/"default": "Back", "key": "A"/'
  's/"default": "Back"/"macro": "Burst", "play": "repeat"/'
  's/"activeStage": 2/"activeStage": "2"/'
  's/"lightMode": "normal"/"lightMode": "disco"/'
  's/"speed": 5/"speed": 11/'
  's/"name":/"title":/'
)
i=0
for edit in "${refused[@]}"; do
  i=$((i + 1))
  sed -e "$edit" "$tmp/out/profile2.json" >"$tmp/bad$i.json"
  cmp -s "$tmp/bad$i.json" "$tmp/out/profile2.json" && fail "edit $edit changed nothing"
  if validate "$schema" "$tmp/bad$i.json" >/dev/null; then fail "the schema takes a document edited with $edit"; fi
done
echo "profile schema: ok"
