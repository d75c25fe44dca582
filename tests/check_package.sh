#!/usr/bin/env bash
# Checks of the installed tree and of the Debian package, one CTest test per check:
#   check_package.sh CHECK BUILD_DIR WORK_DIR
# CHECK names one of the functions below; install_tree and build_deb prepare WORK_DIR/stage
# and WORK_DIR/unpacked for the others. A check that needs Debian's packaging tools where
# they are missing ends with status 77, which CTest reports as skipped.
set -euo pipefail

check=$1
build=$2
work=$3
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$source_dir/scripts/common.sh"
stage=$work/stage
debs=$work/debs
unpacked=$work/unpacked
app_id=$VIRGOLANDE_APP_ID
icon_sides=(32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip_without() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (Debian's packaging tools: dpkg-dev, debhelper, lintian)"
            exit 77
        fi
    done
}

# Sets deb to the one binary package the Debian build made.
need_deb() {
    skip_without dpkg-buildpackage lintian
    local packages=("$debs"/virgolande_*.deb)
    [ -f "${packages[0]}" ] || fail "no package was built"
    deb=${packages[0]}
}

# Prints the untranslated value of a key of the desktop entry's main group in TREE.
desktop_key() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1/usr/share/applications/$app_id.desktop"
}

# "cmake --install" puts the whole program into a fresh tree.
install_tree() {
    rm -rf "$stage"
    DESTDIR=$stage cmake --install "$build" --prefix /usr
}

# "dpkg-buildpackage" builds the package from a copy of the sources with Make, CMake's
# default generator (which unlike Ninja makes no output folder by itself), unpacked here as
# dpkg would install it.
build_deb() {
    skip_without dpkg-buildpackage lintian
    rm -rf "$debs" "$unpacked"
    mkdir -p "$work"
    debian_package "$debs" | tee "$work/build_deb.log"
    grep -q 'Unix Makefiles' "$work/build_deb.log" || fail "the package was not built with Make"
    need_deb
    dpkg-deb -x "$deb" "$unpacked"
}

# Lintian finds nothing to warn about in the package nor in the upload's description.
deb_lintian() {
    need_deb
    lintian --fail-on error,warning --display-info "$debs"/*.changes
}

# The desktop entry passes freedesktop validation with nothing to warn about.
desktop_entry_valid() {
    local tree=$1 report
    report=$(desktop-file-validate "$tree/usr/share/applications/$app_id.desktop" 2>&1) || fail "$report"
    [ -z "$report" ] || fail "$report"
}

# The metainfo is valid AppStream, pedantic hints included, and names an installed desktop
# entry and icon. --no-net: the screenshots' web address is configured at build time and
# need not be online where the tests run.
metainfo_valid() {
    local tree=$1 report
    report=$(appstreamcli validate-tree --pedantic --no-net "$tree" 2>&1) || fail "$report"
    echo "$report"
    grep -Eq '^[EWIP]: ' <<<"$report" && fail "AppStream has remarks"
    return 0
}

# The menu entry starts the installed program and shows icons installed at every size.
desktop_entry_resolves() {
    local tree=$1 exec icon side
    exec=$(desktop_key "$tree" Exec)
    icon=$(desktop_key "$tree" Icon)
    [ -x "$tree/usr/bin/${exec%% *}" ] || fail "Exec=$exec is not an installed program"
    for side in "${icon_sides[@]}"; do
        [ -f "$tree/usr/share/icons/hicolor/${side}x$side/apps/$icon.png" ] || fail "Icon=$icon is not installed at $side pixels"
    done
}

# "man virgolande" finds the English manual page in the installed tree, "man -L fr
# virgolande" the French one, and groff formats both without a warning.
manual_pages() {
    local language heading page
    for language in en:NAME fr:NOM; do
        heading=${language#*:}
        page=$(MANPATH=$stage/usr/share/man MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -L "${language%%:*}" virgolande 2>&1) \
            || fail "$page"
        grep -q "^$heading\$" <<<"$page" || fail "man -L ${language%%:*}: no $heading section in: $page"
        ! grep -qi "warning" <<<"$page" || fail "man -L ${language%%:*}: $page"
    done
}

# Only the program and its data are installed: no build libraries, headers or tools.
only_program_installed() {
    local stray
    stray=$(cd "$stage" && find . -type f ! -path ./usr/bin/virgolande ! -path './usr/share/*')
    [ -z "$stray" ] || fail "installed but not part of the program: $stray"
}

# The package holds what "cmake --install" installs, the manual compressed, with Debian's
# copyright and changelog in place of the licence text, and its note for lintian.
deb_matches_install() {
    need_deb
    local doc=./usr/share/doc/virgolande
    diff <(cd "$stage" && find . -type f ! -path "$doc/LICENSE" ! -path "$doc/ComicNeue-OFL.txt" | sort) \
         <(cd "$unpacked" && find . -type f ! -path "$doc/copyright" ! -path "$doc/changelog.gz" \
               ! -path ./usr/share/lintian/overrides/virgolande \
               | sed 's|^\(./usr/share/man/.*\)\.gz$|\1|' | sort) \
        || fail "package and installed tree differ"
    [ -f "$unpacked/$doc/copyright" ] || fail "no copyright file"
}

# The package depends on Qt 6 Widgets and Gui (which carries the X11 platform plugin); the
# window's font is built into the program, so no font package is needed.
deb_depends() {
    local depends
    need_deb
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for package in libqt6widgets6 libqt6gui6; do
        grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
    done
    ! grep -Eq "(^|, )fonts-comic-neue( |,|$)" <<<"$depends" || fail "Depends on the font package, which is built in"
}

# The program unpacked from the package opens its window and paints it: a light face with
# dark text on it, not a blank or black rectangle.
deb_program_paints() {
    need_deb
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
case $check in
    desktop_entry_valid | metainfo_valid | desktop_entry_resolves)
        # These take the tree to check: the installed one, or the package's with "deb".
        if [ "${4:-}" = deb ]; then need_deb; "$check" "$unpacked"; else "$check" "$stage"; fi ;;
    *) "$check" ;;
esac
