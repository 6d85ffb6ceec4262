/*
 * Checks two small code tables in both directions, the movement codes A, B and M and the blank, A
 * and B marks, each against indices 0 to 2 and against the names shown. The table tests walk
 * arrays of input and expected output and print the input when a row fails. Input outside a table,
 * lower case included, gives an empty string.
 */
#include "Cliente/domiciliacion/codigos_73k.h"

#include <gtest/gtest.h>

#include "Cliente/shell/nucleo/idioma.h"

namespace {

struct CasoCodigo73K {
    QString entrada;
    QString salida;
};

TEST(Codigos73K, TipoDeMovimiento) {
    const std::pair<std::int32_t, const char*> codigos[] = {{0, "A"}, {1, "B"}, {2, "M"}, {3, ""}, {-1, ""}};
    for (const auto& [indice, codigo] : codigos)
        EXPECT_EQ(GeneralQV::CodigoTipoMovimiento(indice), codigo) << indice;
    const CasoCodigo73K indices[] = {{"A", "0"}, {"B", "1"}, {"M", "2"}, {"a", ""}, {" ", ""}, {"", ""}, {"AB", ""}};
    for (const auto& c : indices)
        EXPECT_EQ(GeneralQV::IndiceTipoMovimiento(c.entrada), c.salida) << c.entrada.toStdString();
    const CasoCodigo73K nombres[] = {{"A", "Alta"}, {"B", "Baja"}, {"M", "Mod."}, {"m", ""}, {"X", ""}};
    for (const auto& c : nombres)
        EXPECT_EQ(GeneralQV::NombreTipoMovimiento(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST(Codigos73K, LaModificacionSeNombraEnElIdiomaActual) {
    // The offset is a global that other tests also read, so it goes back to 0 at the end; left at
    // 1000, the modification would still be named Ald. instead of Mod.
    GeneralQV::IdiomaOffset = 1000;
    EXPECT_EQ(GeneralQV::NombreTipoMovimiento("M"), "Ald.");
    EXPECT_EQ(GeneralQV::NombreTipoMovimiento("A"), "Alta");
    EXPECT_EQ(GeneralQV::NombreAltaBaja("B"), "Baja");
    GeneralQV::IdiomaOffset = 0;
}

TEST(Codigos73K, MarcaDeAltaBaja) {
    const std::pair<std::int16_t, const char*> codigos[] = {{0, " "}, {1, "A"}, {2, "B"}, {3, ""}, {-1, ""}};
    for (const auto& [indice, codigo] : codigos)
        EXPECT_EQ(GeneralQV::CodigoAltaBaja(indice), codigo) << indice;
    // One space is a mark of its own with index 0, while an empty string or two spaces match
    // nothing.
    const CasoCodigo73K indices[] = {{" ", "0"}, {"A", "1"}, {"B", "2"}, {"", ""}, {"b", ""}, {"  ", ""}, {"M", ""}};
    for (const auto& c : indices)
        EXPECT_EQ(GeneralQV::IndiceAltaBaja(c.entrada), c.salida) << c.entrada.toStdString();
    const CasoCodigo73K nombres[] = {{" ", " "}, {"A", "Alta"}, {"B", "Baja"}, {"", ""}, {"a", ""}, {"M", ""}};
    for (const auto& c : nombres)
        EXPECT_EQ(GeneralQV::NombreAltaBaja(c.entrada), c.salida) << c.entrada.toStdString();
}

}  // namespace
