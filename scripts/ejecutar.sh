#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its databases in
# build/Tarvelo/Tablas (made from the delivered ones at the first build; later
# builds never replace the user's data).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# The program opens windows: without a display there is no point in building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<FIN
No hay pantalla: ejecute $0 desde un escritorio. En una máquina sin
escritorio, README.md («Without a desktop») explica cómo verlo y usarlo en
una pantalla virtual.
There is no display: run $0 from a desktop. On a machine without one,
README.md ("Without a desktop") shows how to see and use the program on a
virtual display.
FIN
    exit 1
fi
OBJETIVO=tarvelo "$raiz/scripts/compilar.sh"
exec "$raiz/build/Tarvelo/tarvelo"
