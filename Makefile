# The two commands of the README: `make run` (the first map slot played by the autoplayer) and `make test`.
PACKAGES := cmake pkg-config g++ make libluajit2-5.1-dev libgtest-dev libbenchmark-dev nlohmann-json3-dev
CHECK_PACKAGES := clang-format git
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
PRESET ?= default
BUILD := build
ARGS ?=

.PHONY: all deps install-packages build run test check surface bench fuzz balance clean

all: build

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

install-packages:
	@missing=""; for p in $(WANTED); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

# A compiler cache, when one is installed, makes rebuilding a fresh checkout cheap.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

build: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake --preset $(PRESET) $(LAUNCHER) >/dev/null

	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/mivella play --slot 1.1 --autoplay --answer no $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The tree's format and the Lua headers staying behind the script host.
check:
	@$(MAKE) --no-print-directory install-packages WANTED="$(CHECK_PACKAGES)"
	tools/check-conventions.sh

# docs/script-surface.md written anew from the class records (a test checks it is current).
surface: build
	MIVELLA_WRITE_SURFACE=1 ./$(BUILD)/mivella_tests --gtest_filter='ScriptSurface.TheDocumentedSurfaceIsTheLiveOne'

bench: build

	./$(BUILD)/mivella_bench

# The long fuzz runs of the saved-data reader, the input file and the player file: FUZZ_INPUTS
# inputs each from FUZZ_SEED.
FUZZ_INPUTS ?= 1000000
FUZZ_SEED ?= 1
fuzz: build
	cmake --build $(BUILD) -j$(JOBS) --target mivella_fuzz mivella_fuzz_input mivella_fuzz_player
	./$(BUILD)/mivella_fuzz $(FUZZ_INPUTS) $(FUZZ_SEED)
	./$(BUILD)/mivella_fuzz_input $(FUZZ_INPUTS) $(FUZZ_SEED)
	./$(BUILD)/mivella_fuzz_player $(FUZZ_INPUTS) $(FUZZ_SEED)

# The balance report: every slot of EPISODE played by both autoplayers over SEEDS seeds, one
# process per core (JOBS), into build/balance/episode-<EPISODE>.md and .png.
EPISODE ?= 1
SEEDS ?= 20
BALANCE_PACKAGES := python3 gnuplot-nox
balance: build
	@$(MAKE) --no-print-directory install-packages WANTED="$(BALANCE_PACKAGES)"
	/usr/bin/python3 tools/balance.py --program $(BUILD)/mivella --episode $(EPISODE) --seeds $(SEEDS) --jobs $(JOBS) --out $(BUILD)/balance

clean:
	rm -rf build build-debug build-asan
