#!/usr/bin/env bash
# Frame times of the whole windowed game at 1080x1920 under Xvfb, drawn by Mesa's
# software renderer (llvmpipe): the median and 99th percentile of the work per drawn
# frame (input, game frame, UI draw, swap; the wait for the next frame excluded),
# plus the process's peak memory from /usr/bin/time -v.
#   tests/bench/window_frames.sh [BUILD_DIR [GAME FLAGS...]]   (default build/release)
#   e.g. tests/bench/window_frames.sh build/release --assets-dir DIR
#   FRAME_SECONDS=30                            seconds of real play (default 20)
#   FRAME_SAVE=tests/data/saves/Star5Siege.json start from this save (the fullest siege)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
shift || true
seconds=${FRAME_SECONDS:-20}
[ -x "$build/starfold" ] || { echo "window_frames.sh: no $build/starfold; build the target starfold first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "window_frames.sh: needs xvfb-run (package xvfb)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${FRAME_SAVE:-}" ]; then
    mkdir -p "$work/data"
    cp "$FRAME_SAVE" "$work/data/ReadMe.json"
fi
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1200x2000x24" \
    /usr/bin/time -v -o "$work/time.txt" \
    "$build/starfold" --size 1080x1920 --seconds "$seconds" --seed 1 \
    --data-dir "$work/data" --frame-stats "$work/frames.txt" "$@"
grep -h "window:" "$work/data/starfold.log" | sed 's/^\[info\] /  /'
sed 's/^/  /' "$work/frames.txt"
grep -E "Maximum resident set size|Elapsed \(wall clock\)|Percent of CPU" "$work/time.txt" | sed 's/^\s*/  /'
