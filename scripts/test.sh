#!/usr/bin/env bash
# Installs what Orlimba needs, builds everything in build/ and runs every
# test. Exits non-zero when the build or any test fails.
# Run from a clone: bash scripts/test.sh (uses sudo for apt-get when not root).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# A build that registers no test at all is a broken build, not a pass.
ctest --test-dir build --output-on-failure --no-tests=error -j2
