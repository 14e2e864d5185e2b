# Front door. `make run` and `make test` install what is missing, build and run.
.PHONY: all deps win package linux asan run test bench fuzz format clean

all: package linux

deps:
	@sh scripts/install-deps.sh

win: deps
	@cmake --preset win >/dev/null
	@cmake --build --preset win

# What the player installs: the plug-in, its settings and its labels.
package: win
	@rm -rf build/package && mkdir -p build/package
	@cp build/win/Orv.asi build/package/
	@cp -r dist/. build/package/

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

run: package linux
	build/linux/orv-sim --game build/package sim/sessions/default.session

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
