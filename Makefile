# The two everyday commands:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test (default and asan builds)
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: play test build build-asan deps format format-check bench levels definitions soak clean \
    install uninstall deb web-page web-play web-test

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

play: build
	./build/default/wordwheel $(ARGS)

test: build build-asan format-check
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The page around the browser build: icons drawn by the desktop icon tool, the web app
# manifest, the service worker with this build's files.
web-page: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target wordwheel_icon -j $(JOBS)
	@node web/package-page.mjs build/web build/default/wordwheel_icon

# PORT=8080 for a fixed port; otherwise a free one.
web-play: web-page
	node web/serve.mjs --open $(if $(PORT),--port $(PORT)) build/web

# The browser tests in Debian's Chromium; npm ci installs the lockfile's playwright-core.
web-test: web-page
	@cd tests/web && npm ci --prefer-offline --no-audit --no-fund --loglevel=error
	cd tests/web && node --test --test-concurrency=2

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

bench: build
	@scripts/run-benchmarks

# Plays all 895 levels in order through the real game, to the end position.
soak: build
	./build/default/tests/ww_scenes_tests --gtest_also_run_disabled_tests \
	    --gtest_filter='CataloguePlay.DISABLED_EveryLevelInOrder'

# DESTDIR (from the command line or the environment) stages the tree elsewhere, as
# packagers do. `make uninstall` removes the files of the last `make install`, DESTDIR
# included, from a list of its own: cmake's manifest leaves DESTDIR out and is rewritten
# by every install, the test suite's too.
install: build
	DESTDIR="$(DESTDIR)" cmake --install build/default --prefix "$(PREFIX)" --strip
	@sed 's|^|$(DESTDIR)|' build/default/install_manifest.txt >build/default/installed-files.txt

uninstall:
	@scripts/uninstall build/default/installed-files.txt

deb: build
	@cd build/default && cpack -G DEB
	@ls build/default/wordwheel_*.deb

levels:
	python3 tools/levelgen/levelgen.py --out assets/levels.json --daily-out assets/daily.json

definitions: deps
	python3 tools/definitions/definitions.py

clean:
	rm -rf build
