#!/usr/bin/env bash
# Builds the program folder build/Tarvelo and the tests.
#   scripts/compilar.sh [cmake option...]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$raiz/build" -j "$(nproc)"
