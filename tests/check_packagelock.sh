#!/usr/bin/env bash
# The set-up scripts wait while another program holds the package manager's lock, then go on:
# the lock is held for a few seconds (as apt and dpkg hold it, with fcntl), and an install of
# a package that is already there (never upgraded) must end after its release, and well.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: only root may hold the package manager's lock"
    exit 77
fi
tmp=$(mktemp -d)
trap 'kill ${holder:-} 2>/dev/null || true; rm -rf "$tmp"' EXIT

python3 - "$tmp" <<'PYTHON' &
import fcntl, pathlib, sys, time
work = pathlib.Path(sys.argv[1])
with open('/var/lib/dpkg/lock-frontend', 'a') as lock:
    fcntl.lockf(lock, fcntl.LOCK_EX)
    (work / 'held').touch()
    time.sleep(3)
    (work / 'released').touch()
PYTHON
holder=$!
for _ in $(seq 100); do [ -e "$tmp/held" ] && break; sleep 0.1; done
[ -e "$tmp/held" ] || { echo "FAIL: the lock was not taken"; exit 1; }

apt_get install -y -q --no-upgrade dpkg | tee "$tmp/output"
[ -e "$tmp/released" ] || { echo "FAIL: apt-get went on while the lock was held"; exit 1; }
grep -q "waits for it" "$tmp/output" || { echo "FAIL: the wait was not announced"; exit 1; }
echo "waited for the lock, then installed"
