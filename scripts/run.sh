#!/usr/bin/env bash
# Installs what Orlimba needs, builds it in build/ and starts it.
# Run from a clone: bash scripts/run.sh (uses sudo for apt-get when not root).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target orlimba -j"$(nproc)"
exec ./build/orlimba
