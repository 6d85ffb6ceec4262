#include "memoria.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace Comun {

namespace {

// glibc's largest mmap threshold on 64 bits: blocks below it come from the heap.
constexpr std::size_t kUmbralMapeo = 32 << 20;
// A trim threshold above what the largest list leaves free.
constexpr std::size_t kUmbralRecorte = 512 << 20;
// Room for the longest lists (those of 100,000 declarants need about 60 MiB),
// in blocks that the heap gives out of its own space.
constexpr std::size_t kBloqueReserva = 31 << 20;
constexpr int kBloquesReserva = 3;
constexpr std::uintptr_t kPaginaGrande = 2 << 20;

// Grows the heap once by the reserve and asks the system for huge pages in
// it. Nothing is touched yet, so the resident size does not grow; when a list
// fills the room it is faulted in 2 MiB at a time instead of 4 KiB (a fault
// costs tens of microseconds on a virtual machine: thousands of them for one
// list). Freed, the room stays in the heap under the trim threshold.
void ReservarMonton() {
    const auto inicio = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* bloques[kBloquesReserva];
    for (void*& bloque : bloques) bloque = std::malloc(kBloqueReserva);
    const auto fin = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t desde = (inicio + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    const std::uintptr_t hasta = fin & ~(kPaginaGrande - 1);
    // Where the system has no huge pages to give, the heap stays as it was.
    if (inicio != static_cast<std::uintptr_t>(-1) && hasta > desde)
        madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
    for (void* bloque : bloques) std::free(bloque);
}

}  // namespace

bool AjustarMemoria() {
    if (mallopt(M_MMAP_THRESHOLD, kUmbralMapeo) != 1 || mallopt(M_TRIM_THRESHOLD, kUmbralRecorte) != 1)
        return false;
    static const bool reservado = (ReservarMonton(), true);
    return reservado;
}

}  // namespace Comun
