#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build needs and is missing.
#   scripts/instalar-dependencias.sh [extra package...]
set -euo pipefail

paquetes=(cmake ninja-build g++ make pkg-config qt6-base-dev libsqlite3-dev libcups2-dev libgtest-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          fonts-liberation2 poppler-utils "$@")

faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Instalando: ${faltan[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
