#!/usr/bin/env bash
# Checks a built Debian package: its name, version and dependencies, its contents (the program,
# the seed folders, the menu entry, the icons, the AppStream metadata), the validators and lintian,
# and that the program unpacked from it seeds a fresh user's data folder from the installed seed
# folders. Exits non-zero on the first failed check.
#
#   check_package.sh tarvo_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
fail() { echo "check_package: $*" >&2; exit 1; }
pass() { echo "check_package: ok: $*"; }

field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
[ "$(basename "$deb")" = "tarvo_${version}_$(field Architecture).deb" ] || fail "file name $(basename "$deb") does not name version $version"
program_version=$(sed -n -E 's/.*kVersion(Major|Minor|Revision) = ([0-9]+);.*/\2/p' src/ui/common/program_version.h | paste -sd.)
[ "$version" = "$program_version" ] || fail "package version $version, program version $program_version"
depends=$(field Depends)
# The Qt and HarfBuzz libraries come from dpkg-shlibdeps, the rest are named by the build.
for d in libqt6widgets6 libharfbuzz-subset0 fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n xdg-utils; do
  [[ ", $depends," == *", $d "* || ", $depends," == *", $d,"* ]] || fail "Depends lacks $d: $depends"
done
pass "version $version, depends on the libraries, fonts, translations and opener"

contents=$(dpkg-deb -c "$deb")
listing=$(awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' <<<"$contents")
has() { grep -qxF -- "$1" <<<"$listing" || fail "package lacks $1"; }
has ./usr/bin/tarvo
for d in DATA TarvoPicture SystemData SystemData/札幌市建設局パターン SystemData/三重県降雨パターン; do
  has "./usr/share/tarvo/$d/"
done
while IFS= read -r f; do has "./usr/share/tarvo/${f#seed/}"; done < <(find seed -type f ! -name .gitkeep | sort)
! grep -q '\.gitkeep$' <<<"$listing" || fail "package holds placeholder files"
has ./usr/share/applications/tarvo.desktop
has ./usr/share/metainfo/jp.norvan.tarvo.metainfo.xml
icon_sizes=(16 22 24 32 48 64 128 256)
for s in "${icon_sizes[@]}"; do has "./usr/share/icons/hicolor/${s}x${s}/apps/tarvo.png"; done
has ./usr/share/icons/hicolor/scalable/apps/tarvo.svg
has ./usr/share/man/man1/tarvo.1.gz
has ./usr/share/doc/tarvo/copyright
has ./usr/share/doc/tarvo/changelog.gz
grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/tarvo$' <<<"$contents" || fail "usr/bin/tarvo is not an executable owned by root"
pass "contents: program, seed folders, menu entry, icons, metainfo, manual, documents"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"

# Each icon is as large as the folder it stands in says (the PNG header's width and height).
for s in "${icon_sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${s}x${s}/apps/tarvo.png
  size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png") ||
    fail "$png is not a PNG picture"
  [ "$size" = "${s}x$s" ] || fail "$png is $size"
done
cmp -s "$root/usr/share/icons/hicolor/32x32/apps/tarvo.png" seed/tarvo.png || fail "the menu icon is not the screens' icon"
pass "icons in their sizes"

desktop=$root/usr/share/applications/tarvo.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
for line in 'Exec=tarvo' 'Icon=tarvo' 'Categories=Science;Engineering;'; do
  grep -qxF "$line" "$desktop" || fail "tarvo.desktop lacks $line"
done
for key in 'Name\[ja\]' 'Comment\[ja\]'; do grep -qE "^$key=.+" "$desktop" || fail "tarvo.desktop lacks $key"; done
# The tree's check also finds the menu entry the metadata launches.
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate-tree failed"; }
pass "desktop-file-validate and appstreamcli validate-tree"

[ "$(zcat "$root/usr/share/doc/tarvo/changelog.gz" | head -n1 | sed -E 's/^tarvo \(([^)]+)\).*/\1/')" = "$version" ] ||
  fail "the changelog's latest entry is not for $version (packaging/changelog)"
# Errors and warnings fail; the informational tags are shown.
rc=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || rc=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$rc" -eq 0 ] || fail "lintian reports errors or warnings"
pass "lintian"

# The program from the unpacked package, for a user with a fresh documents folder.
mkdir -p "$work/Documents" && mkdir -m 700 "$work/runtime"
env -u TARVO_INSTALL_DIR -u TARVO_OPENER QT_QPA_PLATFORM=offscreen TARVO_EXIT_AFTER_START=1 \
  TARVO_DOCUMENTS_DIR="$work/Documents" XDG_RUNTIME_DIR="$work/runtime" timeout 900 "$root/usr/bin/tarvo" ||
  fail "the unpacked program ended with $?"
data=$work/Documents/Norvan/TARVO-2
for d in DATA SystemData/札幌市建設局パターン SystemData/三重県降雨パターン; do
  [ -d "$data/$d" ] || fail "the data folder lacks $d"
done
for f in "$root"/usr/share/tarvo/TarvoPicture/*; do
  cmp -s "$f" "$data/TarvoPicture/$(basename "$f")" || fail "the data folder lacks the seed file TarvoPicture/$(basename "$f")"
done
pass "the unpacked program seeded $data from the installed seed folders"
