# Shared by web.sh and test.sh for the browser edition: Emscripten, Node and Chromium
# from Debian's archive (installed when missing), and the Emscripten build.
# Source common.sh first.

web_packages=(cmake ninja-build fonts-comic-neue emscripten chromium python3 nlohmann-json3-dev)

need_web_tools() {
    need_packages "${web_packages[@]}"
    # Some machines carry another Node (NodeSource's, which brings its own npm): use it
    # when it answers, else Debian's (npm ci then reaches the registry over HTTPS).
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        need_packages nodejs npm ca-certificates
    fi
    # Emscripten's tools load acorn from Debian's Node module folders, which a Node not
    # from Debian does not search by itself.
    export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"
}

# npm_ci DIR: installs DIR's npm packages as its package-lock.json pins them, once per run of
# the calling script and the scripts it starts (VIRGOLANDE_NPM_DONE lists the folders done).
npm_ci() {
    local dir
    dir=$(cd "$1" && pwd)
    case ":${VIRGOLANDE_NPM_DONE:-}:" in *":$dir:"*) return 0 ;; esac
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
    export VIRGOLANDE_NPM_DONE="${VIRGOLANDE_NPM_DONE:+$VIRGOLANDE_NPM_DONE:}$dir"
}

# build_web DIR [cmake options...]: configures (once) and builds the browser edition in DIR;
# the static site lands in DIR/web/site.
build_web() {
    local dir=$1
    shift
    # The teacher's page draws its QR codes with an npm package, pinned in web/package-lock.json.
    npm_ci "$project_dir/web"
    emcmake cmake -S "$project_dir" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
