# Thin front end over CMake. Each goal first makes sure its Debian packages are there.
BUILD  ?= build
JOBS   ?= $(shell nproc)
PREFIX ?= /usr/local

APP_DIR   := $(BUILD)/app
TEST_DIR  := $(BUILD)/test
BENCH_DIR := $(BUILD)/bench
WINDOWS_DIR      := $(BUILD)/windows
WINDOWS_TEST_DIR := $(BUILD)/windows-test

# The build that ships; the benchmarks measure the same one, hardening included (cmake/hardening.cmake).
RELEASE := -DCMAKE_BUILD_TYPE=Release

# Windows programs, cross-built with mingw-w64: the game on the toolkit's Win32 backend, and the
# solver.
WINDOWS := -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The Wine prefix in which the Windows tests run (the build's own, as CMakeLists.txt names it).
WINE_PREFIX := $(abspath $(WINDOWS_TEST_DIR))/wine/prefix

# CMake's progress and warnings, without a line for every folder its makefiles enter.
MAKEFLAGS += --no-print-directory

.PHONY: all app run test windows windows-test bench bench-solve measure screenshot install uninstall package translations format clean

all: app

# The program as it is installed and packaged: a release build, hardened as Debian builds.
app:
	@scripts/ensure-deps build
	@cmake -S . -B $(APP_DIR) $(RELEASE) -DVANTEL_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(APP_DIR) -j $(JOBS)

run: app
	$(APP_DIR)/vantel

test:
	@scripts/ensure-deps test
	@cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVANTEL_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@ctest --test-dir $(TEST_DIR) --output-on-failure --timeout 120 -j $(JOBS)
	@$(MAKE) windows-test

# vantel.exe and vantel-solve.exe for 64-bit Windows, each one file that needs no DLL beside it.
windows:
	@scripts/ensure-deps windows
	@cmake -S . -B $(WINDOWS_DIR) $(WINDOWS) $(RELEASE) -DVANTEL_TESTS=OFF >/dev/null
	@cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The cross-built suite under Wine, in a fresh prefix each run, made before the build because
# the build lists each program's tests by running it. The prefix's Wine server ends with the run.
windows-test:
	@scripts/ensure-deps windows
	@cmake -S . -B $(WINDOWS_TEST_DIR) $(WINDOWS) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@rm -rf $(dir $(WINE_PREFIX)) && scripts/wine-run $(WINE_PREFIX)
	@cmake --build $(WINDOWS_TEST_DIR) -j $(JOBS)
	@ctest --test-dir $(WINDOWS_TEST_DIR) --output-on-failure --timeout 120 -j $(JOBS); \
	  status=$$?; WINEPREFIX=$(WINE_PREFIX) wineserver -k 2>/dev/null; exit $$status

bench:
	@scripts/ensure-deps bench
	@cmake -S . -B $(BENCH_DIR) $(RELEASE) -DVANTEL_TESTS=OFF -DVANTEL_GUI=OFF \
	  -DVANTEL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@$(BENCH_DIR)/bench/vantel_bench
	@$(BENCH_DIR)/bench/registry/vantel_registry_bench

# The exact solver as whole runs of vantel-solve on the position sets of bench/solve, then the
# time the perfect computer takes for its moves in games against men of every skill, then the
# analysis of positions of every number of discs, one run per position (ANALYSIS, for example
# ANALYSIS="--sample 25", passes options to scripts/measure-analysis).
ANALYSIS ?=
bench-solve:
	@scripts/ensure-deps bench
	@cmake -S . -B $(BENCH_DIR) $(RELEASE) -DVANTEL_TESTS=OFF -DVANTEL_GUI=OFF \
	  -DVANTEL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target vantel-solve vantel_perfect_computer
	@scripts/measure-solve $(BENCH_DIR)/solve/vantel-solve
	@$(BENCH_DIR)/bench/solve/vantel_perfect_computer 100 1
	@scripts/measure-analysis $(BENCH_DIR)/solve/vantel-solve $(ANALYSIS)

# The window's own figures: start time, memory and idle CPU under Xvfb, and the man's wait for
# the computer's answer at the Hard level and with "Computer plays perfectly".
measure:
	@scripts/ensure-deps measure
	@scripts/measure-start $(BUILD)/measure
	@cmake --build $(BUILD)/measure -j $(JOBS) --target vantel_turn_latency >/dev/null
	@config=$$(mktemp -d) && XDG_CONFIG_HOME=$$config $(BUILD)/measure/bench/turn/vantel_turn_latency \
	  2>/dev/null; status=$$?; rm -rf $$config; exit $$status

# With a settings folder of its own, so that the picture shows the game as it first starts and
# the stop at the end writes nothing into the user's settings.
screenshot: app
	@scripts/ensure-deps screenshot
	@config=$$(mktemp -d) && XDG_CONFIG_HOME=$$config scripts/screenshot $(APP_DIR)/vantel \
	  $(BUILD)/screenshot.png; status=$$?; rm -rf $$config; exit $$status

# The install records in $(APP_DIR) the files it put down and the folders it made, which
# uninstall removes.
install: app
	@scripts/install-tree install $(APP_DIR) $(PREFIX)

uninstall:
	@scripts/install-tree uninstall $(APP_DIR)

# The package, checked by Debian's own checker: an error or a warning fails the goal, and its
# informational notes are shown.
package: app
	@scripts/ensure-deps package
	@cd $(APP_DIR) && cpack -G DEB
	@lintian --fail-on error,warning --info --display-info $(APP_DIR)/vantel_$$(dpkg-parsechangelog \
	  -l resources/package/changelog -S Version)_$$(dpkg --print-architecture).deb

# Brings every resources/translations/*.ts up to date with the layouts' captions and the texts
# the program passes to Translated(...); new entries then wait for their translation.
translations: app
	@cmake --build $(APP_DIR) --target vantel_update_translations

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD)
