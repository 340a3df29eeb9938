#!/usr/bin/env bash
# The Debian package installs and works: built by scripts/package.sh, its
# Depends and contents checked, unpacked into a throwaway root, and the
# program run from there in a clean environment on a new data folder in the
# user's own data directory. Exits 77 (skipped) when the packaging tools are
# missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli pdftotext pdffonts; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: packaging tools missing (${missing[*]}); scripts/install-deps.sh installs them"
  exit 77
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(scripts/package.sh)
echo "package: $deb"
id=$(sed -n 's/^set(BENCHKEEP_APP_ID \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$id" ] || fail "no BENCHKEEP_APP_ID in CMakeLists.txt"

# What dpkg-shlibdeps cannot see is declared; what it can see is there too.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in qt6-qpa-plugins libqt6sql6-sqlite libthai0 fonts-thai-tlwg libqt6widgets6 libqt6serialport6 libsodium23 libzint; do
  grep -Eq "(^|, )$package[^,]*" <<<"$depends" || fail "Depends lacks $package"
done
grep -q "libqt6sql6-psql" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks libqt6sql6-psql"

# Everything below /usr; no developer tool, no copied font; no maintainer
# script, so removing the package removes its own files and nothing else.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
grep -v '^\./usr/' <<<"$contents" | grep -v '^\./$' && fail "files outside /usr"
grep -E 'benchkeep-generate|\.(ttf|otf)$' <<<"$contents" && fail "a developer tool or a font is packed"
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v '^\./$' | sort | tr '\n' ' ')
[ "$control" = "./control ./md5sums " ] || fail "control members other than control and md5sums: $control"

root=$(mktemp -d /tmp/benchkeep-root.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
for icon in scalable/apps/$id.svg 16x16/apps/$id.png 48x48/apps/$id.png 256x256/apps/$id.png; do
  [ -f "$root/usr/share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done
# The screenshots the metainfo shows are the README's own.
for shot in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$root/usr/share/metainfo/$id.metainfo.xml"); do
  [ -f "docs/screens/$shot" ] || fail "screenshot $shot is not in docs/screens/"
done

# The program from the unpacked root, as a user starts it: no variable of
# this shell, a home of its own, a working folder without app_path.txt.
home="$root/home"
work="$root/work"
mkdir -p "$home" "$work"
program="$root/usr/bin/benchkeep"
run() { (cd "$work" && env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$program" "$@"); }

version=$(run --version)
[ "$version" = "benchkeep $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$version'"
shop="$home/.local/share/benchkeep"
echo 'install-check' | run --create-data-folder "$shop"
[ -f "$shop/data.abs" ] || fail "--create-data-folder made no $shop/data.abs"
# No --data-folder and no app_path.txt: the shop in the user's own folder.
run --pdf "$work/tax.pdf" service-tax-report --month 01 --year 2568
pdftotext "$work/tax.pdf" - | grep -q "รายงานภาษี" || fail "the PDF holds no Thai text"
pdffonts "$work/tax.pdf" | grep -q "^Laksaman " || fail "the PDF is not drawn in Laksaman (fonts-thai-tlwg)"
echo "package checked"
