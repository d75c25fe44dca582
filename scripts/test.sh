#!/usr/bin/env bash
# Installs what is missing, builds VIRGOLANDE with its tests and runs them all.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" xvfb xauth

build "$project_dir/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
(cd "$project_dir/build-tests" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300)
