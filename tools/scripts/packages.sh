# Sourced by ./play and ./check: the Debian packages that the project needs, and how to get them.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libopenal-dev libsndfile1-dev libmpg123-dev libavformat-dev libavcodec-dev libavutil-dev libfftw3-dev libsoxr-dev
    libfreetype-dev libharfbuzz-dev libfribidi-dev libutf8proc-dev
    libcurl4-openssl-dev libssl-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libre2-dev libcli11-dev
    libfluidsynth-dev fluid-soundfont-gm librsvg2-bin fonts-inter fonts-noto-core fonts-noto-cjk
    fonts-noto-color-emoji
)
TEST_PACKAGES=(
    clang-format-14 libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    nginx-light xvfb xauth xdotool ffmpeg time
)
# The fuzz targets are built with clang's libFuzzer.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# Installs those of the named packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt. If the build fails, install its equivalents of these Debian packages:" >&2
        echo "  $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120)
    echo "Installing: ${missing[*]}"
    "${apt[@]}" update || true # One unreachable source should not stop the others from serving.
    if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
        echo "Could not install the packages. As root, run:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        return 1
    fi
}
