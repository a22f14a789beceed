# Shared by ./play and ./check: the Debian 12 packages they need, and how to get the missing ones.
# shellcheck shell=bash

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-quicksand
    libepoxy-dev libgl1 libegl1 libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    libopenal-dev libbullet-dev librecast-dev libglm-dev libenet-dev
    nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libcli11-dev
)
# The cross compiler checks the Windows branches; its posix flavour is the one with std::thread and std::mutex.
TEST_PACKAGES=(
    clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool g++-mingw-w64-x86-64-posix
)

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system, so make sure that you have the equivalents of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The number of compilers to run at once: one for each processor, as far as memory goes.
build_jobs() {
    local by_memory
    by_memory=$(awk '/^MemTotal/ { print int($2 / 1000000) + 1 }' /proc/meminfo 2>/dev/null || nproc)
    echo $((by_memory < $(nproc) ? by_memory : $(nproc)))
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" --target "$@"
}
