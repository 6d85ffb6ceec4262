#include "Cliente/shell/principal/frmQVInicio.h"

#include <QDialog>
#include <QFontMetrics>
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
// centred over the splash and hides it whole: no line of the splash shows cut
// at its edges, and every text of both windows shows whole.
TEST_P(InicioConComprobacion, LaVentanaSinConexionTapaElInicioYTodoSeLee) {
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
    int anchoTitulo = 0;
    Pruebas::CerradorModales cerrador([&](QDialog* ventana) {
        cortadosInicio = Pruebas::TextosCortados(inicio);
        cortadosDialogo = Pruebas::TextosCortados(*ventana);
        padre = ventana->parentWidget();
        dialogo = ventana->geometry();
        QFont negrita = ventana->font();
        negrita.setBold(true);
        anchoTitulo = QFontMetrics(negrita).horizontalAdvance(ventana->windowTitle());
        EXPECT_TRUE(inicio.findChild<QLabel*>("LblAct")->isVisible());
    });
    inicio.Cargar();

    ASSERT_EQ(cerrador.vistas, std::vector<QString>{"frmQVSinConexion"});
    EXPECT_EQ(gActOnline().SitAct(), caso.ilegible ? 4 : 1);
    EXPECT_TRUE(cortadosInicio.isEmpty()) << cortadosInicio.join(u' ').toStdString();
    // Of one size, as a dialog: the window manager can neither maximise nor resize it.
    EXPECT_TRUE(Pruebas::TextosEnteros::DialogoSobrio(inicio));
    EXPECT_TRUE(cortadosDialogo.isEmpty()) << cortadosDialogo.join(u' ').toStdString();
    EXPECT_EQ(padre, &inicio);
    EXPECT_LE((dialogo.center() - inicio.geometry().center()).manhattanLength(), 1);
    EXPECT_TRUE(dialogo.contains(inicio.geometry()));
    // The title on a window frame, in bold beside an icon and three buttons.
    EXPECT_LE(anchoTitulo + 100, dialogo.width());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(dialogo));
}

INSTANTIATE_TEST_SUITE_P(Casos, InicioConComprobacion,
                         ::testing::Values(CasoInicio{"Castellano sin servicio", 0, false},
                                           CasoInicio{"Euskera sin servicio", 1000, false},
                                           CasoInicio{"Castellano ilegible", 0, true},
                                           CasoInicio{"Euskera ilegible", 1000, true}),
                         Pruebas::NombreDelCaso{});

}  // namespace
