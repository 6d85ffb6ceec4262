#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its delivered databases.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/compilar.sh"
carpeta="$raiz/build/Tarvelo"
if [ ! -x "$carpeta/tarvelo" ]; then
    echo "Carpeta del programa preparada en $carpeta (libveldat.so, Tablas/RIZIVIRI.mdb, Tablas/VUDUDODU.mdb)."
    echo "La ventana del programa todavía no existe en esta versión: sólo el servidor de datos está construido."
    exit 0
fi
exec "$carpeta/tarvelo"
