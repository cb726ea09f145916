# What the scripts share. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qtbase5-dev qtbase5-private-dev libqt5svg5-dev
                qttools5-dev qttools5-dev-tools fonts-inter fonts-wqy-microhei)
desktop_packages=(xvfb openbox xcompmgr xdotool x11-utils)

# Installs those of the Debian packages that are missing. Elsewhere it can only name them.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Note: this needs your system's equivalents of the Debian packages: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds into build/PRESET.
build() {
    local preset=$1
    shift
    if command -v ccache >/dev/null; then
        export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER-ccache}
    fi
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
