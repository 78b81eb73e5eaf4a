#!/usr/bin/env bash
# Builds the Debian package, checks what it holds, lets lintian judge it when lintian is there
# and runs the console unpacked from it.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$work"/*.deb)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/corvantis ./usr/games/corvantis-cli ./usr/share/corvantis/all.col \
         ./usr/share/corvantis/patf.txt ./usr/share/applications/org.corvantis.Corvantis.desktop \
         ./usr/share/metainfo/org.corvantis.Corvantis.metainfo.xml \
         ./usr/share/man/man6/corvantis.6.gz ./usr/share/man/man6/corvantis-cli.6.gz \
         ./usr/share/doc/corvantis/copyright ./usr/share/doc/corvantis/changelog.gz \
         ./usr/share/icons/hicolor/256x256/apps/org.corvantis.Corvantis.png \
         ./usr/share/icons/hicolor/scalable/apps/org.corvantis.Corvantis.svg; do
    grep -q " $f\$" <<<"$contents" || { echo "the package lacks $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 fonts-liberation hicolor-icon-theme; do
    grep -q "$needed" <<<"$depends" || { echo "no dependency on $needed: $depends"; exit 1; }
done
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 1 ]] || { echo "no extended description"; exit 1; }
if command -v lintian >/dev/null; then
    if ! verdict=$(lintian --fail-on error,warning "$deb" 2>&1); then
        echo "lintian: $verdict"
        exit 1
    fi
fi
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
line=$(cd "$work" && "$work/root/usr/games/corvantis-cli" state patf.txt)
[[ ${#line} -eq 129 ]] || { echo "unexpected state line: $line"; exit 1; }
echo "package: $(basename "$deb")"
echo "depends: $depends"
