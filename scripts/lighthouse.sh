#!/usr/bin/env bash
# Installs what is missing, builds the browser edition and audits it with Lighthouse (pinned in
# web/audit/package-lock.json) in Debian's chromium: a phone (Lighthouse's mobile preset, held
# upright, then the same phone held sideways) and a desktop. Prints each category's score.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$project_dir/scripts/web-common.sh"

need_web_tools
build_web "$project_dir/build-web" -DBUILD_TESTING=OFF
npm_ci "$project_dir/web/audit"

site="$project_dir/build-web/web/site"
port=${PORT:-8091}
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >/dev/null 2>&1 &
server=$!
reports=$(mktemp -d)
trap 'kill $server; rm -rf "$reports"' EXIT
# Audited once the server answers, not after a guess at how long it takes to start.
until (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
    kill -0 "$server" 2>/dev/null || { echo "the server did not start on port $port" >&2; exit 1; }
    sleep 0.1
done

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
