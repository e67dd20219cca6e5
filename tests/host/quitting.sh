#!/usr/bin/env bash
# Paints in a real window and ends the app in each of the ways that a desktop has: the painting is saved whole. Run it
# under xvfb-run.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/window.sh"
cd "$work"

# What a window manager sends when the window's close button is pressed.
close_window() { # <window>
    python3 - "$1" <<'END'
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
event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.message.format = 32
event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.message.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
END
}

for way in TERM INT close; do
    open_app "$way"
    expect "the menu"
    tap 522 334 && expect "the drawing book"
    tap 244 240 && expect "the bee's page"
    drag 400 61 620 61 && expect "a stroke in the sky"
    if [[ $way == close ]]; then close_window "$window"; else kill -$way $app; fi
    wait $app || { echo "The app did not end well on $way" && exit 1; }

    grep -qs '__qzsavedimagepadf04" value="1"' "$way/settings.xml" || { echo "No painting is saved after $way" && exit 1; }
    for file in bigl_04.png savel_04.png; do
        colour=$(convert "$way/$file" -colorspace HSL -channel G -separate -format '%[fx:int(100 * maxima)]' info:)
        ((colour > 50)) || { echo "$file has no paint after $way" && exit 1; }
    done
done
if grep -i missing errors; then exit 1; fi
