# Thin wrapper over the CMake presets.
.PHONY: all deps deps-run build run test asan bench clean

ARGS ?=

all: build

# Everything: the game's packages and those of the tests, benchmarks and CI tools.
deps:
	@bash scripts/install-deps.sh all

# Only what the game needs to build and run.
deps-run:
	@bash scripts/install-deps.sh run

# Builds everything: the game, the tools (the local game server among them), the tests and the
# benchmarks.
build: deps
	@cmake --preset default -DMATCH3_BUILD_TESTS=ON -DMATCH3_BUILD_BENCH=ON >/dev/null
	@cmake --build --preset default

# Builds the game alone and starts it in a window; options go in ARGS, e.g. make run ARGS="--level 5"
# (ARGS="--headless --frames 100" for no window). Without the test packages, which it does not
# install, the build is configured without the tests and benchmarks.
run: deps-run
	@if bash scripts/install-deps.sh --check test; then \
		cmake --preset default >/dev/null; \
	else \
		cmake --preset default -DMATCH3_BUILD_TESTS=OFF -DMATCH3_BUILD_BENCH=OFF >/dev/null; \
	fi
	@cmake --build --preset default --target match3
	./build/default/app/match3 $(ARGS)

# Builds and runs every test.
test: build
	@ctest --preset default

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# Builds and plays every shipped level with the level report (LEVELS="3 7" for some of them);
# fails when a level is off the difficulty curve.
.PHONY: levels
levels: build
	./build/default/tools/level_report/level_report $(LEVELS)

bench: build
	./build/default/bench/match3_bench

clean:
	rm -rf build
