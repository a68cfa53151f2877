# One command each on a fresh Debian machine: every target does its own set-up.
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
RUN_ARGS ?= --frames 45000

.PHONY: deps configure build program run test bench fuzz clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what the game needs: the program, its assets and game.db, and the local framework and game
# servers the run talks to; not the tests.
program: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target horsefarm hf_assets hf_game_db hf_frameworkserver_server hf_gameserver_server

# Starts the local framework server (the sync) and game server (the cloud save), loopback only,
# points the game at them and stops them when the game ends. FRAMEWORK_SERVER=off or GAME_SERVER=off
# runs without one.
# DEBUG_SETTINGS=on switches the debug settings on for the run (development builds), with the
# module switches of app/debug_settings_on.json.
FRAMEWORK_SERVER ?= local
GAME_SERVER ?= local
DEBUG_SETTINGS ?= off
ifeq ($(DEBUG_SETTINGS),on)
RUN_DEBUG := --debug-settings app/debug_settings_on.json
endif
run: program
	@FRAMEWORK_SERVER=$(FRAMEWORK_SERVER) GAME_SERVER=$(GAME_SERVER) ./scripts/run.sh $(BUILD_DIR) $(RUN_ARGS) $(RUN_DEBUG)

# Entries wait for the memory they need as well as for a job (scripts/test-memory.sh).
test: build
	@./scripts/test-memory.sh $(CURDIR)/$(BUILD_DIR)/test-memory.json
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --resource-spec-file $(CURDIR)/$(BUILD_DIR)/test-memory.json

bench: deps
	@test -f build/bench/build.ninja || cmake --preset release -B build/bench -DHF_BUILD_BENCH=ON -DHF_BUILD_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	@# The build's writes reach the disk first: the boot's own file syncs would otherwise wait on them.
	@sync
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || true; done

fuzz:
	@./scripts/install-deps.sh --fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS)

clean:
	rm -rf build
