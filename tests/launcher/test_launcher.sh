#!/bin/sh
# The launcher starts the game in the player's data folder, puts the first-run files there
# when they are missing, and never overwrites one. Run with the launcher built around a
# stand-in program that prints the folder it was started in.
set -eu
launcher="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

data="$home/data/sparvik"
out=$(XDG_DATA_HOME="$home/data" HOME="$home" "$launcher")
[ "$out" = "$data" ] || fail "started in '$out', not '$data'"
for f in hiscrs.kvx himemo.kvx hitwis.kvx claps.wav; do
  [ -f "$data/$f" ] || fail "$f not put in place"
  [ -w "$data/$f" ] || fail "$f not writable"
done
[ "$(wc -l < "$data/hiscrs.kvx")" -eq 10 ] || fail "first-run table is not ten lines"

printf 'Ann|57\r\n' > "$data/hiscrs.kvx"
rm "$data/himemo.kvx"
XDG_DATA_HOME="$home/data" HOME="$home" "$launcher" > /dev/null
[ "$(cat "$data/hiscrs.kvx")" = "$(printf 'Ann|57\r')" ] || fail "an existing table was overwritten"
[ -f "$data/himemo.kvx" ] || fail "a missing table was not put back"

out=$(env -u XDG_DATA_HOME HOME="$home" "$launcher")
[ "$out" = "$home/.local/share/sparvik" ] || fail "default folder is '$out'"
echo "1 passed, 0 failed"
