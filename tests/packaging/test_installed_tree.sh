#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install --strip`, as a package installs, into a temporary prefix and into a
# staging folder (DESTDIR) for another prefix: every file in its place, `bin/sparvik` the
# game itself, no path of the build or source tree in any installed file, and the
# installed game starting in the player's data folder with its first-run files.
# Arguments: the build tree and the source tree.
set -eu
build="$1"
source="$2"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

same() { cmp -s "$1" "$2" || fail "$2 is not a copy of $1"; }
sanitized=$(grep -c '^SPARVIK_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" || true)

# The installed tree under $1.
check_tree() {
  root="$1"
  program="$root/bin/sparvik"
  [ -f "$program" ] && [ -x "$program" ] || fail "no executable program $program"
  [ ! -e "$root/libexec" ] || fail "$root/libexec is installed"
  module=$(find "$root" -name sparvik_sound.so)
  case "$module" in "$root"/lib*/sparvik/sparvik_sound.so) ;; *) fail "the sound module is not in a lib*/sparvik folder: $module" ;; esac
  for f in "$source"/resources/Sparvik*.hlp; do
    same "$f" "$root/share/sparvik/${f##*/}"
  done
  same "$source/packaging/sparvik.desktop" "$root/share/applications/sparvik.desktop"
  same "$source/packaging/example.sparvik.Sparvik.metainfo.xml" "$root/share/metainfo/example.sparvik.Sparvik.metainfo.xml"
  same "$source/packaging/sparvik.6" "$root/share/man/man6/sparvik.6"
  for size in 16 22 24 32 48 64 128 256 512; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/sparvik.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
  done
  same "$source/resources/icons/hicolor/scalable/apps/sparvik.svg" "$root/share/icons/hicolor/scalable/apps/sparvik.svg"

  # The program finds its files from its own folder: nothing installed names a path of
  # the build, so that builds in different folders install the same bytes. (A sanitizer's
  # build names its sources for its reports; it is never installed.)
  [ "$sanitized" = 0 ] || return 0
  for tree in "$build" "$source"; do
    found=$(grep -rlF "$tree" "$root" || true)
    [ -z "$found" ] || fail "$found names $tree"
    found=$(find "$root" -type f -exec sh -c 'strings -el "$1" | grep -qF "$2"' sh {} "$tree" \; -print)
    [ -z "$found" ] || fail "$found names $tree in UTF-16"
  done
}

cmake --install "$build" --strip --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }
check_tree "$work/prefix"

DESTDIR="$work/stage" cmake --install "$build" --strip --prefix /opt/sparvik > "$work/stage.log" || { cat "$work/stage.log"; fail "staged install"; }
check_tree "$work/stage/opt/sparvik"

# The installed game fills a fresh data folder and runs there.
home="$work/home"
data="$home/data/sparvik"
mkdir -p "$home"
XDG_DATA_HOME="$home/data" HOME="$home" QT_QPA_PLATFORM=offscreen "$work/prefix/bin/sparvik" > "$work/run.log" 2>&1 &
pid=$!
tries=0
# Once the game has entered its data folder (the first thing it does), the files are there.
until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$work/prefix/bin/sparvik" ] &&
  [ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" = "$data" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || { cat "$work/run.log"; fail "bin/sparvik did not start the installed program"; }
  kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the game ended"; }
  sleep 0.1
done
for f in hiscrs.kvx himemo.kvx hitwis.kvx claps.wav; do
  same "$source/resources/firstrun/$f" "$data/$f"
done
echo "1 passed, 0 failed"
