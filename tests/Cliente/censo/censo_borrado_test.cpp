#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "Cliente/censo/comandos_censo.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "tests/Cliente/censo/censo_prueba.h"
#include "tests/Cliente/declarantes/selector_tras_borrado.h"
#include "tests/Cliente/shell/mensajes/textos_registro_borrado.h"

namespace Pruebas {
namespace {

using GeneralQV::PuntosModales::Preguntas;
using TextosRegistroBorrado::kNoGuardado;
using TextosRegistroBorrado::kYaNoExiste;

// Another copy of the program deletes census rows, or the whole declarant,
// while this one shows them.
class CensoBorrado : public PruebaVentanasCenso {
protected:
    void SetUp() override {
        PruebaVentanasCenso::SetUp();
        if (HasFatalFailure()) return;
        Censo(1, "BS0001", "MODELO A");
        Censo(1, "BS0002", "MODELO B");
    }
    // The census list reached from the form-073 list, with the first row chosen.
    static QWidget* AbrirConLaPrimeraFila() {
        ComandosCenso::Censo();
        QWidget* lista = Tarea("frmQVListaCenso");
        auto* filas = Hijo<QTreeWidget>(lista, "lsvCenso");
        QTest::mouseClick(filas->viewport(), Qt::LeftButton, {},
                          filas->visualItemRect(filas->topLevelItem(0)).center());
        return lista;
    }
    // The editor on the first row, its model changed.
    static QWidget* EditarLaPrimeraFila() {
        Pulsar(AbrirConLaPrimeraFila(), "cmdDatCenso");
        QWidget* editor = Tarea("frmQVCenso");
        Escribir(editor, "txtNomMod", "NUEVO");
        return editor;
    }
    // The other copy deletes the declarant with everything it owns.
    void BorrarDeclarante() const {
        Sql("DELETE FROM T04_CENSO; DELETE FROM T01_DECLARANTES;");
    }
    // The questions so far forgotten, messages and the error list answered
    // as at the start.
    static void Olvidar() {
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("frmQVListaErrores"), {});
    }
};

// The list read a row that is gone: it says so in the user's language, opens
// no editor, and shows what is stored, every time the user tries.
TEST_F(CensoBorrado, UnaFilaBorradaSeAvisaYLaListaSeRellena) {
    for (const auto& caso : TextosRegistroBorrado::kYaNoExisteEnCadaIdioma) {
        SCOPED_TRACE(caso.euskera);
        if (caso.euskera) {
            Censo(1, "BS0001", "MODELO A");
            Euskera();
        }
        QWidget* lista = AbrirConLaPrimeraFila();
        ASSERT_EQ(Elegida(lista), "BS0001");
        Sql("DELETE FROM T04_CENSO WHERE T04_NUMPER = 'BS0001'");
        Pulsar(lista, "cmdDatCenso");
        EXPECT_EQ(Mensajes(), QStringList{caso.texto});
        EXPECT_EQ(Preguntas(QStringLiteral("Mensaje")).at(0).at(1), lista->windowTitle());
        EXPECT_EQ(Tarea("frmQVCenso"), nullptr);
        EXPECT_EQ(Tarea("frmQVListaCenso"), lista);
        EXPECT_EQ(Columna(lista, 0), QStringList{"BS0002"});

        // The row left opens as ever.
        Pulsar(lista, "cmdDatCenso");
        QWidget* editor = Tarea("frmQVCenso");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(Hijo<QLineEdit>(editor, "txtNumPer")->text(), "BS0002");
        Pulsar(editor, "cmdCancelar");
        CerrarTareas();
        Olvidar();
    }
}

// A save of a row that went meanwhile: not saved, said so, and back in the
// list of what is stored, with nothing written.
TEST_F(CensoBorrado, GuardarUnaFilaBorradaNoGuardaYLoDice) {
    QWidget* editor = EditarLaPrimeraFila();
    Sql("DELETE FROM T04_CENSO WHERE T04_NUMPER = 'BS0001'");
    Pulsar(editor, "cmdAceptar");
    EXPECT_EQ(Mensajes(), QStringList{kNoGuardado});
    EXPECT_EQ(Tarea("frmQVCenso"), nullptr);
    QWidget* lista = Tarea("frmQVListaCenso");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(Columna(lista, 0), QStringList{"BS0002"});
    EXPECT_EQ(Permisos(1), std::vector<std::string>{"BS0002"});
    EXPECT_FALSE(MenuActivo("mnuDeclarante"));
}

// The declarant went with its census: whatever the user does next in the
// census windows is said not to be there, and the declarant chooser takes
// over, with the main window's menus as a task window leaves them.
TEST_F(CensoBorrado, SinElDeclaranteSeVuelveAlSelectorDeDeclarantes) {
    const TrasBorrarElDeclarante<> casos[] = {
        {"abrir una fila", AbrirConLaPrimeraFila, "cmdDatCenso", kYaNoExiste},
        {"abrir el declarante", AbrirConLaPrimeraFila, "cmdDte", kYaNoExiste},
        {"guardar una fila", EditarLaPrimeraFila, "cmdAceptar", kNoGuardado},
        {"guardar una fila nueva",
         [] {
             Pulsar(AbrirConLaPrimeraFila(), "cmdNuevo");
             QWidget* editor = Tarea("frmQVCenso");
             Escribir(editor, "txtNumPer", "BS0009");
             Escribir(editor, "txtFecPer", "01/02/2023");
             return editor;
         },
         "cmdAceptar", kNoGuardado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BorrarDeclarante();
        Declarante(1, "B");
        Censo(1, "BS0001");
        Actual(1);
        QWidget* ventana = caso.ventana();
        BorrarDeclarante();
        Pulsar(ventana, caso.boton);
        EXPECT_EQ(Mensajes(), QStringList{caso.texto});
        EXPECT_EQ(Consulta("SELECT COUNT(*) FROM T04_CENSO")[0].CLng(), 0);
        ElSelectorTomoElRelevo();
        Olvidar();
    }
}

}  // namespace
}  // namespace Pruebas
