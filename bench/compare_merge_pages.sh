#!/usr/bin/env bash
# Whether two builds print the same roll: each build's bench_merge writes the
# first 200 labels of its merge job (bench_merge --write-pdf), every page is
# rasterised as raster print filters do (300 dpi, no anti-aliasing) and
# compared byte for byte, and the texts pdftotext reads must match.
#
#   bench/compare_merge_pages.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR
#
# Exits 0 when every page and the texts are the same, 1 otherwise.
set -euo pipefail

before=${1:?usage: $0 BEFORE_BUILD_DIR AFTER_BUILD_DIR}
after=${2:?usage: $0 BEFORE_BUILD_DIR AFTER_BUILD_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/merge-pages.XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

for side in before after; do
    build=${!side}
    mkdir -p "$work/$side"
    QT_QPA_PLATFORM=offscreen "$build/bench/bench_merge" --write-pdf="$work/$side.pdf"
    pdftoppm -r 300 -aa no -aaVector no -gray "$work/$side.pdf" "$work/$side/page"
    pdftotext "$work/$side.pdf" "$work/$side.txt"
done

pages_before=$(ls "$work/before" | wc -l)
pages_after=$(ls "$work/after" | wc -l)
status=0
if [ "$pages_before" -ne "$pages_after" ] || [ "$pages_before" -eq 0 ]; then
    echo "page count differs or is zero: $pages_before before, $pages_after after"
    status=1
fi
differing=0
for page in "$work"/before/*; do
    name=$(basename "$page")
    if ! cmp -s "$page" "$work/after/$name"; then
        echo "differs: $name"
        differing=$((differing + 1))
    fi
done
[ "$differing" -eq 0 ] || status=1
if ! cmp -s "$work/before.txt" "$work/after.txt"; then
    echo "pdftotext texts differ"
    status=1
fi
echo "pages: $pages_before, differing: $differing; PDF bytes: $(stat -c %s "$work/before.pdf") before, $(stat -c %s "$work/after.pdf") after"
exit $status
