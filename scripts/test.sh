#!/usr/bin/env bash
# Installs what is missing, builds VIRGOLANDE with its tests and runs them all.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The last five serve the checks of the installed tree and of the Debian package.
need_packages "${build_packages[@]}" xvfb xauth desktop-file-utils appstream dpkg-dev xdotool imagemagick

build "$project_dir/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
(cd "$project_dir/build-tests" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300)
