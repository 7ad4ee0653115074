# The two commands a new user needs:
#   make run    set up, build the game optimised, and start it
#   make test   set up, build with sanitizers, and pass every test
# make run RUN_ARGS="--windowed --size 1280x720" passes arguments to the game.
RUN_ARGS ?=
# make install PREFIX=~/.local installs the optimised game there.
PREFIX ?= /usr/local

.PHONY: run test campaign deps release asan tsan test-asan test-tsan bench format clean install package

deps:
	@scripts/setup-deps

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

run: release
	./build/release/app/vaskor $(RUN_ARGS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan --target test_threads

# Every test under address and undefined-behaviour sanitizers, then the
# tests that use threads under the thread sanitizer.
test-asan: asan
	@scripts/with-display ctest --preset asan

test-tsan: tsan
	@ctest --preset tsan

test: test-asan test-tsan

# The bot plays every campaign level for three seeds through the player's
# controls (minutes each), then prints the table of its times to win.
campaign: asan
	@rm -rf build/asan/campaign-results
	@ctest --test-dir build/asan -L 'campaign|bot' --output-on-failure -j $$(nproc); \
	  scripts/campaign-table build/asan/campaign-results

install: release
	cmake --install build/release --prefix $(PREFIX)

# The Debian package, in build/release: vaskor_<version>_<arch>.deb.
package: release
	cd build/release && cpack -G DEB

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && scripts/with-display "$$b"; done; true

format:
	@git ls-files '*.h' '*.cpp' '*.inl' | xargs clang-format -i

clean:
	rm -rf build
