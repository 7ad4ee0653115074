#!/usr/bin/env bash
# A preference file that is not the store's JSON still starts the game, with
# the defaults of a first run, whatever is in its place.
set -u
vaskor=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail=0
# The game's first scene once it exists, else the first level.
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
scene=Niveau1
[[ -e $assets/scenes/Boot.json ]] && scene=Boot

n=0
check() {  # description, then a command that damages "$data/prefs.json"
  local what=$1; shift
  n=$((n + 1))
  data="$root/$n"
  mkdir -p "$data"
  "$@"
  local out status
  out=$("$vaskor" --headless --data-dir "$data" --scene "$scene" --seconds 1 --report - 2>&1)
  status=$?
  if [[ $status -ne 0 ]] || ! grep -q "ran scene $scene for 1 s" <<<"$out"; then
    echo "$out"; echo "FAIL: $what: exit status $status"; fail=1; return
  fi
  if ! grep -q '"maxLevel":0' <<<"$out"; then
    echo "$out"; echo "FAIL: $what: the run did not start from the defaults"; fail=1; return
  fi
  echo "ok: $what"
}

check "binary garbage" eval 'head -c 4096 /dev/urandom >"$data/prefs.json"'
check "cut-off JSON" eval 'printf "{\"int\": {\"maxLevel\": 9" >"$data/prefs.json"'
check "JSON that is not an object" eval 'echo "[1, 2, 3]" >"$data/prefs.json"'
check "an empty file" eval ': >"$data/prefs.json"'
check "values of the wrong types" eval \
  'echo "{\"int\": {\"maxLevel\": \"nine\", \"optionEffectsVolume\": 1e9}, \"text\": 7}" >"$data/prefs.json"'
exit $fail
