#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game
# (for example: scripts/play.sh --fast --seconds 60).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARFOLD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target starfold
echo "play.sh: the windowed game is not built yet; starting the headless game (Ctrl+C to stop)."
exec build/release/starfold --headless "$@"
