#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it: file list,
# dependencies, the desktop entry and metainfo validators, and that the
# program unpacked into a throwaway root starts.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/orlimba-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/orlimba_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no orlimba_*.deb was written"

version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "0.1.0" ] || fail "package version is '$version', not 0.1.0"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libqt6sql6 \
           libqt6sql6-sqlite qt6-qpa-plugins libzint2.11 fonts-dejavu-core fonts-droid-fallback; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
# The catalogue of real label stocks is optional: recommended, never required.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "\bglabels-data\b" <<<"$recommends" || fail "Recommends lacks glabels-data: $recommends"
if grep -q "glabels" <<<"$depends"; then fail "Depends names glabels: $depends"; fi
grep -q "\bqt6-translations-l10n\b" <<<"$recommends" || fail "Recommends lacks qt6-translations-l10n: $recommends"
# Build and test tools must not be dragged onto a shop's computer.
for dep in libzxing libgtest libbenchmark qt6-base-dev; do
  if grep -q "$dep" <<<"$depends"; then fail "Depends names build/test package $dep"; fi
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' >"$work/files"
for f in /usr/bin/orlimba \
         /usr/share/applications/com.ventrisk.Orlimba.desktop \
         /usr/share/metainfo/com.ventrisk.Orlimba.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/orlimba.svg \
         /usr/share/icons/hicolor/48x48/apps/orlimba.png \
         /usr/share/icons/hicolor/256x256/apps/orlimba.png; do
  grep -qx "$f" "$work/files" || fail "package lacks $f"
done
if grep -Eq '^/usr/(include|lib)/|test_|bench_|fuzz_' "$work/files"; then
  fail "package carries development or test files: $(grep -E '^/usr/(include|lib)/|test_|bench_|fuzz_' "$work/files" | head -3)"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/com.ventrisk.Orlimba.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.ventrisk.Orlimba.metainfo.xml" >/dev/null
grep -qx 'Exec=orlimba' "$root/usr/share/applications/com.ventrisk.Orlimba.desktop" || fail "Exec is not orlimba"

# The unpacked program starts with a prepared configuration and makes its store.
home="$work/home"
mkdir -p "$home/.config/Orlimba" "$home/datos"
printf '{\n  "data_dir": "%s"\n}' "$home/datos" >"$home/.config/Orlimba/config.json"
HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen "$root/usr/bin/orlimba" &
pid=$!
for _ in $(seq 1 100); do
  [ -s "$home/datos/orlimba.db" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the unpacked program exited early"
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -s "$home/datos/orlimba.db" ] || fail "the unpacked program did not create its store"
echo "check-package: $(basename "$deb") ok ($(wc -l <"$work/files") entries; Depends: $depends)"
