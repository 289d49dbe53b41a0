#!/usr/bin/env bash
# An install into a prefix of the user's choice runs from there: every
# installed program finds the suite's shared libraries in the prefix's private
# folder through its RUNPATH (not in the build tree, not missing), and
# morvikctl starts from the installed path.
#   install_prefix_test.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for program in morvik-option morvik-daemon morvik-sim morvikctl; do
  exe=$prefix/bin/$program
  [ -x "$exe" ] || fail "$program is not installed"
  links=$(env -u LD_LIBRARY_PATH ldd "$exe")
  if grep -q 'not found' <<<"$links"; then fail "$program misses a library: $links"; fi
  # Each of the suite's libraries it links must come from the prefix.
  while read -r lib _ path _; do
    case "$path" in
      "$prefix"/*) ;;
      *) fail "$program takes $lib from $path, not from $prefix" ;;
    esac
  done < <(grep -E '^[[:space:]]*libKR' <<<"$links")
done
ls "$prefix"/lib*/morvik/libKRLog.so >/dev/null || fail "the suite's libraries are not in the private folder"
env -u LD_LIBRARY_PATH "$prefix/bin/morvikctl" --help >/dev/null || fail "the installed morvikctl does not start"
echo "install into $prefix: every program runs on its own libraries"
