#!/usr/bin/env bash
# Writes dist/, ready to hand to a school: the Debian package, the browser edition's site
# as a zip (one folder, virgolande/, to copy to a web server), the SCORM 1.2 package for a
# learning platform and SHA256SUMS of them.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$project_dir/scripts/web-common.sh"

need_packages "${build_packages[@]}" build-essential debhelper zip
need_web_tools

dist=$project_dir/dist
version=$(dpkg-parsechangelog -l "$project_dir/debian/changelog" -S Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$dist"
mkdir -p "$dist"

debian_package "$work/debian"
# The package alone: not its debugging symbols (-dbgsym), which a school does not need.
mv "$work"/debian/virgolande_*.deb "$dist"/

build_web "$project_dir/build-release-web" -DBUILD_TESTING=OFF
cp -r "$project_dir/build-release-web/web/site" "$work/virgolande"
(cd "$work" && zip -q -r -X "$dist/virgolande-web_$version.zip" virgolande)
cp "$project_dir/build-release-web/web/virgolande-scorm12.zip" "$dist/virgolande-scorm12_$version.zip"

(cd "$dist" && sha256sum -- *.deb *.zip >SHA256SUMS)
echo "Written to $dist:"
ls -l "$dist"
