/*
 * These tests pin down the user database as it is delivered: the column order of three tables, the
 * single settings row, the empty data tables and the journal mode. Each test makes its own
 * BasesPrueba and queries the file directly, without the server's connection layer.
 */
#include <gtest/gtest.h>

#include "tests/apoyo/bases_prueba.h"

namespace {

// SQLite lists the columns in the order they were declared, and that order is kept. A table that
// does not exist gives an empty list.
std::vector<std::string> columnas(const std::string& archivo, const std::string& tabla) {
    std::vector<std::string> nombres;
    for (const auto& v : Pruebas::BasesPrueba::Consultar(archivo, "SELECT name FROM pragma_table_info('" + tabla + "')"))
        nombres.push_back(v.CStr());
    return nombres;
}

}  // namespace

// Readers index these rows by number, so a column inserted in the middle would shift the later
// ones without an error. In T03_DECLARACIONES, for example, index 3 must stay T03_NUMPUE.
TEST(Esquema, OrdenDeColumnasLeidasPorPosicion) {
    Pruebas::BasesPrueba bases;
    EXPECT_EQ(columnas(bases.Usuario(), "T03_DECLARACIONES"),
              (std::vector<std::string>{"T03_CSCI", "T03_NUMREG", "T03_NOMMOD", "T03_NUMPUE", "T03_SERIE",
                                        "T03_FECPER", "T03_INIF", "T03_INOMBRE", "T03_IDIRLOC", "T03_INUMLOC",
                                        "T03_INOMLOC", "T03_INOMMUN", "T03_ICODPOS", "T03_INOMPRO", "T03_TANUAL",
                                        "T03_RANUAL", "T03_CUOTA", "T03_RECARGO", "T03_TOTALING"}));
    EXPECT_EQ(columnas(bases.Usuario(), "T04_CENSO"),
              (std::vector<std::string>{"T04_CSDE", "T04_NUMPER", "T04_NUMPUE", "T04_NUMREG", "T04_NOMMOD",
                                        "T04_SERIE", "T04_FECPER", "T04_INIF", "T04_INOMBRE", "T04_IDIRLOC",
                                        "T04_INUMLOC", "T04_INOMLOC", "T04_INOMMUN", "T04_ICODPOS",
                                        "T04_INOMPRO"}));
    EXPECT_EQ(columnas(bases.Usuario(), "T06_MAQUINAS_73K"),
              (std::vector<std::string>{"T06_CSMA", "T06_CSCD", "T06_NUMPER", "T06_ALTABAJA"}));
}

TEST(Esquema, LaBaseDeUsuarioSeEntregaConSoloSuFilaDeAjustes) {
    Pruebas::BasesPrueba bases;
    // Comparing whole vectors checks the number of rows as well as the values.
    EXPECT_EQ(Pruebas::BasesPrueba::Consultar(bases.Usuario(), "SELECT T00_Idioma || '/' || T00_ActOnline FROM T00_GENERAL"),
              (std::vector<Comun::Variant>{Comun::Variant("C/-1")}));
    for (const char* tabla : {"T01_DECLARANTES", "T02_RelacionDeclaraciones", "T03_DECLARACIONES", "T04_CENSO",
                              "T05_DECLARACIONES_73K", "T06_MAQUINAS_73K"})
        EXPECT_EQ(Pruebas::BasesPrueba::Consultar(bases.Usuario(), std::string("SELECT COUNT(*) FROM ") + tabla)[0].CLng(), 0)
            << tabla;
    // In this mode the rollback journal is removed after each transaction, so the closed database
    // is a single file.
    EXPECT_EQ(Pruebas::BasesPrueba::Consultar(bases.Usuario(), "PRAGMA journal_mode")[0].CStr(), "delete");
}
