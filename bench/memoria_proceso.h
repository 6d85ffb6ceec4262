#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include "Comun/memoria.h"

namespace Bench {

// The heap settings of the program's main: a bench measures the program as
// it runs. Called first in a bench's main.
inline void MemoriaDelPrograma() {
    if (!Comun::AjustarMemoria()) std::fprintf(stderr, "mallopt refused the program's heap settings\n");
}

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when unreadable.
inline long EstadoKiB(const std::string& campo) {
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
        if (linea.compare(0, campo.size() + 1, campo + ":") == 0) return std::stol(linea.substr(campo.size() + 1));
    return -1;
}

// Brings the peak resident size (VmHWM) down to what is resident now, so that
// the next peak read is that of the work done after this call.
inline bool ReiniciarPico() {
    std::ofstream borrado("/proc/self/clear_refs");
    borrado << "5";
    borrado.flush();
    return static_cast<bool>(borrado);
}

}  // namespace Bench
