#!/usr/bin/env bash
# The bot wins a level headless through the player's controls, and the input
# it played, recorded, replays without the bot to the same report; on level 1
# it plays the tutorial through first.
# Usage: bot-win.sh VASKOR_BINARY SCENE SEED [SECONDS] [--no-replay]
# With BOT_RESULTS set to a folder, the outcome goes to BOT_RESULTS/SCENE_seedSEED
# ("won 331.017", "lost 1200.5" or "undecided 2000"), for scripts/campaign-table.
set -u
vaskor=$1
scene=$2
seed=$3
seconds=${4:-2000}
replay=yes
[ "${5:-}" = --no-replay ] && replay=no
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail=0
mkdir -p "$data/bot" "$data/replay"
"$vaskor" --headless --scene "$scene" --bot --seed "$seed" --seconds "$seconds" \
  --data-dir "$data/bot" --record-input "$data/recorded.json" --report - >"$data/bot.out"
won=$(grep '^{' "$data/bot.out")
echo "$won"
grep -q '"fin":1,' <<<"$won" || { echo "FAIL: the bot does not win $scene for seed $seed"; fail=1; }
if [ -n "${BOT_RESULTS:-}" ]; then
  mkdir -p "$BOT_RESULTS"
  sed -n 's/.*"fin":\(-\{0,1\}[0-9]*\),"time":\([0-9.]*\),.*/\1 \2/p' <<<"$won" |
    awk '{ print ($1 == 1 ? "won" : ($1 == 0 ? "undecided" : "lost")), $2 }' >"$BOT_RESULTS/${scene}_seed$seed"
fi
# Level 1 starts its tutorial on a fresh store: every step must have been played.
if [ "$scene" = Niveau1 ]; then
  grep -qE '"tutorial":(13|21)[,}]' <<<"$won" || { echo "FAIL: the bot leaves the tutorial unfinished"; fail=1; }
fi
[ $replay = yes ] || exit $fail
# The bot's run stops at the end of the match: the replay runs as many frames.
frames=$(sed -n 's/^vaskor: ran scene .* (\([0-9]*\) frames)$/\1/p' "$data/bot.out")
again=$("$vaskor" --headless --scene "$scene" --seed "$seed" \
  --seconds "$(awk -v f="$frames" 'BEGIN { printf "%.17g", f / 60 }')" \
  --data-dir "$data/replay" --input "$data/recorded.json" --report - | grep '^{')
echo "$again"
[ "$won" = "$again" ] || { echo "FAIL: the recorded input does not replay to the same report"; fail=1; }
exit $fail
