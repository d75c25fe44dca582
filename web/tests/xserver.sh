#!/usr/bin/env bash
# xserver.sh COMMAND...: runs COMMAND on a private X server of its own (Xvfb takes a free
# display and says which once it is ready), so that tests run side by side each have theirs.
set -euo pipefail
tmp=$(mktemp -d)
trap 'kill "$xserver" 2>/dev/null && wait "$xserver"; rm -rf "$tmp"' EXIT
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 2400x1800x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/log" &
xserver=$!
read -r display <"$tmp/display" || { cat "$tmp/log" >&2; echo "Xvfb did not start" >&2; exit 1; }
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
