#!/usr/bin/env bash
# On a touch screen (a phone's, with its on-screen keyboard) the bot plays
# level 1's tutorial through to its end: there the building's ghost goes where
# the finger taps and the confirm button places it.
# Usage: bot-tutorial-touch.sh VASKOR_BINARY
set -u
vaskor=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

report=$("$vaskor" --headless --onscreen-keyboard --scene Niveau1 --bot --seed 1 --seconds 60 \
  --data-dir "$data" --record-input "$data/recorded.json" --report - | grep '^{')
echo "$report"
fail=0
grep -qE '"tutorial":(13|21)[,}]' <<<"$report" || { echo "FAIL: the tutorial is not finished"; fail=1; }
# The Hute was placed by a tap on the confirm button (top centre of the 800 x 480 screen).
grep -q '"kind":"press","finger":0,"at":\[400,415\]' "$data/recorded.json" ||
  { echo "FAIL: no tap on the confirm button"; fail=1; }
exit $fail
