#!/usr/bin/env bash
# A small level won through the player's controls alone: the script trains
# Peons, sends them to gold and wood, places a Hute and a SawMill, trains
# Archers and sends the army at the enemy. Its recording replays to the same
# report. Both runs end in the frame the victory shows.
# Usage: scripted-win.sh VASKOR_BINARY
set -u
vaskor=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() {  # play INPUT_FILE [more options]: prints the report
  local input=$1
  shift
  rm -rf "$data/store" && mkdir -p "$data/store"
  "$vaskor" --headless --scene ScriptedWin --scene-dir "$here/../scenes" --seconds 170 --seed 1 \
    --until-end --data-dir "$data/store" --input "$input" "$@" --report - | grep '^{'
}

fail=0
first=$(play "$here/scripts/ScriptedWin.json" --record-input "$data/recorded.json")
echo "$first"
grep -q '"fin":99,' <<<"$first" || { echo "FAIL: the scripted game is not won"; fail=1; }
grep -q '"nbBatimentEquipe2":0,' <<<"$first" || { echo "FAIL: the enemy camp still stands"; fail=1; }
grep -q '"time":170[,.]' <<<"$first" && { echo "FAIL: the run did not end with the victory"; fail=1; }
again=$(play "$data/recorded.json")
echo "$again"
[ "$first" = "$again" ] || { echo "FAIL: the recorded input does not replay to the same report"; fail=1; }
exit $fail
