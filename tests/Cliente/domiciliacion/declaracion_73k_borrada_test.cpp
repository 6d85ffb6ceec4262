#include <gtest/gtest.h>

#include <QTreeView>

#include <string>

#include "Cliente/shell/nucleo/cQVFecha.h"
#include "tests/Cliente/declarantes/selector_tras_borrado.h"
#include "tests/Cliente/domiciliacion/ventanas_73k_prueba.h"
#include "tests/Cliente/shell/mensajes/textos_registro_borrado.h"
#include "tests/apoyo/filas_vista.h"

namespace Pruebas {
namespace {

using TextosRegistroBorrado::kNoGuardado;
using TextosRegistroBorrado::kYaNoExiste;
using TextosRegistroBorrado::kYaNoExisteEu;

constexpr const char* kCuenta = "21000418450200051332";

// Another copy of the program deletes form-73K declarations, their machines
// or the whole declarant while this one shows them.
class Declaracion73KBorrada : public PruebaVentanas73K {
protected:
    void SetUp() override {
        PruebaVentanas73K::SetUp();
        if (HasFatalFailure()) return;
        GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    }
    // The questions so far forgotten, each modal point answered as at the start.
    static void Olvidar() {
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre("ShowError", {});
        GeneralQV::PuntosModales::PrepararSiempre("frmQVListaErrores", {});
        GeneralQV::PuntosModales::PrepararSiempre("Mensaje", 1);
    }
    // The list with the declaration of that key shown in its panel.
    static QWidget* AbrirLista(int clave) {
        gListaDeclaraciones().SelCSCI = clave;
        EXPECT_TRUE(Domiciliacion::MostrarListaDeclaraciones_73K());
        return Lista();
    }
    // The machine list of that declaration, its last machine's permit changed.
    static QWidget* EditarMaquina(int clave) {
        Pulsar(AbrirLista(clave), "cmdMaquinas");
        QWidget* maquinas = ListaMaquinas();
        Vaciar(maquinas, "txtNumPer");
        Escribir(maquinas, "txtNumPer", "BH0007");
        return maquinas;
    }
    void BorrarDeclaracion(int clave) const {
        const std::string k = std::to_string(clave);
        Sql("DELETE FROM T06_MAQUINAS_73K WHERE T06_CSCD = " + k + "; DELETE FROM T05_DECLARACIONES_73K WHERE T05_CSCD = " +
            k);
    }
    void BorrarDeclarante() const {
        Sql("DELETE FROM T06_MAQUINAS_73K; DELETE FROM T05_DECLARACIONES_73K; DELETE FROM T01_DECLARANTES;");
    }
    static QStringList Mensajes() { return Preguntas("Mensaje"); }
    static QStringList Claves(QWidget* lista) {
        return Vista::Columna(Hijo<QTreeView>(lista, "lsvDeclaraciones"), 0);
    }
};

// The panel stores a declaration that went meanwhile: not stored, said so,
// and the list shows what is stored.
TEST_F(Declaracion73KBorrada, GuardarEnElPanelUnaBorradaNoGuardaYLoDice) {
    const int primera = Declaracion(2014, 1, "B", kCuenta);
    const int borrada = Declaracion(2014, 2, "B", kCuenta);
    QWidget* lista = AbrirLista(borrada);
    Pulsar(lista, "optC");
    BorrarDeclaracion(borrada);
    Pulsar(lista, "cmdAceptar");
    EXPECT_EQ(Mensajes(), QStringList{kNoGuardado});
    EXPECT_EQ(Lista(), lista);
    EXPECT_EQ(Claves(lista), QStringList{QString::number(primera)});
    EXPECT_EQ(Cadena("SELECT group_concat(T05_CSCD || T05_TIPOMOV) FROM T05_DECLARACIONES_73K"),
              std::to_string(primera) + "B");
}

// The machines of a declaration that went meanwhile are not opened.
TEST_F(Declaracion73KBorrada, LasMaquinasDeUnaBorradaNoSeAbren) {
    const int clave = Declaracion(2014, 1, "A", kCuenta);
    Maquinas(clave, 1);
    gFecha().IDI("E");
    QWidget* lista = AbrirLista(clave);
    BorrarDeclaracion(clave);
    Pulsar(lista, "cmdMaquinas");
    EXPECT_EQ(Mensajes(), QStringList{kYaNoExisteEu});
    EXPECT_EQ(ListaMaquinas(), nullptr);
    EXPECT_EQ(Lista(), lista);
    // None left: the panel offers a new declaration.
    EXPECT_TRUE(Claves(lista).isEmpty());
    EXPECT_TRUE(Activo(lista, "txtEjercicio"));
}

// A machine stored in the machine list when it, or its declaration, went
// meanwhile: not stored, said so, and what is stored is shown.
TEST_F(Declaracion73KBorrada, GuardarUnaMaquinaBorradaNoGuardaYLoDice) {
    const struct {
        const char* nombre;
        bool declaracion;
    } casos[] = {{"la máquina", false}, {"su declaración", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Sql("DELETE FROM T06_MAQUINAS_73K; DELETE FROM T05_DECLARACIONES_73K;");
        const int clave = Declaracion(2014, 1, "A", kCuenta);
        Maquinas(clave, 2);
        QWidget* maquinas = EditarMaquina(clave);
        if (caso.declaracion)
            BorrarDeclaracion(clave);
        else
            Sql("DELETE FROM T06_MAQUINAS_73K WHERE T06_NUMPER = 'BS0002'");
        Pulsar(maquinas, "cmdAceptar");
        EXPECT_EQ(Mensajes(), QStringList{kNoGuardado});
        EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K WHERE T06_NUMPER = 'BH0007'"), 0);
        if (caso.declaracion) {
            EXPECT_EQ(ListaMaquinas(), nullptr);
            ASSERT_NE(Lista(), nullptr);
            EXPECT_TRUE(Claves(Lista()).isEmpty());
        } else {
            EXPECT_EQ(ListaMaquinas(), maquinas);
            EXPECT_EQ(Fila(maquinas, "lsvMaquinas", 0).value(2), "BS0001");
            EXPECT_TRUE(Fila(maquinas, "lsvMaquinas", 1).isEmpty());
            Pulsar(maquinas, "cmdCerrarDec");
        }
        Olvidar();
        CerrarTareas();
    }
}

// Deleting a machine that another copy deleted already says nothing more
// than the question; the list shows what is stored.
TEST_F(Declaracion73KBorrada, BorrarUnaMaquinaYaBorradaNoEsUnError) {
    const int clave = Declaracion(2014, 1, "M", kCuenta);
    Maquinas(clave, 2, "A");
    Pulsar(AbrirLista(clave), "cmdMaquinas");
    QWidget* maquinas = ListaMaquinas();
    Sql("DELETE FROM T06_MAQUINAS_73K WHERE T06_NUMPER = 'BS0002'");
    Pulsar(maquinas, "cmdeli");
    EXPECT_EQ(Mensajes(), QStringList{Txt(228)});
    EXPECT_EQ(Fila(maquinas, "lsvMaquinas", 0).value(2), "BS0001");
    EXPECT_TRUE(Fila(maquinas, "lsvMaquinas", 1).isEmpty());
    EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 1);
}

// The declarant went with its declarations: whatever the user does next in
// the form-73K windows says so, and the declarant chooser takes over.
TEST_F(Declaracion73KBorrada, SinElDeclaranteSeVuelveAlSelectorDeDeclarantes) {
    // Each on the declaration of the key given.
    const TrasBorrarElDeclarante<int> casos[] = {
        {"abrir el declarante", AbrirLista, "cmdDte", kYaNoExiste},
        {"abrir las máquinas", AbrirLista, "cmdMaquinas", kYaNoExiste},
        {"guardar en el panel",
         [this](int clave) {
             // Without machines, a modification is stored from the panel.
             Sql("DELETE FROM T06_MAQUINAS_73K");
             QWidget* lista = AbrirLista(clave);
             Pulsar(lista, "optC");
             return lista;
         },
         "cmdAceptar", kNoGuardado},
        {"guardar una máquina", EditarMaquina, "cmdAceptar", kNoGuardado},
        {"guardar una declaración nueva",
         [](int clave) {
             AbrirLista(clave);
             TeclearNuevaAlta();
             Pulsar(Lista(), "optB");
             return Lista();
         },
         "cmdAceptar", kNoGuardado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        AbrirDeclarante();
        const int clave = Declaracion(2014, 1, "A", kCuenta);
        Maquinas(clave, 1);
        QWidget* ventana = caso.ventana(clave);
        BorrarDeclarante();
        Pulsar(ventana, caso.boton);
        EXPECT_EQ(Mensajes(), QStringList{caso.texto});
        EXPECT_EQ(Entero("SELECT COUNT(*) FROM T05_DECLARACIONES_73K"), 0);
        EXPECT_EQ(Entero("SELECT COUNT(*) FROM T06_MAQUINAS_73K"), 0);
        ElSelectorTomoElRelevo();
        Olvidar();
    }
}

}  // namespace
}  // namespace Pruebas
