#!/bin/sh
# The build's shape: every folder's targets in its own CMakeLists.txt, a
# missing file fails the build instead of shrinking it, and nothing reaches
# into another folder's private sources; the core's parts use each other
# one way only.
#   layout_test.sh SOURCE_DIR
set -u
src=$1
fail=0
cmake_files=$(find "$src" -path "$src/build*" -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print)

guards=$(grep -n -E 'if\((EXISTS|TARGET) ' $cmake_files)
if [ -n "$guards" ]; then
  echo "existence guards (a missing file or target must fail the build):"; echo "$guards"; fail=1
fi

included=$(grep -n -E '^[[:space:]]*include\(' $cmake_files | grep -v -E 'include\((GNUInstallDirs|GoogleTest|CTest|CPack|cmake/[A-Za-z]+\.cmake)\)')
if [ -n "$included" ]; then
  echo "targets defined in included files instead of their folder's CMakeLists.txt:"; echo "$included"; fail=1
fi

reach=$(grep -n -E '(CMAKE_CURRENT_SOURCE_DIR\}/\.\.|PROJECT_SOURCE_DIR\}/(KR|Morvik|morvik|tests/))' $cmake_files)
if [ -n "$reach" ]; then
  echo "reaches into another folder's sources:"; echo "$reach"; fail=1
fi

# The core's parts form a one-way graph: parts.txt names each part's folder,
# include prefix and the parts it links; a part includes its own headers and
# those of the parts it reaches, never one above it or beside it.
core=$src/MorvikOption/Action
reach=$(awk '
  /^[[:space:]]*(#|$)/ { next }
  { prefix[$1] = $2; order[++n] = $1; deps[$1] = ""
    for (i = 3; i <= NF; i++) deps[$1] = deps[$1] " " $i }
  function walk(from, part,    d, k, i) {
    k = split(deps[part], d, " ")
    for (i = 1; i <= k; i++) {
      if (!(d[i] in prefix)) { print "parts.txt: " part " uses unknown part " d[i] > "/dev/stderr"; bad = 1; continue }
      if (d[i] == from) { print "parts.txt: " from " reaches itself through " part > "/dev/stderr"; bad = 1; continue }
      if (!((from, d[i]) in seen)) { seen[from, d[i]] = 1; walk(from, d[i]) }
    }
  }
  END {
    for (i = 1; i <= n; i++) walk(order[i], order[i])
    if (bad) exit 1
    for (i = 1; i <= n; i++) {
      line = order[i] " " prefix[order[i]]; others = ""
      for (j = 1; j <= n; j++)
        if (j != i && !((order[i], order[j]) in seen)) others = others (others == "" ? "" : "|") prefix[order[j]]
      print line " " others
    }
  }' "$core/parts.txt")
if [ $? -ne 0 ]; then
  echo "the core's parts do not form a one-way graph"; fail=1
else
  for dir in "$core"/*/; do
    part=$(basename "$dir")
    if ! echo "$reach" | grep -q "^$part "; then
      echo "core folder $part is not in parts.txt"; fail=1
    fi
  done
  # Each part's targets are named by its prefix.
  crossing=$(echo "$reach" | while read -r part prefix others; do
    [ -n "$others" ] || continue
    find "$core/$part" -name '*.h' -o -name '*.cpp' | xargs -r grep -n -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($others)/"
    grep -n -H -E "^[^#]*\<($others)\>" "$core/$part/CMakeLists.txt"
  done)
  if [ -n "$crossing" ]; then
    echo "core parts including or linking a part they do not reach (see parts.txt):"; echo "$crossing"; fail=1
  fi
fi

[ $fail -eq 0 ] && echo "build layout: every folder defines its own targets, the core parts one way"
exit $fail
