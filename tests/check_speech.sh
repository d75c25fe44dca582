#!/bin/bash
# The words the game composes are ones a real engine says: Debian's espeak-ng, with its
# French voice, turns each sentence printspeech prints into a WAV as long as its words take
# to say (about a quarter of a second a word at espeak-ng's default rate).
# check_speech.sh PRINTSPEECH; exits 77 (skipped) without espeak-ng.
set -euo pipefail

if ! command -v espeak-ng >/dev/null; then
    echo "espeak-ng is not installed: skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count=0
while IFS= read -r sentence; do
    count=$((count + 1))
    espeak-ng -v fr -w "$work/$count.wav" "$sentence" </dev/null
    python3 - "$work/$count.wav" "$sentence" <<'PYTHON'
import re
import sys
import wave

with wave.open(sys.argv[1]) as sound:
    seconds = sound.getnframes() / sound.getframerate()
words = len(re.split(r"[\s-]+", sys.argv[2].strip()))
print(f"{seconds:.2f} s for {words} words: {sys.argv[2]}")
if not 0.1 * words <= seconds <= 0.6 * words:
    sys.exit(f"not the length of {words} words said")
PYTHON
done < <("$1")
[ "$count" -gt 0 ]
