#!/usr/bin/env bash
# ./scripts/release.sh writes dist/: a Debian package holding the program, a zip of the
# browser edition's site in one folder, the SCORM 1.2 package, and checksums that match them;
# their files listed.
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dist=$project_dir/dist

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$project_dir/scripts/release.sh"
(cd "$dist" && sha256sum -c SHA256SUMS) || fail "SHA256SUMS does not match"
[ "$(ls "$dist" | wc -l)" -eq 4 ] || fail "dist/ holds other files: $(ls "$dist")"

debs=("$dist"/virgolande_*.deb)
listing=$(dpkg-deb -c "${debs[0]}")
echo "$listing"
for file in ./usr/bin/virgolande ./usr/share/man/man1/virgolande.1.gz ./usr/share/man/fr/man1/virgolande.1.gz; do
    awk '{print $6}' <<<"$listing" | grep -qx "$file" || fail "the package lacks $file"
done

zips=("$dist"/virgolande-web_*.zip)
listing=$(unzip -l "${zips[0]}")
echo "$listing"
# The files that change between releases are named by their content (stage.<hash>.js).
for file in 'index\.html' 'stage\.[0-9a-f]*\.js' 'virgolande\.[0-9a-f]*\.js' 'virgolande\.[0-9a-f]*\.wasm' 'sw\.js' \
            'manifest\.webmanifest' 'ComicNeue-Regular\.[0-9a-f]*\.woff2'; do
    awk '{print $4}' <<<"$listing" | grep -qx "virgolande/$file" || fail "the site's zip lacks $file"
done

# The SCORM package holds the site at its root, beside its manifest.
scorm=("$dist"/virgolande-scorm12_*.zip)
listing=$(unzip -l "${scorm[0]}")
echo "$listing"
for file in 'imsmanifest\.xml' 'index\.html' 'scorm\.[0-9a-f]*\.js' 'virgolande\.[0-9a-f]*\.wasm'; do
    awk '{print $4}' <<<"$listing" | grep -qx "$file" || fail "the SCORM package lacks $file"
done
echo "dist/ is ready"
