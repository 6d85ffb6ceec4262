// The client's window tests see the windows as the program shows them: with
// what the program's start sets on the application for every window (its
// icon, its style, its rules for dialogs) and its wiring between the windows
// set once before the first test.
#include <gtest/gtest.h>

#include "Cliente/programa/cableado.h"
#include "Cliente/shell/principal/apariencia_programa.h"

namespace {

class EntornoAparienciaPrograma : public ::testing::Environment {
public:
    void SetUp() override {
        GeneralQV::AplicarAparienciaPrograma();
        Programa::Cablear();
    }
};

const ::testing::Environment* const kEntornoAparienciaPrograma =
    ::testing::AddGlobalTestEnvironment(new EntornoAparienciaPrograma);

}  // namespace
