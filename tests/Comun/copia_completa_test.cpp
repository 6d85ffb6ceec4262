#include "Comun/copia_completa.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/apoyo/bases_prueba.h"

namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    return texto.str();
}

class CopiaCompleta : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(origen) << "contenido"; }

    Pruebas::BasesPrueba bases;
    const fs::path origen = bases.Carpeta() / "origen.mdb";
    const fs::path destino = bases.Carpeta() / "destino.mdb";
};

TEST_F(CopiaCompleta, SustituyeElDestinoYUnaCopiaCortadaAnterior) {
    std::ofstream(destino) << "antes";
    std::ofstream(Comun::CopiaEnCurso(destino)) << "cort";
    ASSERT_TRUE(Comun::CopiarCompleto(origen, destino));
    EXPECT_EQ(Leer(destino), "contenido");
    EXPECT_FALSE(fs::exists(Comun::CopiaEnCurso(destino)));
}

// Nothing is opened but a regular file: a FIFO would wait for a writer forever.
TEST_F(CopiaCompleta, UnOrigenQueNoEsUnArchivoNoSeAbreYNoDejaNada) {
    ASSERT_EQ(::mkfifo((bases.Carpeta() / "fifo").c_str(), 0644), 0);
    for (const fs::path& ajeno : {bases.Carpeta() / "fifo", bases.Carpeta() / "no_existe", bases.Carpeta()}) {
        EXPECT_FALSE(Comun::CopiarCompleto(ajeno, destino)) << ajeno;
        EXPECT_FALSE(fs::exists(destino));
        EXPECT_FALSE(fs::exists(Comun::CopiaEnCurso(destino)));
    }
}

}  // namespace
