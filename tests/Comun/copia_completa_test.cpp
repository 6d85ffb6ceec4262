#include "Comun/copia_completa.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/limite_escritura.h"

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
    std::error_code fallo;
    ASSERT_TRUE(Comun::CopiarCompleto(origen, destino, fallo));
    EXPECT_EQ(Leer(destino), "contenido");
    EXPECT_FALSE(fs::exists(Comun::CopiaEnCurso(destino)));
}

// A copy that the disk does not take whole: the target stays as it was,
// nothing is left beside it, and the system's answer comes back.
TEST_F(CopiaCompleta, UnaCopiaQueNoCabeDejaElDestinoComoEstaba) {
    std::ofstream(origen, std::ios::trunc) << std::string(64 * 1024, 'x');
    std::ofstream(destino) << "antes";
    std::error_code fallo;
    {
        const Pruebas::LimiteDeEscritura limite(4096);
        EXPECT_FALSE(Comun::CopiarCompleto(origen, destino, fallo));
    }
    EXPECT_EQ(fallo, std::errc::file_too_large);
    EXPECT_EQ(Leer(destino), "antes");
    EXPECT_FALSE(fs::exists(Comun::CopiaEnCurso(destino)));
}

// Nothing is opened but a regular file: a FIFO would wait for a writer forever.
TEST_F(CopiaCompleta, UnOrigenQueNoEsUnArchivoNoSeAbreYNoDejaNada) {
    ASSERT_EQ(::mkfifo((bases.Carpeta() / "fifo").c_str(), 0644), 0);
    for (const fs::path& ajeno : {bases.Carpeta() / "fifo", bases.Carpeta() / "no_existe", bases.Carpeta()}) {
        std::error_code fallo;
        EXPECT_FALSE(Comun::CopiarCompleto(ajeno, destino, fallo)) << ajeno;
        EXPECT_TRUE(fallo) << ajeno;
        EXPECT_FALSE(fs::exists(destino));
        EXPECT_FALSE(fs::exists(Comun::CopiaEnCurso(destino)));
    }
}

}  // namespace
