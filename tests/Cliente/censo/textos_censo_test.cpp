#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/comandos_censo.h"
#include "tests/Cliente/censo/censo_prueba.h"
#include "tests/Cliente/shell/textos_enteros.h"

namespace Pruebas {
namespace {

// Every text of the census windows shows whole, in both languages.
class TextosCenso : public PruebaVentanasCenso, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PruebaVentanasCenso::SetUp();
        if (GetParam()) Euskera();
        Censo(1, "BS0001");
        EjemploCensoTeorico(1);
        // Accents over capitals rise above the font's line.
        gDeclarante().Nombre = QStringLiteral("ÁLAMO ÑANDÚ ÉXITO");
    }
};

TEST_P(TextosCenso, NingunTextoQuedaCortado) {
    ComandosCenso::Censo();
    QWidget* lista = Tarea("frmQVListaCenso");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(TextosCortados(*lista), QStringList());
    Pulsar(lista, "cmdDatCenso");
    QWidget* editor = Tarea("frmQVCenso");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TextosCortados(*editor), QStringList());

    ComandosCenso::CensoTeorico(2014, 2);
    QWidget* teorico = Dialogo("frmQVCensoTeorico");
    ASSERT_NE(teorico, nullptr);
    EXPECT_EQ(TextosCortados(*teorico), QStringList());
    Pulsar(teorico, "cmdIncidencias");
    QWidget* incidencias = Dialogo("frmQVCensoIncidencia");
    ASSERT_NE(incidencias, nullptr);
    EXPECT_EQ(TextosCortados(*incidencias), QStringList());
    // The list ends above the legend.
    EXPECT_LT(incidencias->findChild<QWidget*>(QStringLiteral("lsvCenso"))->parentWidget()->geometry().bottom(),
              incidencias->findChild<QWidget*>(QStringLiteral("picLeyenda"))->y());
    // The quarter of each incidence shows whole in its column.
    auto* lineas = incidencias->findChild<QTreeWidget*>(QStringLiteral("lsvCenso"));
    ASSERT_GT(lineas->topLevelItemCount(), 0);
    for (int fila = 0; fila < lineas->topLevelItemCount(); ++fila)
        EXPECT_LT(lineas->fontMetrics().horizontalAdvance(lineas->topLevelItem(fila)->text(4)), lineas->columnWidth(4) - 6)
            << lineas->topLevelItem(fila)->text(4).toStdString();
}

// The heading labels of a list lie over their columns, side by side from
// the list's left edge, on a band as wide as the list (widths in twips
// rounded to pixels one by one or all together differ by a pixel a column).
void CabecerasSobreSusColumnas(QWidget* ventana, const QStringList& cabeceras) {
    auto* lista = ventana->findChild<QTreeWidget*>(QStringLiteral("lsvCenso"));
    ASSERT_NE(lista, nullptr);
    int suma = 0;
    for (int columna = 1; columna < lista->columnCount(); ++columna) suma += lista->columnWidth(columna);
    EXPECT_GT(suma, 0);
    EXPECT_NEAR(lista->width(), suma, lista->columnCount());
    EXPECT_EQ(ventana->findChild<QWidget*>(QStringLiteral("shpColumn"))->width(), lista->width());
    int izquierda = lista->x();
    for (int columna = 1; columna < lista->columnCount(); ++columna) {
        auto* cabecera = ventana->findChild<QLabel*>(cabeceras.at(columna - 1));
        ASSERT_NE(cabecera, nullptr);
        EXPECT_NEAR(cabecera->x(), izquierda, columna) << cabeceras.at(columna - 1).toStdString();
        EXPECT_EQ(cabecera->width(), lista->columnWidth(columna));
        EXPECT_LT(cabecera->y(), lista->y());
        izquierda += cabecera->width();
    }
}

// A quarter without machines leaves the lists of both windows empty, with
// the columns they were designed with and their headings over them.
TEST_P(TextosCenso, SinMaquinasLasListasMuestranSusColumnas) {
    ComandosCenso::CensoTeorico(2012, 4);
    QWidget* teorico = Dialogo("frmQVCensoTeorico");
    ASSERT_NE(teorico, nullptr);
    EXPECT_TRUE(gCenso().BufferCensoTeorico.EsNull());
    EXPECT_EQ(TextosCortados(*teorico), QStringList());
    CabecerasSobreSusColumnas(teorico, {"lblEjercicio", "lblPeriodo", "lblPermiso"});
    Pulsar(teorico, "cmdAceptar");

    ComandosCenso::CensoTeorico(2014, 2);
    Pulsar(Dialogo("frmQVCensoTeorico"), "cmdIncidencias");
    QWidget* incidencias = Dialogo("frmQVCensoIncidencia");
    ASSERT_NE(incidencias, nullptr);
    Escribir(incidencias, "txtEjercicio", "2012");
    Pulsar(incidencias, "cmdBuscar");
    EXPECT_TRUE(gCenso().BufferIncidencias.EsNull());
    EXPECT_EQ(Columna(incidencias, 1), QStringList());
    EXPECT_EQ(TextosCortados(*incidencias), QStringList());
    CabecerasSobreSusColumnas(incidencias, {"lblPermiso", "lblNivel", "lblEjercicio", "lblPeriodo", "lblIncidencia"});
}

// Without a frame of its own a window is outlined one pixel wide against the
// form-73K list beneath; the headings' texts stand apart, and each button's
// caption has room on both sides.
void ContornoYTextosConAire(QWidget* ventana, const QStringList& cabeceras, const QStringList& botones) {
    constexpr int kAire = 10;
    const QImage imagen = ventana->grab().toImage();
    const QRgb contorno = ventana->palette().color(QPalette::Shadow).rgb();
    const QRect borde = imagen.rect();
    for (const QPoint& punto : {borde.topLeft(), borde.topRight(), borde.bottomLeft(), borde.bottomRight(),
                                QPoint(borde.center().x(), 0), QPoint(0, borde.center().y()),
                                QPoint(borde.right(), borde.center().y()), QPoint(borde.center().x(), borde.bottom())})
        EXPECT_EQ(imagen.pixel(punto), contorno) << punto.x() << ',' << punto.y();
    EXPECT_NE(imagen.pixel(2, borde.center().y()), contorno);
    for (qsizetype i = 0; i + 1 < cabeceras.size(); ++i) {
        const auto* una = ventana->findChild<QLabel*>(cabeceras[i]);
        const auto* siguiente = ventana->findChild<QLabel*>(cabeceras[i + 1]);
        EXPECT_LE(una->x() + una->fontMetrics().horizontalAdvance(una->text()) + kAire, siguiente->x())
            << cabeceras[i].toStdString();
    }
    for (const QString& nombre : botones) {
        const auto* boton = ventana->findChild<QPushButton*>(nombre);
        const int texto = boton->fontMetrics().horizontalAdvance(QString(boton->text()).remove(u'&'));
        EXPECT_GE((boton->width() - texto) / 2, kAire) << nombre.toStdString();
    }
}

TEST_P(TextosCenso, LasVentanasDelCensoTeoricoConContornoYTextosConAire) {
    ComandosCenso::CensoTeorico(2014, 2);
    QWidget* teorico = Dialogo("frmQVCensoTeorico");
    ASSERT_NE(teorico, nullptr);
    ContornoYTextosConAire(teorico, {"lblEjercicio", "lblPeriodo", "lblPermiso"}, {"cmdIncidencias", "cmdAceptar"});
    Pulsar(teorico, "cmdIncidencias");
    QWidget* incidencias = Dialogo("frmQVCensoIncidencia");
    ASSERT_NE(incidencias, nullptr);
    ContornoYTextosConAire(incidencias, {"lblPermiso", "lblNivel", "lblEjercicio", "lblPeriodo", "lblIncidencia"},
                           {"cmdAceptar"});
}

// The quarter list of the search shows its four quarters whole.
TEST_P(TextosCenso, LosCuatroTrimestresSeVenEnteros) {
    ComandosCenso::CensoTeorico(2014, 2);
    QWidget* teorico = Dialogo("frmQVCensoTeorico");
    ASSERT_NE(teorico, nullptr);
    Pulsar(teorico, "picPeriodo");
    auto* trimestres = teorico->findChild<QTreeWidget*>(QStringLiteral("lsvPeriodos"));
    ASSERT_TRUE(trimestres->isVisible());
    EXPECT_EQ(trimestres->topLevelItemCount(), 4);
    EXPECT_EQ(FilasTapadas(*trimestres), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosCenso, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Euskera" : "Castellano"; });

}  // namespace
}  // namespace Pruebas
