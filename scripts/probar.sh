#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   scripts/probar.sh [--sanear] [cmake option...]
# --sanear builds and runs them in build-san/, under AddressSanitizer and
# UndefinedBehaviorSanitizer (see scripts/compilar.sh).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
carpeta="$raiz/build"
[ "${1:-}" = --sanear ] && carpeta="$raiz/build-san"
# The printer tests start a CUPS server of their own.
"$raiz/scripts/instalar-dependencias.sh" cups-daemon cups-client
"$raiz/scripts/compilar.sh" "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$carpeta" --output-on-failure -j "$(nproc)"
