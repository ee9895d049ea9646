#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A configure with -DBUILD_TESTING=OFF, as packagers run it: no test registered and no source
# of the tests compiled, the game's still. `make reproducible` builds and installs that tree.
# Usage: test_without_tests.sh SOURCE_DIR GENERATOR CXX
set -eu
source="$1" generator="$2" cxx="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/build"
cmake -S "$source" -B "$tree" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DBUILD_TESTING=OFF \
  > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: configure"; exit 1; }
tests=$(cd "$tree" && ctest -N | sed -n 's/^Total Tests: //p')
[ "$tests" = 0 ] || { (cd "$tree" && ctest -N); echo "FAIL: tests registered without BUILD_TESTING"; exit 1; }
compiled="$tree/compile_commands.json"
grep -q "\"file\": \"$source/src/app/main.cpp\"" "$compiled" || { echo "FAIL: the game is not built"; exit 1; }
if grep "\"file\": \"$source/tests/" "$compiled"; then
  echo "FAIL: sources of the tests are compiled without BUILD_TESTING"; exit 1
fi
echo "without BUILD_TESTING: no test registered, none compiled"
