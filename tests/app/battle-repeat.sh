#!/usr/bin/env bash
# A seeded battle repeats exactly: the same seed gives the same report, and
# another seed another battle. Usage: battle-repeat.sh VASKOR_BINARY
set -u
vaskor=$1
here=$(cd "$(dirname "$0")" && pwd)
scenes="$here/../scenes"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

report() {
  "$vaskor" --headless --scene BattleSkirmish --scene-dir "$scenes" --seconds 30 --seed "$1" \
    --data-dir "$data" --report "$data/report-$2.json" >/dev/null || {
    echo "FAIL: the run with seed $1 did not end well"; exit 1; }
  cat "$data/report-$2.json"
}

first=$(report 1 a)
again=$(report 1 b)
other=$(report 2 c)
echo "seed 1: $first"
echo "seed 1: $again"
echo "seed 2: $other"
fail=0
if [[ "$first" != "$again" ]]; then echo "FAIL: the same seed gave two battles"; fail=1; fi
if [[ "$first" == "$other" ]]; then echo "FAIL: another seed gave the same battle"; fail=1; fi
if ! grep -q '"unitsKilled":[1-9]' <<<"$first"; then echo "FAIL: nobody fell in the battle"; fail=1; fi
exit $fail
