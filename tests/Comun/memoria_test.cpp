#include "Comun/memoria.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {

// Under AddressSanitizer malloc is the sanitizer's own: glibc's heap and its
// settings are not there to look at.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMontonDeGlibc = false;
#else
constexpr bool kMontonDeGlibc = true;
#endif

// A result of megabytes, as a list of 100,000 declarants makes, written whole.
void* Resultado(std::size_t bytes) {
    void* bloque = std::malloc(bytes);
    std::memset(bloque, 1, bytes);
    return bloque;
}

TEST(Memoria, UnResultadoDeMegabytesSaleDelMonticuloYQuedaParaElSiguiente) {
    if (!kMontonDeGlibc) GTEST_SKIP() << "the sanitizer's allocator replaces glibc's heap";
    ASSERT_TRUE(Comun::AjustarMemoria());
    constexpr std::size_t kBytes = 24 << 20;
    const struct mallinfo2 antes = mallinfo2();

    void* resultado = Resultado(kBytes);
    const struct mallinfo2 durante = mallinfo2();
    std::free(resultado);
    const struct mallinfo2 despues = mallinfo2();

    // Not mapped on its own but given out of the heap, and not given back to
    // the system when freed.
    EXPECT_EQ(durante.hblks, antes.hblks);
    EXPECT_GE(durante.uordblks, antes.uordblks + kBytes);
    EXPECT_EQ(despues.arena, durante.arena);
}

TEST(Memoria, ElMonticuloGuardaSitioParaLasListasMasLargas) {
    if (!kMontonDeGlibc) GTEST_SKIP() << "the sanitizer's allocator replaces glibc's heap";
    ASSERT_TRUE(Comun::AjustarMemoria());
    // Room for a list of 100,000 declarants, free in the heap from the start.
    EXPECT_GE(mallinfo2().fordblks, std::size_t{60} << 20);
}

}  // namespace
