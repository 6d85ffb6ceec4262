#!/usr/bin/env bash
# Builds the server benchmarks in their own folder (build-bench, optimised,
# without the tests) and runs them; extra arguments go to the benchmark
# program (e.g. --benchmark_filter=Censo).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh" libbenchmark-dev
cmake -S "$raiz" -B "$raiz/build-bench" -DTARVELO_BENCH=ON -DCMAKE_BUILD_TYPE=Release -DTARVELO_PRUEBAS=OFF >/dev/null
cmake --build "$raiz/build-bench" -j "$(nproc)" --target bench_servidor
"$raiz/build-bench/bench/bench_servidor" "$@"
