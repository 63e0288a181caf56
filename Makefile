# Hallowmere: `make run` plays the game, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test clean

deps:
	@bash scripts/setup-deps.sh

# A compiler cache, where the machine has one, serves rebuilds and other checkouts of the tree.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(LAUNCHER) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "No display: running Hallowmere headless for 300 ticks; screenshot: $(BUILD)/run-shot.png"; \
	  $(BUILD)/hallowmere --headless --ticks 300 --shot $(BUILD)/run-shot.png --store-dir $(BUILD)/headless-saves; \
	else \
	  $(BUILD)/hallowmere; \
	fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-asan
