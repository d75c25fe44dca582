#!/usr/bin/env bash
# Checks of the installed tree and of the Debian package, one CTest test per check:
#   check_package.sh CHECK BUILD_DIR WORK_DIR
# CHECK names one of the functions below; install_tree and build_deb prepare WORK_DIR/stage
# and WORK_DIR/unpacked for the others.
set -euo pipefail

check=$1
build=$2
work=$3
stage=$work/stage
debs=$work/debs
unpacked=$work/unpacked

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prints the untranslated value of a key of the desktop entry's main group.
desktop_key() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$stage/usr/share/applications/virgolande.desktop"
}

# "cmake --install" puts the whole program into a fresh tree.
install_tree() {
    rm -rf "$stage"
    DESTDIR=$stage cmake --install "$build" --prefix /usr
}

# "cpack -G DEB" builds one package, unpacked here as dpkg would install it.
build_deb() {
    rm -rf "$debs" "$unpacked"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$debs"
    local packages=("$debs"/*.deb)
    [ ${#packages[@]} -eq 1 ] || fail "expected one package, got: ${packages[*]}"
    dpkg-deb -x "${packages[0]}" "$unpacked"
}

# The desktop entry passes freedesktop validation with nothing to warn about.
desktop_entry_valid() {
    local report
    report=$(desktop-file-validate "$stage/usr/share/applications/virgolande.desktop" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "$report"
}

# The menu entry starts the installed program and shows the installed icon.
desktop_entry_resolves() {
    local exec icon
    exec=$(desktop_key Exec)
    icon=$(desktop_key Icon)
    [ -x "$stage/usr/bin/${exec%% *}" ] || fail "Exec=$exec is not an installed program"
    [ -f "$stage/usr/share/icons/hicolor/32x32/apps/$icon.png" ] || fail "Icon=$icon is not an installed icon"
}

# The metainfo is valid AppStream and names an installed desktop entry.
# --no-net: the screenshots' web address is configured at build time and need not be online
# where the tests run. The id is the program's name because the project has no web domain
# that a reverse-DNS id could honestly name; everything else must pass as it is.
metainfo_valid() {
    appstreamcli validate-tree --no-net --override=cid-desktopapp-is-not-rdns=info "$stage"
}

# Only the program and its data are installed: no build libraries, headers or tools.
only_program_installed() {
    local stray
    stray=$(cd "$stage" && find . -type f ! -path ./usr/bin/virgolande ! -path './usr/share/*')
    [ -z "$stray" ] || fail "installed but not part of the program: $stray"
}

# The package holds exactly what "cmake --install" installs.
deb_matches_install() {
    diff <(cd "$stage" && find . -type f | sort) <(cd "$unpacked" && find . -type f | sort) \
        || fail "package and installed tree differ"
}

# The package depends on Qt 6 Widgets and Gui (which carries the X11 platform plugin) and on the window's font.
deb_depends() {
    local depends
    depends=$(dpkg-deb -f "$debs"/*.deb Depends)
    echo "Depends: $depends"
    for package in libqt6widgets6 libqt6gui6 fonts-comic-neue; do
        grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
    done
}

# The program unpacked from the package opens its window and paints it: a light face with
# dark text on it, not a blank or black rectangle.
deb_program_paints() {
    tmp=$(mktemp -d)
    trap 'kill ${program:-} ${xserver:-} 2>/dev/null; rm -rf "$tmp"' EXIT
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
    xserver=$!
    for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
    [ -s "$tmp/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$tmp/display")" XDG_RUNTIME_DIR=$tmp

    QT_QPA_PLATFORM=xcb "$unpacked/usr/bin/virgolande" &
    program=$!
    # Polled for 20 s, since the first paint may follow the window's mapping by a moment.
    local window="" light="" dark="" deadline=$((SECONDS + 20))
    while [ $SECONDS -lt $deadline ]; do
        kill -0 "$program" 2>/dev/null || fail "the program ended"
        [ -n "$window" ] || window=$(xdotool search --onlyvisible --name '^VIRGOLANDE$' | head -n 1 || true)
        if [ -n "$window" ] && import -window "$window" "$tmp/window.png" 2>/dev/null; then
            light=$(convert "$tmp/window.png" -colorspace Gray -threshold 50% -format '%[fx:mean]' info:)
            dark=$(convert "$tmp/window.png" -colorspace Gray -threshold 25% -negate -format '%[fx:mean]' info:)
            awk -v l="$light" -v d="$dark" 'BEGIN { exit !(l > 0.6 && d > 0) }' && return 0
        fi
        sleep 0.2
    done
    [ -n "$window" ] || fail "no visible VIRGOLANDE window"
    fail "window not painted: light share $light, dark share $dark"
}

declare -F "$check" >/dev/null || fail "unknown check $check"
"$check"
