# The two everyday commands:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test (default and asan builds,
#               and the browser build with its wasm unit tests under Node and its page
#               tests in Chromium)
#   make web    builds the game for the browser into build/web/
JOBS ?= $(shell nproc)
# The tests' game processes spend much of their time waiting (paced frames, kills and
# restarts): twice as many tests as cores keep the cores busy.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
ARGS ?=
# Extra cache settings for the default and asan builds (CI: -DWW_LINE_TABLES_ONLY=ON).
CONFIGURE_ARGS ?=
PREFIX ?= /usr/local

.PHONY: play test build release build-asan web web-unit web-play web-test deps format format-check bench \
    levels definitions soak clean install uninstall deb screenshots

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default $(CONFIGURE_ARGS) >/dev/null
	@cmake --build --preset default -j $(JOBS)

# A player's build (no development options, warnings stay warnings): what install and deb ship.
release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-asan: deps
	@cmake --preset asan $(CONFIGURE_ARGS) >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# The libraries come from scripts/build-web-libs (built once, then reused from its cache).
web: deps
	@libs=$$(scripts/build-web-libs) && \
	    emcmake cmake --preset web -DWW_WEB_LIBS="$$libs" >/dev/null
	@cmake --build --preset web -j $(JOBS)
	@# The page around it: icons drawn by the desktop icon tool, the web app manifest, the
	@# service worker with this build's files.
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target wordwheel_icon -j $(JOBS)
	@node web/package-page.mjs build/web build/default/wordwheel_icon
	@echo "The page is in build/web/"

# The engine and storage unit tests, compiled to wasm, under Node.
web-unit: web
	ctest --preset web -j $(JOBS)

play: build
	./build/default/wordwheel $(ARGS)

# Each part ends with its wall time (the native part's goal: 10 minutes on 2 cores).
test: build build-asan web format-check
	@start=$$(date +%s); ctest --preset default -j $(TEST_JOBS); status=$$?; \
	    echo "native tests: $$(( $$(date +%s) - start )) s wall on $(TEST_JOBS) jobs"; exit $$status
	@start=$$(date +%s); ctest --preset asan -j $(TEST_JOBS); status=$$?; \
	    echo "sanitised tests: $$(( $$(date +%s) - start )) s wall on $(TEST_JOBS) jobs"; exit $$status
	@start=$$(date +%s); ctest --preset web -j $(TEST_JOBS); status=$$?; \
	    echo "browser build's tests: $$(( $$(date +%s) - start )) s wall on $(TEST_JOBS) jobs"; exit $$status
	@start=$$(date +%s); $(MAKE) --no-print-directory web-test; status=$$?; \
	    echo "browser tests: $$(( $$(date +%s) - start )) s wall"; exit $$status

# PORT=8080 for a fixed port; otherwise a free one.
web-play: web
	node web/serve.mjs --open $(if $(PORT),--port $(PORT)) build/web

# The browser tests in Debian's Chromium; npm ci installs the lockfile's playwright-core.
# Progress carried between the page and the desktop game needs the desktop binary too.
web-test: web build
	@cd tests/web && npm ci --prefer-offline --no-audit --no-fund --loglevel=error
	cd tests/web && WW_DESKTOP_GAME=$(CURDIR)/build/default/wordwheel \
	    node --test --test-concurrency=2 --test-timeout=240000

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

bench: build web
	@cmake --build --preset web --target minimal_page -j $(JOBS)
	@scripts/run-benchmarks

# Plays all 895 levels in order through the real game, to the end position.
soak: build
	./build/default/tests/ww_scenes_tests --gtest_also_run_disabled_tests \
	    --gtest_filter='CataloguePlay.DISABLED_EveryLevelInOrder'

# DESTDIR (from the command line or the environment) stages the tree elsewhere, as
# packagers do. `make uninstall` removes the files of the last `make install`, DESTDIR
# included, from a list of its own: cmake's manifest leaves DESTDIR out and is rewritten
# by every install, the test suite's too.
install: release
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)" --strip
	@sed 's|^|$(DESTDIR)|' build/release/install_manifest.txt >build/release/installed-files.txt

uninstall:
	@scripts/uninstall build/release/installed-files.txt

deb: release
	@cd build/release && cpack -G DEB
	@ls build/release/wordwheel_*.deb

# The metadata's screenshots, drawn by the game itself (fixed seed and clock).
screenshots: build
	scripts/make-screenshots build/default/wordwheel dist/screenshots

levels:
	python3 tools/levelgen/levelgen.py --out assets/levels.json --daily-out assets/daily.json

definitions: deps
	python3 tools/definitions/definitions.py

clean:
	rm -rf build
