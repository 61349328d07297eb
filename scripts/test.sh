#!/bin/sh
# Installs what is needed, builds the program in Release (some warnings show
# only with the optimiser) and the test build (communication library under
# AddressSanitizer and UndefinedBehaviorSanitizer), a warning failing either,
# and runs every test, on every processor at once; each GUI test starts a
# virtual X display of its own.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-release -j "$(nproc)"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test -j "$(nproc)" --output-on-failure "$@"
