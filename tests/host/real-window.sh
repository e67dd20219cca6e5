#!/usr/bin/env bash
# Installs the app and plays it in a real window with a real pointer. Run it under xvfb-run.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/window.sh"
cd "$work"

cmake --install "$build" --prefix "$work/installed" >/dev/null
program=installed/bin/scribblemoor
open_app data

expect "the menu"
tap 812 152 && expect "the game chooser"
tap 78 688 && expect "the menu again"

xdotool windowsize --sync "$window" 600 384
scale=2 left=44
expect "the menu, smaller and between bands" 600x384
tap 232 676 && expect "the settings" 600x384
tap 572 550
for _ in {1..100}; do grep -qs 'qzlanguage" value="2"' data/settings.xml || sleep 0.1; done
grep -q 'qzlanguage" value="2"' data/settings.xml

kill -TERM $app # SDL reports this as it does the closing of the window.
wait $app
if grep -i missing errors; then exit 1; fi
