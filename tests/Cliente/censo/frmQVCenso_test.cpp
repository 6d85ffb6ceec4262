/*
 * Tests the census record editor, opened as a new record from the census list, by typing into its
 * boxes and pressing accept. Accepting goes through stages that the tests tell apart: an untouched
 * record just closes, an impossible date raises a warning box, and failed validation fills the
 * shared error buffer. Only a record past all of them is written and closes the editor.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "Cliente/censo/comandos_censo.h"
#include "tests/Cliente/censo/censo_prueba.h"

namespace Pruebas {
namespace {

class EditorCenso : public PruebaVentanasCenso {
protected:
    // A new record opened from the census list.
    QWidget* Nuevo() {
        ComandosCenso::Censo();
        Pulsar(Tarea("frmQVListaCenso"), "cmdNuevo");
        return Tarea("frmQVCenso");
    }
    static QString Texto(QWidget* v, const char* caja) { return Hijo<QLineEdit>(v, caja)->text(); }
};

struct CasoFecha {
    const char* nombre;
    bool euskera;
    // Typed in the language's own order: day/month/year in Spanish, year/month/day in Basque.
    QString fecha;
    bool aceptada;
};

class FechaPermiso : public EditorCenso, public ::testing::WithParamInterface<CasoFecha> {};

TEST_P(FechaPermiso, UnaFechaImposibleSeAvisaYNadaSeGuarda) {
    const CasoFecha& caso = GetParam();
    // The language has to change before the editor opens, since it decides which date pattern is
    // accepted.
    if (caso.euskera) Euskera();
    QWidget* v = Nuevo();
    Escribir(v, "txtNumPer", "BS1234");
    Escribir(v, "txtFecPer", caso.fecha);
    Pulsar(v, "cmdAceptar");
    if (caso.aceptada) {
        EXPECT_TRUE(avisos().empty());
        // The permit in the table shows that the record was really saved and not only that the
        // window closed.
        EXPECT_EQ(Permisos(1), std::vector<std::string>{"BS1234"});
        EXPECT_EQ(Tarea("frmQVCenso"), nullptr);
        return;
    }
    ASSERT_EQ(avisos().size(), 1u);
    EXPECT_EQ(avisos()[0].texto, caso.euskera ? "Aurkezpen data okerra da"
                                              : "La Fecha de presentación introducida no es correcta");
    EXPECT_EQ(avisos()[0].icono, QMessageBox::Warning);
    EXPECT_TRUE(Permisos(1).empty());
    // The same window is still open, so the user can correct the date without typing the rest
    // again.
    EXPECT_EQ(Tarea("frmQVCenso"), v);
}

// 29 February tells real dates from well-formed ones: 2024 is a leap year and 2023 is not. Read as
// a number, 1e04 would be 10000, so it has to be refused as text.
INSTANTIATE_TEST_SUITE_P(Fechas, FechaPermiso,
                         ::testing::Values(CasoFecha{"Abril31", false, "31/04/2023", false},
                                           CasoFecha{"Bisiesto", false, "29/02/2024", true},
                                           CasoFecha{"NoBisiesto", false, "29/02/2023", false},
                                           CasoFecha{"BisiestoEuskera", true, "2024/02/29", true},
                                           CasoFecha{"NoBisiestoEuskera", true, "2023/02/29", false},
                                           // only the language's pattern: these once passed as other dates
                                           CasoFecha{"AnioConExponente", false, "01/02/1e04", false},
                                           CasoFecha{"DiaConLetraEuskera", true, "2024/02/1x", false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EditorCenso, SinFechaPasaLaPruebaYLaValidacionLaPide) {
    QWidget* v = Nuevo();
    Escribir(v, "txtNumPer", "BS1234");
    Pulsar(v, "cmdAceptar");
    EXPECT_TRUE(avisos().empty());
    // An empty date raises no warning, only the pair {5, 14}; BS1234 fits a declarant of type B
    // and adds no other.
    EXPECT_EQ(Pares(frmQVListaErrores::vBufferErrores), (std::vector<std::pair<int, int>>{{5, 14}}));
    EXPECT_EQ(Tarea("frmQVCenso"), v);
}

TEST_F(EditorCenso, UnoNuevoSinTocarNadaSeCierraSinGuardar) {
    QWidget* v = Nuevo();
    EXPECT_EQ(Texto(v, "cnuPuestos"), "1");
    EXPECT_TRUE(Texto(v, "txtFecPer").isEmpty());
    // Nothing was modified, so accept closes without validating; validation would have refused the
    // empty permit and date.
    Pulsar(v, "cmdAceptar");
    EXPECT_EQ(Tarea("frmQVCenso"), nullptr);
    EXPECT_NE(Tarea("frmQVListaCenso"), nullptr);
    EXPECT_TRUE(Permisos(1).empty());
}

TEST_F(EditorCenso, PuestosVacioOCeroVuelveAUnoYCodigoPostalSoloCifras) {
    QWidget* v = Nuevo();
    Escribir(v, "cnuPuestos", "");
    // Moving the focus away is what makes the box settle its value, so the check comes after it.
    Hijo(v, "txtSerie")->setFocus();
    EXPECT_EQ(Texto(v, "cnuPuestos"), "1");
    EXPECT_EQ(gCenso().NUMPUE, 1);
    Escribir(v, "cnuPuestos", "12");
    Hijo(v, "txtSerie")->setFocus();
    EXPECT_EQ(gCenso().NUMPUE, 12);
    Escribir(v, "txtICodPos", "0a1b2");
    // The letters are dropped and the leading zero stays: the postal code is text, not a number.
    EXPECT_EQ(Texto(v, "txtICodPos"), "012");
    Escribir(v, "txtINumLoc", "7ñ");
    EXPECT_EQ(Texto(v, "txtINumLoc"), "7");
}

TEST_F(EditorCenso, TextosEnEuskeraConLosMarcosDeLaMaquina) {
    Euskera();
    QWidget* v = Nuevo();
    EXPECT_EQ(v->windowTitle(), "Erroldako datuak");
    EXPECT_EQ(Hijo<QGroupBox>(v, "fraMaqIde")->title(), "Makinaren identifikazioa:");
    EXPECT_EQ(Hijo<QGroupBox>(v, "fraMaqIns")->title(), "Instalazioaren lokalekua:");
    EXPECT_EQ(Hijo<QLabel>(v, "lblFecha")->text(), "yyyy/mm/dd");
    EXPECT_EQ(Hijo<QLabel>(v, "lblNumPer")->text(), "Baimen zk.:");
    // The fixture gives the current declarant B12345; the label shows it with an O in front.
    EXPECT_EQ(Hijo<QLabel>(v, "lblEmpOpeDte")->text(), "OB12345");
}

}  // namespace
}  // namespace Pruebas
