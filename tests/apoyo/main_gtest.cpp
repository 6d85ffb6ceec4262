// Test runner for the tests without windows, on the program's heap settings.
#include <gtest/gtest.h>

#include "Comun/memoria.h"

int main(int argc, char** argv) {
    Comun::AjustarMemoria();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
