#!/usr/bin/env bash
# Installs what is missing, builds the browser edition and serves it on this machine only
# (http://127.0.0.1:8080/ by default; another port with PORT=8000 ./scripts/web.sh).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$project_dir/scripts/web-common.sh"

need_web_tools
build_web "$project_dir/build-web" -DBUILD_TESTING=OFF
site="$project_dir/build-web/web/site"
port=${PORT:-8080}
echo "VIRGOLANDE in the browser: http://127.0.0.1:$port/  (the folder served: $site; Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
