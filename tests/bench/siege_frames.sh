#!/usr/bin/env bash
# Frame times of the fullest siege (star 5, the attack fleet in, missiles flying) behind the
# main panel's view page, at 1080x1920 under Xvfb on Mesa's software renderer: the median and
# 99th percentile of the work per drawn frame, as tests/bench/window_frames.sh measures them.
# The star-5 save the simulator played to has only the first page open (the simulator does not
# page through the panel), so the copy used here opens the four pages; the script answers the
# pop-up and pages right to the view page in the first two seconds.
#   tests/bench/siege_frames.sh [BUILD_DIR]        (default build/release; FRAME_SECONDS as there)
#   FRAME_QUALITY=2                                 the screen-effect level (default 0 as saved;
#                                                   2 colour grade and glow, 3 the full stack)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - tests/data/saves/Star5Siege.json "$work/save.json" "${FRAME_QUALITY:-0}" <<'PY'
import json, sys
save = json.loads(open(sys.argv[1], encoding="utf-8-sig").read())
save["PageCount"] = 4
save["PostLevel"] = int(sys.argv[3])
open(sys.argv[2], "w", encoding="utf-8-sig").write(json.dumps(save, ensure_ascii=False, separators=(",", ":")))
PY
printf '1 click 540 1268\n2 click 995 1760\n' > "$work/script.txt"
FRAME_SAVE="$work/save.json" bash tests/bench/window_frames.sh "$build" --script "$work/script.txt"
