# Trapdoor — the two commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
CMAKE_COMMON = -G Ninja -DTRAPDOOR_WERROR=$(WERROR)
RELEASE = build/release
DEBUG = build/debug
ASAN = build/asan
FUZZDIR = build/fuzz
ARGS ?=

.PHONY: deps build debug run test test-release test-asan bench fuzz clean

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

test: test-release test-asan

bench: build
	$(RELEASE)/trapdoor_bench $(BENCH_ARGS)

fuzz: deps
	cmake -S . -B $(FUZZDIR) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTRAPDOOR_FUZZ=ON -DTRAPDOOR_BENCH=OFF -DTRAPDOOR_PLATFORM=OFF
	cmake --build $(FUZZDIR) -j $(JOBS) --target config_file_fuzz
	mkdir -p $(FUZZDIR)/corpus
	$(FUZZDIR)/config_file_fuzz -max_total_time=$${FUZZ_SECONDS:-60} -dict=fuzz/config_file.dict -artifact_prefix=fuzz/crashes/ $(FUZZDIR)/corpus fuzz/corpus

clean:
	rm -rf build
