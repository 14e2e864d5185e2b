# Front door. `make run` and `make test` install what is missing, build and run.
.PHONY: all deps win package linux asan run test bench fuzz format clean examples

# The project's version, as CMakeLists.txt gives it.
VERSION := $(shell grep -o 'Orv VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)

all: package linux

deps:
	@sh scripts/install-deps.sh

win: deps
	@cmake --preset win >/dev/null
	@cmake --build --preset win

# What the player installs: the plug-in, its settings, its labels and a README, as a folder and a zip.
package: win
	@rm -rf build/package build/Orv-*.zip && mkdir -p build/package
	@mkdir -p build/package/lml/Orv
	@cp build/win/Orv.asi dist/Orv.ini dist/README.txt build/package/
	@cp dist/lml/Orv/prompts.gxt2 build/package/lml/Orv/
	@cd build/package && zip -qrX ../Orv-$(VERSION).zip Orv.asi Orv.ini README.txt lml
	@echo "build/package/ and build/Orv-$(VERSION).zip"

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

# In a copy of the package, so the log the plug-in writes stays out of what the player installs.
run: package linux
	@rm -rf build/run && cp -r build/package build/run
	build/linux/orv-sim run sim/sessions/default.session --game build/run

# Rewrites the expected timelines of examples/ from what the simulator prints now.
examples: linux
	@for s in examples/*.session; do sh tests/cmake/example_diff.sh build/linux/orv-sim $$s --update || exit 1; done

test: package linux asan
	ctest --preset linux
	ctest --preset asan

# Not part of test: the frame kinds under callgrind and Google Benchmark; build/bench/ keeps the dumps (see README).
bench: package linux
	@sh scripts/bench.sh

# Each fuzz target for FUZZ_SECONDS (default 60), its corpus kept in build/fuzz/corpus/.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@for t in build/fuzz/fuzz/*_fuzz; do \
		mkdir -p build/fuzz/corpus/$$(basename $$t); \
		$$t -max_total_time=$(FUZZ_SECONDS) build/fuzz/corpus/$$(basename $$t) || exit 1; \
	done

format:
	@find src sim tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
