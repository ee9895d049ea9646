#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file, build file and script says its licence in an SPDX line.
# Usage: test_licence_headers.sh SOURCE_DIR
set -eu
cd "$1"
line='SPDX-License-Identifier: GPL-3.0-or-later'
missing=$(
  {
    find src tests tools bench \( -name '*.cpp' -o -name '*.h' -o -name CMakeLists.txt -o -name '*.sh' \) -type f
    echo CMakeLists.txt Makefile .ci/run scripts/install-deps bench/run-benchmarks bench/measure-resources \
      tools/screenshots/take-screenshots packaging/CMakeLists.txt packaging/sparvik.6 | tr ' ' '\n'
  } | sort -u | while read -r f; do
    head -n 3 "$f" | grep -q "$line" || echo "$f"
  done
)
[ -z "$missing" ] || { echo "no licence line in:"; echo "$missing"; exit 1; }
