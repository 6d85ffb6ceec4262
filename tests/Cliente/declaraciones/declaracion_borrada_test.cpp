#include <QTreeView>

#include <functional>
#include <string>

#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/declaraciones/declaraciones_prueba.h"
#include "tests/Cliente/declarantes/selector_tras_borrado.h"
#include "tests/Cliente/shell/mensajes/textos_registro_borrado.h"
#include "tests/apoyo/filas_vista.h"

namespace Pruebas {
namespace {

using TextosRegistroBorrado::kNoGuardado;
using TextosRegistroBorrado::kNoGuardadoEu;
using TextosRegistroBorrado::kYaNoExiste;

// Another copy of the program deletes form-073 declarations, or the whole
// declarant, while this one shows them.
class DeclaracionBorrada : public PruebaVentanasDeclaraciones {
protected:
    // What the other copy deletes: a declaration, or the declarant with
    // everything it owns.
    void BorrarDeclaracion(std::int32_t clave) const {
        const std::string k = std::to_string(clave);
        Sql("DELETE FROM T03_DECLARACIONES WHERE T03_CSCI = " + k +
            "; DELETE FROM T02_RelacionDeclaraciones WHERE T02_CSCI = " + k);
    }
    void BorrarDeclarante() const {
        Sql("DELETE FROM T03_DECLARACIONES; DELETE FROM T02_RelacionDeclaraciones; DELETE FROM T01_DECLARANTES;");
    }
    static QStringList Permisos(QWidget* lista) {
        return Vista::Columna(Hijo<QTreeView>(lista, "lsvDeclaraciones"), 3);
    }
    // The list left for the main window, through the declarant chooser, with
    // no error reported.
    static void Salir(QWidget* lista) {
        Pulsar(lista, "cmdCerrarDec");
        Pulsar(Tarea("frmQVListaDeclarantes"), "cmdCancelar");
        EXPECT_TRUE(ErroresEsperados().isEmpty());
    }
};

// Opening a declaration that is gone, whether or not its detail was ever
// saved, says so and opens no editor; the list shows what is stored.
TEST_F(DeclaracionBorrada, AbrirUnaBorradaSeAvisaYLaListaSeRellena) {
    const struct {
        const char* nombre;
        bool detalle;
    } casos[] = {{"con su detalle", true}, {"sin su detalle", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Sql("DELETE FROM T03_DECLARACIONES; DELETE FROM T02_RelacionDeclaraciones;");
        Declaracion(2024, 2, "BS0002");
        const std::int32_t clave = caso.detalle ? Declaracion(2024, 1, "BS0001") : Relacion(2024, 1, "BS0001");
        QWidget* lista = ListaEnLaDeclaracion(clave);
        BorrarDeclaracion(clave);
        Pulsar(lista, "cmddatdecla");
        EXPECT_EQ(Mensajes(), QStringList{kYaNoExiste});
        EXPECT_EQ(Tarea("frmQVDeclaraciones"), nullptr);
        EXPECT_EQ(Tarea("frmQVListaDeclaraciones"), lista);
        EXPECT_EQ(Permisos(lista), QStringList{"BS0002"});
        EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 1);
        EXPECT_EQ(Filas("T03_DECLARACIONES"), 1);
        Salir(lista);
    }
}

// A save of a declaration that went meanwhile, stored or new: not saved,
// said so, and back in the list of what is stored, with nothing written. A
// new one complete enough is kept by its cancel too.
TEST_F(DeclaracionBorrada, GuardarUnaBorradaNoGuardaYLoDice) {
    // A new declaration, its permit's date typed as the language writes it.
    const auto nueva = [this](const char* fecha) {
        return [this, fecha] {
            QWidget* editor = Nueva();
            Escribir(editor, "txtFecPer", fecha);
            return std::pair{editor, gDeclaraciones().CSCI};
        };
    };
    // The editor on the declaration, changed, and the declaration's key.
    const struct {
        const char* nombre;
        bool euskera;
        std::function<std::pair<QWidget*, std::int32_t>()> editar;
        const char* boton;
        QString texto;
    } casos[] = {
        {"guardada", false,
         [this] {
             const std::int32_t clave = Declaracion(2024, 1, "BS0001");
             QWidget* editor = Abrir(clave);
             Escribir(editor, "txtNomMod", "X");
             return std::pair{editor, clave};
         },
         "cmdAceptar", kNoGuardado},
        {"nueva, cancelada", false, nueva("01/02/2024"), "cmdCancelar", kNoGuardado},
        {"nueva", true, nueva("2024/02/01"), "cmdAceptar", kNoGuardadoEu},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Sql("DELETE FROM T03_DECLARACIONES; DELETE FROM T02_RelacionDeclaraciones;");
        if (caso.euskera) gFecha().IDI("E");
        const auto [editor, clave] = caso.editar();
        ASSERT_NE(editor, nullptr);
        BorrarDeclaracion(clave);
        const std::int32_t detalles = Filas("T03_DECLARACIONES");
        Pulsar(editor, caso.boton);
        EXPECT_EQ(Mensajes(), QStringList{caso.texto});
        EXPECT_EQ(Tarea("frmQVDeclaraciones"), nullptr);
        QWidget* lista = Tarea("frmQVListaDeclaraciones");
        ASSERT_NE(lista, nullptr);
        EXPECT_FALSE(Permisos(lista).contains("BS0001") || Permisos(lista).contains("BS1234"));
        EXPECT_EQ(Filas("T03_DECLARACIONES"), detalles);
        EXPECT_EQ(Filas("T03_DECLARACIONES WHERE T03_CSCI = " + std::to_string(clave)), 0);
        EXPECT_FALSE(MenuActivo("mnuDeclarante"));
        Salir(lista);
    }
}

// The declarant went with its declarations: whatever the user does next in
// the form-073 windows says so, and the declarant chooser takes over.
TEST_F(DeclaracionBorrada, SinElDeclaranteSeVuelveAlSelectorDeDeclarantes) {
    const auto lista = [this] { return ListaEnLaDeclaracion(Declaracion(2024, 1, "BS0001")); };
    const TrasBorrarElDeclarante<> casos[] = {
        {"abrir una declaración", lista, "cmddatdecla", kYaNoExiste},
        {"abrir el declarante", lista, "cmdDte", kYaNoExiste},
        {"empezar una declaración", [this] { return PanelNueva(); }, "ImgNueva1", kNoGuardado},
        {"guardar una declaración",
         [this] {
             QWidget* editor = Abrir(Declaracion(2024, 1, "BS0001"));
             Escribir(editor, "txtNomMod", "X");
             return editor;
         },
         "cmdAceptar", kNoGuardado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        gDeclarante().CSDE = Declarante(NifConLetra(1), "OPERADORA UNO", "OB12345");
        gDeclarante().CargarDeclarante(gDeclarante().CSDE);
        QWidget* ventana = caso.ventana();
        BorrarDeclarante();
        Pulsar(ventana, caso.boton);
        EXPECT_EQ(Mensajes(), QStringList{caso.texto});
        EXPECT_EQ(Filas("T02_RelacionDeclaraciones"), 0);
        EXPECT_EQ(Filas("T03_DECLARACIONES"), 0);
        ElSelectorTomoElRelevo();
        EXPECT_TRUE(ErroresEsperados().isEmpty());
    }
}

}  // namespace
}  // namespace Pruebas
