#!/usr/bin/env bash
# Sets up, checks the C++ formatting, builds with AddressSanitizer and UBSan
# and runs every test (the generated-data drift test among them), plays every
# play script again in an optimised build, then builds the WebAssembly
# version and runs the play scripts again under node.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

# The C++ sources are as clang-format writes them (.clang-format).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCAFE_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd build/asan && ctest --output-on-failure -j"$(nproc)")

# The optimised build plays every play script too: the game as shipped.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCAFE_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target cafe-escape cafe-escape-headless
(cd build/release && ctest --output-on-failure -j"$(nproc)" -R '^(play|driver)\.')

emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=MinSizeRel -DCAFE_BENCH=OFF >/dev/null
cmake --build build/wasm -j"$(nproc)"
(cd build/wasm && ctest --output-on-failure -j"$(nproc)")
