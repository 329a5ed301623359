# Two commands do all set-up on a fresh Debian 12 or 13 machine: `make run` and `make test`.
.PHONY: deps-run deps-test deps-desktops deps-screenshots build build-all run test test-desktops package screenshot \
	bench format clean

# What building and running need; the test, fuzzing, benchmark and packaging tools on top.
deps-run:
	scripts/deps.sh run
deps-test:
	scripts/deps.sh test
deps-desktops:
	scripts/deps.sh desktops
deps-screenshots:
	scripts/deps.sh screenshots

# Extra options for cmake's configure step, e.g. CMAKE_OPTIONS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
CMAKE_OPTIONS ?=

build: deps-run
	cmake --preset default
	cmake --build --preset default

# The program with its tests and benchmarks.
build-all: deps-test
	cmake --preset default -DCLIPSTASH_TESTS=ON -DCLIPSTASH_BENCH=ON $(CMAKE_OPTIONS)
	cmake --build --preset default

run: build
	scripts/run.sh

# From scratch, so a green run never rests on what an earlier build left behind.
test: deps-test
	rm -rf build
	$(MAKE) build-all
	scripts/test.sh

# The tests on the desktops of this release (headless KWin with Klipper, GNOME Shell, labwc), with
# those desktops installed, and the X11 and Wayland clipboard tests; on the build there is (made
# where missing). DESKTOP_LABELS=desktop runs the desktop tests alone, after a `make test`.
DESKTOP_LABELS ?= desktop|wayland|x11
test-desktops: deps-test deps-desktops
	$(MAKE) build-all
	scripts/test.sh --labels '$(DESKTOP_LABELS)'

# build/clipstash_<version>_<arch>.deb, installed with `sudo apt-get install ./build/clipstash_*.deb`.
package: build-all
	cpack --preset default

screenshot: deps-screenshots build
	scripts/screenshot.sh

bench: build-all
	bench/run.sh

format:
	scripts/format.sh

clean:
	rm -rf build
