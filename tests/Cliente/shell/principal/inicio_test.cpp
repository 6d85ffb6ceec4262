#include "Cliente/shell/principal/frmQVInicio.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <ostream>

#include "Cliente/shell/nucleo/idioma.h"
#include "tests/Cliente/shell/entorno_actualizacion.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace {

struct CasoInicio {
    const char* nombre;
    int idiomaOffset;
    // The service answers something unreadable; otherwise nothing listens.
    bool ilegible;
};
void PrintTo(const CasoInicio& caso, std::ostream* os) { *os << caso.nombre; }

class InicioConComprobacion : public Pruebas::EntornoActualizacion,
                              public ::testing::WithParamInterface<CasoInicio> {};

// The check runs while the splash shows; when it fails, its window comes up
// over the splash, and every text of both shows whole.
TEST_P(InicioConComprobacion, LaVentanaSinConexionSeCentraSobreElInicioYTodoSeLee) {
    const CasoInicio caso = GetParam();
    GeneralQV::IdiomaOffset = caso.idiomaOffset;
    Pruebas::ServidorLocal servicio(Pruebas::Http(200, "nada"));
    almacen->url = (caso.ilegible ? servicio.Direccion() : Pruebas::DireccionSinServicio()).toStdString();
    almacen->actOnline = 1;
    gActOnline().LeerActOnline();
    gActOnline().ObtenerURLAct();

    frmQVInicio inicio;
    QStringList cortadosInicio, cortadosDialogo;
    QWidget* padre = nullptr;
    QRect dialogo;
    Pruebas::CerradorModales cerrador([&](QDialog* ventana) {
        cortadosInicio = Pruebas::TextosCortados(inicio);
        cortadosDialogo = Pruebas::TextosCortados(*ventana);
        padre = ventana->parentWidget();
        dialogo = ventana->geometry();
        EXPECT_TRUE(inicio.findChild<QLabel*>("LblAct")->isVisible());
    });
    inicio.Cargar();

    ASSERT_EQ(cerrador.vistas, std::vector<QString>{"frmQVSinConexion"});
    EXPECT_EQ(gActOnline().SitAct(), caso.ilegible ? 4 : 1);
    EXPECT_TRUE(cortadosInicio.isEmpty()) << cortadosInicio.join(u' ').toStdString();
    EXPECT_TRUE(cortadosDialogo.isEmpty()) << cortadosDialogo.join(u' ').toStdString();
    EXPECT_EQ(padre, &inicio);
    EXPECT_LE((dialogo.center() - inicio.geometry().center()).manhattanLength(), 1);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(dialogo));
}

INSTANTIATE_TEST_SUITE_P(Casos, InicioConComprobacion,
                         ::testing::Values(CasoInicio{"Castellano sin servicio", 0, false},
                                           CasoInicio{"Euskera sin servicio", 1000, false},
                                           CasoInicio{"Castellano ilegible", 0, true},
                                           CasoInicio{"Euskera ilegible", 1000, true}),
                         Pruebas::NombreDelCaso{});

}  // namespace
