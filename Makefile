# Quick start: `make run` and `make test` each install what is missing, configure and build:
# `make run` the program alone, `make test` everything else too.
# `make package` makes the Debian package in build-package/ from a release build of the program.
BUILD_DIR := build
PACKAGE_DIR := build-package

# Every time stamp a build writes (Qt's resource compiler, the package's files) is the last
# commit's, so two builds of one commit give the same bytes.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: deps configure build test test-windows package-windows bench-windows run bench package package-linux \
	check-portable check-reproducible clean

deps:
	./scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake --preset default; fi

build: configure
	cmake --build --preset default

test: build
	ctest --preset default

# The core, the Windows program and their tests built for Windows and run under Wine, on a
# virtual display when there is none (installs what is missing).
test-windows:
	./scripts/test-windows.sh

# The Windows downloads in build-windows-package/: the program's zip and its installer.
package-windows:
	./scripts/package-windows.sh

# The Windows program's start-up under Wine against a plain Windows API window (bench/win32).
bench-windows:
	./scripts/bench-windows-startup.sh

run: configure
	cmake --build --preset default --target corvantis-character-creator
	./scripts/run-demo.sh $(BUILD_DIR)

bench: build
	./scripts/run-benchmarks.sh $(BUILD_DIR)

package: deps
	cmake --preset package
	cmake --build --preset package
	cpack --preset package

# The Linux download for every distribution, build-linux-package/*-linux-x86_64.tar.xz: the
# program with the Qt libraries and plugins it needs, in one folder that runs wherever it lies.
package-linux:
	./scripts/package-linux.sh

# That download started on a bare Debian 12 root without Qt (mmdebstrap; with sudo), on X11 and on
# Wayland (Weston), where an operative is typed in by key events and its files compared.
check-portable: package-linux
	./scripts/check-portable.sh

# The package made twice, from two fresh clones of the last commit in two folders, compared byte
# for byte.
check-reproducible:
	./scripts/check-reproducible-package.sh

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_DIR) $(SANITIZE_DIR) build-windows build-windows-package \
		build-linux-package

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
