#!/usr/bin/env bash
# Installs what is missing, builds VIRGOLANDE and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "virgolande: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2
    exit 1
fi

need_packages "${build_packages[@]}" "${voice_packages[@]}"
build "$project_dir/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
exec "$project_dir/build/ui/virgolande"
