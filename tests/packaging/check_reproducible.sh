#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit in folders of different names and depths, with SOURCE_DATE_EPOCH
# set, must install byte-identical trees (contents, file types and modes); built without
# BUILD_TESTING, as packagers build, they register no test. Arguments: the source tree, a
# scratch folder, and the number of build jobs.
set -eu
. "$(dirname "$0")/last_commit.sh"

# The tree as installed from a checkout of the commit at $1.
build_and_install() {
  tree="$1"
  extract_commit "$tree/src"
  cmake -S "$tree/src" -B "$tree/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr > "$tree/configure.log"
  cmake --build "$tree/build" -j "$jobs" > "$tree/build.log" || { cat "$tree/build.log"; exit 1; }
  (cd "$tree/build" && ctest -N) | grep -qx 'Total Tests: 0' || { echo "FAIL: tests registered without BUILD_TESTING"; exit 1; }
  DESTDIR="$tree/root" cmake --install "$tree/build" > "$tree/install.log"
}

build_and_install "$scratch/a"
build_and_install "$scratch/second-build/with/a/longer/path"

# Every path with its type and mode, then the contents.
listing() { (cd "$1" && find . -printf '%y %m %p\n' | LC_ALL=C sort); }
first="$scratch/a/root"
second="$scratch/second-build/with/a/longer/path/root"
# What differs inside the two trees, by diffoscope where it is installed; both trees stay
# in the scratch folder for a closer look.
explain() {
  if command -v diffoscope >/dev/null 2>&1; then
    echo "diffoscope $first $second:"
    diffoscope --text - "$first" "$second" | head -n 400 || true
  else
    echo "diffoscope (apt-get install diffoscope) shows what differs inside them: diffoscope $first $second"
  fi
}
if ! listing "$first" > "$scratch/a.list" || ! listing "$second" > "$scratch/b.list" \
   || ! cmp -s "$scratch/a.list" "$scratch/b.list"; then
  diff "$scratch/a.list" "$scratch/b.list" || true
  echo "FAIL: the two installed trees hold different files"
  explain
  exit 1
fi
differ=$(cd "$first" && find . -type f -print | LC_ALL=C sort | while read -r f; do
  cmp -s "$f" "$second/$f" || echo "$f"
done)
if [ -n "$differ" ]; then
  echo "FAIL: these installed files differ between the two builds:"
  echo "$differ"
  explain
  exit 1
fi
echo "reproducible: $(wc -l < "$scratch/a.list") paths installed byte for byte alike (commit $commit)"
rm -rf "$scratch"
