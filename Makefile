# Convenience entry points; the real build is CMake + Ninja.
#
#   make / make build   install missing packages, configure build/, build
#   make run            build the demo only, then start it (headless: saves build/screenshot.png)
#   make test           build, then run all tests with CTest
#   make bench          benchmarks (build-bench/, Release), a table of results against targets
#   make test-asan      all tests under ASan/UBSan/LeakSanitizer (build-asan/)
#   make abi-check      the shared libraries' binary interface against the baseline in abi/ (build-abi/)
#   make abi-baseline   take that baseline anew, for a deliberate break
#   make fuzz           fuzzing with libFuzzer and long random use (build-fuzz/; installs clang)
#   make soak           long random use of the demonstration window and of the Qt face (build/): 40
#                       seeds of 20,000 steps each
#   make readme-media   the README's screenshot and slide animation (docs/)
#   make docs           the API reference from the header comments (Doxygen; build/docs/html)
#   make deb            the Debian packages (dpkg-buildpackage on a copy of the sources; into build-deb/)
#   make deb-check      lintian on them, then install them into a fresh Debian 12 root and try them there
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

FORMAT_DIRS := host components designer examples demo tests bench tools fuzz

# $(call cmake_build,<build dir>,<extra cmake configure arguments>[,<targets>])
# Configures (cheap when nothing changed) and builds one build directory: everything, or the targets.
define cmake_build
cmake -S . -B $(1) -G Ninja $(2)
cmake --build $(1) $(if $(3),--target $(3))
endef

# $(call not_yet,<target>)
define not_yet
@echo "make $(1): not yet available" >&2; exit 1
endef

.PHONY: all build deps run test bench test-asan abi-check abi-baseline fuzz soak docs format format-check clean
.PHONY: deb deb-check

all: build

deps:
	@scripts/install-deps

build: deps
	$(call cmake_build,$(BUILD_DIR),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS))

# Only the demonstration program: the tests are built by make test.
run: deps
	$(call cmake_build,$(BUILD_DIR),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS),zarel-panel-demo)
	ZAREL_DEMO="$(abspath $(BUILD_DIR))/bin/zarel-panel-demo" scripts/run-demo

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error \
		--parallel $(CTEST_PARALLEL) --timeout $(CTEST_TIMEOUT) $(CTEST_ARGS)

# A Release build of the benchmarks in build-bench/, then all of them (bench/run-bench): offscreen
# and on a private Xvfb display; prints each report and a table of the results against their targets.
bench: deps
	$(call cmake_build,build-bench,-DCMAKE_BUILD_TYPE=Release -DZAREL_BUILD_BENCH=ON -DZAREL_BUILD_TESTS=OFF)
	bench/run-bench build-bench

# Sanitizer settings for make test-asan and make fuzz: every error ends the process with a report,
# leaks included; the suppressions name third-party libraries only.
SANITIZER_ENV = \
	ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(abspath tests/sanitizers/lsan.supp):print_suppressions=0

# The whole CTest suite (the end-to-end tests included) built with ASan and UBSan (Debug, build-asan/).
test-asan: deps
	$(call cmake_build,build-asan,-DCMAKE_BUILD_TYPE=Debug -DZAREL_SANITIZE=ON)
	$(SANITIZER_ENV) ctest --test-dir build-asan --output-on-failure --no-tests=error \
		--parallel $(CTEST_PARALLEL) --timeout $(CTEST_TIMEOUT) $(CTEST_ARGS)

# The shared libraries (RelWithDebInfo, build-abi/) described with abidw and compared with abi/ by
# scripts/abi-check; make test runs the same check in a folder of its build (the test package_abi).
abi-check: deps
	scripts/abi-check build-abi

# A new baseline in abi/: after a deliberate break (with a new SOVERSION), or to take in what was added.
abi-baseline: deps
	scripts/abi-check --baseline build-abi

# The Debian packages, built by scripts/deb-build from a copy of the sources in build-deb/src (the work
# tree stays clean); the .deb files land in build-deb/. The build runs the unit tests (ctest -L unit).
# Both targets first check that debian/changelog, the library packages and abi/ follow the project
# version (scripts/deb-version-check).
DEB_TOOLS := debhelper dh-python dpkg-dev
deb: deps
	@scripts/install-deps $(DEB_TOOLS)
	scripts/deb-build build-deb

# lintian on the packages of make deb (no error, no warning), then scripts/deb-check: they are
# installed into a fresh Debian 12 root (mmdebstrap) with their declared dependencies, used there as
# debian/tests/ says, purged, and nothing of them may be left.
deb-check: deps
	@scripts/install-deps lintian mmdebstrap
	scripts/deb-version-check build-deb
	lintian --fail-on error,warning --display-info build-deb/*.changes
	scripts/deb-check build-deb

# $(call random_use,<build dir>,<seeds>,<steps>,<environment>)
# Shell lines that run both random-use tests of a build with these seeds and steps, each to its end
# whatever the other found: each one's output goes to <build dir>/<test>.log, its failures are shown,
# and the name of a test that failed is added to the shell variable `failed`.
define random_use
for random in tst_randomuse tst_randomqtface; do \
	echo "$$random: seeds $(2); $(3) steps each; log in $(1)/$$random.log"; \
	if $(4) QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(abspath $(1)/runtime) \
		ZAREL_RANDOM_SEEDS=$(2) ZAREL_RANDOM_STEPS=$(3) $(1)/bin/$$random >$(1)/$$random.log 2>&1; then \
		grep '^Totals' $(1)/$$random.log || true; \
	else \
		grep -A 16 -E '^FAIL!|ran past its limit' $(1)/$$random.log || tail -n 40 $(1)/$$random.log; \
		failed="$$failed $$random"; \
	fi; \
done
endef

# libFuzzer (clang, with ASan and UBSan) in build-fuzz/: each fuzzer runs FUZZ_SECONDS from the seeds
# in resources/ and fuzz/seeds/ (extreme values) and its own corpus in build-fuzz/corpus/, which grows
# from run to run; its output goes
# to build-fuzz/<fuzzer>.log, a finding to build-fuzz/artifacts/ and fails the run. Then the random
# use of the demonstration window and of the Qt face under the same sanitizers, with more seeds than
# make test runs: both run to their end, and the run fails after them if either found a fault.
FUZZ_SECONDS ?= 180
FUZZ_RANDOM_SEEDS ?= 101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,116,117,118,119,120
FUZZ_RANDOM_STEPS ?= 20000
# <fuzzer>:<seed folder under resources/ and fuzz/seeds/>:<dictionary in fuzz/>
FUZZERS := formparser:forms:form formreader:forms:form style:styles:style
fuzz: deps
	@scripts/install-deps clang libclang-rt-14-dev
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZAREL_BUILD_FUZZ=ON
	cmake --build build-fuzz --target fuzz_formparser fuzz_formreader fuzz_style tst_randomuse tst_randomqtface
	mkdir -p build-fuzz/artifacts build-fuzz/runtime && chmod 700 build-fuzz/runtime
	for fuzzer in $(FUZZERS); do \
		IFS=: read -r name seeds dict <<<"$$fuzzer"; \
		mkdir -p build-fuzz/corpus/$$name; \
		echo "fuzz_$$name: $(FUZZ_SECONDS) s, log in build-fuzz/fuzz_$$name.log"; \
		$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(abspath build-fuzz/runtime) \
		build-fuzz/bin/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
			-malloc_limit_mb=256 -dict=fuzz/$$dict.dict -artifact_prefix=build-fuzz/artifacts/$$name- \
			-print_final_stats=1 build-fuzz/corpus/$$name resources/$$seeds fuzz/seeds/$$seeds \
			>build-fuzz/fuzz_$$name.log 2>&1 \
			|| { tail -n 60 build-fuzz/fuzz_$$name.log; exit 1; }; \
		grep -E '^(Done|stat::)' build-fuzz/fuzz_$$name.log; \
	done
	failed=""; \
	$(call random_use,build-fuzz,$(FUZZ_RANDOM_SEEDS),$(FUZZ_RANDOM_STEPS),$(SANITIZER_ENV)); \
	[ -z "$$failed" ] || { echo "make fuzz: random use failed:$$failed" >&2; exit 1; }

# Long random use in the build that make build makes (build/): SOAK_SEEDS (40 seeds) of SOAK_STEPS
# each, of both random-use tests, each to its end; fails after both if either found a fault. A seed
# that fails replays alike from this build and from build-fuzz/ (clang): its report says how.
SOAK_SEEDS ?= $(shell seq -s, 1 40)
SOAK_STEPS ?= 20000
soak: deps
	$(call cmake_build,$(BUILD_DIR),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS),tst_randomuse tst_randomqtface)
	mkdir -p $(BUILD_DIR)/runtime && chmod 700 $(BUILD_DIR)/runtime
	failed=""; \
	$(call random_use,$(BUILD_DIR),$(SOAK_SEEDS),$(SOAK_STEPS),); \
	[ -z "$$failed" ] || { echo "make soak: random use failed:$$failed" >&2; exit 1; }

# The API reference from the header comments, with Doxygen: build/docs/html/index.html.
docs:
	@scripts/install-deps doxygen
	mkdir -p $(BUILD_DIR)/docs
	( cat docs/Doxyfile; echo "OUTPUT_DIRECTORY = $(BUILD_DIR)/docs" ) | doxygen -
	@echo "API reference: $(abspath $(BUILD_DIR))/docs/html/index.html"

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
	rm -rf $(BUILD_DIR) build-bench build-asan build-fuzz build-abi build-deb
