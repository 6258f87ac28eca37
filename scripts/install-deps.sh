#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test Orlimba.
# Safe to run again; never asks questions.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev
  libqt6sql6-sqlite libsqlite3-dev libqt6svg6 libqt6opengl6-dev libgl-dev
  libqt6sql6-psql postgresql  # the store on a shop server; the tests start their own throw-away cluster
  qt6-translations-l10n  # Qt's own dialogs and message-box buttons in Spanish, Catalan, Portuguese and French
  qt6-l10n-tools  # lupdate and lrelease: the translations/*.ts files into .qm, and test_translations
  libzint-dev nlohmann-json3-dev
  libdeflate-dev  # the Z64 (zlib stream) graphics of ZPL label printers
  libcups2-dev  # label printers on a system queue, sent raw
  fuse3 bindfs  # test_network_disk mounts a FUSE file system to see the network-disk warning
  cups cups-client  # test_label_printer and test_output start their own cupsd and make raw queues with lpadmin
  qpdf  # test_output checks the PDF whose pages share one label with qpdf --check
  libzxing-dev zxing-cpp-tools zbar-tools
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick poppler-utils sqlite3
  fonts-urw-base35 fonts-liberation2 fonts-dejavu-core
  fonts-droid-fallback  # the fullwidth plus "＋" of the interface texts: no other font here has it
  tango-icon-theme  # full-colour toolbar icons (Adwaita 43 keeps only symbolic ones); public domain
  desktop-file-utils appstream dpkg-dev file
  glabels-data  # label-template files: the catalogue of real stocks the tests read
  dbus-daemon dbus-bin at-spi2-core  # bench/with_a11y_bridge.sh: the accessibility bus (its --listen and --orca modes name their own extra packages)
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
