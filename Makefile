# Quick start: `make run` and `make test` each install what is missing, configure and build.
BUILD_DIR := build

.PHONY: deps configure build test run bench clean

deps:
	./scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake --preset default; fi

build: configure
	cmake --build --preset default

test: build
	ctest --preset default

run: build
	./scripts/run-demo.sh $(BUILD_DIR)

bench: build
	./scripts/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# The tests again, built by Clang with AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzz targets' seed corpora replayed; `make fuzz` fuzzes each target for FUZZ_SECONDS.
SANITIZE_DIR := build-sanitize
FUZZ_SECONDS ?= 60

.PHONY: sanitize-deps sanitize-configure test-sanitize fuzz

sanitize-deps:
	./scripts/install-sanitize-deps.sh

sanitize-configure: sanitize-deps
	@if [ ! -f $(SANITIZE_DIR)/build.ninja ]; then cmake --preset sanitize; fi

test-sanitize: sanitize-configure
	cmake --build --preset sanitize
	ctest --preset sanitize

fuzz: sanitize-configure
	cmake --build --preset sanitize --target $$(cat $(SANITIZE_DIR)/fuzz/fuzzers.txt)
	./scripts/run-fuzzers.sh $(SANITIZE_DIR) $(FUZZ_SECONDS)
