# One command each on a fresh Debian machine: every target does its own set-up.
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
RUN_ARGS ?= --frames 30000

.PHONY: deps configure build program run test bench fuzz clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what the game needs: the program, its assets and game.db, and the local framework server
# the run syncs with; not the tests.
program: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target horsefarm hf_assets hf_game_db hf_frameworkserver_server

# Starts the local framework server (loopback only), points the game's sync at the address it
# prints, and stops the server when the game ends. FRAMEWORK_SERVER=off runs without it.
FRAMEWORK_SERVER ?= local
run: program
	@if [ "$(FRAMEWORK_SERVER)" = off ]; then \
		$(BUILD_DIR)/app/horsefarm $(RUN_ARGS); \
	else \
		fifo=$$(mktemp -u); mkfifo $$fifo; \
		$(BUILD_DIR)/hf_frameworkserver_server > $$fifo & server=$$!; \
		exec 3< $$fifo; rm -f $$fifo; read -r url <&3; \
		cat <&3 & \
		echo "framework server: $$url"; \
		$(BUILD_DIR)/app/horsefarm --framework-server "$$url" $(RUN_ARGS); status=$$?; \
		kill $$server; wait $$server 2>/dev/null; exit $$status; \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: deps
	@test -f build/bench/build.ninja || cmake --preset release -B build/bench -DHF_BUILD_BENCH=ON -DHF_BUILD_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || true; done

fuzz:
	@./scripts/install-deps.sh --fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS)

clean:
	rm -rf build
