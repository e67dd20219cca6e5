# Sourced by the scripts that play the installed app in a real window with a real pointer, under xvfb-run. Every step
# must show the screen that the drive tool shows after the same touches. Needs $build, and $program if the app is not
# the one in $build; sets $app and $window.

unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# <data folder>: starts the app afresh.
open_app() {
    xdotool mouseup 1 # A button held down as the last app ended is let go, or the next press would not count.
    # A script's job ignores SIGINT unless told otherwise; from a terminal the app would get it.
    env --default-signal=INT SDL_AUDIODRIVER=dummy "${program:-$build/scribblemoor}" --data "$1" 2>>errors &
    app=$!
    # Only with --all must a window both be the app's and have its name: a second copy's notice has the name too.
    window=$(timeout 60 xdotool search --sync --all --pid "$app" --name '^Scribblemoor$' | head -1)
    xdotool windowmove "$window" 0 0
    script='wait 4' scale=1 left=0
}

# Waits until the window looks like the drive tool's screen, but for the little that moves.
expect() { # <what it shows> [<size of the window>]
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

pointer() { # <x> <y> in design points, and what then
    xdotool mousemove --window "$window" $((left + $1 / scale)) $(((768 - $2) / scale)) "${@:3}"
}

tap() { # <x> <y>
    pointer "$1" "$2" mousedown 1 sleep 0.1 mouseup 1
    script+=$'\n'"down 0 $1 $2"$'\n'"up 0 $1 $2"$'\nwait 1'
}

drag() { # <x> <y> to <x> <y>, in ten steps
    local step x y
    pointer "$1" "$2" mousedown 1
    script+=$'\n'"down 0 $1 $2"
    for step in {1..10}; do
        x=$(($1 + ($3 - $1) * step / 10)) y=$(($2 + ($4 - $2) * step / 10))
        pointer "$x" "$y" sleep 0.05
        script+=$'\n'"move 0 $x $y"$'\nwait 0.05'
    done
    pointer "$3" "$4" mouseup 1
    script+=$'\n'"up 0 $3 $4"$'\nwait 1'
}
