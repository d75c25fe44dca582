# Shared by play.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages needed to build and run the program (debian/control's Build-Depends, and g++).
# fonts-comic-neue and qt6-translations-l10n are built into the program; Qt's speech module
# (whose CMake package also asks for Qt's declarative one) reads the game's texts aloud;
# libqrencode draws the worksheet's QR code.
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-comic-neue qt6-translations-l10n
                qt6-speech-dev qt6-declarative-dev libqrencode-dev pkgconf)
# A French voice for that module: its speech-dispatcher plugin and espeak-ng behind it.
voice_packages=(qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng)
# And to test it: a private X server and the tools that drive and photograph it, the
# validators of the menu entry and metainfo, Debian's tools that build and check the package,
# man to read the installed manual pages, python3 to hold the package manager's lock, and
# zip and unzip for the release's archive, qpdf and zbar-tools to check the worksheet's PDF.
test_packages=(xvfb xauth xdotool imagemagick desktop-file-utils appstream build-essential debhelper lintian
               man-db python3 zip unzip poppler-utils qpdf zbar-tools)
test_packages+=(libxml2-utils)  # xmllint checks the SCORM manifest against its schemas
test_packages+=(espeak-ng)  # a real engine says the sentences the game composes
test_packages+=(qt6-base-private-dev)  # to hear the window's accessibility events as a screen reader does
# The text parsers' fuzz targets: clang, with libFuzzer and the sanitizers' runtimes.
fuzz_packages=(clang libclang-rt-14-dev)
test_packages+=("${fuzz_packages[@]}")

# How long apt-get waits for another install (the automatic updates of a fresh desktop, say).
package_lock_minutes=5

# apt-get ARGS...: as root, waiting for the package manager's lock rather than failing at once.
apt_get() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "(If another program is installing packages, this waits for it, at most $package_lock_minutes minutes.)"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=$((package_lock_minutes * 60)) "$@"
}

# Installs the packages that are not installed yet; quick when nothing is missing.
need_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        apt_get update -q
        apt_get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# build DIR [cmake options...]: configures (once) and builds the project in DIR.
build() {
    local dir=$1
    shift
    cmake -S "$project_dir" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# debian_package OUT_DIR: builds the Debian package with dpkg-buildpackage from a copy of the
# sources (the build folders, dist/, the repository and npm's modules left out) and moves
# the package, its .changes and .buildinfo into OUT_DIR.
debian_package() {
    local out=$1 work
    work=$(mktemp -d)
    mkdir -p "$work/virgolande" "$out"
    tar -C "$project_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' --exclude=./dist \
        --exclude=node_modules -c . | tar -C "$work/virgolande" -x
    (cd "$work/virgolande" && dpkg-buildpackage -us -uc -b -j"$(nproc)")
    mv "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
    rm -rf "$work"
}
