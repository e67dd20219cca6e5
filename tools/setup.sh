# Sourced by ./play and ./check from the top of the repository: installs what is missing, and builds.

build_packages=(
    g++ cmake ninja-build pkgconf
    # The app
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev libpng-dev libgles-dev libegl1 libegl-mesa0 libx11-dev
    libgl1-mesa-dri libpugixml-dev libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev
    # The bake: pictures
    librsvg2-dev libcairo2-dev libharfbuzz-dev woff2
    # The bake: voices and music
    asterisk-core-sounds-en-g722 asterisk-core-sounds-es-g722 asterisk-core-sounds-fr-g722 libspandsp-dev
    flite espeak-ng libfluidsynth-dev fluidr3mono-gm-soundfont libmp3lame-dev
)
test_packages=(
    libgtest-dev libgmock-dev libmpg123-dev xvfb xauth xfonts-base xdotool x11-apps x11-utils imagemagick python3
    openbox gdb # A window manager, as every desktop has, and a debugger that holds the app where a window may go
)

fail() {
    echo "scribblemoor: $*" >&2
    exit 1
}

# Installs those of the given Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null ||
        fail "the set-up needs Debian 12. Elsewhere, install what tools/setup.sh lists, run 'npm ci' in content/" \
            "and build with 'cmake --preset release && cmake --build build'."
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|[[:space:]])installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "please install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]} (the set-up is made for Debian 12)"
}

# Installs the build's packages and the given ones, then the pinned art and font.
set_up() {
    local packages=("${build_packages[@]}" "$@")
    command -v npm >/dev/null || packages+=(npm ca-certificates)
    install_packages "${packages[@]}"
    if [[ ! content/node_modules/.package-lock.json -nt content/package-lock.json ]]; then
        (cd content && npm ci --no-audit --no-fund --ignore-scripts) || fail "could not install the art and the font"
    fi
}
