#!/usr/bin/env bash
# Runs each text parser's fuzz target longer than the test command does:
#   ./scripts/fuzz.sh [RUNS]   (inputs per target, 10 000 000 unless told)
# Each target keeps what it found in build-fuzz/fuzz/corpus/; a broken property stops it and
# leaves the input in build-fuzz/fuzz/ (fuzz_NAME-crash-*), to be made a row of the Qt Test
# table of the parser.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${fuzz_packages[@]}"
runs=${1:-10000000}
build "$project_dir/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVIRGOLANDE_FUZZ=ON -DBUILD_TESTING=ON
fuzz=$project_dir/build-fuzz/fuzz
for target in fuzz_reading fuzz_placing fuzz_settings fuzz_report; do
    start=$SECONDS
    "$fuzz/$target" -runs="$runs" -max_len=512 -print_final_stats=1 -artifact_prefix="$fuzz/$target-" \
        "$fuzz/corpus/$target" "$project_dir/fuzz/seeds/$target" 2>&1 | grep -E '^(stat::|Done|INFO: seed corpus)|property|ERROR|SUMMARY'
    echo "== $target: $runs inputs in $((SECONDS - start)) s, corpus of $(ls "$fuzz/corpus/$target" | wc -l) inputs"
done
