#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
scripts/construire.sh
exec build/velmor-studio-cm "$@"
