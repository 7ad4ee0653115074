#!/usr/bin/env bash
# The headless runner as a user calls it: exit codes and messages.
set -u
vaskor=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail=0

expect() {  # description, expected exit status, grep pattern or "", command...
  local what=$1 want=$2 pattern=$3; shift 3
  local out status
  out=$("$@" 2>&1); status=$?
  if [[ $status -ne $want ]]; then
    echo "FAIL: $what: exit status $status, expected $want"; echo "$out"; fail=1; return
  fi
  if [[ -n $pattern ]] && ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL: $what: output lacks /$pattern/"; echo "$out"; fail=1; return
  fi
  echo "ok: $what"
}

expect "a scene runs for its seconds and exits 0" 0 "ran scene Demo for 5 s \(300 frames\)" \
  "$vaskor" --headless --scene Demo --seconds 5 --data-dir "$data"
expect "--fps sets the simulated clock" 0 "\(50 frames\)" \
  "$vaskor" --headless --scene Demo --seconds 5 --fps 10 --seed 7 --size 1280x720 --data-dir "$data"
# Without --scene a run starts at the game's first scene, the level loader.
if [[ -e $(dirname "$0")/../../assets/scenes/Boot.json ]]; then
  expect "without --scene the game starts at Boot" 0 "ran scene Boot for 1 s" \
    "$vaskor" --headless --seconds 1 --data-dir "$data"
else
  expect "without --scene the game starts at Boot (not there yet: a clear error)" 1 \
    "cannot load scene \"Boot\"" "$vaskor" --headless --seconds 1 --data-dir "$data"
fi
# P in the menu asks for "terrase.png" in the data folder; nothing is drawn, and the log says so.
echo '[{"time":0.2,"kind":"key","key":"P"}]' >"$data/p.json"
expect "a screenshot without drawing is logged as not written, in the data folder" 0 \
  "Screenshot#not written \(nothing is drawn\): $data/terrase.png" \
  "$vaskor" --headless --scene Menu --seconds 1 --input "$data/p.json" --data-dir "$data"
expect "a missing scene is a clear error" 1 "cannot load scene \"NoSuchScene\"" \
  "$vaskor" --headless --scene NoSuchScene --seconds 1 --data-dir "$data"
# A bad scene file is a message and status 1, never an abort.
mkdir -p "$data/scenes"
echo '{"objects":[{"name":"A","transform":{"position":[0,1e999,0]}}]}' >"$data/scenes/Overflow.json"
echo '{"objects":[{"name":"A","tag":"x","tag":"y"}]}' >"$data/scenes/TwiceTagged.json"
expect "a number out of range is a clear error" 1 \
  "cannot load scene \"Overflow\".*/A: transform.position\[1\]: number out of range" \
  "$vaskor" --headless --scene Overflow --seconds 1 --scene-dir "$data/scenes" --data-dir "$data"
expect "a key given twice is a clear error" 1 \
  "cannot load scene \"TwiceTagged\".*/A: duplicate key \"tag\"" \
  "$vaskor" --headless --scene TwiceTagged --seconds 1 --scene-dir "$data/scenes" --data-dir "$data"
expect "a bad size is refused" 2 "--size must be" \
  "$vaskor" --headless --scene Demo --seconds 1 --size big --data-dir "$data"
expect "a missing assets folder is refused" 2 "no assets folder" \
  "$vaskor" --headless --scene Demo --seconds 1 --assets "$data/none" --data-dir "$data"
# --report writes one JSON line at the end, to standard output or a file.
scenes=$(cd "$(dirname "$0")/../scenes" && pwd)
keys='"scene":"MatchManager","niveau":[0-9-]+,"fin":0,"time":2\.0,"gold":[0-9-]+,"wood":[0-9-]+,"score":0,"unitsKilled":0,"unitsLost":0,"nbPersoEquipe1":0,"nbPersoEquipe2":0,"nbBatimentEquipe1":0,"nbBatimentEquipe2":0,"maxLevel":[0-9]+,"tutorial":[0-9]+'
expect "--report - prints the match report on a line of its own" 0 "^\{$keys\}$" \
  "$vaskor" --headless --scene MatchManager --scene-dir "$scenes" --seconds 2 --report - --data-dir "$data"
expect "--report FILE writes it to the file" 0 "" \
  "$vaskor" --headless --scene MatchManager --scene-dir "$scenes" --seconds 2 --report "$data/report.json" --data-dir "$data"
if [[ $(wc -l <"$data/report.json") -ne 1 ]] || ! grep -qE "^\{$keys\}$" "$data/report.json"; then
  echo "FAIL: the report file is not the one-line report"; cat "$data/report.json"; fail=1
else echo "ok: the report file holds the one-line report"; fi
expect "a report that cannot be written is refused before the run" 2 "cannot write the report to" \
  "$vaskor" --headless --scene Demo --seconds 1 --report "$data/none/report.json" --data-dir "$data"
# A window writes its report when the game exits; a bad path is told before the window opens.
expect "a window's report that cannot be written is refused at once" 2 "cannot write the report to" \
  "$vaskor" --scene Demo --windowed --report "$data/none/report.json" --data-dir "$data"
# The same seed and input repeat a run; another seed does not.
digest() { "$vaskor" --headless --scene Demo --seconds 3 --seed "$1" --digest --data-dir "$data" | grep digest; }
a=$(digest 11); b=$(digest 11); c=$(digest 12)
if [[ -z $a || $a != "$b" ]]; then echo "FAIL: two runs with seed 11 differ: '$a' '$b'"; fail=1
elif [[ $a == "$c" ]]; then echo "FAIL: seeds 11 and 12 gave the same run"; fail=1
else echo "ok: the same seed repeats the run"; fi
exit $fail
