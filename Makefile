# Quick start: `make run` and `make test` each install what is missing, configure and build.
# `make package` makes the Debian package in build-package/ from a release build of the program.
BUILD_DIR := build
PACKAGE_DIR := build-package

.PHONY: deps configure build test test-windows run bench package clean

deps:
	./scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake --preset default; fi

build: configure
	cmake --build --preset default

test: build
	ctest --preset default

# files/, sheet/ and their tests built for Windows and run under Wine (installs what is missing).
test-windows:
	./scripts/test-windows.sh

run: build
	./scripts/run-demo.sh $(BUILD_DIR)

bench: build
	./scripts/run-benchmarks.sh $(BUILD_DIR)

package: deps
	cmake --preset package
	cmake --build --preset package
	cpack --preset package

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_DIR) build-windows
