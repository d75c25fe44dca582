#!/usr/bin/env bash
# Installs what is missing, builds VIRGOLANDE with its tests and runs them all. Each thing is
# built once: the Debian package made by the desktop tests is the one the release check
# lists, and the tests' site build holds the published site the release zips. CTest runs as
# many tests at once as the machine has cores; each stage's time is printed at its end.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" "${test_packages[@]}"
jobs=$(nproc)

# stage NAME COMMAND...: runs COMMAND, then prints how long it took.
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

# The desktop suite, built once, with AddressSanitizer and UndefinedBehaviorSanitizer (at -O1
# and with line tables only, to stay quick; their reports still name file and line): any
# memory error, leak or undefined behaviour ends its test with a failure.
# The program as shipped, optimised and hardened, is the Debian package the suite builds
# (with Make, CMake's default generator) and starts.
desktop_tests() {
    build "$project_dir/build-tests" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DVIRGOLANDE_SANITIZE=ON -DBUILD_TESTING=ON
    (cd "$project_dir/build-tests" && QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest -j"$jobs" --output-on-failure --timeout 600)
}

# The browser edition: the model's and controller's rules under Node, then the page in
# Debian's chromium driven by playwright-core (pinned in web/tests/package-lock.json), and
# in Firefox ESR and WebKitGTK (Safari's engine, through its own WebDriver): one CTest test
# per test file and engine, labelled by engine.
web_tests() {
    source "$project_dir/scripts/web-common.sh"
    need_web_tools
    need_packages firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0
    build_web "$project_dir/build-web-tests" -DBUILD_TESTING=ON
    npm_ci "$project_dir/web/tests"
    (cd "$project_dir/build-web-tests" && ctest -j"$jobs" --output-on-failure --timeout 900)
}

# The text parsers, each given a fixed number of generated inputs (scripts/fuzz.sh runs them
# longer); built with clang, whose libFuzzer drives them.
fuzz_tests() {
    build "$project_dir/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DVIRGOLANDE_FUZZ=ON -DBUILD_TESTING=ON
    (cd "$project_dir/build-fuzz" && ctest -j"$jobs" --output-on-failure -L fuzz)
}

# What a school is handed: ./scripts/release.sh writes dist/, whose files are listed and
# checked; from the package and the site built above.
release_check() {
    VIRGOLANDE_DEB_DIR="$project_dir/build-tests/tests/package/debs" \
        VIRGOLANDE_WEB_BUILD="$project_dir/build-web-tests" bash "$project_dir/tests/check_release.sh"
}

start=$SECONDS
stage "desktop tests" desktop_tests
stage "browser tests" web_tests
stage "fuzzing" fuzz_tests
stage "release check" release_check
echo "== all tests passed in $((SECONDS - start)) s"
