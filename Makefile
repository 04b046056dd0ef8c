# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test.
BUILD ?= build
JOBS ?= 2

.PHONY: run test build deps bench sanitize clean

run: build
	$(BUILD)/ui/tavli

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

deps:
	scripts/install-deps

bench: build
	$(BUILD)/bench/tavli-bench

clean:
	rm -rf $(BUILD)
