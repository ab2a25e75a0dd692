# The two everyday commands:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test (default and asan builds)
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test build build-asan deps format format-check bench levels definitions soak clean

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

levels:
	python3 tools/levelgen/levelgen.py --out assets/levels.json --daily-out assets/daily.json

definitions: deps
	python3 tools/definitions/definitions.py

clean:
	rm -rf build
