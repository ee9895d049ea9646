#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a Debian package from the committed tree with a minimal debian/ made here (none is
# kept in the tree), then has lintian check it: no error and no warning. Arguments: the
# source tree, a scratch folder, the number of build jobs.
set -eu
. "$(dirname "$0")/last_commit.sh"
tree="$scratch/sparvik"
extract_commit "$tree"
version=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$tree/packaging/example.sparvik.Sparvik.metainfo.xml" | head -n 1)
date=$(LC_ALL=C date -u -R -d "@$SOURCE_DATE_EPOCH")
maintainer="Sparvik-tiimi <sparvik@sparvik.example>"

mkdir -p "$tree/debian/source"
echo "3.0 (native)" > "$tree/debian/source/format"
cat > "$tree/debian/changelog" <<END
sparvik ($version) unstable; urgency=medium

  * Built from commit $commit.

 -- $maintainer  $date
END
cat > "$tree/debian/control" <<END
Source: sparvik
Section: games
Priority: optional
Maintainer: $maintainer
Build-Depends: debhelper-compat (= 13), cmake, pkg-config, qt6-base-dev, qt6-tools-dev, qt6-l10n-tools, libpulse-dev, libfontconfig-dev, libgl-dev
Standards-Version: 4.6.2
Homepage: https://sparvik.example/
Rules-Requires-Root: no

Package: sparvik
Architecture: any
Depends: \${shlibs:Depends}, \${misc:Depends}, qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core
Recommends: qt6-wayland, qt6-translations-l10n
Description: press four lamp buttons back in the order they light
 Sparvik is a small single-player game of quick presses and memory. Four
 lamp buttons, red, blue, green and yellow, light one after another on a
 timer; press them back in the same order, with the mouse or with four keys
 of your choice. One wrong press ends the game.
 .
 Three modes, Speedy, Memory and Twisted, each keep a top-ten hall of fame.
END
cat > "$tree/debian/rules" <<'END'
#!/usr/bin/make -f
export DEB_BUILD_MAINT_OPTIONS = hardening=+all

%:
	dh $@ --buildsystem=cmake

# A game's command lives in /usr/games.
override_dh_auto_configure:
	dh_auto_configure -- -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=games
END
chmod +x "$tree/debian/rules"
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: Sparvik"
  echo "Source: https://sparvik.example/"
  echo
  echo "Files: *"
  echo "Copyright: 2001, 2026 Sparvik-tiimi"
  echo "License: GPL-3+"
  echo
  echo "License: GPL-3+"
  echo " This program is free software: you can redistribute it and/or modify it under"
  echo " the terms of the GNU General Public License as published by the Free Software"
  echo " Foundation, either version 3 of the License, or (at your option) any later"
  echo " version."
  echo " ."
  echo " On Debian systems, the complete text of the GNU General Public License"
  echo " version 3 can be found in /usr/share/common-licenses/GPL-3."
} > "$tree/debian/copyright"

(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs nocheck" dpkg-buildpackage -b -us -uc) > "$scratch/build.log" 2>&1 ||
  { tail -n 40 "$scratch/build.log"; echo "FAIL: dpkg-buildpackage"; exit 1; }

# Information is shown, not failed on (the one note left says that the program calls no C
# library function that the compiler could fortify; it is built with _FORTIFY_SOURCE).
lintian --fail-on error,warning --info --display-info "$scratch"/sparvik_*.changes ||
  { echo "FAIL: lintian reports errors or warnings"; exit 1; }
echo "package: $(basename "$(ls "$scratch"/sparvik_*.deb)") built, lintian without errors or warnings to mend"
rm -rf "$scratch"
