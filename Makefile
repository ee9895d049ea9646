# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build game check layers tidy bench fuzz reproducible package deps-run deps-test deps-check deps-bench

run: deps-run
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): try 'xvfb-run make run'."; exit 1; fi
	@$(MAKE) --no-print-directory game
	$(BUILD_DIR)/bin/sparvik

test: deps-test build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Benchmarks on the real clock under a private X server; not part of `make test`.
bench: deps-bench build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	bench/run-benchmarks $(BUILD_DIR)

build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone, with its sound module and help beside it: what `make run` needs.
game:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS) --target sparvik sparvik_sound

# No layer uses a layer above it (src/CMakeLists.txt), however its includes are spelled.
layers: deps-run
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS) --target layers

# The whole suite again under AddressSanitizer (leaks included) and UBSan; any report fails.
CHECK_DIR ?= build-check
# The soak and monkey runs at full size (`make test` runs them small).
SOAK_SIZES = SPARVIK_SOAK_GAMES=10000 SPARVIK_MONKEY_EVENTS=100000
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

check: deps-check
	cmake -S . -B $(CHECK_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPARVIK_SANITIZE=ON
	cmake --build $(CHECK_DIR) -j $(JOBS)
	cd $(CHECK_DIR) && $(SANITIZER_ENV) $(SOAK_SIZES) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cmake --build $(CHECK_DIR) -j $(JOBS) --target layers
	@$(MAKE) --no-print-directory tidy fuzz reproducible package

# clang-tidy over src/ with .clang-tidy, on the compile commands of the ordinary build; any
# finding fails. About two and a half minutes on two cores, most of it the static analyzer.
tidy: deps-check build
	run-clang-tidy-14 -quiet -j $(JOBS) -p $(BUILD_DIR) '$(CURDIR)/src/' > $(BUILD_DIR)/tidy.log 2>&1 \
	  || { grep -A4 -E 'warning:|error:' $(BUILD_DIR)/tidy.log; exit 1; }
	@echo "clang-tidy: src/ is clean"

# Fuzzes the table reader for FUZZ_SECONDS from the committed seeds (clang's libFuzzer).
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 50
# Every input is saved and loaded again: a folder in memory keeps that fast.
FUZZ_TMPDIR := $(if $(wildcard /dev/shm),/dev/shm,/tmp)

fuzz: deps-check
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSPARVIK_SANITIZE=ON -DSPARVIK_BUILD_FUZZER=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_table_reader
	mkdir -p $(FUZZ_DIR)/corpus
	$(SANITIZER_ENV) TMPDIR=$(FUZZ_TMPDIR) $(FUZZ_DIR)/bin/fuzz_table_reader -max_len=4096 \
	  -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(abspath $(FUZZ_DIR))/corpus $(CURDIR)/tests/fuzz/corpus

# Two builds of the last commit, in folders of different names, install byte-identical trees.
reproducible: deps-check
	tests/packaging/check_reproducible.sh . build-reproducible $(JOBS)

# The last commit built into a Debian package, which lintian passes without errors or warnings.
package: deps-check
	tests/packaging/check_debian_package.sh . build-package $(JOBS)

# Each command installs only the Debian packages its purpose needs.
deps-run deps-test deps-check deps-bench:
	@scripts/install-deps $(@:deps-%=%)
