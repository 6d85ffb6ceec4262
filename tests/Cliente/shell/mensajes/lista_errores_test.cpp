/*
 * Checks how a buffer of (group, code) errors becomes the numbered rows of a list: their order,
 * their line breaks, the catalogue's texts and the window that shows them. The row tests pass
 * their own text function, which keeps them apart from the catalogue.
 */
#include "Cliente/shell/mensajes/lista_errores.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "Cliente/shell/mensajes/frmQVListaErrores.h"
#include "Cliente/shell/nucleo/datos_generales.h"

using Comun::Variant;

namespace {

// Row 0 holds the groups and row 1 the codes, one column per pair: {{3, 1}, {1, 2}} gives columns
// (3, 1) and (1, 2).
Variant buffer(std::initializer_list<std::pair<int, int>> pares) {
    Variant v = Variant::Arreglo(0, 1, 0, static_cast<int>(pares.size()) - 1);
    int i = 0;
    for (auto [grupo, codigo] : pares) {
        v(0, i) = Variant(grupo);
        // The index advances only here, after both halves of the pair are in the same column.
        v(1, i++) = Variant(static_cast<std::int16_t>(codigo));
    }
    return v;
}

}  // namespace

// Groups go in ascending order and keep buffer order inside: group 3 gives code 1, then 3. The
// pair with group -1 is left out and takes no number.
TEST(ListaErrores, OrdenPorGrupoYNumeracion) {
    auto texto = [](std::int16_t c) { return QString("texto %1").arg(c); };
    EXPECT_EQ(GeneralQV::FilasListaErrores(buffer({{3, 1}, {1, 2}, {3, 3}, {2, 4}, {-1, 5}}), texto),
              (QStringList{"1- texto 2", "2- texto 4", "3- texto 1", "4- texto 3"}));
}

// In tresFilas the blanks are characters 50 and 100, so both cut, while the one in "c d" stays. In
// sinBlanco the only blank is character 11, too early to cut. The blank at a cut is dropped, so
// blancoFinal leaves an empty second row.
TEST(ListaErrores, CortesEnElPrimerBlancoDesdeLosCaracteres50Y100) {
    const QString corto(49, 'x');
    const QString sinBlanco = QString(10, 'a') + " " + QString(60, 'b');
    const QString dosFilas = QString(50, 'a') + " fin";
    const QString tresFilas = QString(49, 'a') + " " + QString(49, 'b') + " " + "c d";
    const QString blancoFinal = QString(55, 'a') + " ";
    struct Caso {
        QString texto;
        QStringList filas;
    };
    const Caso casos[] = {
        {corto, {"1- " + corto}},
        {sinBlanco, {"1- " + sinBlanco}},
        {dosFilas, {"1- " + QString(50, 'a'), "fin"}},
        {tresFilas, {"1- " + QString(49, 'a'), QString(49, 'b'), "c d"}},
        {blancoFinal, {"1- " + QString(55, 'a'), ""}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GeneralQV::FilasListaErrores(buffer({{0, 0}}), [&](std::int16_t) { return c.texto; }), c.filas)
            << c.texto.toStdString();
}

TEST(ListaErrores, TextosDelCatalogo) {
    EXPECT_EQ(GeneralQV::TextoErrorSobre(29, "BS12345"),
              "Ya existe un registro con el mismo permiso de maquina para esta declaración BS12345");
    EXPECT_EQ(GeneralQV::TextoError(23), GeneralQV::TextoError(24));
    // The exercise out of range names the accepted years.
    GeneralQV::EjercicioMinimo = 2010;
    GeneralQV::EjercicioMaximo = 2026;
    EXPECT_EQ(GeneralQV::TextoError(34), "El ejercicio de la declaración debe estar entre 2010 y 2026");
    // These limits are globals, so they go back to zero for the tests that follow.
    GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = 0;
    EXPECT_EQ(GeneralQV::TextoError(35), "");
    EXPECT_EQ(GeneralQV::TextoError(-1), "");
    // Code 28 wraps over three rows, only the first numbered.
    const QStringList filas = GeneralQV::FilasListaErrores(buffer({{0, 28}}), GeneralQV::TextoError);
    ASSERT_EQ(filas.size(), 3);
    EXPECT_TRUE(filas[0].startsWith("1- No se puede domiciliar"));
    EXPECT_FALSE(filas[1].at(0).isDigit());
    EXPECT_TRUE(filas[2].endsWith("Diputación Foral de Valdora."));
    // A code without text still takes a number, with no blank after the dash.
    EXPECT_EQ(GeneralQV::FilasListaErrores(buffer({{0, 40}}), GeneralQV::TextoError), QStringList{"1-"});
}

TEST(ListaErrores, LaVentanaMuestraLasFilasYSeCierraConSuBoton) {
    // Mostrar takes its rows from this static buffer, so it is filled first. Group 0 comes out
    // before group 1 although it was added second.
    frmQVListaErrores::vBufferErrores = buffer({{1, 1}, {0, 0}});
    QStringList filas;
    // Queued before Mostrar, which blocks until the window closes; the lambda runs inside the
    // window's event loop.
    QTimer::singleShot(0, [&] {
        auto* lista = QApplication::activeModalWidget();
        ASSERT_NE(lista, nullptr);
        auto* vista = lista->findChild<QTreeWidget*>("lstListaErrores");
        for (int i = 0; i < vista->topLevelItemCount(); ++i) filas << vista->topLevelItem(i)->text(0);
        lista->close();  // no way out but the button
        EXPECT_TRUE(lista->isVisible());
        lista->findChild<QPushButton*>("cmdAceptar")->click();
    });
    frmQVListaErrores::Mostrar();
    EXPECT_EQ(filas, (QStringList{"1- El NIF es erróneo o carece de dígito de control",
                                  "2- Falta el nombre del declarante"}));
}
