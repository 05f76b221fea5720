#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what a user gets:
# the installed torvio-cli works from outside the source tree on the shipped
# data, the desktop entry and the AppStream metadata validate, and the
# Debian package holds the expected files and dependencies and passes lintian.
# Usage: scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
share=$tmp/usr/share
cd "$tmp"

# The installed tool on the installed data, run from a folder without data.
"$tmp/usr/bin/torvio-cli" table --data "$share/torvio/Daten" Liga2024.25 >table.txt
grep -q '^  1 FC Bayern München  *34 ' table.txt || fail "installed torvio-cli table: wrong output"
"$tmp/usr/bin/torvio-cli" check --data "$share/torvio/Daten" >/dev/null || fail "shipped data does not check"
# Import into a copy without a name table: the tool finds the shipped one
# relative to its own folder.
cp -r "$share/torvio/Daten" work
rm work/vereinsnamen.dat
"$tmp/usr/bin/torvio-cli" import --data work "$repo/tests/fixtures/openfootball/2025-26/1-bundesliga.txt" \
  | grep -q 'schon auf dem Stand' || fail "installed torvio-cli import does not find its name table"

# Update: the installed tool finds its fetch program in lib/torvio; a
# file:// mirror of the source needs no net.
"$tmp/usr/bin/torvio-cli" update --data work --season 2025 --source openfootball \
  --base-url "file://$repo/tests/fixtures/openfootball" | grep -q 'schon auf dem Stand' \
  || fail "installed torvio-cli update"
ldd "$tmp/usr/bin/torvio-cli" | grep -q Network && fail "installed torvio-cli loads Qt Network"

# Charts: the installed tool finds its chart program in lib/torvio and
# draws without a display.
env -u DISPLAY -u WAYLAND_DISPLAY "$tmp/usr/bin/torvio-cli" chart --data "$share/torvio/Daten" Liga2012.13 \
  placements --team FCB --out "$tmp/kurve.png" || fail "installed torvio-cli chart"
head -c 8 "$tmp/kurve.png" | grep -q PNG || fail "installed torvio-cli chart: no PNG"

# Help and version answer without a display; the manual pages and the
# completion are installed.
"$tmp/usr/bin/torvio-cli" --help | grep -q '^  torvio-cli alltime ' || fail "torvio-cli --help"
"$tmp/usr/bin/torvio" --version | grep -qx 'torvio [0-9.]*' || fail "torvio --version"
zcat "$share/man/man1/torvio-cli.1.gz" | grep -q '^\.B torvio\\-cli seasonstat$' \
  || fail "torvio-cli(1) does not list seasonstat"
bash -n "$share/bash-completion/completions/torvio-cli" || fail "bash completion does not parse"

desktop-file-validate "$share/applications/torvio.desktop"
validation=$(appstreamcli validate --no-net --pedantic "$share/metainfo/de.torvio.Torvio.metainfo.xml" 2>&1) \
  || fail "$validation"
grep -q '^W:' <<<"$validation" && fail "$validation"

# The Debian package: its files and its declared dependencies.
(cd "$build" && cpack -G DEB -B "$tmp/package" >/dev/null)
deb=$(ls "$tmp"/package/torvio_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' >files.txt
expected=(/usr/bin/torvio /usr/bin/torvio-cli /usr/lib/torvio/torvio-chart
  /usr/lib/torvio/torvio-fetch
  /usr/share/torvio/Daten/Liga1963.64 /usr/share/torvio/Daten/Liga2025.26
  /usr/share/torvio/Daten/alleteams.dat /usr/share/torvio/Daten/vereinsnamen.dat
  /usr/share/applications/torvio.desktop /usr/share/icons/hicolor/scalable/apps/torvio.svg
  /usr/share/metainfo/de.torvio.Torvio.metainfo.xml /usr/share/torvio/screenshots/tabelle.png
  /usr/share/man/man1/torvio.1.gz /usr/share/man/man1/torvio-cli.1.gz
  /usr/share/bash-completion/completions/torvio-cli
  /usr/share/doc/torvio/README.md /usr/share/doc/torvio/README.de.md
  /usr/share/doc/torvio/copyright /usr/share/doc/torvio/changelog.Debian.gz)
[ -f "$repo/data/Torvio.rtf" ] && expected+=(/usr/share/torvio/Torvio.rtf)
for f in "${expected[@]}"; do
  grep -qx "$f" files.txt || fail "package lacks $f"
done
# The copyright file states the program's own licence beside the data's.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/torvio/copyright >copyright.txt
grep -q "GNU General Public License" copyright.txt || fail "copyright lacks the program's licence"
grep -q "MIT License" copyright.txt || fail "copyright lacks the data's licence"
if grep -v '^/usr/' files.txt | grep -vqx '/'; then fail "package installs outside /usr"; fi
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6charts6 libqt6svg6 qt6-translations-l10n fonts-dejavu-core; do
  grep -q "$d" <<<"$depends" || fail "package does not depend on $d"
done
doubles=$(tr ',' '\n' <<<"$depends" | awk '{print $1}' | sort | uniq -d)
[ -z "$doubles" ] || fail "package depends twice on: $doubles"
# lintian: any error fails; the warnings are shown.
lintian --tag-display-limit 0 "$deb" >lintian.txt 2>&1 || true
cat lintian.txt
if grep -q '^E:' lintian.txt; then fail "lintian reports errors"; fi
echo "install and package checks passed: $(basename "$deb"), $(wc -l <files.txt) entries"
