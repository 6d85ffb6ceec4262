/*
 * Checks the names of the four quarters, from number to name and back, and the list of a window
 * that shows them. Both directions depend on GeneralQV::IdiomaOffset, 0 for Spanish and 1000 for
 * Basque, and a name is known only in the language in force. The fixture resets that offset after
 * each test. CargaPeriodos finds its list by object name inside the window it is given, and raises
 * an error when there is none.
 */
#include "Cliente/shell/nucleo/periodos.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>
#include <QWidget>

#include "Cliente/shell/nucleo/idioma.h"
#include "Comun/error_ejecucion.h"

namespace {

class Periodos : public ::testing::Test {
protected:
    // Done here and not in the tests, so that the offset also returns to 0 when an ASSERT leaves a
    // test early.
    void TearDown() override { GeneralQV::IdiomaOffset = 0; }
};

TEST_F(Periodos, NombresYCodigosEnAmbosSentidos) {
    const char* castellano[] = {"1º Trimestre", "2º Trimestre", "3º Trimestre", "4º Trimestre"};
    const char* euskera[] = {"1. hiruhilekoa", "2. hiruhilekoa", "3. hiruhilekoa", "4. hiruhilekoa"};
    // Periods count from 1 and the arrays from 0, hence periodo - 1: period 2 is "2º Trimestre" at
    // index 1.
    for (std::int16_t periodo = 1; periodo <= 4; ++periodo) {
        GeneralQV::IdiomaOffset = 0;
        EXPECT_EQ(GeneralQV::DameStringPeriodo(periodo), QString::fromUtf8(castellano[periodo - 1]));
        EXPECT_EQ(GeneralQV::ObtenerPeriodo(QString::fromUtf8(castellano[periodo - 1])), QString::number(periodo));
        GeneralQV::IdiomaOffset = 1000;
        EXPECT_EQ(GeneralQV::DameStringPeriodo(periodo), euskera[periodo - 1]);
        EXPECT_EQ(GeneralQV::ObtenerPeriodo(euskera[periodo - 1]), QString::number(periodo));
    }
}

TEST_F(Periodos, CodigosYNombresDesconocidos) {
    for (std::int16_t codigo : {0, 5, -1})
        EXPECT_EQ(GeneralQV::DameStringPeriodo(codigo), QString()) << codigo;
    // With Spanish in force the Basque name is unknown, and the end blank of the last one is not
    // trimmed: both give "0".
    const char* nombres[] = {"", "2. hiruhilekoa", "Trimestre", "2º Trimestre "};
    for (const char* nombre : nombres)
        EXPECT_EQ(GeneralQV::ObtenerPeriodo(QString::fromUtf8(nombre)), "0") << nombre;
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::ObtenerPeriodo(QString::fromUtf8("2º Trimestre")), "0");
}

TEST_F(Periodos, ElNombreSeComparaSinMayusculas) {
    EXPECT_EQ(GeneralQV::ObtenerPeriodo(QString::fromUtf8("2º trimestre")), "2");
    EXPECT_EQ(GeneralQV::ObtenerPeriodo(QString::fromUtf8("3º TRIMESTRE")), "3");
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::ObtenerPeriodo("4. HIRUHILEKOA"), "4");
}

TEST_F(Periodos, CargaPeriodosLlenaLaListaDeLaVentana) {
    QWidget ventana;
    auto* lista = new QTreeWidget(&ventana);
    lista->setObjectName("lsvPeriodos");
    lista->resize(200, 100);
    lista->setHeaderLabels({"a", "b"});
    // An old row and two columns are there beforehand, to see that loading replaces them and does
    // not add to them.
    lista->addTopLevelItem(new QTreeWidgetItem(QStringList{"viejo"}));
    GeneralQV::IdiomaOffset = 1000;

    GeneralQV::CargaPeriodos(&ventana);

    ASSERT_EQ(lista->columnCount(), 1);
    EXPECT_EQ(lista->headerItem()->text(0), "periodo");
    // The column takes the list's width less 16: 184 of the 200 set above.
    EXPECT_EQ(lista->columnWidth(0), 200 - 16);
    EXPECT_TRUE(lista->header()->sectionsMovable());
    // An ASSERT, because topLevelItem gives a null pointer for a row that is not there and the
    // loop uses it at once.
    ASSERT_EQ(lista->topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lista->topLevelItem(i)->text(0), QString("%1. hiruhilekoa").arg(i + 1));
}

TEST_F(Periodos, UnaVentanaSinListaEsUnErrorConElNombreDeLaRutina) {
    QWidget ventana;
    try {
        GeneralQV::CargaPeriodos(&ventana);
        FAIL() << "no error";
    } catch (const Comun::ErrorEjecucion& e) {
        EXPECT_EQ(e.Number, 438);
        // rfind with position 0 can match only at the start, so this asks that the description
        // begin with the routine's name on a line of its own.
        EXPECT_EQ(e.Description.rfind("GeneralQV.CargaPeriodos\n", 0), 0u) << e.Description;
    }
}

}  // namespace
