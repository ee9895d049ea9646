#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-layers on three small layers and a header-only one inside the top one's
# folder, compiled as CMake compiles them (from the build folder, with dependency files): a
# use of the layers below passes; a use of the layer above fails with a message naming both,
# through a symbol, and through a header alone however its include is spelled, though the
# archives build and link.
# Usage: test_check_layers.sh SOURCE_DIR CXX AR
set -eu
source="$1" cxx="$2" ar="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/low" "$work/src/mid" "$work/src/high/api" "$work/build/CMakeFiles"
cd "$work/build"
printf 'inline int lowest() { return 0; }\n' > ../src/low/low.h
printf 'struct Api { static constexpr int Version = 2; };\n' > ../src/high/api/api.h
printf 'struct High { static constexpr int RowCount = 10; };\n' > ../src/high/high.h
layer() { # NAME CODE [COMPILER OPTION...]
  name="$1" code="$2"
  shift 2
  printf '%s\n' "$code" > "../src/$name/$name.cpp"
  "$cxx" "$@" -MD -MF "CMakeFiles/$name.o.d" -c "../src/$name/$name.cpp" -o "CMakeFiles/$name.o"
  rm -f "lib$name.a"
  "$ar" rcs "lib$name.a" "CMakeFiles/$name.o"
}
check() {
  {
    echo "source $work/src"
    printf 'layer low %s\nlayer high/api -\nlayer mid %s low high/api\nlayer high %s mid low high/api\n' \
      "$work/build/liblow.a" "$work/build/libmid.a" "$work/build/libhigh.a"
    for name in low mid high; do echo "objects $name $work/build/CMakeFiles/$name.o"; done
  } > layers.txt
  "$source/scripts/check-layers" layers.txt > out.txt 2>&1
}
layer low '#include "low.h"
int low() { return lowest() + 1; }'
layer high 'int mid(); int high() { return mid() + 1; }'

layer mid '#include "../low/low.h"
#include "../high/api/api.h"
int low(); int mid() { return low() + lowest() + Api::Version; }'
check || { cat out.txt; echo "FAIL: a use of the layers below was refused"; exit 1; }

layer mid 'int low(); int high(); int mid() { return low() + high(); }'
if check; then cat out.txt; echo "FAIL: an upward call passed"; exit 1; fi
grep -q 'mid (src/mid) uses high (src/high)' out.txt || { cat out.txt; echo "FAIL: the message names not both layers"; exit 1; }
grep -q 'high()' out.txt || { cat out.txt; echo "FAIL: the message names not the symbol"; exit 1; }

# The header of the layer above, for a constant alone (no symbol), by each spelling.
ln -s ../high/high.h ../src/mid/linked.h
printf '#include "../high/high.h"\n' > ../src/mid/own.h
for spelling in '"../high/high.h"' '"../mid/../high//high.h"' '"high.h" -I../src/high' '"linked.h"' '"own.h"'; do
  set -- $spelling
  layer mid "#include $1
int mid() { return High::RowCount; }" ${2:+"$2"}
  if check; then cat out.txt; echo "FAIL: #include $spelling of the layer above passed"; exit 1; fi
  grep -q 'mid (src/mid) uses high (src/high)' out.txt && grep -q 'high/high.h, included by mid/mid.cpp' out.txt ||
    { cat out.txt; echo "FAIL: #include $spelling: the message names not both layers and the header"; exit 1; }
done
echo "check-layers: a use of the layers below passes, one of the layer above fails, by symbol and by header"
