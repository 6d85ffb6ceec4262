#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <functional>

#include "bench/memoria_proceso.h"

namespace Pruebas {

// Lowers the soft limit of `recurso` to `valor`, or to its hard limit when
// that is lower. The hard limit stays: raising it again needs a privilege
// that a test may not have, and a later bound may lie above this one.
inline bool AcotarRecurso(int recurso, rlim_t valor) {
    rlimit limite{};
    if (getrlimit(recurso, &limite) != 0) return false;
    limite.rlim_cur = std::min(valor, limite.rlim_max);
    return setrlimit(recurso, &limite) == 0;
}

// For the child process of a death test (EXPECT_EXIT): bounds its address
// space to what is mapped now and `margenMiB` more, and its processor time to
// a minute, so that work whose memory or time runs away fails (std::bad_alloc,
// or the child killed) instead of filling or holding the machine; then runs
// `trabajo` and returns by how many KiB the peak resident size grew during
// it, or -1 when the work failed or the size could not be read. It may be
// called again in the same child, after the address space has grown.
inline long PicoEnProcesoAcotadoKiB(const std::function<void()>& trabajo, long margenMiB = 256) {
    const long mapeadoKiB = Bench::EstadoKiB("VmSize");
    if (mapeadoKiB < 0) return -1;
    if (!AcotarRecurso(RLIMIT_AS, static_cast<rlim_t>(mapeadoKiB + margenMiB * 1024) * 1024) ||
        !AcotarRecurso(RLIMIT_CPU, 60))
        return -1;
    const long antes = Bench::EstadoKiB("VmRSS");
    if (antes < 0 || !Bench::ReiniciarPico()) return -1;
    try {
        trabajo();
    } catch (...) {
        return -1;
    }
    const long pico = Bench::EstadoKiB("VmHWM");
    return pico < 0 ? -1 : pico - antes;
}

}  // namespace Pruebas
