#!/usr/bin/env bash
# Builds the interface into dist/ and the host into build/ (the asset table is made from dist/).
set -euo pipefail
cd "$(dirname "$0")/.."
npm run build
cmake -S . -B build -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build build -j"$(nproc)"
