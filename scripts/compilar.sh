#!/usr/bin/env bash
# Builds the program folder build/Tarvelo and the tests.
#   scripts/compilar.sh [--sanear] [cmake option...]
# --sanear builds in build-san/ instead, every target checked by
# AddressSanitizer and UndefinedBehaviorSanitizer.
# OBJETIVO=tarvelo builds the program folder only (the program, the data
# server, Koberdan, the databases and the help pages), not the tests.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="$raiz/build"
opciones=()
if [ "${1:-}" = --sanear ]; then
    shift
    carpeta="$raiz/build-san"
    opciones=(-DTARVELO_SANEAR=ON)
fi
"$raiz/scripts/instalar-dependencias.sh"
# Ninja for a new build folder; one made earlier keeps its own generator.
generador=(-G Ninja)
[ -f "$carpeta/CMakeCache.txt" ] && generador=()
cmake -S "$raiz" -B "$carpeta" "${generador[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones[@]}" "$@" >/dev/null
cmake --build "$carpeta" -j "$(nproc)" --target "${OBJETIVO:-all}"
