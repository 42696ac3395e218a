#!/usr/bin/env bash
# A whole round played by the built-in player through the main panel in a window (Xvfb,
# fast mode): from a new game to an ending, through the end credits to the start of the next
# round. Prints each star as it is reached, then a table: the ending, simulated and wall time,
# frames, the panel's clicks and the process's peak memory. Fails when the round does not end
# and start again within the simulated time allowed.
#   tests/bench/panel_playthrough.sh [BUILD_DIR]     (default build/release)
#   PLAY_SECONDS=172800   simulated seconds allowed (default two days of play)
#   PLAY_SEED=7           the random seed (default 7)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
seconds=${PLAY_SECONDS:-172800}
seed=${PLAY_SEED:-7}
[ -x "$build/starfold" ] || { echo "panel_playthrough.sh: no $build/starfold; build the target starfold first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "panel_playthrough.sh: needs xvfb-run (package xvfb)" >&2; exit 1; }

work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && pkill -TERM -f -- "--data-dir $work/data" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data"
events="$work/data/analytics.jsonl"
start=$(date +%s)
xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/time -v -o "$work/time.txt" \
    "$build/starfold" --autoplay --fast --seconds "$seconds" --seed "$seed" \
    --data-dir "$work/data" >"$work/out.txt" 2>&1 &
game=$!

# The analytics events say where the round is: "chapter" at each star, "end" at the ending,
# "restart" when the next round starts from the credits.
field() { sed -n "s/.*\"$1\":\"\\([^\"]*\\)\".*/\\1/p"; }
seen=0
restarted=no
while kill -0 "$game" 2>/dev/null; do
    sleep 2
    [ -f "$events" ] || continue
    lines=$(grep -E '"event":"(chapter|end|restart)"' "$events" || true)
    count=$(printf '%s' "$lines" | grep -c . || true)
    if [ "$count" -gt "$seen" ]; then
        printf '%s\n' "$lines" | tail -n +"$((seen + 1))" | while read -r line; do
            case "$line" in
                *'"event":"chapter"'*) echo "  $(($(date +%s) - start)) s  star $(echo "$line" | field curStar | tr -cd '0-9') reached" ;;
                *'"event":"end"'*) echo "  $(($(date +%s) - start)) s  ending: $(echo "$line" | field curEnd)" ;;
                *'"event":"restart"'*) echo "  $(($(date +%s) - start)) s  a new round starts from the credits" ;;
            esac
        done
        seen=$count
    fi
    if grep -q '"event":"restart"' "$events"; then
        restarted=yes
        sleep 5  # a few seconds of the new round
        pkill -TERM -f -- "--data-dir $work/data" || true  # the game ends its run and saves
        break
    fi
done
wait "$game" || true
game=""

log="$work/data/starfold.log"
ending=$({ grep '"event":"end"' "$events" 2>/dev/null || true; } | head -1 | field curEnd)
frames=$(sed -n 's/.*run ended after \([0-9]*\) frames.*/\1/p' "$log" | tail -1)
clicks=$(sed -n 's/.*, \([0-9]*\) clicks on the panel.*/\1/p' "$log" | tail -1)
memory=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
simulated=$(awk -v f="${frames:-0}" 'BEGIN { printf "%.1f h", f / 45 / 3600 }')
echo
printf '  %-22s %s\n' "ending" "${ending:-none}" \
    "new round started" "$restarted" \
    "simulated time" "$simulated" \
    "wall time" "${wall:-?}" \
    "frames" "${frames:-?}" \
    "clicks on the panel" "${clicks:-?}" \
    "peak memory" "$((${memory:-0} / 1024)) MB"
[ "$restarted" = yes ] || { echo "panel_playthrough.sh: the round did not end and start again; the log's last lines:" >&2; tail -20 "$log" >&2; exit 1; }
