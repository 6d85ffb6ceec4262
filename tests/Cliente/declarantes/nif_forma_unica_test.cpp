// One NIF, one declarant: the declarant editor stores a NIF in its one form,
// and refuses another spelling of a NIF already stored with the same type.

#include <QLineEdit>
#include <QPushButton>

#include "Cliente/shell/mensajes/lista_errores.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;

class NifFormaUnica : public Pruebas::PruebaVentanasDeclarantes {};

TEST_F(NifFormaUnica, ElEditorGuardaLaFormaUnicaYRechazaOtraEscrituraDelMismoNif) {
    Principal();
    // Fills a complete declarant, so that the NIF is the only thing that can be refused. The
    // editor is returned for the refused case; after a successful save it should not be used.
    auto nuevo = [this](const QString& nif, const QString& empresa) {
        Entrada("mnuNuedec")->trigger();
        QWidget* v = Tarea("frmQVDeclarante");
        Teclear(Hijo<QLineEdit>(v, "txtNIF"), nif);
        Teclear(Hijo<QLineEdit>(v, "txtEmpOpe"), empresa);
        Teclear(Hijo<QLineEdit>(v, "txtNombre"), "empresa");
        Teclear(Hijo<QLineEdit>(v, "txtViaPub"), "mayor");
        Teclear(Hijo<QLineEdit>(v, "txtCPost"),
                QStringLiteral("%1").arg(Pruebas::CodigoPostal(kProvinciaPropia), 5, 10, QLatin1Char('0')));
        Teclear(Hijo<QLineEdit>(v, "txtMuni"), "1");
        QTest::mouseClick(Hijo<QPushButton>(v, "cmdAceptar"), Qt::LeftButton);
        return v;
    };

    // The blank goes, the letter is raised and the number is filled to eight digits: " 123456s" is
    // stored as "00123456S".
    nuevo(" 123456s", "b12345");
    EXPECT_TRUE(Preguntas("frmQVListaErrores").isEmpty());
    EXPECT_EQ(Consulta("SELECT T01_NIF FROM T01_DECLARANTES")[0].CStr(), "00123456S");

    // One leading zero instead of two, yet the same NIF once normalised. The company number
    // differs but keeps the type B, so the clash comes from the NIF alone.
    QWidget* segundo = nuevo("0123456S", "b54321");
    ASSERT_EQ(Preguntas("frmQVListaErrores").size(), 1);
    // A single column, 0 to 0, because exactly one fault is expected.
    Comun::Variant duplicado = Comun::Variant::Arreglo(0, 1, 0, 0);
    duplicado(0, 0) = 6;
    duplicado(1, 0) = 3;
    EXPECT_EQ(Preguntas("frmQVListaErrores")[0], GeneralQV::FilasListaErrores(duplicado, GeneralQV::TextoError));
    EXPECT_EQ(Filas("T01_DECLARANTES"), 1);
    // The refused editor stays open for correction.
    EXPECT_EQ(Tarea("frmQVDeclarante"), segundo);
}

}  // namespace
