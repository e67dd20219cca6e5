#!/usr/bin/env bash
# Paints in a real window and ends the app in each of the ways that a desktop has, and a lost display: the painting is
# saved whole. A second copy on the same folder refuses. Run it under xvfb-run, with "managed" after the build folder
# to run it under a window manager, as every desktop has.
set -euo pipefail
build=$1 managed=${2-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/window.sh"
cd "$work"

# Starts the window manager on $DISPLAY, where the run asks for one, and waits until it has taken over.
manage() {
    [[ -n $managed ]] || return 0
    openbox --sm-disable >/dev/null 2>&1 &
    for _ in {1..100}; do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "The window manager did not start" && exit 1
}
manage

# Sends a window an event of 32-bit data, whose first datum is an atom's name or a number.
send_message() { # <window> <type> <first datum>
    python3 - "$@" <<'END'
import ctypes, sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("size", ctypes.c_long * 24)]

display = x.XOpenDisplay(None)
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = int(sys.argv[1])
event.message.message_type = x.XInternAtom(display, sys.argv[2].encode(), 0)
event.message.format = 32
datum = sys.argv[3]
event.message.data[0] = int(datum, 0) if datum[0].isdigit() else x.XInternAtom(display, datum.encode(), 0)
x.XSendEvent(display, event.message.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
END
}

# What a window manager sends when the window's close button is pressed.
close_window() { # <window>
    send_message "$1" WM_PROTOCOLS WM_DELETE_WINDOW
}

# Paints a stroke, and leaves the finger down on a second one if asked to.
paint() { # [held]
    expect "the menu"
    tap 522 334 && expect "the drawing book"
    tap 244 240 && expect "the bee's page"
    drag 400 61 620 61 && expect "a stroke in the sky"
    [[ ${1-} == held ]] || return 0
    pointer 400 120 mousedown 1 && pointer 500 140 sleep 0.1 && pointer 620 160 sleep 0.3
}

# <folder>: what was painted is saved whole, the stroke under the finger too where there was one.
kept() {
    grep -qs '__qzsavedimagepadf04" value="1"' "$1/settings.xml" || { echo "No painting is saved after $1" && exit 1; }
    for file in bigl_04.png savel_04.png; do
        colour=$(convert "$1/$file" -colorspace HSL -channel G -separate -format '%[fx:int(100 * maxima)]' info:)
        ((colour > 50)) || { echo "$file has no paint after $1" && exit 1; }
    done
    if [[ $1 == *held* ]]; then
        # The held stroke rises to the right, above the first one; the canvas starts 128 points from the left.
        colour=$(convert "$1/bigl_04.png" -crop 80x40+410+590 -colorspace HSL -channel G -separate \
            -format '%[fx:int(100 * maxima)]' info:)
        ((colour > 50)) || { echo "The stroke under the finger is lost after $1" && exit 1; }
    fi
}

# A terminal that is closed sends SIGHUP; a desktop that logs out may send SIGTERM and then SIGHUP.
for way in TERM INT close HUP HUP-held TERM+HUP-held; do
    open_app "$way"
    paint "${way##*-}"
    case $way in
    close) close_window "$window" ;;
    TERM+HUP-held) kill -TERM $app && kill -HUP $app ;;
    *) kill -"${way%-held}" $app ;;
    esac
    wait $app || { echo "The app did not end well on $way" && exit 1; }
    kept "$way"
done

# Whether the app has not ended yet; one that has ended but not been waited for is no longer running.
running() { # <pid>
    local state
    state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}

# The lines that the app has said since $said lines stood in the errors.
told() {
    tail -n +$((said + 1)) errors
}

# After the window was destroyed by another program, as a window manager does that leaves without keeping its windows:
# within a few seconds the app ends with the one line that says why, and keeps the painting. The folder is free at once
# for a new start.
ended_without_window() { # <folder>
    for _ in {1..50}; do running $app && sleep 0.1 || break; done
    running $app && { echo "The app goes on without its window ($1)" && exit 1; }
    code=0 && wait $app || code=$?
    ((code == 1)) || { echo "The app ended with code $code when its window was destroyed ($1)" && exit 1; }
    [[ $(told) == "scribblemoor: the window has gone away" ]] ||
        { echo "When its window was destroyed ($1), the app said: $(told)" && exit 1; }
    kept "$1"
    said=$(wc -l <errors)
    open_app "$1" && sleep 1
    running $app && kill -TERM $app && wait $app || { echo "The app did not start again after $1" && exit 1; }
    [[ -z $(told) ]] || { echo "Started again after $1, the app said: $(told)" && exit 1; }
    kept "$1"
}

# Holds the app as it is about to draw a frame, whose events it has taken, and destroys the window then: the graphics
# driver asks for the size of a window that has gone.
destroy_before_drawing() {
    timeout 60 gdb -q -batch -p $app -ex 'break engine::Renderer::paint' -ex continue \
        -ex "shell xdotool windowclose $window" -ex detach >gdb.log 2>&1 &
    local debugger=$!
    for _ in {1..300}; do grep -qs '^Breakpoint 1 at' gdb.log && break || sleep 0.1; done
    # The window is painted only when its picture changes; it may have gone already.
    pointer 640 180 2>/dev/null || true
    wait $debugger || { echo "The debugger could not hold the app: $(<gdb.log)" && exit 1; }
}

# Shown, hidden (minimised under a window manager, unmapped without one), and between the events and the drawing, where
# the graphics driver may tell of it first, on either of its ways to the window.
for way in destroyed-held hidden-destroyed-held drawing-destroyed-held drawing-egl-destroyed-held; do
    (
        [[ $way != *egl* ]] || export SDL_VIDEO_X11_FORCE_EGL=1
        open_app "$way"
        said=$(wc -l <errors)
        paint held
        case $way in
        hidden-*)
            if [[ -n $managed ]]; then xdotool windowminimize "$window"; else xdotool windowunmap "$window"; fi
            sleep 1
            running $app || { echo "The app ended when its window was hidden" && exit 1; }
            xdotool windowclose "$window"
            ;;
        drawing-*) destroy_before_drawing ;;
        *) xdotool windowclose "$window" ;;
        esac
        ended_without_window "$way"
    )
done

# A drag from a program that leaves on the way: the app's answers go to a window that no longer exists, which is no
# concern of the app's. It plays on, says so in one line at most, and still ends well.
open_app dragged-held
said=$(wc -l <errors)
paint
for _ in 1 2 3; do send_message "$window" XdndPosition 0x3fffff0; done
sleep 1
running $app || { echo "The app ended on a drag from a window that has gone: $(told)" && exit 1; }
drag 400 120 620 160 && expect "a second stroke, after the drag"
kill -TERM $app && wait $app || { echo "The app did not end well after a drag from a window that has gone" && exit 1; }
(($(told | wc -l) <= 1)) && [[ $(told) != *"gone away"* ]] ||
    { echo "After a drag from a window that has gone, the app said: $(told)" && exit 1; }
kept dragged-held

# A broken pipe, as a display that breaks off while the app writes to it gives, does not end the app by itself.
open_app PIPE-held
paint held
kill -PIPE $app && sleep 1
running $app || { echo "SIGPIPE ended the app" && exit 1; }
kill -TERM $app && wait $app || { echo "The app did not end well after SIGPIPE" && exit 1; }
kept PIPE-held

# An X server of the script's own, which it can end as a display goes away; sets $server and $own_display.
own_server() {
    own_display=$(mktemp -p "$work")
    Xvfb -displayfd 4 -screen 0 1280x900x24 4>"$own_display" 2>/dev/null &
    server=$!
    for _ in {1..100}; do [[ -s $own_display ]] && break || sleep 0.1; done
    DISPLAY=:$(<"$own_display") manage
}

# The display goes away, here by ending the X server that the window is on.
own_server
(
    export DISPLAY=:$(<"$own_display")
    open_app lost-held
    paint held
    kill $server
    code=0 && wait $app || code=$?
    ((code == 1)) || { echo "The app ended with code $code without a display" && exit 1; }
    kept lost-held
)
grep -q "the display has gone away" errors || { echo "The app did not say why it ended" && exit 1; }

# A desktop that logs out sends a signal and takes the display away at once, or a little later, or the other way
# round: each time the app ends with no crash, in at most one line, and the painting is kept.
for way in TERM-0 HUP-0 TERM-0.005 HUP-0.005 TERM-0.02 HUP-0.02 lost-TERM lost-HUP; do
    for try in 1 2; do
        own_server
        said=$(wc -l <errors)
        (
            export DISPLAY=:$(<"$own_display")
            open_app "logout-$way-$try-held"
            paint held
            case $way in
            lost-*) kill $server && { kill -"${way#lost-}" $app 2>/dev/null || true; } ;;
            *) kill -"${way%-*}" $app && sleep "${way#*-}" && kill $server ;;
            esac
            code=0 && wait $app || code=$?
            ((code <= 1)) || { echo "The app ended with code $code on a logout ($way)" && exit 1; }
            kept "logout-$way-$try-held"
        )
        wait $server || true
        lines=$(($(wc -l <errors) - said))
        ((lines <= 1)) || { echo "The app said $lines lines on a logout ($way): $(tail -n $lines errors)" && exit 1; }
    done
done

# A second copy on the same folder refuses at once, and tells whoever sits at the display in a small window.
open_app second && expect "the menu"
env SDL_AUDIODRIVER=dummy "$build/scribblemoor" --data second 2>refused &
second=$!
for _ in {1..300}; do
    # The notice has a name but, unlike the app's window, no class.
    notice=$(xwininfo -root -tree | awk '/"Scribblemoor": \(\)/ { print $1 }')
    [[ -n $notice ]] && break || sleep 0.1
done
[[ -n $notice ]] || { echo "The second copy showed no notice" && exit 1; }
eval "$(xdotool getwindowgeometry --shell "$notice")"
xdotool mousemove --window "$notice" $((WIDTH / 2)) $((HEIGHT - 28)) click 1 # Its button.
wait $second && { echo "A second copy ran on the same folder" && exit 1; }
grep -q "open already" refused || { echo "The second copy did not say why: $(<refused)" && exit 1; }
expect "the menu, still" && kill -TERM $app && wait $app

if grep -i missing errors; then exit 1; fi
