#!/usr/bin/env bash
# Sets up, builds and plays cafe-escape in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCAFE_TESTS=OFF -DCAFE_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target cafe-escape
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here, so the game cannot open its window." >&2
  echo "Play a script headless instead, for example:" >&2
  echo "  build/release/cafe-escape --headless --script tests/scripts/core/first_start.play --scene KALDERUNE --screenshot shot.png" >&2
  exit 1
fi
exec build/release/cafe-escape "$@"
