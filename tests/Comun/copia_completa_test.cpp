#include "Comun/copia_completa.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// An interrupted copy left its temporary file, with other access: it is not
// written again, so the copy has the source's access bits, whatever the umask.
TEST_F(CopiaCompleta, UnaCopiaCortadaNoSeReutilizaYLaCopiaTieneElAccesoDelOrigen) {
    const fs::perms acceso = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read;
    fs::permissions(origen, acceso);
    const fs::path cortada = Comun::CopiaEnCurso(destino);
    std::ofstream(cortada) << "cortada, más larga que el origen";
    fs::permissions(cortada, fs::perms::owner_read | fs::perms::owner_write);
    const mode_t mascara = ::umask(022);
    std::error_code fallo;
    const bool copiado = Comun::CopiarCompleto(origen, destino, fallo);
    ::umask(mascara);
    ASSERT_TRUE(copiado) << fallo.message();
    EXPECT_EQ(Leer(destino), "contenido");
    EXPECT_EQ(fs::status(destino).permissions(), acceso);
    EXPECT_FALSE(fs::exists(fs::symlink_status(cortada)));
}

// In a folder that others can write, whatever stands under the temporary
// name, a link above all, is not the copy's: the copy is not written through
// it, it stays as it was, and the copy fails saying that the name is taken.
TEST_F(CopiaCompleta, LoQueOcupaElNombreTemporalNoSeTocaYLaCopiaFalla) {
    const fs::path temporal = Comun::CopiaEnCurso(destino);
    const fs::path ajeno = bases.Carpeta() / "ajeno";
    const fs::path sinCrear = bases.Carpeta() / "sin_crear";
    struct Caso {
        const char* nombre;
        std::function<void()> poner;
        std::function<void()> comprobar;
    };
    const Caso casos[] = {
        {"enlace a un fichero", [&] { fs::create_symlink(ajeno, temporal); },
         [&] {
             std::error_code ec;
             EXPECT_EQ(fs::read_symlink(temporal, ec), ajeno);
             EXPECT_EQ(Leer(ajeno), "AJENO");
         }},
        {"enlace a nada", [&] { fs::create_symlink(sinCrear, temporal); },
         [&] {
             std::error_code ec;
             EXPECT_EQ(fs::read_symlink(temporal, ec), sinCrear);
             EXPECT_FALSE(fs::exists(fs::symlink_status(sinCrear)));
         }},
        {"carpeta", [&] { fs::create_directory(temporal); }, [&] { EXPECT_TRUE(fs::is_empty(temporal)); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::ofstream(ajeno) << "AJENO";
        std::ofstream(destino) << "antes";
        caso.poner();
        std::error_code fallo;
        EXPECT_FALSE(Comun::CopiarCompleto(origen, destino, fallo));
        EXPECT_EQ(fallo, std::errc::file_exists);
        EXPECT_EQ(Leer(destino), "antes");
        caso.comprobar();
        std::error_code ec;
        fs::remove(temporal, ec);
    }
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
