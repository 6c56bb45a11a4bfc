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

bench: build
	./build/default/bench/match3_bench

clean:
	rm -rf build
