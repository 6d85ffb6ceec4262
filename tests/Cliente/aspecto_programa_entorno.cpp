// The client's window tests see the windows as the program shows them: with
// what the program's start sets on the application for every window (its
// icon, its style, its rules for dialogs) and each form's fields known to the
// binder, set once before the first test.
#include <gtest/gtest.h>

#include "Cliente/censo/campos_censo.h"
#include "Cliente/declaraciones/campos_declaracion.h"
#include "Cliente/declarantes/campos_declarante.h"
#include "Cliente/domiciliacion/campos_73k.h"
#include "Cliente/shell/principal/aspecto_programa.h"

namespace {

class EntornoAspectoPrograma : public ::testing::Environment {
public:
    void SetUp() override {
        GeneralQV::AplicarAspectoPrograma();
        GeneralQV::RegistrarCamposDeclarante();
        GeneralQV::RegistrarCamposCenso();
        GeneralQV::RegistrarCamposDeclaracion();
        GeneralQV::RegistrarCampos73K();
    }
};

const ::testing::Environment* const kEntornoAspectoPrograma =
    ::testing::AddGlobalTestEnvironment(new EntornoAspectoPrograma);

}  // namespace
