#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-layers on three small layers: a use of the layer below passes, and a use of
# the layer above fails with a message naming both, though the archives build and link.
# Usage: test_check_layers.sh SOURCE_DIR CXX AR
set -eu
source="$1" cxx="$2" ar="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
layer() { # NAME CODE
  printf '%s\n' "$2" > "$1.cpp"
  "$cxx" -c "$1.cpp" -o "$1.o"
  rm -f "lib$1.a"
  "$ar" rcs "lib$1.a" "$1.o"
}
manifest() {
  printf 'low %s\nmid %s low\nhigh %s mid low\n' "$work/liblow.a" "$work/libmid.a" "$work/libhigh.a" > layers.txt
}
layer low 'int low() { return 1; }'
layer high 'int mid(); int high() { return mid() + 1; }'

layer mid 'int low(); int mid() { return low() + 1; }'
manifest
"$source/scripts/check-layers" layers.txt > out.txt 2>&1 || { cat out.txt; echo "FAIL: a downward use was refused"; exit 1; }

layer mid 'int low(); int high(); int mid() { return low() + high(); }'
manifest
if "$source/scripts/check-layers" layers.txt > out.txt 2>&1; then
  cat out.txt; echo "FAIL: an upward use passed"; exit 1
fi
grep -q 'mid (src/mid) uses high (src/high)' out.txt || { cat out.txt; echo "FAIL: the message names not both layers"; exit 1; }
grep -q 'high()' out.txt || { cat out.txt; echo "FAIL: the message names not the symbol"; exit 1; }
echo "check-layers: a downward use passes, an upward one fails"
