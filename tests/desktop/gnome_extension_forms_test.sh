#!/usr/bin/env bash
# Both forms of the GNOME Shell extension load in GNOME's JavaScript engine
# and give GNOME Shell what it asks of each: the script of GNOME Shell 43-44
# an init() that returns the enable()/disable() object, the module of 45 and
# later a default class with enable() and disable() (the module it extends
# stands in here; it is GNOME Shell's own). Skips (77) without gjs.
#   gnome_extension_forms_test.sh <folder holding legacy/ and modules/> <uuid>
set -euo pipefail
forms=$1
uuid=$2
if ! command -v gjs >/dev/null; then
  echo "SKIP: gjs is not installed (scripts/setup installs gnome-shell, which brings it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

legacy="$forms/legacy/$uuid"
out=$(gjs -c "imports.searchPath.unshift('$legacy');
const reporter = imports.extension.init();
print(typeof reporter.enable, typeof reporter.disable);")
[ "$out" = "function function" ] || { echo "the legacy form gives: $out"; exit 1; }

sed 's#resource:///org/gnome/shell/extensions/extension.js#./shell-extension.js#' \
  "$forms/modules/$uuid/extension.js" > "$work/extension.js"
echo 'export class Extension { constructor(metadata) { this.metadata = metadata; } }' > "$work/shell-extension.js"
echo "import Extension from './extension.js';
const extension = new Extension({});
print(typeof extension.enable, typeof extension.disable);" > "$work/load.js"
out=$(gjs -m "$work/load.js")
[ "$out" = "function function" ] || { echo "the module form gives: $out"; exit 1; }

# Each form names the GNOME Shell versions that load it.
grep -q '"shell-version": \["43", "44"\]' "$legacy/metadata.json"
grep -q '"shell-version": \["45"' "$forms/modules/$uuid/metadata.json"
grep -q "\"uuid\": \"$uuid\"" "$legacy/metadata.json"
echo "both forms load"
