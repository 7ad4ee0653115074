#!/usr/bin/env bash
# Installs into a fresh prefix as a player's package would, checks that the
# desktop finds what it needs, and starts the installed binary from there.
# Argument: the build folder.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

if ! out=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "$out"; echo "FAIL: cmake --install into $prefix"; exit 1
fi
echo "ok: cmake --install into a fresh prefix"

id=net.vaskor.Vaskor
for f in bin/vaskor share/vaskor/assets/scenes/Niveau1.json share/vaskor/assets/settings.json \
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"; do
  [[ -e $prefix/$f ]] || bad "the install lacks $f"
done
icon=share/icons/hicolor/256x256/apps/vaskor.png
if [[ ! -s $prefix/$icon ]]; then
  bad "no icon at $icon: it is assets/resources/Icons/AppIcon.png, drawn by tools/icongen" \
    "(cmake --build --preset asan --target icons) and committed"
elif [[ $(head -c 8 "$prefix/$icon" | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
  bad "the icon at $icon is not a PNG file"
else echo "ok: the icon is installed"; fi

# The desktop's own checkers, where they are installed (scripts/setup-deps installs them).
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || bad "the desktop entry is not valid"
else echo "skip: desktop-file-validate is not installed"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    bad "the AppStream metadata is not valid: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
else echo "skip: appstreamcli is not installed"; fi

# A scene only the installed assets hold: the binary reads those, not the source tree's.
echo '{"objects": [{"name": "Installed"}]}' >"$prefix/share/vaskor/assets/scenes/InstalledOnly.json"
data="$prefix/data"
run() {
  local out
  if out=$(cd / && "$prefix/bin/vaskor" --headless --data-dir "$data" --scene "$1" --seconds 1 2>&1) &&
    grep -q "ran scene $1 for 1 s" <<<"$out"; then
    echo "ok: the installed binary runs scene $1"
  else
    echo "$out"; bad "the installed binary cannot run scene $1"
  fi
}
run InstalledOnly
# The game's first scene once it exists, else the first level.
if [[ -e $prefix/share/vaskor/assets/scenes/Boot.json ]]; then run Boot; else run Niveau1; fi
exit $fail
