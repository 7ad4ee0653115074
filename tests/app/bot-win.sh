#!/usr/bin/env bash
# The bot wins a level headless through the player's controls, and the input
# it played, recorded, replays without the bot to the same report; on level 1
# it plays the tutorial through first.
# Usage: bot-win.sh VASKOR_BINARY SCENE SEED [SECONDS]
set -u
vaskor=$1
scene=$2
seed=$3
seconds=${4:-1200}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail=0
mkdir -p "$data/bot" "$data/replay"
"$vaskor" --headless --scene "$scene" --bot --seed "$seed" --seconds "$seconds" \
  --data-dir "$data/bot" --record-input "$data/recorded.json" --report - >"$data/bot.out"
won=$(grep '^{' "$data/bot.out")
echo "$won"
grep -q '"fin":1,' <<<"$won" || { echo "FAIL: the bot does not win $scene for seed $seed"; fail=1; }
# Level 1 starts its tutorial on a fresh store: every step must have been played.
if [ "$scene" = Niveau1 ]; then
  grep -qE '"tutorial":(13|21)[,}]' <<<"$won" || { echo "FAIL: the bot leaves the tutorial unfinished"; fail=1; }
fi
# The bot's run stops at the end of the match: the replay runs as many frames.
frames=$(sed -n 's/^vaskor: ran scene .* (\([0-9]*\) frames)$/\1/p' "$data/bot.out")
again=$("$vaskor" --headless --scene "$scene" --seed "$seed" \
  --seconds "$(awk -v f="$frames" 'BEGIN { printf "%.17g", f / 60 }')" \
  --data-dir "$data/replay" --input "$data/recorded.json" --report - | grep '^{')
echo "$again"
[ "$won" = "$again" ] || { echo "FAIL: the recorded input does not replay to the same report"; fail=1; }
exit $fail
