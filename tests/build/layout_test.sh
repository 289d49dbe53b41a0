#!/bin/sh
# The build's shape: every folder's targets in its own CMakeLists.txt, a
# missing file fails the build instead of shrinking it, and nothing reaches
# into another folder's private sources.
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

[ $fail -eq 0 ] && echo "build layout: every folder defines its own targets"
exit $fail
