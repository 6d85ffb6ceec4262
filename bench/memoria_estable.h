#pragma once

#include <malloc.h>

#include <cstdio>

namespace Bench {

// A result of thousands of rows is a block of megabytes: left to glibc it is
// mapped afresh on every call and faulted in page by page, and freed memory
// goes back to the system, so a side's time would depend on what ran before
// it. Called at the start of a bench's main, both sides reuse the heap instead.
inline void FijarMemoria() {
    // glibc's largest mmap threshold on 64 bits, and a trim threshold above
    // any result of the generated database.
    constexpr int kUmbralMapeo = 32 * 1024 * 1024;
    constexpr int kUmbralRecorte = 512 * 1024 * 1024;
    if (mallopt(M_MMAP_THRESHOLD, kUmbralMapeo) != 1 || mallopt(M_TRIM_THRESHOLD, kUmbralRecorte) != 1)
        std::fprintf(stderr, "mallopt refused the thresholds: figures may follow the order of the runs\n");
}

}  // namespace Bench
