#!/usr/bin/env bash
# Builds the program folder build/Tarvelo and the tests.
#   scripts/compilar.sh [cmake option...]
# OBJETIVO=tarvelo builds the program folder only (the program, the data
# server, Koberdan, the databases and the help pages), not the tests.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
# Ninja for a new build folder; one made earlier keeps its own generator.
generador=(-G Ninja)
[ -f "$raiz/build/CMakeCache.txt" ] && generador=()
cmake -S "$raiz" -B "$raiz/build" "${generador[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$raiz/build" -j "$(nproc)" --target "${OBJETIVO:-all}"
