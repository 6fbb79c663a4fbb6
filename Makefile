# Trapdoor — the two commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
CMAKE_COMMON = -G Ninja -DTRAPDOOR_WERROR=$(WERROR)
RELEASE = build/release
DEBUG = build/debug
ASAN = build/asan
CLANG = build/clang
FUZZDIR = build/fuzz
ARGS ?=
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: deps build debug run test test-release test-asan test-compilers bench soak fuzz clean

deps:
	@./scripts/install-deps.sh

$(RELEASE)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(RELEASE) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release

$(DEBUG)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(DEBUG) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug

$(ASAN)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(ASAN) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAPDOOR_SANITIZE=ON -DTRAPDOOR_BENCH=OFF

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

debug: deps $(DEBUG)/build.ninja
	cmake --build $(DEBUG) -j $(JOBS)

run: build
	$(RELEASE)/trapdoor $(ARGS)

test-release: build
	cd $(RELEASE) && ctest --output-on-failure -j $(JOBS)

test-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE nosan

# The game built by clang must draw the same frames as the one built by gcc.
$(CLANG)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(CLANG) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DTRAPDOOR_BENCH=OFF

test-compilers: build $(CLANG)/build.ninja
	cmake --build $(CLANG) -j $(JOBS) --target trapdoor
	tests/e2e/same_frames_across_compilers.sh $(RELEASE)/trapdoor $(CLANG)/trapdoor $(RELEASE)/data

# Release first, then the sanitizer build, then the other compiler, also under `make -j`.
test:
	@$(MAKE) --no-print-directory test-release
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-compilers

# The memory soak (a million frames, about a minute) runs on its own: `make soak`.
bench: build
	$(RELEASE)/trapdoor_bench --benchmark_filter=-Soak $(BENCH_ARGS)

soak: build
	$(RELEASE)/trapdoor_bench --benchmark_filter=Soak $(BENCH_ARGS)

fuzz: deps
	cmake -S . -B $(FUZZDIR) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTRAPDOOR_FUZZ=ON -DTRAPDOOR_BENCH=OFF -DTRAPDOOR_PLATFORM=OFF
	cmake --build $(FUZZDIR) -j $(JOBS) --target config_file_fuzz
	mkdir -p $(FUZZDIR)/corpus
	@# Runs inside the build folder: libFuzzer writes its job logs (fuzz-N.log) into the working
	@# directory. New corpus entries go to the build folder; crashing inputs to fuzz/crashes, which
	@# `make test` replays.
	cd $(FUZZDIR) && ./config_file_fuzz -max_total_time=$(FUZZ_SECONDS) $(if $(filter-out 1,$(FUZZ_JOBS)),-jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS)) \
	  -dict=$(CURDIR)/fuzz/config_file.dict -artifact_prefix=$(CURDIR)/fuzz/crashes/ corpus $(CURDIR)/fuzz/corpus

clean:
	rm -rf build
