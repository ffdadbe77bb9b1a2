# make run          installs what is missing, builds in ./build and starts Kalmora 96.
# make test         installs what is missing, builds in ./build and runs every test,
#                   the scenarios both offscreen and on an Xvfb X server, then does
#                   the same in an AddressSanitizer + UBSan build (offscreen only).
# make bench        builds an optimised copy in build/release and times it beside a
#                   bare Qt program (offscreen unless a display is there).
# make install      installs the program, its menu entry and icon (CMake's install,
#                   under /usr/local unless PREFIX says otherwise).
# make package      builds the Debian package kalmora_*.deb in this folder
#                   (install it with: sudo apt install ./kalmora_*.deb).
# make screenshots  renders each calculator window, a computation done, to
#                   docs/screenshots/.
# make workbooks    remakes the sample workbooks (.xls, .png) from their sources
#                   with LibreOffice; not part of the build.
.PHONY: run test build bench deps clean install package screenshots workbooks

BUILD := build
SAN_BUILD := build/sanitize
BENCH_BUILD := build/release
PKG_BUILD := build/package
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake make g++ pkgconf qt6-base-dev qt6-translations-l10n libx11-dev libxlsxwriter-dev \
	fonts-dejavu-core fonts-liberation2 xvfb xauth
# What the tests read the saved tables back with: pdftotext and openpyxl.
TEST_PACKAGES := poppler-utils python3-openpyxl
PACKAGE_TOOLS := dpkg-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
WERROR := $(if $(CI),ON,OFF)

# $(call install-missing,PACKAGES): installs those not installed yet.
define install-missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update -qq && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DKALMORA_WERROR=$(WERROR) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/kalmora

test: build
	$(call install-missing,$(TEST_PACKAGES))
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cmake -S . -B $(SAN_BUILD) -DKALMORA_SANITIZE=ON -DKALMORA_WERROR=$(WERROR) >/dev/null
	cmake --build $(SAN_BUILD) -j$(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j$(JOBS)

install: build
	$(SUDO) cmake --install $(BUILD)

# The package is built apart, optimised, without the tests, for /usr.
package: deps
	$(call install-missing,$(PACKAGE_TOOLS))
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=Release -DKALMORA_TESTS=OFF -DKALMORA_WERROR=$(WERROR) \
		-DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	cmake --build $(PKG_BUILD) -j$(JOBS)
	rm -f $(PKG_BUILD)/kalmora_*.deb
	cd $(PKG_BUILD) && cpack -G DEB
	cp $(PKG_BUILD)/kalmora_*.deb .

screenshots: build
	rm -f docs/screenshots/*.png
	./$(BUILD)/kalmora-scenarios --shots docs/screenshots tests/screenshots

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKALMORA_WERROR=$(WERROR) >/dev/null
	cmake --build $(BENCH_BUILD) -j$(JOBS) --target kalmora kalmora-bench kalmora-bare
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then export QT_QPA_PLATFORM=offscreen; fi; \
	./$(BENCH_BUILD)/kalmora-bench 2>/dev/null

clean:
	rm -rf $(BUILD)

workbooks:
	statistics/workbooks/make-workbooks.sh

# make monkey [N=100000] [SEED=1] [AHEAD=1]  a long monkey run in the normal
#            build: N random actions of a person over the five windows (with
#            AHEAD=1, the windows built ahead in idle time); on a failure
#            the round that failed is written as a scenario, its path printed
#            last (replay it with build/kalmora-scenarios --watch FILE).
# make fuzz [FUZZ_SECONDS=60]  builds the fuzz targets of the readers with
#            clang's libFuzzer, ASan and UBSan in build/fuzz (clang installed if
#            missing) and runs each for a minute from its corpus in
#            tests/fuzz/corpus; findings go to build/fuzz/findings.
.PHONY: monkey fuzz
N ?= 100000
SEED ?= 1
FUZZ_BUILD := build/fuzz
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(notdir $(wildcard tests/fuzz/corpus/*))

monkey: build
	cmake --build $(BUILD) -j$(JOBS) --target kalmora-monkey
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ./kalmora-monkey --seed $(SEED) --actions $(N) $(if $(AHEAD),--ahead)

fuzz: deps
	@missing=$$(for p in $(FUZZ_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update -qq && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DKALMORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_targets
	@mkdir -p $(FUZZ_BUILD)/findings
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
		echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
		./$(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -max_len=512 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_BUILD)/findings/$$t- $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t \
			2>$(FUZZ_BUILD)/fuzz_$$t.log || { tail -n 40 $(FUZZ_BUILD)/fuzz_$$t.log; exit 1; }; \
		grep -E '^stat::number_of_executed_units|^Done' $(FUZZ_BUILD)/fuzz_$$t.log; \
	done
	@echo "every fuzz target ran $(FUZZ_SECONDS) s with no finding"
