#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues built from scratch at two jobs and at many: the generated build has one rule
# for each catalogue and one for the resource that embeds them, and a program carries every
# catalogue byte for byte as lrelease wrote it. Two rules for one file rewrite it while the
# resource compiler reads it, now and then, so the rules are counted as well.
# Usage: test_catalogue_build.sh SOURCE_DIR GENERATOR CXX
set -eu
source="$1" generator="$2" cxx="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for jobs in 2 16; do
  tree="$work/build-$jobs"
  cmake -S "$source" -B "$tree" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
    > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: configure"; exit 1; }
  if [ "$generator" = "Unix Makefiles" ]; then
    # The files that lrelease and rcc write, once for each rule that writes them.
    find "$tree" -name build.make -exec sed -nE \
      's/.*lrelease .* -qm ([^ ]+).*/\1/p; s/.*rcc .*--output ([^ ]+).*/\1/p' {} + | LC_ALL=C sort > "$work/outputs"
    grep -q '\.qm$' "$work/outputs" || { echo "FAIL: no rule compiles a catalogue"; exit 1; }
    twice=$(uniq -d "$work/outputs")
    [ -z "$twice" ] || { echo "FAIL: written by more than one rule:"; echo "$twice"; exit 1; }
  fi
  cmake --build "$tree" -j "$jobs" --target catalogue_probe > "$work/build.log" 2>&1 ||
    { cat "$work/build.log"; echo "FAIL: build at $jobs jobs"; exit 1; }
  "$tree/bin/catalogue_probe" "$tree/translations" ||
    { echo "FAIL: at $jobs jobs, the catalogues carried are not those lrelease wrote"; exit 1; }
done
