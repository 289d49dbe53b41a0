#!/bin/sh
# Every program answers --version with "<name> <version>" and --help with its
# usage, without a display, a session bus or a mouse (the manual pages are
# made from those answers at build time); every manual page renders without
# a warning and carries the program's synopsis and options.
#   program_info_test.sh VERSION MAN_DIR PROGRAM...
set -u
version=$1
man_dir=$2
shift 2
fail=0
for program in "$@"; do
  name=$(basename "$program")
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$program" --version 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || [ "$out" != "$name $version" ]; then
    echo "$name --version: exit $rc, said \"$out\", expected \"$name $version\""; fail=1
  fi
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$program" --help 2>&1)
  rc=$?
  case $out in
    "Usage: $name "*) [ $rc -eq 0 ] || { echo "$name --help: exit $rc"; fail=1; } ;;
    *) echo "$name --help: exit $rc, said \"$(printf '%s' "$out" | head -n 1)\""; fail=1 ;;
  esac

  page=$man_dir/$name.1.gz
  if [ ! -f "$page" ]; then
    echo "$name: no manual page $page"; fail=1; continue
  fi
  warnings=$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || { echo "$name.1: groff warns: $warnings"; fail=1; }
  text=$(gzip -dc "$page" | groff -man -Tutf8 2>/dev/null | sed 's/.\x08//g')
  for want in "SYNOPSIS" "--version" "Morvik $version"; do
    printf '%s' "$text" | grep -qF -- "$want" || { echo "$name.1: no \"$want\""; fail=1; }
  done
done
[ $fail -eq 0 ] && echo "every program answers --version and --help and has its manual page"
exit $fail
