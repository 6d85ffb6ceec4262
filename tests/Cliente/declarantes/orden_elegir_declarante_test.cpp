// The declarant chooser sorts its texts in Spanish order, not by character code.

#include <QTreeView>

#include "tests/Cliente/declarantes/declarantes_prueba.h"
#include "tests/apoyo/filas_vista.h"

namespace {

class OrdenElegirDeclarante : public Pruebas::PruebaVentanasDeclarantes {
protected:
    static QStringList Columna(QTreeView* lista, int columna) { return Vista::Columna(lista, columna); }
};

// The rows go in unsorted by either column, so both expected orders have to come from the chooser
// itself.
TEST_F(OrdenElegirDeclarante, NombresYNifsEnOrdenEspanol) {
    // Imported names and NIFs keep their case.
    const char* filas[][2] = {{"X1234567L", "ZELAIBARREN SL"}, {"b12345674", "ñandú sa"}, {"A58818501", "NARANJA SA"},
                              {"00123456S", "ÁLAMO SL"},   {"12345678Z", "alberto sl"}, {"Y1234567X", "OÑAZELAI SA"}};
    for (const auto& fila : filas) Declarante(fila[0], fila[1]);
    Principal();
    Entrada("mnuAbrDec")->trigger();
    QWidget* v = Tarea("frmQVListaDeclarantes");
    ASSERT_NE(v, nullptr);
    auto* lista = Hijo<QTreeView>(v, "lsvDeclarantes");

    // The list opens sorted by NIF, with case set aside: by character code b12345674 would fall
    // last, after Y1234567X.
    EXPECT_EQ(Columna(lista, 1), (QStringList{"00123456S", "12345678Z", "A58818501", "b12345674", "X1234567L",
                                              "Y1234567X"}));
    QTest::mouseClick(Hijo<QWidget>(v, "lblCol2"), Qt::LeftButton);
    // The click on the second header has re-sorted the list by name. An accented A counts as A, so
    // ÁLAMO precedes alberto on the third letter, and ñandú falls between N and O, where character
    // codes would put it after Z.
    EXPECT_EQ(Columna(lista, 2), (QStringList{"ÁLAMO SL", "alberto sl", "NARANJA SA", "ñandú sa", "OÑAZELAI SA",
                                              "ZELAIBARREN SL"}));
}

}  // namespace
