#!/usr/bin/env bash
# Sets up, builds and plays cafe-escape in a window; without a display, builds
# the browser version and serves it on 127.0.0.1 (PORT, default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display here: the game is served to a browser instead.
  tools/build-web.sh build/web
  port="${PORT:-8080}"
  echo "There is no display here, so the game is served for a browser:"
  echo "  open http://127.0.0.1:${port}/ (Ctrl-C stops the server)"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCAFE_TESTS=OFF -DCAFE_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target cafe-escape
exec build/release/cafe-escape "$@"
