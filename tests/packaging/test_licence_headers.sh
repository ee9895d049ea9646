#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked source file, build file and script says its licence in an SPDX line within
# its first three lines: C++ sources, CMake and make files, the manual page, and any file
# that starts with "#!". Outside a git checkout there is nothing tracked: skipped (77).
# Usage: test_licence_headers.sh SOURCE_DIR
set -eu
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
line='SPDX-License-Identifier: GPL-3.0-or-later'
missing=$(
  git ls-files | while read -r f; do
    [ -f "$f" ] || continue
    case "$f" in
      *.cpp | *.h | *CMakeLists.txt | *.cmake | Makefile | *.sh | *.6) ;;
      *) head -n 1 "$f" | grep -q '^#!' || continue ;;
    esac
    head -n 3 "$f" | grep -q "$line" || echo "$f"
  done
)
[ -z "$missing" ] || { echo "no licence line in:"; echo "$missing"; exit 1; }
