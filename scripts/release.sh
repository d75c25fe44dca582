#!/usr/bin/env bash
# Writes dist/, ready to hand to a school: the Debian package, the browser edition's site
# as a zip (one folder, virgolande/, to copy to a web server), the SCORM 1.2 package for a
# learning platform and SHA256SUMS of them.
# What the same run has already built may be handed in rather than built again (the test
# command does so): VIRGOLANDE_DEB_DIR, a folder holding the package dpkg-buildpackage made
# from these sources; VIRGOLANDE_WEB_BUILD, a build folder of the browser edition (its
# published site and SCORM package, which the tests' build makes alike).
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

debs=${VIRGOLANDE_DEB_DIR:-$work/debian}
[ -n "${VIRGOLANDE_DEB_DIR:-}" ] || debian_package "$debs"
packages=("$debs"/virgolande_"$version"_*.deb)
[ -f "${packages[0]}" ] || { echo "no virgolande $version package in $debs" >&2; exit 1; }
# The package alone: not its debugging symbols (-dbgsym), which a school does not need.
cp "${packages[@]}" "$dist"/

web_build=${VIRGOLANDE_WEB_BUILD:-$project_dir/build-release-web}
[ -n "${VIRGOLANDE_WEB_BUILD:-}" ] || build_web "$web_build" -DBUILD_TESTING=OFF
cp -r "$web_build/web/site" "$work/virgolande"
(cd "$work" && zip -q -r -X "$dist/virgolande-web_$version.zip" virgolande)
cp "$web_build/web/virgolande-scorm12.zip" "$dist/virgolande-scorm12_$version.zip"

(cd "$dist" && sha256sum -- *.deb *.zip >SHA256SUMS)
echo "Written to $dist:"
ls -l "$dist"
