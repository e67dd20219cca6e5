#!/usr/bin/env bash
# Installs the app and plays it in a real window with a real pointer. Every step must show the screen that the drive
# tool shows after the same taps. Run it under xvfb-run.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

cmake --install "$build" --prefix "$work/installed" >/dev/null
SDL_AUDIODRIVER=dummy installed/bin/scribblemoor --data data 2>errors &
app=$!
window=$(timeout 60 xdotool search --sync --name '^Scribblemoor$' | head -1)
xdotool windowmove "$window" 0 0

script='wait 4'
scale=1 left=0

# Waits until the window looks like the drive tool's screen, but for the little that moves.
expect() {
    rm -rf drive-data
    printf '%s\nshot expected.png\n' "$script" |
        "$build/scribblemoor-drive" --screen "${2:-1024x768}" --tablet --data drive-data >/dev/null
    local difference
    for _ in {1..120}; do
        difference=$(xwd -silent -id "$window" | convert xwd:- expected.png -resize 64x48! -compose difference \
            -composite -format '%[fx:int(1000 * mean)]' info:)
        ((difference > 25)) || { sleep 0.6 && return; } # The transition may not be quite over.
        sleep 0.25
    done
    echo "The window does not show $1 (it differs by $difference thousandths)" && exit 1
}

tap() { # <x> <y> in design points
    xdotool mousemove --window "$window" $((left + $1 / scale)) $(((768 - $2) / scale)) mousedown 1 sleep 0.1 mouseup 1
    script+=$'\n'"down 0 $1 $2"$'\n'"up 0 $1 $2"$'\nwait 1'
}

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
