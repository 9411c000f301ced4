#!/usr/bin/env bash
# Builds the Debian package build/skarbo_<version>_<arch>.deb from the install rules: the
# tree that `cmake --install` lays out under /usr, stripped, with the Debian files of
# packaging/debian/ and the dependencies of the shared libraries it links. lintian checks
# the package when it is installed; an error fails the script.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${SKARBO_BUILD_DIR:-$ROOT/build}"
umask 022

# Both return at once on a set-up machine and a built tree.
"$ROOT/scripts/setup.sh" >/dev/null
"$ROOT/scripts/build.sh" >/dev/null

WORK="$BUILD/package"
STAGE="$WORK/root"
rm -rf "$WORK"
mkdir -p "$STAGE"
trap 'rm -rf "$WORK"' EXIT
DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr >/dev/null

PRIVATE="$STAGE/usr/lib/skarbo"
ELF_FILES=("$STAGE/usr/bin/skarbo" "$PRIVATE"/*.so*)
strip --remove-section=.comment --remove-section=.note --strip-unneeded "${ELF_FILES[@]}"

VERSION="$("$STAGE/usr/bin/skarbo" --version | awk '{print $2}')"
ARCH="$(dpkg --print-architecture)"

DOC="$STAGE/usr/share/doc/skarbo"
mkdir -p "$DOC"
install -m 644 "$ROOT/packaging/debian/copyright" "$DOC/copyright"
gzip -9 -n -c "$BUILD/packaging/debian/changelog" > "$DOC/changelog.gz"

# dpkg-shlibdeps reads a source package's control file from the folder it runs in; the
# program's own libraries are in the package, found through their run paths (which it
# resolves inside the tree that has the DEBIAN folder).
mkdir -p "$WORK/src/debian" "$STAGE/DEBIAN"
printf 'Source: skarbo\n\nPackage: skarbo\nArchitecture: any\n' > "$WORK/src/debian/control"
SHLIBS="$(cd "$WORK/src" && dpkg-shlibdeps -O -l"$PRIVATE" "${ELF_FILES[@]}" 2>"$WORK/shlibdeps.log")" || {
  cat "$WORK/shlibdeps.log" >&2
  exit 1
}
SHLIBS="${SHLIBS#shlibs:Depends=}"

SIZE="$(du -sk --exclude=DEBIAN "$STAGE" | cut -f1)"
sed -e "s/\${Architecture}/$ARCH/" -e "s/\${Installed-Size}/$SIZE/" -e "s/\${shlibs:Depends}/$SHLIBS/" \
  "$BUILD/packaging/debian/control" > "$STAGE/DEBIAN/control"
(cd "$STAGE" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) > "$STAGE/DEBIAN/md5sums"
chmod 644 "$STAGE/DEBIAN/control" "$STAGE/DEBIAN/md5sums"

DEB="$BUILD/skarbo_${VERSION}_${ARCH}.deb"
rm -f "$BUILD"/skarbo_*.deb
dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$DEB" >/dev/null
echo "[package] $DEB ($(du -h "$DEB" | cut -f1))"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$DEB"
fi
