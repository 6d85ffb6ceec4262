#include "memoria.h"

#include <malloc.h>

namespace Comun {

bool AjustarMemoria() {
    // glibc's largest mmap threshold on 64 bits; a trim threshold above what
    // the largest list leaves free.
    constexpr int kUmbralMapeo = 32 * 1024 * 1024;
    constexpr int kUmbralRecorte = 512 * 1024 * 1024;
    return mallopt(M_MMAP_THRESHOLD, kUmbralMapeo) == 1 && mallopt(M_TRIM_THRESHOLD, kUmbralRecorte) == 1;
}

}  // namespace Comun
