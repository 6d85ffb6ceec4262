#pragma once

#include <sys/resource.h>

#include <functional>

#include "bench/memoria_proceso.h"

namespace Pruebas {

// For the child process of a death test (EXPECT_EXIT): bounds its address
// space to what is mapped now and `margenMiB` more, and its processor time to
// a minute, so that work whose memory or time runs away fails (std::bad_alloc,
// or the child killed) instead of filling or holding the machine; then runs
// `trabajo` and returns by how many KiB the peak resident size grew during
// it, or -1 when the work failed or the size could not be read.
inline long PicoEnProcesoAcotadoKiB(const std::function<void()>& trabajo, long margenMiB = 256) {
    const long mapeadoKiB = Bench::EstadoKiB("VmSize");
    if (mapeadoKiB < 0) return -1;
    rlimit memoria{};
    memoria.rlim_cur = memoria.rlim_max = static_cast<rlim_t>(mapeadoKiB + margenMiB * 1024) * 1024;
    rlimit procesador{};
    procesador.rlim_cur = procesador.rlim_max = 60;
    if (setrlimit(RLIMIT_AS, &memoria) != 0 || setrlimit(RLIMIT_CPU, &procesador) != 0) return -1;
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
