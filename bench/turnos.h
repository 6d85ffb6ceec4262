/*
 * Medir runs one piece of work and returns its cost, Tiempos::Anadir appends that to a side's
 * lists, and the summaries are worked out from those lists afresh at each call, so turns can still
 * be added between them.
 */
#pragma once

// Times of the turns of a side of a comparison: wall clock and the calling
// thread's CPU time, in milliseconds, summed up as medians and ranges.

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Bench {

struct Resumen {
    double mediana;
    double minimo;
    double maximo;
};

// Takes a copy, so sorting leaves the caller's turns in the order they ran.
inline Resumen Resumir(std::vector<double> valores) {
    if (valores.empty()) return {0, 0, 0};
    std::sort(valores.begin(), valores.end());
    // An even count gives the upper middle value, not an average: 1, 2, 3, 4 gives 3.
    return {valores[valores.size() / 2], valores.front(), valores.back()};
}

struct Tiempo {
    double pared = 0;
    double cpu = 0;
};

inline double Milisegundos(clockid_t reloj) {
    timespec t{};
    clock_gettime(reloj, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Work that trabajo hands to other threads counts in pared but not in cpu.
inline Tiempo Medir(const std::function<void()>& trabajo) {
    const double pared = Milisegundos(CLOCK_MONOTONIC);
    const double cpu = Milisegundos(CLOCK_THREAD_CPUTIME_ID);
    trabajo();
    return {Milisegundos(CLOCK_MONOTONIC) - pared, Milisegundos(CLOCK_THREAD_CPUTIME_ID) - cpu};
}

// A side's turns.
struct Tiempos {
    std::vector<double> pared;
    std::vector<double> cpu;

    void Anadir(const Tiempo& t) {
        pared.push_back(t.pared);
        cpu.push_back(t.cpu);
    }
    std::string Texto() const {
        // Each median is taken separately, so the two may come from different turns.
        const Resumen p = Resumir(pared), c = Resumir(cpu);
        char texto[128];
        std::snprintf(texto, sizeof texto, "%9.2f [%.2f-%.2f]  cpu %9.2f [%.2f-%.2f]", p.mediana, p.minimo, p.maximo,
                      c.mediana, c.minimo, c.maximo);
        return texto;
    }
    double Mediana() const { return Resumir(pared).mediana; }
    double MedianaCpu() const { return Resumir(cpu).mediana; }
};

}  // namespace Bench
