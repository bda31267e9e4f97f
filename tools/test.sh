#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UBSan, and runs every test; then
# builds the WebAssembly version and runs the play scripts again under node.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCAFE_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd build/asan && ctest --output-on-failure -j"$(nproc)")

emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=Release -DCAFE_BENCH=OFF >/dev/null
cmake --build build/wasm -j"$(nproc)"
(cd build/wasm && ctest --output-on-failure -j"$(nproc)")
