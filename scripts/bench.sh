#!/usr/bin/env bash
# Builds VIRGOLANDE in Release with its benchmarks and prints, on a private X server, the
# time from start to a visible window, the peak memory once shown and the cost of one
# slider step, each against a bare Qt baseline measured in the same run; then plays 1,000
# whole series and prints the memory they leave, also under AddressSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" xvfb xauth libx11-dev libxdamage-dev
dir="$project_dir/build-bench"
build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVIRGOLANDE_BENCHMARKS=ON

rounds=15
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# No window manager: the windows show exactly when the programs map them. The screen holds
# the program's window and, below it, the bare slider's.
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1280x1600x24 -nolisten tcp" bash -c '
    "$1/bench/startup" "$2" "$1/ui/virgolande" "$1/bench/baseline" && echo && "$1/bench/sliderstep" "$2"
' bench "$dir" "$rounds"

# A whole school day in the real window, offscreen as in the tests: the memory must not grow.
# Then the same day built with AddressSanitizer, whose leak check reports at the exit.
echo
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "$dir/bench/soak" 1000
asan="$project_dir/build-bench-asan"
build "$asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DVIRGOLANDE_SANITIZE=ON \
    -DBUILD_TESTING=OFF -DVIRGOLANDE_BENCHMARKS=ON
echo
echo "Under AddressSanitizer (leaks reported at the exit):"
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$asan/bench/soak" 1000
echo "  no leak reported"
