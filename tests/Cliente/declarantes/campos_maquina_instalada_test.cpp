/*
 * Checks the boxes that describe an installed machine and its premises, which feed either the 073
 * declaration or the census record. The entity passed to ComprobarModificaciones decides which
 * shared object receives the values, so one window can serve both. Numbers and dates are converted
 * on the way.
 */
#include "Cliente/declarantes/campos_maquina_instalada.h"

#include <gtest/gtest.h>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/campos_censo.h"
#include "Cliente/declaraciones/campos_declaracion.h"
#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "tests/Cliente/shell/formularios/ventana_enlazada.h"

namespace {

class CamposMaquinaInstalada : public Pruebas::PruebaEnlazador {
protected:
    void SetUp() override {
        PruebaEnlazador::SetUp();
        // Both records are shared objects, and the tests rely on their empty starting values.
        gDeclaraciones() = cQVDeclaraciones();
        gCenso() = cQVCenso();
    }
};

TEST_F(CamposMaquinaInstalada, NumerosDeDeclaracionYCensoSinVacioPorCero) {
    ventana.caja("txtINUMLOC", "INUMLOC", "");
    ventana.caja("cnuPuestos", "NUMPUE", "0");
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadCenso, &ventana);
    EXPECT_TRUE(gCenso().Modificado);  // 0 held, empty shown: a change
    EXPECT_EQ(gCenso().NUMPUE, 1);     // a count of 0 is kept as 1
    // The census record is marked as modified, yet the window's buttons are not refreshed.
    EXPECT_EQ(ventana.botones, 0);

    ventana.caja("txtFecha", "FECPER", "29/02/2004");
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion073, &ventana);
    // Stored as year * 10000 + month * 100 + day: 20040000 + 200 + 29. The 29th is valid because
    // 2004 is a leap year.
    EXPECT_EQ(gDeclaraciones().FECPER, 20040229);
    EXPECT_TRUE(gDeclaraciones().Modificado);
}

// The machine and its premises, shared by the form-073 declaration and the census record.
template <typename Registro>
QStringList CamposDeLaMaquina(const Registro& r) {
    // Compiles for both types because they share these member names. The order must match the
    // expected list in the test below.
    return {r.NUMREG,  r.NOMMOD,  r.SERIE,   r.INIF,    r.INOMBRE, r.IDIRLOC, QString::number(r.INUMLOC),
            r.INOMLOC, r.INOMMUN, QString::number(r.ICODPOS), r.INOMPRO};
}

TEST_F(CamposMaquinaInstalada, CadaCodigoDeLaMaquinaYSuLocalLlegaASuCampo) {
    const std::pair<const char*, const char*> codigos[] = {
        {"NUMREG", "R1"},  {"NOMMOD", "M2"},  {"SERIE", "S3"},   {"INIF", "I4"},    {"INOMBRE", "N5"}, {"IDIRLOC", "D6"},
        {"INUMLOC", "7"},  {"INOMLOC", "L8"}, {"INOMMUN", "U9"}, {"ICODPOS", "10"}, {"INOMPRO", "P11"}};
    for (const auto& [codigo, valor] : codigos) ventana.caja(QStringLiteral("txt") + codigo, codigo, valor);
    const QStringList esperados = {"R1", "M2", "S3", "I4", "N5", "D6", "7", "L8", "U9", "10", "P11"};
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion073, &ventana);
    EXPECT_EQ(CamposDeLaMaquina(gDeclaraciones()), esperados);
    // The same boxes again, now into the census; a value sent to the wrong record would show in
    // one of the two comparisons.
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadCenso, &ventana);
    EXPECT_EQ(CamposDeLaMaquina(gCenso()), esperados);
}

}  // namespace
