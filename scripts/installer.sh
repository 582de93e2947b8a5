#!/usr/bin/env bash
# Installs the application on this computer: installs what is missing, builds, then copies the
# executable, its menu entry and its icon under the prefix given (default /usr/local; ~/.local installs
# for the current user only, without administrator rights). Uses sudo for the copy when the prefix is
# not writable and the user is not root.
#   scripts/installer.sh [préfixe]
set -euo pipefail
cd "$(dirname "$0")/.."

prefixe="${1:-/usr/local}"
case "$prefixe" in
  /*) ;;
  *) echo "Le préfixe d'installation doit être un chemin absolu (reçu : « $prefixe »)." >&2; exit 1 ;;
esac

scripts/installer-dependances.sh
scripts/construire.sh

# The nearest folder of the prefix that already exists says whether the copy needs administrator rights.
existant="$prefixe"
while [ ! -e "$existant" ]; do existant="$(dirname "$existant")"; done
sudo_=""
if [ "$(id -u)" -ne 0 ] && [ ! -w "$existant" ]; then sudo_="sudo"; fi

$sudo_ cmake --install build --prefix "$prefixe"

# A theme folder that has an icon cache is read through it only: refresh it, or the menu shows no icon.
theme="$prefixe/share/icons/hicolor"
if [ -f "$theme/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null; then
  $sudo_ gtk-update-icon-cache --quiet "$theme"
fi

echo "Installé sous $prefixe : $prefixe/bin/velmor-studio-cm, avec son entrée dans le menu des applications."
