#!/usr/bin/env bash
# A battle the player wins ends with the victory shown and the next level
# unlocked in its report. Usage: battle-victory.sh VASKOR_BINARY
set -u
vaskor=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

report=$("$vaskor" --headless --scene BattleVictory --scene-dir "$here/../scenes" --seconds 60 \
  --seed 1 --data-dir "$data" --report - | grep '^{')
echo "$report"
fail=0
grep -q '"niveau":3,"fin":99,' <<<"$report" || { echo "FAIL: the victory is not shown"; fail=1; }
grep -q '"maxLevel":4,' <<<"$report" || { echo "FAIL: level 4 is not unlocked"; fail=1; }
exit $fail
