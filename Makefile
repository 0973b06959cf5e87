# Convenience entry points; the real build is CMake + Ninja.
#
#   make / make build   install missing packages, configure build/, build
#   make run            build, then start the demo (headless: saves build/screenshot.png)
#   make test           build, then run all tests with CTest
#   make bench          benchmarks             (not yet available)
#   make test-asan      tests under ASan/UBSan (not yet available)
#   make fuzz           fuzzing                (not yet available)
#   make readme-media   the README's screenshot and slide animation (docs/)
#   make format         clang-format -i on the C++ sources
#   make format-check   fail if any C++ source is not clang-formatted
#   make clean          remove the build directories

SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c
.DEFAULT_GOAL := build

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
CTEST_ARGS ?=
# CTest may run two tests at once: every end-to-end test gets its own display.
CTEST_PARALLEL ?= 2
# Per-test limit in seconds for tests that do not set their own TIMEOUT property.
CTEST_TIMEOUT ?= 600

FORMAT_DIRS := host components demo tests bench tools

# $(call cmake_build,<build dir>,<extra cmake configure arguments>)
# Configures (cheap when nothing changed) and builds one build directory.
define cmake_build
cmake -S . -B $(1) -G Ninja $(2)
cmake --build $(1)
endef

# $(call not_yet,<target>)
define not_yet
@echo "make $(1): not yet available" >&2; exit 1
endef

.PHONY: all build deps run test bench test-asan fuzz format format-check clean

all: build

deps:
	@scripts/install-deps

build: deps
	$(call cmake_build,$(BUILD_DIR),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS))

run: build
	ZAREL_DEMO="$(abspath $(BUILD_DIR))/bin/zarel-panel-demo" scripts/run-demo

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error \
		--parallel $(CTEST_PARALLEL) --timeout $(CTEST_TIMEOUT) $(CTEST_ARGS)

# A Release build of the benchmarks in build-bench/, then all of them (bench/run-bench): offscreen
# and on a private Xvfb display; prints each report and a table of the results against their targets.
bench: deps
	$(call cmake_build,build-bench,-DCMAKE_BUILD_TYPE=Release -DZAREL_BUILD_BENCH=ON -DZAREL_BUILD_TESTS=OFF)
	bench/run-bench build-bench

# When ready, make it depend on deps and replace the body with e.g.:
#	$(call cmake_build,build-asan,-DCMAKE_BUILD_TYPE=Debug -DZAREL_SANITIZE=ON)
#	ctest --test-dir build-asan --output-on-failure --no-tests=error --parallel $(CTEST_PARALLEL)
test-asan:
	$(call not_yet,test-asan)

# When ready, e.g.: $(call cmake_build,build-fuzz,...) and run the fuzzers from build-fuzz/bin
fuzz:
	$(call not_yet,fuzz)

# The screenshot and the slide animation of the README (docs/), taken from the real demo under Xvfb.
.PHONY: readme-media
readme-media: build
	ZAREL_DEMO="$(abspath $(BUILD_DIR))/bin/zarel-panel-demo" scripts/make-readme-media

# All *.h and *.cpp files under FORMAT_DIRS (those directories that exist).
format_sources = find $(wildcard $(FORMAT_DIRS)) -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z

format:
	@scripts/install-deps clang-format
	$(format_sources) | xargs -0 -r clang-format -i

format-check:
	@scripts/install-deps clang-format
	$(format_sources) | xargs -0 -r clang-format --dry-run -Werror \
		|| { echo "format-check: sources are not clang-formatted; run 'make format'" >&2; exit 1; }

clean:
	rm -rf $(BUILD_DIR) build-bench build-asan build-fuzz
