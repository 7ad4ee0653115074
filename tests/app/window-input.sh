#!/usr/bin/env bash
# Real X events reach the game: xdotool clicks, drags and right-clicks in the
# window of a campaign level, the game is asked to quit (SIGTERM), and the
# recorded input holds each at its point; the report is written on exit and
# the recording replays headless. Needs a display (scripts/with-display) and
# xdotool; without them it is skipped (status 77).
# Usage: window-input.sh VASKOR_BINARY
set -u
vaskor=$1
[[ -n "${DISPLAY:-}" ]] || { echo "skipped: no display (make test starts one)"; exit 77; }
command -v xdotool >/dev/null || { echo "skipped: xdotool is missing (scripts/setup-deps)"; exit 77; }
# X events go to the window under the pointer: on a display shared with other
# tests' windows (or a desktop's) ours could be covered. A private one it is.
if [[ -z ${WINDOW_INPUT_PRIVATE_DISPLAY:-} ]]; then
  command -v Xvfb >/dev/null || { echo "skipped: Xvfb is missing (scripts/setup-deps)"; exit 77; }
  here=$(cd "$(dirname "$0")" && pwd)
  exec env -u DISPLAY WINDOW_INPUT_PRIVATE_DISPLAY=1 "$here/../../scripts/with-display" "$0" "$@"
fi
data=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT
fail=0

# Mesa keeps some allocations until exit; they are not ours to chase.
ASAN_OPTIONS=detect_leaks=0 "$vaskor" --windowed --size 800x480 --scene Niveau2 \
  --data-dir "$data" --record-input "$data/rec.json" --report "$data/report.json" \
  >"$data/log" 2>&1 &
pid=$!
for _ in $(seq 1200); do
  grep -q "running in a window" "$data/log" && break
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: the game ended early"; cat "$data/log"; exit 1; }
  sleep 0.1
done
grep -q "running in a window" "$data/log" || { echo "FAIL: the level did not start"; exit 1; }
window=$(xdotool search --onlyvisible --name "Vaskor RTS" | head -1)
[[ -n $window ]] || { echo "FAIL: no window"; exit 1; }
sleep 1  # a few frames drawn

# Window points are from the top left; the game's from the bottom left (y = 480 - y).
at() { xdotool mousemove --window "$window" "$1" "$2"; }
at 600 100; xdotool click 1; sleep 0.5
at 150 120; xdotool mousedown 1; sleep 0.3
at 250 200; sleep 0.2
at 350 300; sleep 0.3
xdotool mouseup 1; sleep 0.5
at 500 260; xdotool click 3; sleep 0.5

kill -TERM "$pid"
wait "$pid"; status=$?
pid=
[[ $status -eq 0 ]] || { echo "FAIL: the game ended with status $status"; cat "$data/log"; fail=1; }

expect_line() {  # what, pattern
  if grep -qE -- "$2" "$data/rec.json"; then echo "ok: the recording holds $1"
  else echo "FAIL: the recording lacks $1 (/$2/)"; fail=1; fi
}
expect_line "the click's press" '"kind":"press","at":\[600,380\],"button":0\}'
expect_line "the click's release" '"kind":"release","at":\[600,380\],"button":0\}'
expect_line "the drag's press" '"kind":"press","at":\[150,360\],"button":0\}'
expect_line "the drag's way" '"kind":"move","at":\[250,280\]\}'
expect_line "the drag's release" '"kind":"release","at":\[350,180\],"button":0\}'
expect_line "the right click" '"kind":"press","at":\[500,220\],"button":1\}'
# In that order.
order=$(grep -oE '"kind":"(press|release)","at":\[[0-9,]+\],"button":[01]' "$data/rec.json" | tr '\n' ' ')
want='"kind":"press","at":[600,380],"button":0 "kind":"release","at":[600,380],"button":0 "kind":"press","at":[150,360],"button":0 "kind":"release","at":[350,180],"button":0 "kind":"press","at":[500,220],"button":1 "kind":"release","at":[500,220],"button":1 '
[[ $order == "$want" ]] && echo "ok: in the order they were made" ||
  { echo "FAIL: the buttons came in another order: $order"; fail=1; }

report=$(cat "$data/report.json" 2>/dev/null)
echo "report: $report"
grep -qE '^\{"scene":"Niveau2","niveau":2,.*"maxLevel":[0-9]+,"tutorial":[0-9]+\}$' <<<"$report" &&
  echo "ok: the report is written when the game exits" ||
  { echo "FAIL: no report of the level"; fail=1; }

# The window's recording replays headless.
"$vaskor" --headless --scene Niveau2 --input "$data/rec.json" --data-dir "$data" \
  --report "$data/replayed.json" >"$data/replay.log" 2>&1 &&
  grep -q '"scene":"Niveau2"' "$data/replayed.json" && echo "ok: the recording replays headless" ||
  { echo "FAIL: the recording does not replay"; cat "$data/replay.log"; fail=1; }

# A script plays in a window too (the screenshot ends the run after its frame).
echo '[{"time": 0.2, "kind": "click", "at": [100, 120], "button": "right"},
       {"time": 0.3, "kind": "tap", "at": [700, 50]}]' >"$data/script.json"
ASAN_OPTIONS=detect_leaks=0 "$vaskor" --windowed --size 800x480 --scene Niveau2 --data-dir "$data" \
  --input "$data/script.json" --record-input "$data/played.json" \
  --screenshot "$data/shot.png" --at-frame 60 >"$data/log" 2>&1 || {
  echo "FAIL: the scripted window run ended badly"; cat "$data/log"; fail=1; }
grep -q '"kind":"press","at":\[100,120\],"button":1}' "$data/played.json" &&
  grep -q '"kind":"press","finger":0,"at":\[700,50\]}' "$data/played.json" &&
  echo "ok: a script plays in a window" ||
  { echo "FAIL: the script did not reach the game in a window"; cat "$data/played.json"; fail=1; }
exit $fail
