#include <gtest/gtest.h>

#include <QLabel>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <QToolBar>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/formularios/lista_desplegable.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Comun/error_ejecucion.h"
#include "Datos/provincia_propia.h"
#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/apoyo/bases_prueba.h"

using Comun::Variant;
using namespace GeneralQV;

namespace {

QStringList claves(QTreeWidget& lista) {
    QStringList c;
    for (int i = 0; i < lista.topLevelItemCount(); ++i) c << Clave(lista.topLevelItem(i));
    return c;
}

}  // namespace

TEST(ListasReferencia, ClavesDeLosElementos) {
    QTreeWidget lista;
    Variant filas = Variant::Arreglo(0, 1, 0, 2);
    filas(0, 0) = Variant(std::int16_t{2});
    filas(1, 0) = Variant("ALBACETE");
    filas(0, 1) = Variant("CL");
    filas(1, 1) = Variant("CALLE");
    filas(0, 2) = Variant("07");
    filas(1, 2) = Variant("BALEARES");
    MostrarDatosLista(&lista, filas);
    EXPECT_EQ(claves(lista), (QStringList{"c2", "CL", "c07"}));
    EXPECT_EQ(ExisteValorLista(&lista, "CL"), "CALLE");
    EXPECT_EQ(ExisteValorLista(&lista, "c9"), "");

    QTreeWidget vacia;
    MostrarDatosLista(&vacia, Variant::Arreglo(0, 1, 0, 0));  // a query without rows
    EXPECT_EQ(claves(vacia), QStringList{"c"});
    EXPECT_EQ(vacia.topLevelItem(0)->text(0), "");
}

TEST(ListasReferencia, ListasYNombresDesdeLaBaseDeReferencia) {
    Pruebas::BasesPrueba bases;
    RutaMdbLec = QString::fromStdString(bases.Referencia());
    QTreeWidget siglas, provincias, municipios;
    for (std::int16_t offset : {0, 1000}) {
        IdiomaOffset = offset;
        siglas.clear();
        provincias.clear();
        InicializarListas(&siglas, &provincias, nullptr);
        EXPECT_EQ(provincias.topLevelItemCount(), 53);  // Valdora and the Spanish provinces
        EXPECT_FALSE(ExisteValorLista(&siglas, "CL").isEmpty());
        EXPECT_EQ(ExisteValorLista(&provincias, QStringLiteral("c%1").arg(kProvinciaPropia)).toUpper(),
                  NombreProvincia(kProvinciaPropia));
        // Asked again in the other language, a name is that language's.
        EXPECT_EQ(NombreProvincia(38), offset == 0 ? "SANTA CRUZ DE TENERIFE" : "SANTA CRUZ TENERIFEKOA");
    }
    IdiomaOffset = 0;
    EXPECT_EQ(NombreProvincia(38), "SANTA CRUZ DE TENERIFE");
    InicializarListas(nullptr, nullptr, &municipios);
    EXPECT_GT(municipios.topLevelItemCount(), 0);
    EXPECT_EQ(NombreMunicipio(999), "");
    EXPECT_EQ(NombreCalle("XX"), "");
    EXPECT_TRUE(ObtenerBancos().EsArreglo());
}

TEST(VistaLista, SeleccionYOrden) {
    QWidget ventana;
    auto* lista = new QTreeWidget(&ventana);
    lista->setColumnCount(3);
    for (const char* t : {"b", "c", "a"}) AnadirElemento(lista, QString("k") + t, t)->setText(2, QString("z") + t);
    ventana.show();

    SeleccionarUltimoElemento(lista);
    EXPECT_EQ(lista->currentItem()->text(0), "a");
    SeleccionarPrimerElemento(lista);
    EXPECT_EQ(lista->currentItem()->text(0), "b");
    SeleccionarElemento(lista, 2);
    EXPECT_EQ(lista->currentItem()->text(0), "c");
    EXPECT_THROW(SeleccionarElemento(lista, 4), Comun::ErrorEjecucion);

    // Column 2 under labels of 60 and 100 pixels side by side over a list at
    // x = 10: the marker of 20 pixels stands beside the second label's text,
    // and never beyond the label's right end.
    lista->move(10, 40);
    auto* col1 = new QLabel(" NIF", &ventana);
    col1->setObjectName("lblCol1");
    col1->setGeometry(10, 0, 60, 10);
    auto* col2 = new QLabel(" Nombre", &ventana);
    col2->setObjectName("LBLCOL2");
    col2->setGeometry(70, 0, 100, 10);
    auto* marcador = new QLabel(&ventana);
    marcador->resize(20, 10);
    MostrarOrdenColumna(lista, 2, &ventana, marcador);
    EXPECT_EQ(marcador->x(), 70 + col2->fontMetrics().horizontalAdvance(" Nombre") + 4);
    EXPECT_TRUE(marcador->isVisible());
    EXPECT_EQ(lista->sortColumn(), 2);
    col2->setText(" Nombre del declarante, largo");
    MostrarOrdenColumna(lista, 2, &ventana, marcador);
    EXPECT_EQ(marcador->x(), 150);
    // With no heading for its column, the marker stands left of the list.
    MostrarOrdenColumna(lista, 1, nullptr, marcador);
    EXPECT_EQ(marcador->x(), -10);
    MostrarOrdenColumna(lista, 0, &ventana, marcador);
    EXPECT_FALSE(marcador->isVisible());
    EXPECT_FALSE(lista->isSortingEnabled());
}

TEST(PosicionaFormulario, CentraEnLaVentanaPrincipalBajoLaBarra) {
    QMainWindow principal;
    principal.setObjectName("MDIQV");
    auto* barra = principal.addToolBar("tlbMdi");
    barra->setObjectName("tlbMdi");
    principal.resize(800, 600);
    principal.show();
    QWidget hija(&principal);
    hija.resize(200, 100);

    PosicionaFormulario(&hija, 0, 0);
    EXPECT_EQ(hija.size(), QSize(200, 100));
    EXPECT_EQ(hija.pos(), QPoint(300, 250 - barra->height()));
    PosicionaFormulario(&hija, 6000, 3000);  // twips
    EXPECT_EQ(hija.size(), QSize(400, 200));
}

TEST(PosicionaFormulario, UnaHijaMayorAgrandaLaPrincipalYNuncaQuedaFueraPorArribaNiPorLaIzquierda) {
    QMainWindow principal;
    principal.setObjectName("MDIQV");
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    principal.resize(500, 400);
    principal.show();
    auto* hija = new QWidget;
    QMdiSubWindow* marco = area->addSubWindow(hija);
    marco->show();

    // 600 x 1500 pixels: wider than the work area, taller than the screen.
    PosicionaFormulario(hija, 9000, 22500);
    EXPECT_GE(area->width(), 600);
    EXPECT_LE(principal.frameGeometry().height(), principal.screen()->availableGeometry().height());
    EXPECT_GE(marco->x(), 0);
    EXPECT_EQ(marco->y(), 0);
}

struct CasoDesplegable {
    const char* nombre;
    // The box's top in a window 300 pixels high, the rows asked and held.
    int arribaCaja;
    int filasPedidas;
    int filas;
    // Whether the list lies under the box, and shows all the rows asked (or
    // else as many as fit on that side).
    bool debajo;
    bool todas;
};
void PrintTo(const CasoDesplegable& caso, std::ostream* os) { *os << caso.nombre; }

class ListaDesplegable : public ::testing::TestWithParam<CasoDesplegable> {};

// A pick list opens under its box, or over it where the window ends first,
// whole rows high and inside the window; with room for neither, it takes
// the side with more room and the whole rows that fit there.
TEST_P(ListaDesplegable, SeAbreEnteraDentroDeSuVentana) {
    const CasoDesplegable caso = GetParam();
    QWidget ventana;
    ventana.resize(400, 300);
    auto* caja = new QLineEdit(&ventana);
    caja->setGeometry(350, caso.arribaCaja, 100, 22);  // its right part beyond the window
    auto* lista = new QTreeWidget(&ventana);
    lista->setHeaderHidden(true);
    lista->resize(150, 40);
    lista->setVisible(false);
    for (int i = 0; i < caso.filas; ++i) new QTreeWidgetItem(lista, QStringList{QStringLiteral("Fila %1").arg(i)});
    ventana.show();

    DesplegarLista(lista, caja->geometry(), caso.filasPedidas);
    EXPECT_TRUE(lista->isVisible());
    int mostradas = std::min(caso.filasPedidas, caso.filas);
    if (!caso.todas) {
        const int sitio = caso.debajo ? ventana.rect().bottom() - caja->geometry().bottom() : caja->y();
        while (AltoParaFilas(lista, mostradas) > sitio) --mostradas;
    }
    EXPECT_EQ(lista->height(), AltoParaFilas(lista, mostradas));
    EXPECT_EQ(lista->width(), 150);
    EXPECT_TRUE(ventana.rect().contains(lista->geometry())) << lista->geometry().y();
    EXPECT_EQ(lista->geometry().right(), ventana.rect().right());
    if (caso.debajo) {
        EXPECT_EQ(lista->y(), caja->geometry().bottom() + 1);
    } else {
        EXPECT_EQ(lista->geometry().bottom(), caja->y() - 1);
    }
    EXPECT_EQ(Pruebas::FilasPartidas(*lista), QStringList());
    if (mostradas == caso.filas) {
        EXPECT_EQ(Pruebas::FilasTapadas(*lista), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListaDesplegable,
    ::testing::Values(CasoDesplegable{"arriba", 10, 4, 4, true, true}, CasoDesplegable{"abajo", 250, 4, 4, false, true},
                      CasoDesplegable{"menos_filas_que_las_pedidas", 10, 8, 3, true, true},
                      CasoDesplegable{"mas_sitio_debajo", 100, 20, 30, true, false},
                      CasoDesplegable{"mas_sitio_encima", 200, 20, 30, false, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoPrincipal {
    const char* nombre;
    // The task windows opened one after the other (pixels), which then
    // close, the last first.
    std::vector<QSize> ventanas;
    // The user resizes the main window while they are open.
    bool usuarioCambia;
};
void PrintTo(const CasoPrincipal& caso, std::ostream* os) { *os << caso.nombre; }

class TamanoPrincipal : public ::testing::TestWithParam<CasoPrincipal> {};

// The main window grows for task windows larger than its work area and, as
// each goes, takes back its own size as far as those that stay need less
// room, centring them: its own place too once none needs more. Never when
// the user has resized it meanwhile.
TEST_P(TamanoPrincipal, VuelveASuTamanoCuantoLoQueQuedaLeDeja) {
    const CasoPrincipal caso = GetParam();
    QMainWindow principal;
    principal.setObjectName("MDIQV");
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    principal.resize(500, 400);
    principal.move(30, 20);
    principal.show();
    const QRect antes = principal.geometry();

    std::vector<QMdiSubWindow*> marcos;
    for (const QSize medida : caso.ventanas) {
        auto* ventana = new QWidget;
        marcos.push_back(area->addSubWindow(ventana));
        marcos.back()->show();
        PosicionaFormulario(ventana, medida.width() * 15, medida.height() * 15);
        ASSERT_TRUE(area->rect().contains(marcos.back()->geometry()));
    }
    if (caso.usuarioCambia) principal.resize(principal.size() + QSize(50, 40));
    const QRect crecida = principal.geometry();

    while (!marcos.empty()) {
        QMdiSubWindow* marco = marcos.back();
        marcos.pop_back();
        DevolverTamanoPrincipal(marco->widget());
        delete marco;
        QSize tamano = antes.size();
        for (const QMdiSubWindow* queda : marcos) tamano = tamano.expandedTo(queda->size());
        SCOPED_TRACE(marcos.size());
        if (caso.usuarioCambia) {
            EXPECT_EQ(principal.geometry(), crecida);
            continue;
        }
        EXPECT_EQ(principal.size(), tamano);
        if (tamano == antes.size()) {
            EXPECT_EQ(principal.geometry(), antes);
        }
        for (const QMdiSubWindow* queda : marcos) {
            EXPECT_TRUE(area->rect().contains(queda->geometry()));
            EXPECT_LE(std::abs(queda->geometry().center().x() - area->rect().center().x()), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TamanoPrincipal,
    ::testing::Values(CasoPrincipal{"sola", {{700, 200}}, false},
                      CasoPrincipal{"queda_una_que_cabe", {{300, 200}, {700, 200}}, false},
                      CasoPrincipal{"queda_una_que_no_cabe", {{600, 200}, {700, 200}}, false},
                      CasoPrincipal{"ancha_y_sobre_ella_una_alta", {{700, 200}, {300, 520}}, false},
                      CasoPrincipal{"el_usuario_la_cambio", {{300, 200}, {700, 200}}, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(DarSitioAlTitulo, ElDialogoEsTanAnchoComoSuTituloPide) {
    QDialog dialogo;
    dialogo.setWindowTitle(QStringLiteral("Opciones de generación de declaraciones"));
    auto* columna = new QVBoxLayout(&dialogo);
    columna->addWidget(new QLabel(QStringLiteral("Sí")));
    DarSitioAlTitulo(&dialogo);
    QFont negrita = dialogo.font();
    negrita.setBold(true);
    EXPECT_GT(dialogo.width(), QFontMetrics(negrita).horizontalAdvance(dialogo.windowTitle()));
    EXPECT_EQ(dialogo.minimumSize(), dialogo.maximumSize());
}
