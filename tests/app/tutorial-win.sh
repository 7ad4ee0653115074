#!/usr/bin/env bash
# The game from its first scene: the boot, the menu's level 1 button, then
# the first campaign level played from a fresh store through every tutorial
# step to victory, by the player's controls alone: the tutorial's orders
# (Peons, a tap, double taps at the mine and a tree, a held press dragged over
# the Warriors, a Hute, a SawMill, a Forge), then a mixed army sent at the
# enemy camp. The run ends as the victory shows, not at the script's end.
# Usage: tutorial-win.sh VASKOR_BINARY
set -u
vaskor=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

report=$("$vaskor" --headless --scene Boot --size 800x480 --density 160 --seed 1 \
  --data-dir "$data" --input "$here/scripts/TutorialWin.json" --until-end --report - | grep '^{')
echo "$report"
fail=0
grep -q '"fin":99,' <<<"$report" || { echo "FAIL: level 1 is not won"; fail=1; }
grep -q '"nbBatimentEquipe2":0,' <<<"$report" || { echo "FAIL: the enemy camp still stands"; fail=1; }
grep -qE '"tutorial":(13|21)[,}]' <<<"$report" || { echo "FAIL: the tutorial is not finished"; fail=1; }
exit $fail
