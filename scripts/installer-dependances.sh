#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian 12 machine: the Debian packages that are
# missing (only those, so a machine that has them all never calls apt), then the npm packages of the
# lock file. Runs as root on the project's machines; uses sudo when it is not root.
set -euo pipefail
cd "$(dirname "$0")/.."

# The interface's build tools need Node.js 20.19 or later, and Debian 12's own nodejs is 18: apt cannot
# provide it. Checked before anything else, so that such a machine learns what to do at once rather than
# after a long install and an obscure failure of npm. Nothing is downloaded here.
node_minimum_majeure=20
node_minimum_mineure=19

# True when the version, as `node --version` prints it ("v20.19.0"), is at least 20.19.
version_node_suffisante() {
  local version="${1#v}" majeure mineure
  [[ "$version" =~ ^([0-9]+)\.([0-9]+)(\.|$) ]] || return 1
  majeure=$((10#${BASH_REMATCH[1]}))
  mineure=$((10#${BASH_REMATCH[2]}))
  ((majeure > node_minimum_majeure || (majeure == node_minimum_majeure && mineure >= node_minimum_mineure)))
}

version_node="$(node --version 2>/dev/null || true)"
if ! version_node_suffisante "$version_node"; then
  {
    if [ -z "$version_node" ]; then
      echo "Node.js est introuvable sur cette machine."
    else
      echo "Node.js $version_node est trop ancien."
    fi
    echo "La construction de l'interface demande Node.js 20.19 ou plus récent (Debian 12 fournit la version 18)."
    echo "Installez-le depuis NodeSource (https://github.com/nodesource/distributions, paquet nodejs 22.x)"
    echo "ou avec nvm (https://github.com/nvm-sh/nvm, puis « nvm install 22 »), et relancez cette commande."
  } >&2
  exit 1
fi

paquets=(
  build-essential cmake pkg-config clang-format
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev zlib1g-dev nlohmann-json3-dev libgtest-dev libssl-dev
  webkit2gtk-driver xvfb xauth x11-utils desktop-file-utils
  poppler-utils
  python3-cryptography
  zbar-tools librsvg2-bin qrencode
  chromium
)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  echo "Installation des paquets Debian : ${manquants[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

# npm ci on a fresh clone, and again whenever the lock file changed since the last install.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
