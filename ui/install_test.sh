#!/usr/bin/env bash
# Installs the built game into a fresh staging folder and checks the layout:
# the program with Res beside it (through the link), the launcher link, the
# desktop entry and the icon. Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/tavli-test

DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$stage$prefix"
fail() { echo "FAIL: $*"; exit 1; }

program=$(find "$root" -path '*/tavli/tavli' -type f -perm -u+x | head -n 1)
[ -n "$program" ] || fail "no program under $root"
folder=$(dirname "$program")
[ -d "$folder/Res" ] || fail "no Res beside the program"
[ -f "$folder/Res/p1.GIF" ] || fail "Res beside the program lacks p1.GIF"
[ -L "$root/bin/tavli" ] || fail "no launcher link bin/tavli"
[ "$(readlink -f "$root/bin/tavli")" = "$(readlink -f "$program")" ] || fail "bin/tavli does not lead to the program"
case "$(readlink "$root/bin/tavli")" in /*) fail "launcher link is absolute";; esac
case "$(readlink "$folder/Res")" in /*) fail "Res link is absolute";; esac
desktop="$root/share/applications/tavli.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=tavli' "$desktop" || fail "desktop entry does not start tavli"
grep -qx 'Icon=tavli' "$desktop" || fail "desktop entry names another icon"
[ -f "$root/share/icons/hicolor/256x256/apps/tavli.png" ] || fail "no icon"
echo "install layout ok: $(cd "$root" && find . -maxdepth 3 -not -path './share/tavli/Res/*' | sort | tr '\n' ' ')"
