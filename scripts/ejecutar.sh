#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its databases in
# build/Tarvelo/Tablas (made from the delivered ones at the first build; later
# builds never replace the user's data).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
OBJETIVO=tarvelo "$raiz/scripts/compilar.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No hay pantalla: ejecútelo desde un escritorio, o con 'xvfb-run -a $0' (paquetes xvfb y xauth)." >&2
    exit 1
fi
exec "$raiz/build/Tarvelo/tarvelo"
