#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the shape of the sources (clang-format for the
# host; ESLint, Prettier, dependency-cruiser's layer rules and knip for the interface), then runs every
# test: host tests (ctest), interface tests (vitest) and the end-to-end scenarios (e2e/, real desktop
# window under Xvfb and headless Chromium). Stops at the first failing group and exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
scripts/construire.sh

echo "== Forme de l'hôte (clang-format)"
git ls-files -z -- 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' | xargs -0 clang-format --dry-run --Werror

echo "== Forme de l'interface (ESLint, Prettier, couches, code inutilisé)"
npm run --silent lint

echo "== Tests de l'hôte (ctest)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

echo "== Tests de l'interface (vitest)"
npx vitest run

echo "== Scénarios de bout en bout"
npx vitest run --config vitest.e2e.config.ts
