#!/usr/bin/env bash
# Usage: fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
build=${1:?build folder}
seconds=${2:-30}
export QT_QPA_PLATFORM=offscreen
seeds="$build/seeds"
rm -rf "$seeds"
"$build/fuzz/fuzz_make_seeds" "$seeds"
mkdir -p "$build/findings"
status=0
here=$(cd "$(dirname "$0")" && pwd)
# Label-template seeds: the kept inputs, and the installed catalogue when there is one.
mkdir -p "$seeds/stock"
cp "$here/../tests/data/fuzz/stock/"* "$seeds/stock/"
if [ -d /usr/share/libglabels-3.0/templates ]; then
  cp /usr/share/libglabels-3.0/templates/*.xml "$seeds/stock/"
fi
for target in config document barcode stock; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
  "$build/fuzz/fuzz_$target" "$corpus" "$seeds/$target" \
    -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=4096 -timeout=20 \
    -artifact_prefix="$build/findings/${target}-" -print_final_stats=1 || status=1
done
exit $status
