# One obvious way to build: every target installs what is missing, configures and builds first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2

.PHONY: all deps configure build run test bench deb format clean fuzz broker

all: build

deps:
	./scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/zelvar

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: build
	$(BUILD_DIR)/bench/zelvar-bench
	$(BUILD_DIR)/bench/view/zelvar-view-bench

# A relay for trying Internet play: nats-server with the public configuration's limits, on this
# machine's loopback (nats://127.0.0.1:4222), in the foreground until Ctrl+C.
NATS_SERVER ?= $(shell command -v nats-server || echo /usr/sbin/nats-server)
broker: deps
	$(NATS_SERVER) -c dist/nats/zelvar-local.conf

# The Debian package, written into the build folder (zelvar_<version>_<arch>.deb).
deb: build
	cd $(BUILD_DIR) && cpack -G DEB

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

# The whole test suite and a short match of every variant under the address and undefined-behaviour
# sanitizers, in a build folder of their own. -O1 keeps the build and the runs short; the
# benchmarks add only build time. Leaks that belong to the libraries are listed, each with its
# reason, in scripts/lsan.supp.
.PHONY: asan
ASAN_DIR ?= build-asan
ASAN_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
ASAN_ENV = QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
ASAN_VARIANTS = trex trex-company tarneeb41 tarneeb41-company tarneeb63

asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS="$(ASAN_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(ASAN_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(ASAN_FLAGS)" \
	  -DZELVAR_BUILD_BENCH=OFF
	$(ASAN_ENV) cmake --build $(ASAN_DIR) -j$(JOBS)
	cd $(ASAN_DIR) && $(ASAN_ENV) ctest --output-on-failure -j$(JOBS)
	for game in $(ASAN_VARIANTS); do \
	  $(ASAN_ENV) $(ASAN_DIR)/zelvar-sim --game $$game --level 5 --matches 20 || exit 1; \
	  $(ASAN_ENV) $(ASAN_DIR)/zelvar-sim --game $$game --lan 3 --matches 2 || exit 1; \
	  $(ASAN_ENV) $(ASAN_DIR)/zelvar-sim --game $$game --level 5 --levels E=expert,W=expert \
	    --duplicate --matches 2 --expert-budget 300 || exit 1; \
	done

# The libFuzzer targets of fuzz/ (clang, address and undefined-behaviour sanitizers), each run
# for FUZZ_SECONDS from its seeds and dictionary, one after the other. What a run adds to a corpus
# and any crash go to FUZZ_WORK, outside the tree. `make test` does not run it.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_WORK ?= /tmp/zelvar-fuzz
FUZZ_TARGETS = pairs receive_buffer client master load envelope

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DZELVAR_FUZZ=ON -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_WORK)/$$target && \
	  $(FUZZ_DIR)/fuzz/fuzz_$$target $(FUZZ_WORK)/$$target fuzz/corpus/$$target \
	    -dict=fuzz/$$target.dict -max_total_time=$(FUZZ_SECONDS) -runs=10000000 -timeout=25 \
	    -rss_limit_mb=2048 -artifact_prefix=$(FUZZ_WORK)/$$target- -print_final_stats=1 \
	    || exit 1; \
	done
