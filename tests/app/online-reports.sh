#!/usr/bin/env bash
# The usage reports of a real run: from the first scene, through the menu's
# level 1 button, into the first level, against a loopback server named by
# the data folder's settings. Then the same run with a server that never
# answers, and one without any server address.
# Usage: online-reports.sh VASKOR_BINARY
set -u
vaskor=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
server=
trap '[[ -n $server ]] && kill "$server" 2>/dev/null; rm -rf "$root"' EXIT
fail=0

# A loopback server: "record" writes each post's path and body, one a line;
# "silent" takes connections and never answers. Prints its port first.
serve() {  # mode, output file
  python3 -u - "$1" "$2" <<'PY' &
import http.server, socket, sys, time
mode, out = sys.argv[1], sys.argv[2]
if mode == "silent":
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    print(s.getsockname()[1], flush=True)
    time.sleep(3600)
class Record(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        with open(out, "a") as f:
            f.write(self.path + " " + body + "\n")
        self.send_response(200)
        self.end_headers()
        self.wfile.write(b"ok")
    def log_message(self, *args):
        pass
httpd = http.server.HTTPServer(("127.0.0.1", 0), Record)
print(httpd.server_address[1], flush=True)
httpd.serve_forever()
PY
  server=$!
}

# Waits for the server's port on its first line.
portOf() {
  for _ in $(seq 100); do
    [[ -s $1 ]] && { head -1 "$1"; return; }
    sleep 0.05
  done
}

run() {  # data folder; the game's output goes to $data/out
  timeout 120 "$vaskor" --headless --scene Boot --data-dir "$1" \
    --input "$here/scripts/TutorialWin.json" --seconds 5 >"$1/out" 2>&1
}

settings() {  # data folder, port
  mkdir -p "$1"
  printf '{"server":{"stats":"http://127.0.0.1:%s","game":"http://127.0.0.1:%s"}}\n' "$2" "$2" \
    >"$1/settings.json"
}

# 1. One report for the menu (no match started yet: the default level 99),
#    one for the first level.
data=$root/record
serve record "$root/posts" >"$root/port"
port=$(portOf "$root/port")
settings "$data" "$port"
run "$data" || { cat "$data/out"; echo "FAIL: the run did not end well"; fail=1; }
cat "$root/posts"
fields='uid=-?[0-9]+&platform=[^&]+&gfxName=[^&]+&niveau=%s&version=[^&]+&language=[^&]+'
menu=$(printf "^/Vaskor/playVaskor[.]php[?]&tick=[0-9]{1,5} $fields\$" 99)
level=$(printf "^/Vaskor/playVaskor[.]php[?]&tick=[0-9]{1,5} $fields\$" 1)
if [[ $(wc -l <"$root/posts") -ne 2 ]]; then
  echo "FAIL: two reports expected"; fail=1
elif ! sed -n 1p "$root/posts" | grep -qE "$menu"; then
  echo "FAIL: the first report is not the menu's"; fail=1
elif ! sed -n 2p "$root/posts" | grep -qE "$level"; then
  echo "FAIL: the second report is not level 1's"; fail=1
else
  echo "ok: one report for the menu, one for level 1"
fi
uid=$(sed -n 's/.*uid=\(-\?[0-9]*\)&.*/\1/p' "$root/posts" | head -1)
if [[ -n $uid ]] && grep -q -- "$uid" "$data/out"; then
  echo "FAIL: the player's identifier is in the log"; fail=1
fi
kill "$server"; wait "$server" 2>/dev/null; server=

# 2. A server that never answers: the run still ends on time.
data=$root/silent
serve silent "" >"$root/silent-port"
settings "$data" "$(portOf "$root/silent-port")"
if run "$data" && grep -q "ran scene Boot for 5 s" "$data/out"; then
  echo "ok: a silent server holds nothing up"
else
  cat "$data/out"; echo "FAIL: the run with a silent server did not end well"; fail=1
fi
kill "$server"; wait "$server" 2>/dev/null; server=

# 3. No server address: nothing is sent, and that is said once.
data=$root/none
mkdir -p "$data"
run "$data" || { cat "$data/out"; echo "FAIL: the run without servers did not end well"; fail=1; }
if [[ $(grep -c "SendStats#no server address in the setting server.stats: nothing is sent" \
  "$data/out") -eq 1 ]]; then
  echo "ok: without an address the report is off, said once"
else
  cat "$data/out"; echo "FAIL: the switched-off report is not said exactly once"; fail=1
fi
exit $fail
