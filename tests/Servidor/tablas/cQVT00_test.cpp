/*
 * Checks how the settings row is read and saved, against a fresh copy of the user database for
 * each test. A test first changes the table with direct SQL, then calls Abrir, and only then
 * builds the row object on the open connection.
 */
#include <gtest/gtest.h>

#include "Comun/error_ejecucion.h"
#include "Servidor/conexion/cQVConexionDAO.h"
#include "Servidor/tablas/cQVT00.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/errores.h"

using Pruebas::BasesPrueba;

namespace {

// The row class works on a database that its caller has opened.
class FilaAjustes : public ::testing::Test {
protected:
    void Abrir() { conexion.InicializaBD(bases.Usuario()); }

    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its file is removed.
    BasesPrueba bases;
    Veldat::cQVConexionDAO conexion;
};

}  // namespace

// With no row the getters fall back to "C" and 0. Saving then returns Empty and does not insert
// the row.
TEST_F(FilaAjustes, SinFilaSeLeeCastellanoYSinComprobacionYNadaSeEscribe) {
    BasesPrueba::Ejecutar(bases.Usuario(), "DELETE FROM T00_GENERAL;");
    Abrir();
    Veldat::cQVT00 fila(conexion);
    EXPECT_EQ(fila.ObtenerIdioma(), "C");
    EXPECT_EQ(fila.ObtenerActOnline(), 0);
    fila.Idioma("E");
    fila.ActOnline(1);
    EXPECT_TRUE(fila.GuardarIdioma().EsEmpty());
    EXPECT_TRUE(fila.GuardarActOnline().EsEmpty());
    conexion.Cerrar();
    EXPECT_EQ(BasesPrueba::Consultar(bases.Usuario(), "SELECT COUNT(*) FROM T00_GENERAL")[0].CLng(), 0);
}

TEST_F(FilaAjustes, ElIdiomaSeLeeSinBlancosYLaMarcaComoNumero) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = ' E', T00_ActOnline = ' 1 ';");
    Abrir();
    Veldat::cQVT00 fila(conexion);
    EXPECT_EQ(fila.ObtenerIdioma(), "E");
    EXPECT_EQ(fila.ObtenerActOnline(), 1);
}

// An empty mark raises a type mismatch. It is not taken as 0, the value read when the row is
// missing.
TEST_F(FilaAjustes, UnaMarcaVaciaNoEsUnNumero) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = '';");
    Abrir();
    Veldat::cQVT00 fila(conexion);
    EXPECT_EQ(Pruebas::NumeroDeError([&] { fila.ObtenerActOnline(); }), Comun::Errores::TiposNoCoinciden);
}
