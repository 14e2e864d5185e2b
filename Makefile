# Front door. `make run` and `make test` install what is missing, build and run.
.PHONY: all deps win package repro linux asan run test bench fuzz soak format clean examples differential

# The project's version, as CMakeLists.txt gives it.
VERSION := $(shell grep -o 'Orv VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)

all: package linux

deps:
	@sh scripts/install-deps.sh

win: deps
	@cmake --preset win >/dev/null
	@cmake --build --preset win

# What the player installs: the plug-in, its settings, its labels and a readme, as a folder and a zip,
# byte for byte the same from every clean build of one commit (make repro checks it).
package: win
	@sh scripts/package.sh $(VERSION)

# Builds the committed HEAD twice, in two fresh clones at different paths, and compares the packages.
repro: deps
	@sh scripts/repro.sh

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

# With a copy of the package as the game folder, so that no run touches what the player installs.
run: package linux
	@rm -rf build/run && cp -r build/package build/run
	build/linux/orv-sim run sim/sessions/default.session --game build/run

# Rewrites the expected timelines of examples/ and their pictures (NAME.svg) from what the simulator
# prints and draws now.
examples: linux
	@for s in examples/*.session; do sh tests/cmake/example_diff.sh build/linux/orv-sim $$s --update || exit 1; done
	@for s in examples/*.session; do build/linux/orv-sim run $$s --svg $${s%.session}.svg >/dev/null || exit 1; \
		echo "drew $${s%.session}.svg"; done

test: package linux asan
	ctest --preset linux
	ctest --preset asan
	@sh scripts/package-check.sh

# Not part of test: the frame kinds under callgrind and Google Benchmark; build/bench/ keeps the dumps (see docs/contributing.md).
bench: package linux
	@sh scripts/bench.sh

# Each fuzz target for FUZZ_SECONDS (default 60), seeded with its checked-in corpus (tests/data/fuzz/),
# new inputs kept in build/fuzz/corpus/; FUZZ_JOBS processes per target share that corpus;
# FUZZ_TARGETS picks targets. Each prints its executions and executions per second, the whole-plug-in
# target also the frames it played and frames per second (its depth); logs in build/fuzz/logs/.
# The artifact prefix is absolute: a target may be inside a scratch folder of its own when it crashes.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_TARGETS ?= $(notdir $(basename $(wildcard fuzz/*_fuzz.cpp)))
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@mkdir -p build/fuzz/logs build/fuzz/artifacts
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p build/fuzz/corpus/$$t; rm -f build/fuzz/logs/$$t.*.log; pids=; j=0; \
		while [ $$j -lt $(FUZZ_JOBS) ]; do \
			build/fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
				-artifact_prefix=$(CURDIR)/build/fuzz/artifacts/$$t- build/fuzz/corpus/$$t tests/data/fuzz/$$t \
				>build/fuzz/logs/$$t.$$j.log 2>&1 & pids="$$pids $$!"; j=$$((j + 1)); \
		done; \
		rc=0; for p in $$pids; do wait $$p || rc=1; done; \
		sh scripts/fuzz-summary.sh $$t build/fuzz/logs/$$t.*.log; \
		[ $$rc = 0 ] || { grep -h -A30 -E 'ERROR|finding|deadly' build/fuzz/logs/$$t.*.log | head -60; exit 1; }; \
	done

# Seeded random play, SOAK_SEEDS seeds of SOAK_FRAMES frames each (1,000,000 frames in all);
# SEED=N replays one seed exactly, the one a finding names; SOAK_RECORD=1 prints the finding's frames.
SOAK_SEEDS ?= 50
SOAK_FRAMES ?= 20000
soak: linux
	@if [ -n "$(SEED)" ]; then build/linux/tests/orv-soak --seed $(SEED) --seeds 1 --frames $(SOAK_FRAMES) \
		$(if $(SOAK_RECORD),--record); \
	else build/linux/tests/orv-soak --seed 1 --seeds $(SOAK_SEEDS) --frames $(SOAK_FRAMES); fi

format:
	@find src sim tests bench fuzz soak -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build

# Not part of test: the generated differential (tests/differential/), COUNT settings files and COUNT/2
# label files from SEED, each read by the profile API and the real Orv.asi under Wine and by check on both
# systems; prints the files per family and the findings per kind, exit status 1 with any finding.
SEED ?= 1
COUNT ?= 4000
differential: package linux
	@mkdir -p build/differential
	@WINEPREFIX=$(CURDIR)/build/differential/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= \
		setarch $$(uname -m) -R sh tests/differential/run.sh build/linux/tests/orv-differential build/linux/orv-sim \
		build/win build/package/Orv.asi build/differential/run $(SEED) $(COUNT) $$(($(COUNT) / 2))
