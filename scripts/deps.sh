# Debian packages the console builds and runs with; sourced by scripts/run
# and scripts/test. Installs only what is missing.
LUMARION_PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache
    # Compiles the test programs and the sanitizer builds (scripts/test).
    clang
    qtbase5-dev libqt5sql5-sqlite qttools5-dev qttools5-dev-tools
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
    libssl-dev libbenchmark-dev libqt5x11extras5-dev libxcb1-dev libqt5svg5
    iproute2 util-linux fonts-wqy-microhei
    # Qt's own translations: its file and colour dialogs in Chinese.
    qttranslations5-l10n
    xvfb xauth sqlite3
    # Pictures of the console under Xvfb: imagemagick's import (README).
    imagemagick
    # Test-only: the real-input tests drive the pointer and the keyboard of
    # their own Xvfb with xdotool.
    xdotool
    # Test-only: the preview tests' loopback RTSP server (GStreamer's, run by
    # Debian's python3) serving H.264 colour bars.
    python3 python3-gi gir1.2-gst-rtsp-server-1.0
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
)

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${LUMARION_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" != "0" ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Jobs for the compiler and for ctest: every core unless LUMARION_JOBS says
# how many, so that a shared machine keeps cores for the others.
build_jobs() {
    local jobs="${LUMARION_JOBS:-}"
    if [ -z "$jobs" ]; then
        nproc
    elif [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
        echo "$jobs"
    else
        echo "LUMARION_JOBS must be a whole number above 0, not \"$jobs\"" >&2
        return 1
    fi
}

# .gitattributes names the merge driver of the translation files; git knows
# it only from a repository's configuration, which a clone does not carry.
# Without it git merges the files line by line, and two branches that add
# neighbouring messages interleave their lines into one broken message.
register_merge_drivers() {
    local root="$1"
    if command -v git >/dev/null 2>&1 && git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$root" config merge.tsmerge.name "Qt translation files, message by message"
        git -C "$root" config merge.tsmerge.driver "python3 scripts/ts-merge %O %A %B"
    fi
}

configure_and_build() {
    local root="$1" build="$2"
    shift 2
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        export CCACHE_BASEDIR="$root"
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    # Release without debug information: some two hundred test programs each
    # link the static libraries, and with debug information the tree grows
    # past 9 GB, more than a build machine can be counted on to have free.
    local jobs
    jobs=$(build_jobs)
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@"
    cmake --build "$build" --parallel "$jobs"
}
