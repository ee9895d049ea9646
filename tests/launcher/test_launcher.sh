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
# A data folder made read-only is left as it is and reported; the game still starts there,
# and a record then fails to save with "File access denied".
locked="$home/locked/sparvik"
mkdir -p "$locked" && chmod 555 "$locked"
out=$(XDG_DATA_HOME="$home/locked" HOME="$home" "$launcher" 2> "$home/err")
chmod 755 "$locked"
[ "$out" = "$locked" ] || fail "with a read-only folder started in '$out'"
[ -z "$(ls -A "$locked")" ] || fail "files put into a read-only folder"
grep -q "^sparvik: the data folder $locked is read-only: records cannot be saved$" "$home/err" ||
  fail "a read-only folder not reported: $(cat "$home/err")"

# A data folder that cannot be made is reported, and the game does not start.
touch "$home/file"
if XDG_DATA_HOME="$home/file" HOME="$home" "$launcher" > "$home/out" 2> "$home/err"; then
  fail "no data folder, yet the launcher succeeded"
fi
[ ! -s "$home/out" ] || fail "the game started without a data folder"
grep -q "^sparvik: cannot create the data folder $home/file/sparvik$" "$home/err" || fail "no data folder not reported"
echo "1 passed, 0 failed"
