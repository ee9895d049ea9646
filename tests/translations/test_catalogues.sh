#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues against the code: lupdate, run as the update target runs it, must find no
# text missing from a catalogue, none left unfinished and none that the code no longer has.
# Usage: test_catalogues.sh LUPDATE SOURCE_DIR [LUPDATE_OPTION...]
set -eu
lupdate="$1" source="$2"
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source"/translations/sparvik_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  (cd "$source" && "$lupdate" "$@" -recursive src -ts "$copy") > "$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
  if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
    echo "$(basename "$ts"): untranslated or obsolete texts:"
    grep -B2 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy" | grep '<source>'
    status=1
  fi
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date with the code (cmake --build build --target update_translations):"
    diff "$ts" "$copy" || true
    status=1
  fi
done
exit $status
