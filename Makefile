# A thin front to the CMake presets. Each target first installs the Debian packages that it lacks.

JOBS ?= $(shell nproc)
ARGS ?=

PACKAGES := g++ cmake ninja-build googletest libbenchmark-dev pkg-config
PACKAGES_arm := g++-arm-linux-gnueabihf qemu-user
PACKAGES_lint := clang-format-19 clang-tidy-19
PACKAGES_fuzz := clang-19 libclang-rt-19-dev

SOURCES = $(shell find $(wildcard include src platform tests bench examples fuzz tools) -name '*.h' -o -name '*.c' -o -name '*.cpp')

# $(call build,PRESET,TARGET)
build = cmake --build build/$(1) --parallel $(JOBS) --target $(2)
# $(call run_tests,PRESET)
run_tests = $(call build,$(1),all) && ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error $(ARGS)

.PHONY: all run test test-arm test-asan test-tsan lint format bench fuzz docs clean

all: configure-native
	$(call build,native,all)

# The build's chatter goes to standard error, so that standard output is the console's alone.
run: configure-native
	@$(call build,native,oltswitch-console) </dev/null >&2
	@build/native/bin/oltswitch-console $(ARGS)

test: configure-native
	$(call run_tests,native)

test-arm test-asan test-tsan: test-%: configure-%
	$(call run_tests,$*)

lint: configure-native
	@tools/install-packages $(PACKAGES_lint)
	tools/check-layers
	@clang-format-19 --dry-run --Werror $(SOURCES)
	find src platform -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy-19 -p build/native --quiet --extra-arg=-w

format:
	@tools/install-packages $(PACKAGES_lint)
	@clang-format-19 -i $(SOURCES)

bench: configure-native
	$(call build,native,oltswitch-bench)
	build/native/bin/oltswitch-bench $(ARGS)

# Each fuzzer runs for FUZZ_SECONDS, JOBS at a time; the short default is the brief run of CI.
FUZZ_SECONDS ?= 5
FUZZERS := receive command profile stream_rule records events
fuzz: configure-fuzz
	$(call build,fuzz,fuzzers)
	tools/run-fuzzers $(FUZZ_SECONDS) $(JOBS) $(FUZZERS)

# The command reference, written anew from the records of the built library.
docs: configure-native
	$(call build,native,oltswitch-command-reference)
	build/native/bin/oltswitch-command-reference build/native/lib/liboltswitch.so include/oltswitch/commands.h \
	    >docs/commands.md

clean:
	rm -rf build

configure-%:
	@tools/install-packages $(PACKAGES) $(PACKAGES_$*) </dev/null >&2
	@test -f build/$*/build.ninja || cmake --preset $* </dev/null >&2
