#!/usr/bin/env bash
# Installs what is missing, builds the browser edition and audits it with Lighthouse (pinned in
# web/audit/package-lock.json) in Debian's chromium: a phone (Lighthouse's mobile preset, held
# upright, then the same phone held sideways) and a desktop. Prints each category's score.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$project_dir/scripts/web-common.sh"

need_web_tools
build_web "$project_dir/build-web" -DBUILD_TESTING=OFF
(cd "$project_dir/web/audit" && npm ci --no-audit --no-fund --loglevel=error)

site="$project_dir/build-web/web/site"
port=${PORT:-8091}
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1

reports=$(mktemp -d)
audit() {
    local name=$1
    shift
    node "$project_dir/web/audit/node_modules/lighthouse/cli/index.js" "http://127.0.0.1:$port/" \
        --chrome-path=/usr/bin/chromium --chrome-flags="--headless --no-sandbox" \
        --only-categories=performance,accessibility,best-practices --output=json \
        --output-path="$reports/$name.json" --quiet "$@"
    node -e 'const r = require(process.argv[1]);
             console.log(process.argv[2].padEnd(16), Object.values(r.categories)
               .map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(", "));' "$reports/$name.json" "$name"
}
audit mobile
audit "mobile sideways" --screenEmulation.width=823 --screenEmulation.height=412 --screenEmulation.mobile \
    --screenEmulation.deviceScaleFactor=1.75
audit desktop --preset=desktop
rm -rf "$reports"
