# Thin wrapper over the CMake presets.
.PHONY: all deps build run test asan bench clean

ARGS ?=

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

# Builds the game alone (no tests or benchmarks) and starts it in a window; options go in ARGS,
# e.g. make run ARGS="--level 5" (ARGS="--headless --frames 100" for no window).
run: deps
	@cmake --preset default >/dev/null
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
