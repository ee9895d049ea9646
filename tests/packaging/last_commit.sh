# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks that build the last commit. Takes their arguments (the source tree,
# a scratch folder, the number of build jobs), makes the scratch folder afresh, sets
# SOURCE_DATE_EPOCH to the commit's time and offers `extract_commit FOLDER`.
source=$(cd "$1" && pwd)
scratch="$2"
jobs="${3:-2}"
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

commit=$(git -C "$source" rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

# The commit's files, as a fresh checkout has them, into the folder.
extract_commit() {
  mkdir -p "$1"
  git -C "$source" archive "$commit" | tar -x -C "$1"
}
