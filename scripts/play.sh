#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game
# (for example: scripts/play.sh --fast --seconds 60, or --size 720x1280).
# Without a display, run the game headless instead:
#   build/release/starfold --headless [--fast --seconds S]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARFOLD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target starfold
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "play.sh: no display here; to play without a window run: build/release/starfold --headless" >&2
    exit 2
fi
echo "play.sh: F11 or Alt+Enter toggles fullscreen, F3 the developer overlay; --headless runs without a window."
exec build/release/starfold "$@"
