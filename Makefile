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
WEB = build/web
WEBOBJ = build/web-obj
WEBSDL = build/web-sdl
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
VERSION := $(shell sed -n 's/.*GAME_VERSION = "\([0-9.]*\)".*/\1/p' src/app/version.hpp)
DIST = dist
WINDOWS = build/windows
WINSDL = build/windows-sdl
WINZIP = $(DIST)/trapdoor-$(VERSION)-windows-x86_64.zip

.PHONY: deps build debug run test test-release test-asan test-compilers check-frames web web-deps test-web bench soak fuzz clean \
        dist dist-deb dist-web dist-windows windows windows-deps test-dist test-windows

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

# The suite runs as a user whose home is a decoy data folder, which must come out untouched: every
# test has a folder of its own (tests/support/own_data_folder.sh), never the player's.
test-release: build
	cd $(RELEASE) && $(CURDIR)/tests/support/decoy_data_folder.sh $(CURDIR)/$(RELEASE)/decoy-home ctest --output-on-failure -j $(JOBS)

test-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(CURDIR)/tests/support/decoy_data_folder.sh $(CURDIR)/$(ASAN)/decoy-home ctest --output-on-failure -j $(JOBS) -LE nosan

# The pictures under docs/ and two whole autopilot runs, replayed to the same pixels and final state
# (also the ctest e2e.docs_frames); FRAMES_ARGS=--record rewrites the expected files under tests/e2e/frames/.
FRAMES_ARGS ?=
check-frames: build
	scripts/check-frames.sh $(RELEASE)/trapdoor $(RELEASE)/data $(RELEASE)/tests/e2e/png_check \
	  $(RELEASE)/tests/e2e/fight_picture $(FRAMES_ARGS)

# The game built by clang must draw the same frames as the one built by gcc.
$(CLANG)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(CLANG) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DTRAPDOOR_BENCH=OFF

test-compilers: build $(CLANG)/build.ninja
	cmake --build $(CLANG) -j $(JOBS) --target trapdoor
	tests/support/own_data_folder.sh tests/e2e/same_frames_across_compilers.sh $(RELEASE)/trapdoor $(CLANG)/trapdoor $(RELEASE)/data

# The game for a web page in build/web/: SDL2 and its mixer and image libraries built for the web
# once into build/web-sdl, the art and sound from the native build, the page from src/web/page.
web-deps:
	@./scripts/install-web-deps.sh

# Debian's emscripten finds its JavaScript helpers (acorn) where Debian's node looks by itself.
web: export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))
web: build web-deps
	@JOBS=$(JOBS) ./scripts/build-web-sdl.sh $(WEBSDL)
	@./scripts/web-data.sh $(RELEASE) $(WEBOBJ)/data
	@[ -f $(WEBOBJ)/build.ninja ] || emcmake cmake -S . -B $(WEBOBJ) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release \
	  -DSDL2_DIR=$(CURDIR)/$(WEBSDL)/prefix/lib/cmake/SDL2 -DSDL2_mixer_DIR=$(CURDIR)/$(WEBSDL)/prefix/lib/cmake/SDL2_mixer \
	  -DSDL2_image_DIR=$(CURDIR)/$(WEBSDL)/prefix/lib/cmake/SDL2_image -DTRAPDOOR_NATIVE_BUILD=$(CURDIR)/$(RELEASE) \
	  -DTRAPDOOR_WEB_DATA=$(CURDIR)/$(WEBOBJ)/data -DTRAPDOOR_WEB_OUT=$(CURDIR)/$(WEB)
	cmake --build $(WEBOBJ) -j $(JOBS)

# The browser tests: the page in Debian's chromium against the native headless game.
test-web: dist-web
	TRAPDOOR_WEB_ZIP=$(CURDIR)/$(DIST)/trapdoor-$(VERSION)-web.zip node --test tests/web/web.test.mjs

# What a player installs: the Debian package (CPack from the Release build), the page as a zip for
# any static host, and the Windows zip, all in dist/.
dist: dist-deb dist-web dist-windows

dist-deb: build
	rm -rf $(RELEASE)/package
	cd $(RELEASE) && cpack -G DEB
	mkdir -p $(DIST)
	cp $(RELEASE)/package/trapdoor_$(VERSION)_*.deb $(DIST)/

dist-web: web
	mkdir -p $(DIST)
	rm -f $(DIST)/trapdoor-$(VERSION)-web.zip
	cd $(WEB) && cmake -E tar cf $(CURDIR)/$(DIST)/trapdoor-$(VERSION)-web.zip --format=zip .

# The game for 64-bit Windows in build/windows/trapdoor/: cross-compiled by mingw-w64 against SDL2
# built for Windows once into build/windows-sdl, with the art and sound of the native build.
windows-deps:
	@./scripts/install-windows-deps.sh

windows: build windows-deps
	@JOBS=$(JOBS) ./scripts/build-windows-sdl.sh $(WINSDL)
	@[ -f $(WINDOWS)/build.ninja ] || cmake -S . -B $(WINDOWS) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DTRAPDOOR_WINDOWS_PREFIX=$(CURDIR)/$(WINSDL)/prefix \
	  -DCMAKE_PREFIX_PATH=$(CURDIR)/$(WINSDL)/prefix -DTRAPDOOR_NATIVE_BUILD=$(CURDIR)/$(RELEASE) -DTRAPDOOR_BENCH=OFF
	cmake --build $(WINDOWS) -j $(JOBS)

dist-windows: windows
	mkdir -p $(DIST)
	rm -f $(WINZIP)
	cd $(WINDOWS) && cmake -E tar cf $(CURDIR)/$(WINZIP) --format=zip trapdoor

# The Windows zip as a player meets it, under wine.
test-windows: dist-windows
	tests/windows/windows_test.sh $(WINZIP) $(RELEASE)/trapdoor $(RELEASE)/tests/e2e/png_check $(RELEASE)/tests/e2e/level_script \
	  $(WINDOWS)/store_files_test.exe

# The package as a player meets it: unpacked, validated, run from where it lands.
test-dist: dist-deb
	tests/support/own_data_folder.sh tests/dist/deb_test.sh $(DIST)/trapdoor_$(VERSION)_$(shell dpkg --print-architecture).deb $(RELEASE)/trapdoor

# Release first, then the sanitizer build, then the other compiler, then the page, also under `make -j`.
test:
	@$(MAKE) --no-print-directory test-release
	@$(MAKE) --no-print-directory test-dist
	@$(MAKE) --no-print-directory test-windows
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-compilers
	@$(MAKE) --no-print-directory test-web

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
	rm -rf build $(DIST)
