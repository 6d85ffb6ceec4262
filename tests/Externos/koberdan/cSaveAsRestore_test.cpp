#include "Comun/interfaces/_cSaveAsRestore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "Comun/copia_completa.h"
#include "Comun/fabrica.h"
#include "Externos/koberdan/razon_copia.h"
#include "tests/apoyo/bases_prueba.h"
#include "tests/apoyo/fallos_disco.h"
#include "tests/apoyo/limite_escritura.h"
#include "pantalla_prueba.h"

namespace {

namespace fs = std::filesystem;
using Pruebas::BasesPrueba;

std::string contenido(const fs::path& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string idiomaDe(const fs::path& base) {
    return BasesPrueba::Consultar(base.string(), "SELECT T00_Idioma FROM T00_GENERAL").at(0).CStr();
}

class CopiaSeguridad : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings row of the reference database, where the last folder is kept.
        BasesPrueba::Ejecutar(bases.Referencia(),
                              "INSERT INTO T00_GENERAL (T00_EJEMIN, T00_PERMIN, T00_EJEMAX, T00_PERMAX) "
                              "VALUES (2010, 1, 2030, 4)");
    }

    // Set as the main window sets it, for a backup or a restore.
    std::shared_ptr<Comun::_cSaveAsRestore> objeto(bool restaurar) {
        auto o = Comun::CrearObjeto<Comun::_cSaveAsRestore>("SvrKoberdan.cSaveAsRestore");
        o->ArchivoOrigen(restaurar ? "RIZIVIRI_bak.mdb" : "RIZIVIRI.mdb");
        o->ArchivoDestino(restaurar ? "RIZIVIRI.mdb" : "RIZIVIRI_bak.mdb");
        o->RutaDestino(restaurar ? bases.CarpetaConSeparador() : backups());
        o->RutaOrigen(restaurar ? backups() : bases.CarpetaConSeparador());
        o->Filtro("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb");
        o->idioma(0);
        o->Parent(0);
        o->BDLectura(bases.Referencia());
        o->BDTabla("T00_GENERAL");
        o->BDCampo("T00_BACKUP_TVC");
        return o;
    }
    std::string backups() const { return bases.CarpetaConSeparador() + "backups/"; }
    fs::path copiaHecha() {
        pantalla.archivoElegido = QString::fromStdString(backups() + "RIZIVIRI_bak.mdb");
        EXPECT_TRUE(objeto(false)->CrearBackup());
        return backups() + "RIZIVIRI_bak.mdb";
    }

    BasesPrueba bases;
    Pruebas::PantallaPrueba pantalla;
};

TEST_F(CopiaSeguridad, CopiaLaBaseEnLaCarpetaPropuestaYLaRecuerda) {
    const fs::path copia = copiaHecha();
    ASSERT_EQ(pantalla.peticiones.size(), 1u);
    EXPECT_EQ(pantalla.peticiones[0].propuesta.toStdString(), backups() + "RIZIVIRI_bak.mdb");
    EXPECT_EQ(pantalla.peticiones[0].filtro, "archivos mdb (*.mdb mdb)");
    EXPECT_TRUE(contenido(copia) == contenido(bases.Usuario()));
    ASSERT_EQ(pantalla.mensajes.size(), 1u);
    EXPECT_FALSE(pantalla.mensajes[0].second);

    // The next backup proposes the folder that the user chose last.
    const fs::path otra = bases.Carpeta() / "otra";
    fs::create_directory(otra);
    pantalla.archivoElegido = QString::fromStdString((otra / "copia.mdb").string());
    EXPECT_TRUE(objeto(false)->CrearBackup());
    EXPECT_TRUE(fs::exists(otra / "copia.mdb"));
    objeto(false)->CrearBackup();
    EXPECT_EQ(pantalla.peticiones.back().propuesta.toStdString(), (otra / "RIZIVIRI_bak.mdb").string());
}

TEST_F(CopiaSeguridad, CanceladaNoCopiaNada) {
    EXPECT_FALSE(objeto(false)->CrearBackup());
    EXPECT_FALSE(fs::exists(backups() + "RIZIVIRI_bak.mdb"));
    EXPECT_TRUE(pantalla.mensajes.empty());
}

// A backup that cannot be written says why and what to do, in the user's
// language; the file chosen stays as it was. Root writes into a read-only
// folder: a folder that cannot be reached stands for it.
TEST_F(CopiaSeguridad, UnaCopiaQueNoSePuedeEscribirDicePorQueYQueHacer) {
    fs::create_directories(backups());
    std::ofstream(bases.Carpeta() / "fichero") << "un fichero";
    fs::create_directories(bases.Carpeta() / "carpeta.mdb");
    const fs::path anterior = fs::path(backups()) / "RIZIVIRI_bak.mdb";
    struct Caso {
        const char* nombre;
        fs::path destino;
        rlim_t limite;  // bytes a written file may take, 0 for no limit
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"carpeta inalcanzable", bases.Carpeta() / "fichero" / "copia.mdb", 0,
         "la carpeta no existe; elija otra carpeta", "karpeta ez dago; aukeratu beste karpeta bat"},
        {"disco que no admite más", anterior, 4096,
         "el sistema no admite un fichero tan grande en esa carpeta; elija otra carpeta",
         "sistemak ez du hain fitxategi handirik onartzen karpeta horretan; aukeratu beste karpeta bat"},
        {"carpeta con ese nombre", bases.Carpeta() / "carpeta.mdb", 0,
         "ya hay una carpeta con ese nombre; elija otro nombre",
         "izen hori duen karpeta bat badago; aukeratu beste izen bat"},
    };
    for (const Caso& caso : casos) {
        for (const std::int16_t idioma : {std::int16_t{0}, std::int16_t{1000}}) {
            SCOPED_TRACE(std::string(caso.nombre) + (idioma ? " eu" : " es"));
            std::ofstream(anterior, std::ios::trunc) << "ANTERIOR";
            pantalla.mensajes.clear();
            pantalla.archivoElegido = QString::fromStdString(caso.destino.string());
            auto o = objeto(false);
            o->idioma(idioma);
            {
                std::optional<Pruebas::LimiteDeEscritura> limite;
                if (caso.limite) limite.emplace(caso.limite);
                EXPECT_FALSE(o->CrearBackup());
            }
            const QString archivo = QString::fromStdString(caso.destino.string());
            const QString esperado =
                idioma ? "Ezin izan da " + archivo + " segurtasun kopia sortu: " + QString::fromUtf8(caso.euskera) + "."
                       : "No se ha podido crear la copia de seguridad " + archivo + ": " +
                             QString::fromUtf8(caso.castellano) + ".";
            ASSERT_EQ(pantalla.mensajes.size(), 1u);
            EXPECT_EQ(pantalla.mensajes[0].first.toStdString(), esperado.toStdString());
            EXPECT_TRUE(pantalla.mensajes[0].second);
            EXPECT_EQ(contenido(anterior), "ANTERIOR");
            EXPECT_FALSE(fs::exists(Comun::CopiaEnCurso(caso.destino)));
        }
    }
}

// A restore that cannot write the database's folder says why and what to
// do, and changes nothing.
TEST_F(CopiaSeguridad, UnaRestauracionQueNoSePuedeEscribirDicePorQueYNoCambiaNada) {
    const fs::path copia = copiaHecha();
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = 'E'");
    const std::string antes = contenido(bases.Usuario());
    pantalla.archivoElegido = QString::fromStdString(copia.string());
    const QString archivo = QString::fromStdString(copia.string());
    for (const std::int16_t idioma : {std::int16_t{0}, std::int16_t{1000}}) {
        pantalla.mensajes.clear();
        auto o = objeto(true);
        o->idioma(idioma);
        {
            const Pruebas::LimiteDeEscritura limite(4096);
            EXPECT_FALSE(o->CrearRestore());
        }
        ASSERT_EQ(pantalla.mensajes.size(), 1u);
        EXPECT_EQ(pantalla.mensajes[0].first.toStdString(),
                  (idioma ? "Ezin izan da " + archivo +
                               " kopia leheneratu: sistemak ez du hain fitxategi handirik onartzen karpeta horretan; "
                               "egiaztatu diskoa eta saiatu berriro. Ez da ezer aldatu."
                         : "No se ha podido restaurar la copia " + archivo +
                               ": el sistema no admite un fichero tan grande en esa carpeta; compruebe el disco y "
                               "vuelva a intentarlo. No se ha cambiado nada.")
                      .toStdString());
        EXPECT_TRUE(contenido(bases.Usuario()) == antes);
        EXPECT_FALSE(fs::exists(bases.Usuario() + ".anterior"));
        EXPECT_FALSE(fs::exists(bases.Usuario() + ".restaurada"));
    }
}

// The reasons the system may give, each with what the user can do about it:
// in a folder of the user's choice, another folder; in the program's own, what
// frees it.
TEST(RazonFalloCopia, CadaRespuestaDelSistemaConQueHacer) {
    struct Caso {
        int error;
        const char* elegido;
        const char* delPrograma;
    };
    const Caso casos[] = {
        {ENOSPC, "no queda espacio libre en el disco; libere espacio o elija otra carpeta",
         "no queda espacio libre en el disco; libere espacio y vuelva a intentarlo"},
        {EDQUOT, "no queda espacio libre en el disco; libere espacio o elija otra carpeta",
         "no queda espacio libre en el disco; libere espacio y vuelva a intentarlo"},
        {EROFS, "la carpeta es de solo lectura o no tiene permiso para escribir en ella; elija otra carpeta",
         "la carpeta es de solo lectura o no tiene permiso para escribir en ella; permita escribir en ella y vuelva "
         "a intentarlo"},
        {EACCES, "la carpeta es de solo lectura o no tiene permiso para escribir en ella; elija otra carpeta",
         "la carpeta es de solo lectura o no tiene permiso para escribir en ella; permita escribir en ella y vuelva "
         "a intentarlo"},
        {EIO, "el sistema no permitió escribirla; compruebe el disco y vuelva a intentarlo",
         "el sistema no permitió escribirla; compruebe el disco y vuelva a intentarlo"},
    };
    for (const Caso& caso : casos) {
        const std::error_code fallo(caso.error, std::generic_category());
        EXPECT_EQ(Koberdan::RazonFalloCopia(fallo, 0, Koberdan::DestinoCopia::Elegido).toStdString(), caso.elegido)
            << caso.error;
        EXPECT_EQ(Koberdan::RazonFalloCopia(fallo, 0, Koberdan::DestinoCopia::DelPrograma).toStdString(),
                  caso.delPrograma)
            << caso.error;
    }
    EXPECT_EQ(Koberdan::RazonFalloCopia(std::make_error_code(std::errc::no_space_on_device), 1000,
                                        Koberdan::DestinoCopia::DelPrograma)
                  .toStdString(),
              "diskoan ez dago leku librerik; egin lekua eta saiatu berriro");
}

TEST_F(CopiaSeguridad, RestaurarUnaCopiaValidaGuardaLaBaseSustituida) {
    const fs::path copia = copiaHecha();
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = 'E'");
    pantalla.archivoElegido = QString::fromStdString(copia.string());
    auto o = objeto(true);
    ASSERT_TRUE(o->CrearRestore());
    EXPECT_EQ(pantalla.peticiones.back().propuesta.toStdString(), copia.string());
    EXPECT_EQ(idiomaDe(bases.Usuario()), "C");
    const fs::path anterior = bases.Usuario() + ".anterior";
    EXPECT_EQ(idiomaDe(anterior), "E");

    o->DescartarAnterior();
    EXPECT_FALSE(fs::exists(anterior));
    EXPECT_EQ(idiomaDe(bases.Usuario()), "C");
}

TEST_F(CopiaSeguridad, LaBaseSustituidaPuedeVolver) {
    const fs::path copia = copiaHecha();
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = 'E'");
    pantalla.archivoElegido = QString::fromStdString(copia.string());
    auto o = objeto(true);
    ASSERT_TRUE(o->CrearRestore());
    EXPECT_TRUE(o->RecuperarAnterior());
    EXPECT_EQ(idiomaDe(bases.Usuario()), "E");
    EXPECT_FALSE(fs::exists(bases.Usuario() + ".anterior"));
    EXPECT_FALSE(o->RecuperarAnterior());
}

TEST_F(CopiaSeguridad, LaBaseRestauradaTieneElAccesoDeLaSustituida) {
    const fs::path copia = copiaHecha();
    fs::permissions(copia, fs::perms::none);
    const fs::perms sustituida = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(bases.Usuario(), sustituida);
    pantalla.archivoElegido = QString::fromStdString(copia.string());
    auto o = objeto(true);
    ASSERT_TRUE(o->CrearRestore());
    EXPECT_EQ(fs::status(bases.Usuario()).permissions(), sustituida);
    EXPECT_EQ(fs::status(copia).permissions(), fs::perms::none);

    // With no database to replace, the owner can read and write the restored one.
    o->DescartarAnterior();
    fs::remove(bases.Usuario());
    ASSERT_TRUE(objeto(true)->CrearRestore());
    EXPECT_EQ(fs::status(bases.Usuario()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A file that is no user database of this program, made in the folder given.
struct CasoArchivoAjeno {
    const char* nombre;
    std::function<fs::path(const BasesPrueba&)> crear;
};

void PrintTo(const CasoArchivoAjeno& c, std::ostream* os) { *os << c.nombre; }

class RestaurarArchivoAjeno : public CopiaSeguridad, public ::testing::WithParamInterface<CasoArchivoAjeno> {};

TEST_P(RestaurarArchivoAjeno, NoCambiaNadaYLoDice) {
    const fs::path ajeno = GetParam().crear(bases);
    const std::string antes = contenido(bases.Usuario());
    pantalla.archivoElegido = QString::fromStdString(ajeno.string());
    EXPECT_FALSE(objeto(true)->CrearRestore());
    EXPECT_TRUE(contenido(bases.Usuario()) == antes);
    EXPECT_FALSE(fs::exists(bases.Usuario() + ".anterior"));
    ASSERT_EQ(pantalla.mensajes.size(), 1u);
    EXPECT_TRUE(pantalla.mensajes[0].second);
}

fs::path enCarpeta(const BasesPrueba& b, const char* nombre) { return b.Carpeta() / "elegidas" / nombre; }

fs::path copiaDe(const BasesPrueba& b, const std::string& base, const char* nombre) {
    fs::create_directories(enCarpeta(b, "").parent_path());
    fs::copy_file(base, enCarpeta(b, nombre));
    return enCarpeta(b, nombre);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RestaurarArchivoAjeno,
    ::testing::Values(
        CasoArchivoAjeno{"texto",
                         [](const BasesPrueba& b) {
                             fs::create_directories(enCarpeta(b, ""));
                             std::ofstream(enCarpeta(b, "texto.mdb")) << "esto no es una base de datos\n";
                             return enCarpeta(b, "texto.mdb");
                         }},
        CasoArchivoAjeno{"sin_tablas_de_usuario",
                         [](const BasesPrueba& b) { return copiaDe(b, b.Referencia(), "referencia.mdb"); }},
        CasoArchivoAjeno{"sin_fila_de_ajustes",
                         [](const BasesPrueba& b) {
                             fs::path p = copiaDe(b, b.Usuario(), "vacia.mdb");
                             BasesPrueba::Ejecutar(p.string(), "DELETE FROM T00_GENERAL");
                             return p;
                         }},
        CasoArchivoAjeno{"dañada",
                         [](const BasesPrueba& b) {
                             // Cut short: the pages that the header counts are not all there.
                             fs::path p = copiaDe(b, b.Usuario(), "rota.mdb");
                             fs::resize_file(p, fs::file_size(p) / 2);
                             return p;
                         }},
        CasoArchivoAjeno{"paginas_dañadas",
                         [](const BasesPrueba& b) {
                             fs::path p = copiaDe(b, b.Usuario(), "paginas.mdb");
                             const auto tamano = fs::file_size(copiaDe(b, b.Usuario(), "entera.mdb"));
                             Pruebas::DanarDeclarantes(p.string());
                             // Whole in size, its schema and settings row read well.
                             EXPECT_GT(fs::file_size(p), tamano);
                             EXPECT_NO_THROW(BasesPrueba::Consultar(p.string(), "SELECT name FROM sqlite_master"));
                             EXPECT_EQ(idiomaDe(p), idiomaDe(b.Usuario()));
                             EXPECT_ANY_THROW(BasesPrueba::Consultar(p.string(), "SELECT COUNT(T01_NOMBRE) FROM T01_DECLARANTES"));
                             return p;
                         }},
        CasoArchivoAjeno{"fifo",
                         // Refused without opening it: that would wait for a writer forever.
                         [](const BasesPrueba& b) {
                             fs::create_directories(enCarpeta(b, ""));
                             EXPECT_EQ(::mkfifo(enCarpeta(b, "fifo.mdb").c_str(), 0644), 0);
                             return enCarpeta(b, "fifo.mdb");
                         }},
        CasoArchivoAjeno{"carpeta",
                         [](const BasesPrueba& b) {
                             fs::create_directories(enCarpeta(b, "carpeta.mdb"));
                             return enCarpeta(b, "carpeta.mdb");
                         }},
        CasoArchivoAjeno{"inexistente", [](const BasesPrueba& b) { return enCarpeta(b, "no_existe.mdb"); }},
        CasoArchivoAjeno{"la_propia_base", [](const BasesPrueba& b) { return fs::path(b.Usuario()); }}),
    [](const auto& info) {
        std::string n = info.param.nombre;
        if (n == "dañada") return std::string("danada");
        return n == "paginas_dañadas" ? std::string("paginas_danadas") : n;
    });

}  // namespace
