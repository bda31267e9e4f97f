#!/usr/bin/env bash
# Builds the game for the browser into the folder OUT (default build/web):
# the page, the WebAssembly module, the data, the font subset, the icons and
# the offline service worker. Any static server can serve the folder, e.g.
#   python3 -m http.server --bind 127.0.0.1 --directory build/web 8080
set -euo pipefail
out="$(realpath -m "${1:-$(dirname "$0")/../build/web}")"
cd "$(dirname "$0")/.."
tools/setup.sh
emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=MinSizeRel -DCAFE_BENCH=OFF >/dev/null
cmake --build build/wasm -j"$(nproc)" --target cafe-escape-web >/dev/null
/usr/bin/python3 tools/web/build_site.py --module build/wasm/platform/web --out "$out"
