#include <QAction>
#include <QLineEdit>
#include <QTreeView>

#include <functional>

#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/declarantes/declarantes_prueba.h"
#include "tests/Cliente/declarantes/selector_tras_borrado.h"
#include "tests/Cliente/shell/mensajes/textos_registro_borrado.h"
#include "tests/apoyo/filas_vista.h"

namespace Pruebas {
namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::PrepararSiempre;
using TextosRegistroBorrado::kNoGuardado;
using TextosRegistroBorrado::kYaNoExiste;

// Another copy of the program deletes a declarant while this one lists it,
// offers it among the recent ones or edits it.
class DeclaranteBorrado : public PruebaVentanasDeclarantes {
protected:
    void SetUp() override {
        PruebaVentanasDeclarantes::SetUp();
        Respuestas();
        primero = Declarante(NifConLetra(1), "PRIMERO", "OB00001");
        segundo = Declarante(NifConLetra(2), "SEGUNDO", "OB00002");
        Principal();
    }
    // Every modal point answered; the form choice, were it asked, would
    // close without a choice.
    static void Respuestas() {
        PrepararSiempre("ShowError", {});
        PrepararSiempre("frmQVListaErrores", {});
        PrepararSiempre("Mensaje", 1);
        PrepararSiempre("frmQVOptDecl", 0);
    }
    // The questions so far forgotten, once no error dialog was among them.
    static void Olvidar() {
        EXPECT_TRUE(Preguntas("ShowError").isEmpty());
        GeneralQV::PuntosModales::Limpiar();
        Respuestas();
    }
    // What the other copy does: the declarant goes with everything it owns.
    void Borrar(std::int32_t clave) const { Sql("DELETE FROM T01_DECLARANTES WHERE T01_CSDE = " + std::to_string(clave)); }

    std::int32_t primero = 0;
    std::int32_t segundo = 0;
};

// The chooser opens a listed declarant that is gone: it says so, in the
// user's language, opens nothing and lists who is stored.
TEST_F(DeclaranteBorrado, ElSelectorAvisaYSeRellena) {
    for (const auto& caso : TextosRegistroBorrado::kYaNoExisteEnCadaIdioma) {
        SCOPED_TRACE(caso.euskera);
        if (caso.euskera) {
            gFecha().IDI("E");
            primero = Declarante(NifConLetra(1), "PRIMERO", "OB00001");
        }
        Entrada("mnuAbrDec")->trigger();
        QWidget* selector = Tarea("frmQVListaDeclarantes");
        ASSERT_NE(selector, nullptr);
        auto* lista = Hijo<QTreeView>(selector, "lsvDeclarantes");
        ASSERT_EQ(Vista::Columna(lista, 2).value(0), "PRIMERO");
        Borrar(primero);
        Pulsar(selector, "cmdAceptar");
        EXPECT_EQ(Mensajes(), QStringList{caso.texto});
        EXPECT_EQ(Preguntas("Mensaje").at(0).at(1), selector->windowTitle());
        EXPECT_TRUE(Preguntas("frmQVOptDecl").isEmpty());
        EXPECT_EQ(Tarea("frmQVListaDeclarantes"), selector);
        EXPECT_EQ(Vista::Columna(lista, 2), QStringList{"SEGUNDO"});
        EXPECT_EQ(gDeclarante().CSDE, 0);

        // Its cancel leads to the main window, with no declarant open.
        Pulsar(selector, "cmdCancelar");
        EXPECT_EQ(TareasAbiertas(), 0);
        EXPECT_TRUE(MenuActivo("mnuDeclarante"));
        Olvidar();
    }
}

// The chooser that a list's close leads to, cancelled when the current
// declarant went meanwhile: the declarant is forgotten without a word.
TEST_F(DeclaranteBorrado, CancelarElSelectorSinElDeclaranteActualNoDiceNada) {
    gDeclarante().CSDE = primero;
    gDeclarante().Modo = 0;
    gDeclarante().InicializaDatos();
    Destinos::MostrarSelectorDeclarantes();
    QWidget* selector = Tarea("frmQVListaDeclarantes");
    ASSERT_NE(selector, nullptr);
    Borrar(primero);
    Pulsar(selector, "cmdCancelar");
    EXPECT_TRUE(Mensajes().isEmpty());
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_EQ(gDeclarante().CSDE, 0);
    EXPECT_TRUE(gDeclarante().Nombre.isEmpty());
}

// A recent entry of a declarant that is gone: said so, nothing opens, and
// the entries show the declarants that are stored.
TEST_F(DeclaranteBorrado, UnaEntradaRecienteBorradaAvisaYRehaceElMenu) {
    ASSERT_EQ(Entrada("d1")->property("Tag").toString(), QString::number(segundo));
    Borrar(segundo);
    Entrada("d1")->trigger();
    EXPECT_EQ(Mensajes(), QStringList{kYaNoExiste});
    EXPECT_EQ(Preguntas("Mensaje").at(0).at(1), "Máquinas recreativas y de azar");
    EXPECT_TRUE(Preguntas("frmQVOptDecl").isEmpty());
    EXPECT_EQ(TareasAbiertas(), 0);
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_EQ(Entrada("d1")->property("Tag").toString(), QString::number(primero));
    EXPECT_FALSE(Entrada("d2")->isVisible());
    EXPECT_EQ(gDeclarante().CSDE, 0);
}

// The declarant editor on a declarant that went meanwhile: however it
// closes, it says so (not saved, when it saves), and the declarant chooser
// takes over instead of the list it came from.
TEST_F(DeclaranteBorrado, ElEditorDeUnDeclaranteBorradoLoDiceYLlevaAlSelector) {
    const struct {
        const char* nombre;
        QString texto;
        std::function<void(QWidget* editor)> cerrar;
    } casos[] = {
        {"aceptar", kNoGuardado, [](QWidget* editor) { Pulsar(editor, "cmdAceptar"); }},
        {"cancelar", kYaNoExiste, [](QWidget* editor) { Pulsar(editor, "cmdCancelar"); }},
        {"cerrar el marco", kYaNoExiste, [](QWidget* editor) { editor->parentWidget()->close(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::int32_t clave = Declarante(NifConLetra(3), "TERCERO", "OB00003");
        QWidget* editor = EditarDesde(3, clave);
        ASSERT_NE(editor, nullptr);
        Teclear(Hijo<QLineEdit>(editor, "txtNombre"), "X");
        Borrar(clave);
        caso.cerrar(editor);
        EXPECT_EQ(Mensajes(), QStringList{caso.texto});
        EXPECT_EQ(Filas("T01_DECLARANTES WHERE T01_NIF = '" + NifConLetra(3).toStdString() + "'"), 0);
        ElSelectorTomoElRelevo();
        Olvidar();
    }
}

}  // namespace
}  // namespace Pruebas
