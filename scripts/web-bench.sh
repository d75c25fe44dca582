#!/usr/bin/env bash
# Builds the browser edition and prints its figures (first-visit transfer, time to a
# usable page against a static page, cost of a step of A against a bare range input),
# then saves the README's screenshots of the page (screenshots/web-*.png).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$project_dir/scripts/web-common.sh"

need_web_tools
build_web "$project_dir/build-web" -DBUILD_TESTING=ON
npm_ci "$project_dir/web/tests"
# The figures are the published page's; the screenshots play a known series in the tests' build.
VIRGOLANDE_SITE="$project_dir/build-web/web/site" node "$project_dir/web/bench/bench.mjs"
VIRGOLANDE_SITE="$project_dir/build-web/web/tests/site" node "$project_dir/web/bench/screenshots.mjs" "$project_dir/screenshots"
