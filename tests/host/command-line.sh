#!/usr/bin/env bash
# A bad option, no assets, no display or a data folder in use each give one line and a failure, no sound card one line
# and no failure; the same seed gives the same answers.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

refuses() { # <words of the message> <command>...
    local words=$1 message
    shift
    if message=$(timeout 20 "$@" 2>&1 </dev/null); then echo "no failure: $*" && exit 1; fi
    [[ $message == *"$words"* && $message != *$'\n'* ]] || { echo "$*: $message" && exit 1; }
}
unset SDL_VIDEODRIVER WAYLAND_DISPLAY DISPLAY
app=("$build/scribblemoor" --data "$data")
refuses --sideways "${app[@]}" --sideways
refuses "not a size" "${app[@]}" --screen 0x7
refuses --tablet "${app[@]}" --phone --tablet
refuses "no assets" "${app[@]}" --assets "$data/nothing"
refuses "no display" "${app[@]}"
refuses "no display" env DISPLAY=:4093 XDG_RUNTIME_DIR="$data" "${app[@]}"
[[ $("${app[@]}" --help) == *--fullscreen* ]]

# With no sound card it plays on, and says so in one line of its own. SIGTERM closes it as its window's button does.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=hw:97 "${app[@]}" 2>"$data/said" &
for _ in {1..600}; do [[ -s $data/said ]] && break || sleep 0.1; done
sleep 2 && kill -TERM $! && wait $!
said=$(<"$data/said")
[[ $said == "There is no sound card, so the app plays silently ("*")" && $said != *$'\n'* ]] ||
    { echo "$said" && exit 1; }

play() {
    printf 'wait 200\ntree\n' | "$build/scribblemoor-drive" --screen 960x640 --phone --data "$data" --seed "$1"
}
[[ $(play 1) == "$(play 1)" && $(play 1) != "$(play 2)" ]]

# One data folder, one copy: a second app or drive tool refuses at once in one line, and touches nothing of the first's.
shared=$data/shared
mkdir "$data/shared" && mkfifo "$data/commands"
"$build/scribblemoor-drive" --screen 960x640 --phone --data "$shared" <"$data/commands" >"$data/first" &
first=$!
exec 3>"$data/commands"
answers() { # <how many the first copy has given>
    for _ in {1..600}; do (($(wc -l <"$data/first") >= $1)) && return || sleep 0.1; done
    echo "The first copy stopped answering" && exit 1
}
echo 'wait 1' >&3 && answers 1
touch "$shared/.settings.xml.scribblemoor-part" # As if the first copy were writing it.
refuses "open already" "$build/scribblemoor-drive" --screen 960x640 --phone --data "$shared"
refuses "open already" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/scribblemoor" --data "$shared"
[[ -e $shared/.settings.xml.scribblemoor-part ]] || { echo "The second copy removed the first one's file" && exit 1; }
echo 'wait 1' >&3 && answers 2
exec 3>&- && wait $first
printf 'wait 1\n' | "$build/scribblemoor-drive" --screen 960x640 --phone --data "$shared" >/dev/null
