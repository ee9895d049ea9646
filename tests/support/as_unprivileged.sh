#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program without the privilege to read every file, for the cases of files that
# the player cannot read: CI runs as root. Root becomes the user nobody when nobody can reach
# the program, and otherwise stays root without its capabilities, bound by the mode bits as
# every user is. Any other user runs the program as it is.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
# The program's scratch files go to /tmp, and no runtime folder of root's is handed on.
unset XDG_RUNTIME_DIR
export HOME=/tmp TMPDIR=/tmp
nobody="--reuid=nobody --regid=nogroup --clear-groups"
# shellcheck disable=SC2086
if setpriv $nobody -- test -x "$1"; then
  exec setpriv $nobody -- "$@"
fi
exec setpriv --bounding-set=-all --inh-caps=-all -- "$@"
