#!/usr/bin/env bash
# An input script played headless, recorded as it plays, and the recording
# replayed: the three runs end with the same report. Bad scripts are refused.
# Usage: input-replay.sh VASKOR_BINARY
set -u
vaskor=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail=0

run() {  # report file, further arguments...
  local out=$1; shift
  "$vaskor" --headless --scene BattleSkirmish --scene-dir "$here/../scenes" --seed 3 \
    --data-dir "$data" --report "$out" "$@" >"$data/log" 2>&1 || {
    echo "FAIL: the run $* did not end well"; cat "$data/log"; exit 1; }
}
same() {  # what, report a, report b
  if [[ $(cat "$2") != $(cat "$3") ]]; then
    echo "FAIL: $1"; echo "  $(cat "$2")"; echo "  $(cat "$3")"; fail=1
  else echo "ok: $1"; fi
}

script="$here/../input/SkirmishGestures.json"
for length in "--seconds 6" ""; do
  # shellcheck disable=SC2086
  run "$data/played.json" --input "$script" $length
  # shellcheck disable=SC2086
  run "$data/recorded.json" --input "$script" $length --record-input "$data/rec.json"
  # shellcheck disable=SC2086
  run "$data/replayed.json" --input "$data/rec.json" $length
  same "recording does not change the run (${length:-until played})" "$data/played.json" "$data/recorded.json"
  same "the recording replays to the same report (${length:-until played})" "$data/played.json" "$data/replayed.json"
done
echo "report: $(cat "$data/played.json")"
# A recording may be written over the script it plays.
cp "$data/rec.json" "$data/again.json"
run "$data/again-report.json" --input "$data/again.json" --record-input "$data/again.json"
same "a recording over its own script replays alike" "$data/played.json" "$data/again-report.json"
if cmp -s "$data/rec.json" "$data/again.json"; then echo "ok: and records the same events"
else echo "FAIL: the recording of a recording differs"; fail=1; fi

# The recording holds what reached the game, in the script's own form.
expect_line() {  # what, pattern
  if grep -qE -- "$2" "$data/rec.json"; then echo "ok: the recording holds $1"
  else echo "FAIL: the recording lacks $1 (/$2/)"; fail=1; fi
}
expect_line "the tap" '^  \{"time":0\.5,"kind":"press","finger":0,"at":\[400,240\]\},$'
expect_line "the right click" '"kind":"press","at":\[450,220\],"button":1\}'
expect_line "the drag's end, a second finger beside the hold" '"kind":"release","finger":1,"at":\[500,150\]\}'
expect_line "the key held with another" '"kind":"key","key":"LeftControl","action":"down"\}'
expect_line "the wheel" '"kind":"wheel","notches":2\}'
expect_line "the typed text" '"kind":"text","text":"Orc"\}'
[[ $(head -c1 "$data/rec.json") == "[" && $(tail -n1 "$data/rec.json") == "]" ]] ||
  { echo "FAIL: the recording is not a JSON list"; fail=1; }

# A run that is killed mid-way leaves a whole recording of the input so far.
"$vaskor" --headless --scene BattleSkirmish --scene-dir "$here/../scenes" --seconds 100000 \
  --data-dir "$data" --input "$script" --record-input "$data/killed.json" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q '"kind":"text"' "$data/killed.json" 2>/dev/null && break
  sleep 0.1
done
kill -KILL "$pid"; wait "$pid" 2>/dev/null
if grep -q '"kind":"text"' "$data/killed.json" &&
  "$vaskor" --headless --scene Empty --scene-dir "$here/../scenes" --data-dir "$data" \
    --input "$data/killed.json" --seconds 0 >/dev/null 2>&1; then
  echo "ok: a killed run leaves a whole recording"
else echo "FAIL: the killed run's recording is not a script"; cat "$data/killed.json"; fail=1; fi

# A bad script is a message naming the event and the field, and exit status 2.
expect_refusal() {  # what, pattern, arguments...
  local what=$1 pattern=$2; shift 2
  local out status
  out=$("$vaskor" --headless --scene BattleSkirmish --scene-dir "$here/../scenes" --seconds 1 \
    --data-dir "$data" "$@" 2>&1); status=$?
  if [[ $status -ne 2 ]] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL: $what: status $status"; echo "$out"; fail=1
  else echo "ok: $what"; fi
}
echo '[{"time": 1, "kind": "tap", "at": [400, 240]}, {"time": 2, "kind": "click", "at": [1, 2], "button": 9}]' \
  >"$data/bad.json"
expect_refusal "a bad field is refused" \
  'input script ".*bad.json": event \[1\] \("click"\): "button": must be 0 \(left\) to 4' --input "$data/bad.json"
echo '[{"time": 1, "kind": "tap"' >"$data/broken.json"
expect_refusal "a broken file is refused" 'input script ".*broken.json": not valid JSON' --input "$data/broken.json"
expect_refusal "a missing file is refused" 'input script ".*none.json": cannot read' --input "$data/none.json"
expect_refusal "a recording that cannot be written is refused before the run" \
  'cannot write the input to ".*/no/rec.json"' --record-input "$data/no/rec.json"
exit $fail
