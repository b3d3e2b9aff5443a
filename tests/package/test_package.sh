#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# The Debian packages as an administrator gets them. Packs the built tree with cpack (which
# builds nothing), then checks the control fields, the exact list of files, that every QML
# module the screens load is a dependency, the desktop entry, the AppStream metadata, the
# manual pages and lintian's verdict; and runs the unpacked programs: --version and --help
# with no display, the branding directory found beside the program when it is started
# through the launcher, --verify against the unpacked simulator, and the window against the
# simulator, checking that every Qt plug-in it loads (platform, image formats, TLS backend,
# QML modules) comes from a package its Depends name or pull in.
#
#   test_package.sh BUILD_DIR SOURCE_DIR VERSION APP_DIR QML_DIR
#
# APP_DIR is the program's installed directory (/opt/tessaro-kiosk), QML_DIR where the
# system's QML modules lie.
set -euo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 BUILD_DIR SOURCE_DIR VERSION APP_DIR QML_DIR" >&2
  exit 2
fi
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
appdir=$4
qml_dir=$5
desktop_id=example.tessaro.kiosk
build_number=8537c83d

for tool in cpack dpkg-deb desktop-file-validate appstreamcli lintian man; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 2
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-package-test.XXXXXX")
work=$(realpath "$work")
kiosk_pid=
# The other processes a run starts (simulator, X server), stopped by their ids.
helper_pids=()
stop_pid() {
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
cleanup() {
  stop_pid "$kiosk_pid"
  for pid in "${helper_pids[@]}"; do stop_pid "$pid"; done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# check DESCRIPTION COMMAND...: runs the command, a failure is counted and the test goes on.
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# ---- Build the packages ----------------------------------------------------------------
echo "== cpack"
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/out/tessaro-kiosk_${version}_${arch}.deb
sim_deb=$work/out/tessaro-kiosk-sim_${version}_${arch}.deb
for package in "$deb" "$sim_deb"; do
  if [ ! -f "$package" ]; then
    echo "FAIL: cpack made no $(basename "$package"); it made:" >&2
    ls "$work/out" >&2
    exit 1
  fi
done

# ---- Control fields --------------------------------------------------------------------
echo "== control fields"
field() { dpkg-deb -f "$1" "$2"; }
check "package name" test "$(field "$deb" Package)" = tessaro-kiosk
check "version is the project's" test "$(field "$deb" Version)" = "$version"
check "section" test "$(field "$deb" Section)" = admin
check "maintainer is a name and an address" \
  grep -qE '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$(field "$deb" Maintainer)"
check "description has a synopsis and a long text" \
  test "$(field "$deb" Description | wc -l)" -ge 3
check "simulator package" test "$(field "$sim_deb" Package)" = tessaro-kiosk-sim
check "simulator depends on openssl" grep -qw openssl <<<"$(field "$sim_deb" Depends)"

# The names in Depends, without versions and alternatives' bars.
depends=$(field "$deb" Depends | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | grep -v '^$' | sort -u)
check "shared-library dependencies were computed" grep -qx libqt6core6 <<<"$depends"
check "the X11 platform plugin is a dependency" grep -qx qt6-qpa-plugins <<<"$depends"
check "the SVG image plug-in is a dependency" grep -qx libqt6svg6 <<<"$depends"

# Every QML module the sources import, the style chosen at start (Basic), and whatever those
# import or depend on in turn (their qmldir files): each must come from a dependency, since
# the program loads them at run time where dpkg-shlibdeps cannot see them.
echo "== QML modules loaded at run time"
mapfile -t pending < <(
  { grep -rhoE '^[[:space:]]*import[[:space:]]+[A-Za-z][A-Za-z0-9_.]*' "$source/src" --include='*.qml' |
      awk '{print $2}'
    echo QtQuick.Controls.Basic; } | grep -v '^Tessaro\.' | sort -u)
declare -A seen=()
while [ ${#pending[@]} -gt 0 ]; do
  module=${pending[0]}
  pending=("${pending[@]:1}")
  [ -n "${seen[$module]:-}" ] && continue
  seen[$module]=1
  qmldir=$qml_dir/${module//.//}/qmldir
  if [ ! -f "$qmldir" ]; then
    fail "QML module $module: no $qmldir on this system"
    continue
  fi
  owner=$(dpkg -S "$qmldir" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
  if [ -z "$owner" ]; then
    fail "QML module $module: no package holds $qmldir"
  elif grep -qx "$owner" <<<"$depends"; then
    echo "ok: QML module $module from $owner"
  else
    fail "QML module $module comes from $owner, which is not in Depends"
  fi
  # "optional import" lines name styles and plugins that may be missing.
  while read -r _ name _; do
    pending+=("$name")
  done < <(grep -E '^(import|depends)[[:space:]]' "$qmldir" || true)
done

# ---- Files -----------------------------------------------------------------------------
echo "== files"
# One line per entry: type, mode and path (and a link's target); directories only when
# empty in the package (the branding directory).
listing() {
  dpkg-deb -c "$1" | awk '
    { type = substr($1, 1, 1); path = $6; sub(/^\.\//, "/", path) }
    path == "/" { next }
    {
      # Every folder above an entry holds something.
      n = split(path, parts, "/"); p = ""
      for (i = 2; i < n - (type == "d"); i++) { p = p "/" parts[i]; used[p "/"] = 1 } }
    type == "d" { dirs[path] = $1; next }
    { line = $1 " " path; if (type == "l") line = line " -> " $8; print line }
    END { for (d in dirs) if (!(d in used)) print dirs[d] " " d }' | sort
}
check "every entry belongs to root" test -z "$(dpkg-deb -c "$deb" "$sim_deb" 2>/dev/null | awk '$2 != "root/root"')"
sort >"$work/expected.txt" <<EOF
-rwxr-xr-x $appdir/bin/tessaro-kiosk
drwxr-xr-x $appdir/custom/
lrwxrwxrwx /usr/bin/tessaro-kiosk -> $appdir/bin/tessaro-kiosk
-rw-r--r-- /usr/share/applications/$desktop_id.desktop
-rw-r--r-- /etc/xdg/autostart/$desktop_id.desktop
-rw-r--r-- /usr/share/icons/hicolor/scalable/apps/$desktop_id.svg
-rw-r--r-- /usr/share/metainfo/$desktop_id.metainfo.xml
-rw-r--r-- /usr/share/man/man1/tessaro-kiosk.1.gz
-rw-r--r-- /usr/share/doc/tessaro-kiosk/copyright
-rw-r--r-- /usr/share/doc/tessaro-kiosk/changelog.gz
-rw-r--r-- /usr/share/lintian/overrides/tessaro-kiosk
EOF
listing "$deb" >"$work/actual.txt"
if diff -u "$work/expected.txt" "$work/actual.txt" >"$work/files.diff"; then
  echo "ok: the product package holds exactly its files"
else
  fail "the product package's files differ from the layout:"
  cat "$work/files.diff" >&2
fi
sort >"$work/expected-sim.txt" <<EOF
-rwxr-xr-x /usr/bin/tessd-sim
-rw-r--r-- /usr/share/man/man1/tessd-sim.1.gz
-rw-r--r-- /usr/share/doc/tessaro-kiosk-sim/copyright
-rw-r--r-- /usr/share/doc/tessaro-kiosk-sim/changelog.gz
EOF
listing "$sim_deb" >"$work/actual-sim.txt"
if diff -u "$work/expected-sim.txt" "$work/actual-sim.txt" >"$work/files-sim.diff"; then
  echo "ok: the simulator package holds exactly its files"
else
  fail "the simulator package's files differ:"
  cat "$work/files-sim.diff" >&2
fi

root=$work/root
sim_root=$work/sim-root
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$sim_deb" "$sim_root"
program=$root$appdir/bin/tessaro-kiosk

# A program that names no path of the source or build tree cannot read its QML, assets or
# translations from there: they are compiled in.
check "the program names no path of the source tree" bash -c '! grep -qaF "$1" "$2"' _ "$source" "$program"
check "the program names no path of the build tree" bash -c '! grep -qaF "$1" "$2"' _ "$build" "$program"
check "the program is stripped" bash -c 'file -b "$1" | grep -q ", stripped"' _ "$program"

# ---- Desktop entry, icon, AppStream metadata, manual pages, lintian --------------------
echo "== desktop entry and metadata"
entry=$root/usr/share/applications/$desktop_id.desktop
if out=$(desktop-file-validate "$entry" 2>&1) && ! grep -qE '(error|warning):' <<<"$out"; then
  echo "ok: desktop-file-validate${out:+ ($out)}"
else
  fail "desktop-file-validate: $out"
fi
for key in 'Name' 'Comment' 'Comment\[de\]' 'Comment\[fr\]' 'Categories' 'StartupNotify' 'X-GNOME-SingleWindow'; do
  check "desktop entry has $key" grep -qE "^$key=." "$entry"
done
check "desktop entry starts the launcher with the link it opens" grep -qx 'Exec=tessaro-kiosk %u' "$entry"
check "desktop entry handles the kiosk's links" grep -qx 'MimeType=x-scheme-handler/tessaro-kiosk;' "$entry"
# The autostart entry: the kiosk in the background at login, a conffile an administrator may
# turn off.
autostart=$root/etc/xdg/autostart/$desktop_id.desktop
if out=$(desktop-file-validate "$autostart" 2>&1) && ! grep -qE '(error|warning):' <<<"$out"; then
  echo "ok: desktop-file-validate of the autostart entry${out:+ ($out)}"
else
  fail "desktop-file-validate of the autostart entry: $out"
fi
check "autostart entry starts the kiosk in the background" grep -qx 'Exec=tessaro-kiosk --background' "$autostart"
check "autostart entry is enabled" grep -qx 'X-GNOME-Autostart-enabled=true' "$autostart"
check "autostart entry is a conffile" bash -c 'dpkg-deb --ctrl-tarfile "$1" | tar -xO ./conffiles | grep -qx "/etc/xdg/autostart/$2.desktop"' _ "$deb" "$desktop_id"
check "the launcher is on the PATH" test -L "$root/usr/bin/tessaro-kiosk"
icon=$(sed -n 's/^Icon=//p' "$entry")
check "desktop entry's icon is in the hicolor theme" test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"

metainfo=$root/usr/share/metainfo/$desktop_id.metainfo.xml
if out=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
  echo "ok: appstreamcli validate"
else
  fail "appstreamcli validate: $out"
fi
# The tree: the metadata's launchable must be the desktop entry that is there.
if out=$(appstreamcli validate-tree --no-net "$root" 2>&1); then
  echo "ok: appstreamcli validate-tree"
else
  fail "appstreamcli validate-tree: $out"
fi
check "metadata's release is this version" grep -qF "<release version=\"$version\"" "$metainfo"
for lang in de fr; do
  check "metadata has a $lang summary" grep -qF "<summary xml:lang=\"$lang\">" "$metainfo"
  check "metadata has a $lang description" grep -qF "<p xml:lang=\"$lang\">" "$metainfo"
done

check "metadata names the project's licence" grep -qF '<project_license>Apache-2.0</project_license>' "$metainfo"
check "metadata has a homepage" grep -qE '<url type="homepage">https://[^<]+</url>' "$metainfo"
# Each screenshot the metadata names is one of docs/screenshots.
shots=$(sed -n 's|.*<image type="source"[^>]*>https://[^<]*/screenshots/\([^<]*\)</image>.*|\1|p' "$metainfo")
check "metadata has screenshots" test -n "$shots"
for shot in $shots; do
  check "metadata's screenshot $shot is in docs/screenshots" test -s "$source/docs/screenshots/$shot"
done

echo "== licence"
copyright=$root/usr/share/doc/tessaro-kiosk/copyright
check "the copyright file licenses the program under Apache-2.0" \
  bash -c 'grep -A2 -x "Files: [*]" "$1" | grep -qx "License: Apache-2.0"' _ "$copyright"
check "the copyright file names no undecided licence" bash -c '! grep -q LicenseRef "$1"' _ "$copyright"
check "the manual page names the licence" bash -c 'gzip -dc "$1" | grep -q "Apache License, Version 2.0"' _ "$root/usr/share/man/man1/tessaro-kiosk.1.gz"
check "LICENSE is the Apache License 2.0" grep -q 'Apache License' "$source/LICENSE"
if ! command -v reuse >/dev/null; then
  fail "reuse is missing (scripts/install-deps.sh installs it)"
elif out=$(cd "$source" && reuse lint 2>&1); then
  echo "ok: reuse lint"
else
  fail "reuse lint: $(grep -vE '^\s*$' <<<"$out" | tail -n 40)"
fi

echo "== manual pages"
for page in "$root/usr/share/man/man1/tessaro-kiosk.1.gz" "$sim_root/usr/share/man/man1/tessd-sim.1.gz"; do
  if out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) && [ -z "$out" ]; then
    echo "ok: $(basename "$page") formats without warnings"
  else
    fail "$(basename "$page"): $out"
  fi
done

echo "== lintian"
# Overrides (in the package) carry their reasons; errors and warnings fail.
if out=$(lintian --fail-on error,warning "$deb" "$sim_deb" 2>&1); then
  echo "ok: lintian${out:+ ($out)}"
else
  fail "lintian: $out"
fi

# ---- The unpacked programs -------------------------------------------------------------
echo "== running the unpacked program"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
if out=$("${no_display[@]}" "$program" --version 2>&1); then
  check "--version prints the version and build number" test "$out" = "tessaro-kiosk $version (build $build_number)"
else
  fail "--version exited with status $?: $out"
fi
if out=$("${no_display[@]}" "$program" --help 2>&1); then
  for option in --verify --silent --help --version --background --quit --collect-diagnostics; do
    check "--help names $option" grep -qF -- "$option" <<<"$out"
  done
else
  fail "--help exited with status $?: $out"
fi

# Started through a link, as the launcher on the PATH starts it, the program takes the
# branding directory beside its own directory: it reports the settings file it looked for.
mkdir -p "$work/launcher" "$work/home" "$work/run"
chmod 700 "$work/run"
ln -s "$program" "$work/launcher/tessaro-kiosk"
env -u KIOSK_CUSTOM_DIR -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
  KIOSK_TESSD_CONFIG="$work/no-daemon.plist" QT_QPA_PLATFORM=offscreen \
  "$work/launcher/tessaro-kiosk" >"$work/window.log" 2>&1 &
kiosk_pid=$!
line=$(timeout 60 grep -m 1 -F 'UiSettingsFileError' <(tail -n +1 -f --pid="$kiosk_pid" "$work/window.log") || true)
kill -TERM "$kiosk_pid" 2>/dev/null || true
wait "$kiosk_pid" 2>/dev/null || true
kiosk_pid=
if grep -qF "$root$appdir/custom/settings.json" <<<"$line"; then
  echo "ok: the branding directory is the one beside the program"
else
  fail "the program did not look for $root$appdir/custom/settings.json; its output:"
  sed 's/^/  /' "$work/window.log" >&2
fi

# --verify against the simulator of the other package.
if out=$(KIOSK_PROGRAM="$program" TESSD_SIM_PROGRAM="$sim_root/usr/bin/tessd-sim" \
  bash "$source/scripts/run-with-sim.sh" "$build" --verify 2>&1); then
  check "--verify reached the simulator" grep -qF 'tessd-sim: received verifyReq' <<<"$out"
else
  fail "--verify against the simulator: $out"
fi

# ---- Plug-ins loaded at run time -------------------------------------------------------
# The window against the simulator, on an X server of its own when Xvfb is there (else the
# offscreen platform), until it has drawn its icons (SVG) and fetched from the management
# server over TLS (the missing-device notice asks for the organization's texts). Every
# plug-in it then has mapped must come from a package in the closure of its Depends: dlopen'd
# at run time, they are invisible to dpkg-shlibdeps, and a missing one fails silently (no
# icons, no TLS) rather than at installation.
echo "== Qt plug-ins loaded at run time"
qt_plugins=${qml_dir%/qml}/plugins
declare -A closure=()
mapfile -t queue <<<"$depends"
while [ ${#queue[@]} -gt 0 ]; do
  package=${queue[0]}
  queue=("${queue[@]:1}")
  [ -z "$package" ] || [ -n "${closure[$package]:-}" ] && continue
  closure[$package]=1
  while read -r name; do
    [ -n "$name" ] && queue+=("$name")
  done < <(dpkg-query -W -f='${Depends}, ${Pre-Depends}\n' "$package" 2>/dev/null |
    tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:any//; s/^ +//; s/ +$//' | grep -v '^$' || true)
done

rt=$work/runtime
mkdir -p "$rt/home" "$rt/etc" "$rt/run"
chmod 700 "$rt/run"
sim_program=$sim_root/usr/bin/tessd-sim
"$sim_program" --dir "$rt/sim" --config "$rt/etc/tessd.plist" --no-stdin >"$rt/sim.log" 2>&1 </dev/null &
helper_pids+=($!)
timeout 60 grep -q -m 1 ' tessd-sim: ready$' <(tail -n +1 -f --pid="${helper_pids[0]}" "$rt/sim.log") || true
display_env=(QT_QPA_PLATFORM=offscreen)
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$rt/display" >"$rt/xvfb.log" 2>&1 &
  helper_pids+=($!)
  for _ in $(seq 1 100); do [ -s "$rt/display" ] && break; sleep 0.1; done
  [ -s "$rt/display" ] && display_env=(DISPLAY=":$(head -n 1 "$rt/display")")
fi
env -u KIOSK_CUSTOM_DIR -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u DISPLAY -u QT_QPA_PLATFORM \
  HOME="$rt/home" XDG_RUNTIME_DIR="$rt/run" KIOSK_TESSD_CONFIG="$rt/etc/tessd.plist" \
  KIOSK_EXTRA_CA_CERTS="$rt/sim/ca.pem" "${display_env[@]}" \
  "$program" >"$rt/window.log" 2>&1 &
kiosk_pid=$!
echo "ok: the window runs on ${display_env[*]}"
loaded() { grep -oE '/[^ ]+\.so[^ ]*$' "/proc/$kiosk_pid/maps" 2>/dev/null | sort -u; }
# The home screen is up once it has asked for the notifications; then the device goes missing.
timeout 60 grep -q -m 1 'received getUserNotificationsReq' <(tail -n +1 -f --pid="${helper_pids[0]}" "$rt/sim.log") || true
"$sim_program" ctl --dir "$rt/sim" missing >/dev/null || fail "the simulator did not take the missing command"
for _ in $(seq 1 300); do
  loaded >"$rt/maps.txt"
  if grep -q "^$qt_plugins/tls/" "$rt/maps.txt" && grep -q "^$qt_plugins/imageformats/libqsvg" "$rt/maps.txt"; then break; fi
  kill -0 "$kiosk_pid" 2>/dev/null || break
  sleep 0.2
done
stop_pid "$kiosk_pid"
kiosk_pid=
grep -E "^($qt_plugins|$qml_dir)/" "$rt/maps.txt" >"$rt/plugins.txt" || true
for kind in platforms imageformats tls; do
  check "the run loaded a plug-in of kind $kind" grep -q "^$qt_plugins/$kind/" "$rt/plugins.txt"
done
check "the run loaded the SVG image plug-in" grep -q "^$qt_plugins/imageformats/libqsvg" "$rt/plugins.txt"
check "the run loaded QML module plug-ins" grep -q "^$qml_dir/" "$rt/plugins.txt"
check "no image was refused for its format" bash -c '! grep -q "Unsupported image format" "$1"' _ "$rt/window.log"
while read -r plugin; do
  owner=$(dpkg -S "$plugin" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
  if [ -z "$owner" ]; then
    fail "plug-in $plugin: no package holds it"
  elif [ -n "${closure[$owner]:-}" ]; then
    echo "ok: ${plugin#"${qml_dir%/qml}/"} from $owner"
  else
    fail "plug-in $plugin comes from $owner, which the Depends neither name nor pull in"
  fi
done <"$rt/plugins.txt"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all package checks passed"
