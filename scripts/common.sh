# Shared by run.sh and test.sh: installs the Debian packages that are missing and builds the
# game in build/ (Release). Sourced, not run.

PINBALL_PACKAGES=(cmake g++ pkg-config openssl libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libcurl4-openssl-dev
    nlohmann-json3-dev libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    libcairo2-dev)  # cairo: only the painter's comparison benchmark links it

pinball_install_missing() {
    local missing=() p
    for p in "${PINBALL_PACKAGES[@]}"; do
        dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$p")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing the missing packages: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: these packages are missing and installing them needs root or sudo: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null || return 1
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        </dev/null || return 1
}

pinball_build() {
    local root="$1"
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release || return 1
    cmake --build "$root/build" -j"${PINBALL_JOBS:-$(nproc)}" || return 1
}

# The same game and tests built Debug with AddressSanitizer and UndefinedBehaviorSanitizer, in
# a folder of its own (build-asan/); any undefined behaviour stops the program. The benchmarks
# are left out: they measure the Release build.
PINBALL_SANITIZE_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

pinball_build_sanitized() {
    local root="$1" launcher=()
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE \
        -DCMAKE_CXX_FLAGS="$PINBALL_SANITIZE_FLAGS" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" || return 1
    cmake --build "$root/build-asan" -j"${PINBALL_JOBS:-$(nproc)}" || return 1
}
