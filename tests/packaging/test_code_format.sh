#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked C++ source is laid out as .clang-format says; `clang-format -i FILE` puts
# one right. Outside a git checkout there is nothing tracked to check: skipped (77).
# Usage: test_code_format.sh CLANG_FORMAT SOURCE_DIR
set -eu
clang_format="$1"
cd "$2"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --style=file --dry-run --Werror
