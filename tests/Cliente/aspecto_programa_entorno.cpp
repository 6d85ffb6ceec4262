// The client's window tests see the windows as the program shows them: with
// what the program's start sets on the application for every window (its
// icon, its style, its rules for dialogs) and its wiring between the windows
// set once before the first test.
#include <gtest/gtest.h>

#include "Cliente/programa/cableado.h"
#include "Cliente/shell/principal/aspecto_programa.h"

namespace {

class EntornoAspectoPrograma : public ::testing::Environment {
public:
    void SetUp() override {
        GeneralQV::AplicarAspectoPrograma();
        Programa::Cablear();
    }
};

const ::testing::Environment* const kEntornoAspectoPrograma =
    ::testing::AddGlobalTestEnvironment(new EntornoAspectoPrograma);

}  // namespace
