/*
 * Runs backups and restores of the user database on real files and checks the result on disk, the
 * file dialog's proposal and the message shown. The fixture makes the databases and a recording
 * screen whose archivoElegido plays the user's choice, and hands out objects configured for either
 * direction. Two parameterised suites build on it: one puts a real obstacle in front of the write
 * and compares message and folder, the other offers files that a restore must refuse. Obstacles
 * are set up after a good backup exists and are taken away before the next round.
 */
#include "Comun/interfaces/_cSaveAsRestore.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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

// Reads the bytes unchanged. A file that is empty or cannot be opened gives an empty string, not
// an error.
std::string contenido(const fs::path& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The language field serves as a marker of which database is in place: tests change it in one file
// and then look where the value turns up. A table with no row makes at(0) throw.
std::string idiomaDe(const fs::path& base) {
    return BasesPrueba::Consultar(base.string(), "SELECT T00_Idioma FROM T00_GENERAL").at(0).CStr();
}

// Databases and screen are made anew for each test, so recorded requests and messages count from
// zero. The screen is declared last and therefore goes first, while the databases still exist.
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
        // A separate call to the factory each time, so a folder remembered between two calls has
        // to come from the settings row and not from a field of the object.
        auto o = Comun::CrearObjeto<Comun::_cSaveAsRestore>("SvrKoberdan.cSaveAsRestore");
        // The two names and the two folders swap together. A backup goes from RIZIVIRI.mdb in the
        // main folder to RIZIVIRI_bak.mdb in backups/, a restore the other way; swapping just one
        // pair would point at files that are not there.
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
    // Ends in a separator because callers append the file name directly.
    std::string backups() const { return bases.CarpetaConSeparador() + "backups/"; }
    // Leaves traces that later checks must allow for: one dialog request, one message, and
    // archivoElegido still pointing at the backup. A test that needs another choice sets it after
    // this call.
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
    // The filter set in objeto has a description and, after the bar, its patterns split by
    // semicolons. The dialog gets the description with those patterns in brackets, split by
    // spaces: *.mdb;mdb becomes (*.mdb mdb).
    EXPECT_EQ(pantalla.peticiones[0].filtro, "archivos mdb (*.mdb mdb)");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole databases.
    EXPECT_TRUE(contenido(copia) == contenido(bases.Usuario()));
    ASSERT_EQ(pantalla.mensajes.size(), 1u);
    EXPECT_FALSE(pantalla.mensajes[0].second);

    // The next backup proposes the folder that the user chose last.
    const fs::path otra = bases.Carpeta() / "otra";
    fs::create_directory(otra);
    // The chosen name differs from the default on purpose. The later proposal is
    // otra/RIZIVIRI_bak.mdb, which shows that the folder is remembered and the name is not.
    pantalla.archivoElegido = QString::fromStdString((otra / "copia.mdb").string());
    EXPECT_TRUE(objeto(false)->CrearBackup());
    EXPECT_TRUE(fs::exists(otra / "copia.mdb"));
    // Run for the proposal it makes; the result does not matter here.
    objeto(false)->CrearBackup();
    EXPECT_EQ(pantalla.peticiones.back().propuesta.toStdString(), (otra / "RIZIVIRI_bak.mdb").string());
}

TEST_F(CopiaSeguridad, CanceladaNoCopiaNada) {
    // No archivoElegido has been set, which the screen plays as a dialog closed without a choice.
    // That is no failure to report, hence no message.
    EXPECT_FALSE(objeto(false)->CrearBackup());
    EXPECT_FALSE(fs::exists(backups() + "RIZIVIRI_bak.mdb"));
    EXPECT_TRUE(pantalla.mensajes.empty());
}

TEST_F(CopiaSeguridad, RestaurarUnaCopiaValidaGuardaLaBaseSustituida) {
    const fs::path copia = copiaHecha();
    // The backup still holds C, so from here on C means the restored database and E the one it
    // replaced.
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = 'E'");
    pantalla.archivoElegido = QString::fromStdString(copia.string());
    // Kept in a variable because DescartarAnterior is called later on the same object that did the
    // restore.
    auto o = objeto(true);
    ASSERT_TRUE(o->CrearRestore());
    EXPECT_EQ(pantalla.peticiones.back().propuesta.toStdString(), copia.string());
    EXPECT_EQ(idiomaDe(bases.Usuario()), "C");
    // The replaced database stays beside the new one under this suffix until it is discarded or
    // brought back.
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
    // The first call moved the kept database back into place, so a second one finds nothing to
    // recover and must say so.
    EXPECT_FALSE(o->RecuperarAnterior());
}

TEST_F(CopiaSeguridad, LaBaseRestauradaTieneElAccesoDeLaSustituida) {
    const fs::path copia = copiaHecha();
    // With mode 000 on the copy, the restored file cannot have got its access from there. Reading
    // the copy then takes a user whom mode bits do not stop, such as root.
    fs::permissions(copia, fs::perms::none);
    // That is 0640, which differs both from the copy's 000 and from the 0600 expected when there
    // is nothing to replace, so each result has a single explanation.
    const fs::perms sustituida = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(bases.Usuario(), sustituida);
    pantalla.archivoElegido = QString::fromStdString(copia.string());
    auto o = objeto(true);
    ASSERT_TRUE(o->CrearRestore());
    EXPECT_EQ(fs::status(bases.Usuario()).permissions(), sustituida);
    EXPECT_EQ(fs::status(copia).permissions(), fs::perms::none);

    // With no database to replace, the owner can read and write the restored one.
    o->DescartarAnterior();
    // The kept database was discarded just before, so neither file is left to take a mode from.
    // archivoElegido still names the copy.
    fs::remove(bases.Usuario());
    ASSERT_TRUE(objeto(true)->CrearRestore());
    EXPECT_EQ(fs::status(bases.Usuario()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// --- A copy that cannot be written, as the user reads it -------------------

// What keeps a copy out of the folder it goes to, each made for real: the
// system's own answer, not a stand-in.
enum class Impedimento {
    DiscoLleno,
    SoloLectura,
    SinPermiso,
    // Made with the sticky bit: new files can be created in the folder, and the refusal comes when
    // the copy would replace a file that belongs to someone else.
    FicheroDeOtro,
    SinCarpeta,
    // A plain file stands where the folder should be, so the path leads nowhere although its name
    // exists.
    CarpetaInalcanzable,
    CarpetaConEseNombre,
    DemasiadoGrande,
    NombreDemasiadoLargo,
    NombreTemporalOcupado,
};

// Why and what to do: for a backup, into a folder the user chose, in Spanish
// and in Basque; for a restore, into the program's, likewise. %1 is the
// temporary name of the copy.
struct RazonesFalloCopia {
    const char* copia[2];
    const char* restauracion[2];
};

// Said alike for several obstacles.
constexpr RazonesFalloCopia kSinEscritura{
    {"la carpeta es de solo lectura o no tiene permiso para escribir en ella; elija otra carpeta",
     "karpeta irakurtzeko soilik da edo ez duzu bertan idazteko baimenik; aukeratu beste karpeta bat"},
    {"la carpeta es de solo lectura o no tiene permiso para escribir en ella; permita escribir en ella y vuelva a "
     "intentarlo",
     "karpeta irakurtzeko soilik da edo ez duzu bertan idazteko baimenik; utzi bertan idazten eta saiatu berriro"}};
// Serves both a folder that is missing and a file in the folder's place, since the user is told
// the same.
constexpr RazonesFalloCopia kCarpetaQueNoEsta{
    {"la carpeta no existe; elija otra carpeta", "karpeta ez dago; aukeratu beste karpeta bat"},
    {"la carpeta no existe; vuelva a instalar el programa", "karpeta ez dago; instalatu berriro programa"}};

struct CasoFalloCopia {
    // Becomes part of the test name, so it may hold only ASCII letters, digits and underscores.
    const char* nombre;
    Impedimento impedimento;
    RazonesFalloCopia razones;
};

// Without it GoogleTest would print the raw bytes of the structure. It has to stay in the
// namespace of the type to be found.
void PrintTo(const CasoFalloCopia& c, std::ostream* os) { *os << c.nombre; }

// Checks made as an ordinary user on this thread while the object lives:
// root writes into any folder.
class ComoOtroUsuario {
public:
    // Only the identity used for file access changes. Leaving user 0 this way also takes away the
    // right to ignore permissions, and going back to 0 returns it, so the thread can undo the
    // change by itself.
    ComoOtroUsuario() {
        ::setfsgid(kNadie);
        ::setfsuid(kNadie);
    }
    ~ComoOtroUsuario() {
        ::setfsuid(0);
        ::setfsgid(0);
    }
    // A copy would go back to root when destroyed, while the first object still counted on the
    // other identity.
    ComoOtroUsuario(const ComoOtroUsuario&) = delete;
    ComoOtroUsuario& operator=(const ComoOtroUsuario&) = delete;

private:
    static constexpr unsigned kNadie = 65534;
};

// A small file system of its own at `punto` while the object lives.
class DiscoPropio {
public:
    // Mounting needs privileges. A failure is kept in montado_ instead of thrown, so the caller
    // can skip the test and the destructor does not unmount what was never mounted.
    explicit DiscoPropio(const fs::path& punto) : punto_(punto) {
        montado_ = ::mount("tmpfs", punto.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~DiscoPropio() {
        // Detaches the mount even if a file in it is still open, so the folder underneath can be
        // removed.
        if (montado_) ::umount2(punto_.c_str(), MNT_DETACH);
    }
    DiscoPropio(const DiscoPropio&) = delete;
    DiscoPropio& operator=(const DiscoPropio&) = delete;

    bool Montado() const { return montado_; }
    // Changes the existing mount in place, so the files written before stay visible. Whatever the
    // test needs in the folder must be there first.
    bool SoloLectura() const {
        return ::mount("tmpfs", punto_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills what room is left.
    void Llenar() const {
        // Writes blocks of 4096 bytes until one fails; 256k has room for 64 at most. The flush
        // after each block makes the lack of space show in the loop condition instead of staying
        // in the stream's buffer.
        std::ofstream relleno(punto_ / "relleno", std::ios::binary);
        const std::string bloque(4096, 'x');
        while (relleno.write(bloque.data(), static_cast<std::streamsize>(bloque.size())) && relleno.flush()) {
        }
    }

private:
    fs::path punto_;
    bool montado_ = false;
};

// Every entry of a folder with a digest of what it holds, or where it points.
std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
    std::map<std::string, std::string> entradas;
    // A folder that is missing or is really a file gives an empty map instead of an exception, so
    // those cases can be compared before and after like the others.
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(carpeta, ec)) {
        const std::string nombre = e.path().filename().string();
        // Asked before is_directory, which follows links: a link to a folder would otherwise be
        // listed as a folder and its target lost.
        if (e.is_symlink())
            entradas[nombre] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory())
            entradas[nombre] = "carpeta";
        else
            entradas[nombre] = std::to_string(std::hash<std::string>{}(contenido(e.path())));
    }
    return entradas;
}

// Preparar builds the folder with its obstacle, Fallar runs the operation against it and returns
// the message, and Escrito tells both the helper and the test which file is really being written.
class CopiaQueNoSeEscribe : public CopiaSeguridad, public ::testing::WithParamInterface<CasoFalloCopia> {
protected:
    // The user database of a restore is there, and so is a backup made
    // earlier, unless the folder is not there or the name is a folder's.
    void Preparar(const fs::path& carpeta, const fs::path& archivo, bool restaurar) {
        const Impedimento i = GetParam().impedimento;
        if (i == Impedimento::SinCarpeta) return;
        if (i == Impedimento::CarpetaInalcanzable) {
            std::ofstream(carpeta) << "un fichero";
            return;
        }
        fs::create_directories(carpeta);
        if (i == Impedimento::DiscoLleno || i == Impedimento::SoloLectura) {
            // Mounted before anything is written, so the earlier files land on the small disk and
            // not in the folder hidden beneath it.
            disco_.emplace(carpeta);
            // Leaves this function only; the test body has to ask IsSkipped afterwards.
            if (!disco_->Montado()) GTEST_SKIP() << "no se puede montar un tmpfs aquí";
        }
        if (i == Impedimento::CarpetaConEseNombre) {
            // A restore is blocked at the file it makes first, so the database itself is still
            // created below. For a backup the folder takes the very name of the target, and no
            // earlier file can be put there.
            fs::create_directories(restaurar ? fs::path(archivo.string() + ".restaurada") : archivo);
            if (!restaurar) return;
        }
        if (restaurar)
            fs::copy_file(bases.Usuario(), archivo);
        else
            std::ofstream(archivo) << "ANTERIOR";
        // Filling or closing the disk comes after the earlier file is in place, as nothing more
        // can be written then.
        if (i == Impedimento::DiscoLleno) disco_->Llenar();
        if (i == Impedimento::SoloLectura) {
            ASSERT_TRUE(disco_->SoloLectura());
        }
        if (i == Impedimento::SinPermiso || i == Impedimento::FicheroDeOtro) {
            // Only the folder the copy goes to is closed to the user; a shared
            // folder lets everyone write, but nobody replace another's file.
            fs::permissions(bases.Carpeta(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
            // The modes are 0755, where others cannot create files, and 1777, where they can but
            // the sticky bit keeps them from replacing files they do not own.
            fs::permissions(carpeta, i == Impedimento::SinPermiso
                                         ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec
                                         : fs::perms::all | fs::perms::sticky_bit);
        }
        if (i == Impedimento::NombreTemporalOcupado) {
            std::ofstream(carpeta / "ajeno") << "AJENO";
            // The temporary name is a link to a file with known content. Writing through the link
            // would change the digest of ajeno, and removing it would drop an entry, so the
            // comparison of the folder catches both.
            fs::create_symlink(carpeta / "ajeno", Comun::CopiaEnCurso(Escrito(archivo, restaurar)));
        }
    }

    // The file that the copy writes: the backup itself, or the restored
    // database made beside the one it replaces.
    static fs::path Escrito(const fs::path& archivo, bool restaurar) {
        return restaurar ? fs::path(archivo.string() + ".restaurada") : archivo;
    }

    // Runs the backup or the restore with the obstacle in its way; the message it showed.
    QString Fallar(const std::shared_ptr<Comun::_cSaveAsRestore>& o, bool restaurar) {
        const Impedimento i = GetParam().impedimento;
        std::optional<Pruebas::LimiteDeEscritura> limite;
        // Set this late because copiaHecha and Preparar have already written whole databases,
        // which a limit of 4096 would have stopped.
        if (i == Impedimento::DemasiadoGrande) limite.emplace(4096);
        // Taken on after Preparar created the files, which therefore belong to a different user.
        // Being declared after the limit, it is undone first on return.
        std::optional<ComoOtroUsuario> otro;
        if (i == Impedimento::SinPermiso || i == Impedimento::FicheroDeOtro) otro.emplace();
        // Drops the message of copiaHecha and those of earlier rounds, so the count below is about
        // this run alone.
        pantalla.mensajes.clear();
        EXPECT_FALSE(restaurar ? o->CrearRestore() : o->CrearBackup());
        EXPECT_EQ(pantalla.mensajes.size(), 1u);
        // EXPECT_EQ does not stop the function, and ASSERT_EQ cannot be used where a value is
        // returned; without this the next line could index an empty list.
        if (pantalla.mensajes.empty()) return {};
        EXPECT_TRUE(pantalla.mensajes[0].second);
        return pantalla.mensajes[0].first;
    }

    // A member, so the mount outlives Preparar until the test resets it. If the test leaves early,
    // it is still destroyed before the databases of the base class.
    std::optional<DiscoPropio> disco_;
};

// The message says why the copy could not be written and what to do, in the
// user's language, and nothing in the folder changed: no file replaced, none
// left, a link under the temporary name neither followed nor removed.
TEST_P(CopiaQueNoSeEscribe, DicePorQueYQueHacerYNoCambiaNada) {
    const CasoFalloCopia& caso = GetParam();
    // Made before any obstacle exists, so the restore rounds start from a good backup and can only
    // fail at the destination.
    const fs::path copia = copiaHecha();
    // The long name has 250 + 4 = 254 characters, which fits the usual limit of 255, so the
    // earlier file can be created. With .restaurada it reaches 265 and no longer fits.
    const std::string nombre =
        caso.impedimento == Impedimento::NombreDemasiadoLargo ? std::string(250, 'x') + ".mdb" : "RIZIVIRI.mdb";
    // Four rounds, backup and restore in both languages. They share the folder name, so each must
    // leave nothing behind for the next.
    for (const bool restaurar : {false, true}) {
        for (const std::int16_t idioma : {std::int16_t{0}, std::int16_t{1000}}) {
            SCOPED_TRACE(std::string(restaurar ? "restauración" : "copia") + (idioma ? ", eu" : ", es"));
            const fs::path carpeta = bases.Carpeta() / "destino";
            const fs::path archivo = carpeta / nombre;
            Preparar(carpeta, archivo, restaurar);
            // A skip or a failed ASSERT inside Preparar returns from there alone; going on would
            // test without the obstacle.
            if (IsSkipped() || HasFatalFailure()) return;
            // Taken with the obstacle already in place, so the obstacle itself does not count as a
            // change.
            const auto antes = Contenido(carpeta);

            auto o = objeto(restaurar);
            o->idioma(idioma);
            if (restaurar) {
                // The restore is sent to the obstructed folder instead of the main one, which
                // keeps the reference database with its settings row out of reach of the obstacle.
                o->RutaDestino(carpeta.string() + "/");
                o->ArchivoDestino(nombre);
                pantalla.archivoElegido = QString::fromStdString(copia.string());
            } else {
                pantalla.archivoElegido = QString::fromStdString(archivo.string());
            }
            const QString mensaje = Fallar(o, restaurar);

            // Language 0 takes index 0, Spanish, and 1000 takes index 1, Basque. The %1 is filled
            // in only where the text has it.
            QString razon =
                QString::fromUtf8((restaurar ? caso.razones.restauracion : caso.razones.copia)[idioma ? 1 : 0]);
            if (razon.contains("%1"))
                razon = razon.arg(QString::fromStdString(Comun::CopiaEnCurso(Escrito(archivo, restaurar)).string()));
            // The message names the file the user picked: the backup to read in a restore, the
            // file to write in a backup. The internal .restaurada name appears just through %1.
            const QString elegido = QString::fromStdString((restaurar ? copia : archivo).string());
            const QString esperado =
                restaurar ? (idioma ? "Ezin izan da " + elegido + " kopia leheneratu: " + razon + ". Ez da ezer aldatu."
                                    : "No se ha podido restaurar la copia " + elegido + ": " + razon +
                                          ". No se ha cambiado nada.")
                          : (idioma ? "Ezin izan da " + elegido + " segurtasun kopia sortu: " + razon + "."
                                    : "No se ha podido crear la copia de seguridad " + elegido + ": " + razon + ".");
            EXPECT_EQ(mensaje.toStdString(), esperado.toStdString());
            EXPECT_EQ(Contenido(carpeta), antes);

            // Unmounted before the removal, because a mount point in use cannot be deleted and a
            // read-only disk refuses to give up its files. The error code covers the round in
            // which the folder never existed.
            disco_.reset();
            std::error_code ec;
            fs::remove_all(carpeta, ec);
        }
    }
}

// The expected texts are written out in full, so a change of wording in the program has to be made
// here too. Names passed as the last argument replace the numbers GoogleTest would give.
INSTANTIATE_TEST_SUITE_P(
    Impedimentos, CopiaQueNoSeEscribe,
    ::testing::Values(
        CasoFalloCopia{"disco_lleno", Impedimento::DiscoLleno,
                       {{"no queda espacio libre en el disco; libere espacio o elija otra carpeta",
                         "diskoan ez dago leku librerik; egin lekua edo aukeratu beste karpeta bat"},
                        {"no queda espacio libre en el disco; libere espacio y vuelva a intentarlo",
                         "diskoan ez dago leku librerik; egin lekua eta saiatu berriro"}}},
        CasoFalloCopia{"solo_lectura", Impedimento::SoloLectura, kSinEscritura},
        CasoFalloCopia{"sin_permiso", Impedimento::SinPermiso, kSinEscritura},
        CasoFalloCopia{"fichero_de_otro_en_carpeta_compartida", Impedimento::FicheroDeOtro, kSinEscritura},
        CasoFalloCopia{"sin_carpeta", Impedimento::SinCarpeta, kCarpetaQueNoEsta},
        CasoFalloCopia{"carpeta_inalcanzable", Impedimento::CarpetaInalcanzable, kCarpetaQueNoEsta},
        CasoFalloCopia{"carpeta_con_ese_nombre", Impedimento::CarpetaConEseNombre,
                       {{"ya hay una carpeta con ese nombre; elija otro nombre",
                         "izen hori duen karpeta bat badago; aukeratu beste izen bat"},
                        {"ya hay una carpeta con ese nombre; quítela de ahí y vuelva a intentarlo",
                         "izen hori duen karpeta bat badago; kendu hortik eta saiatu berriro"}}},
        CasoFalloCopia{"demasiado_grande", Impedimento::DemasiadoGrande,
                       {{"el sistema no admite un fichero tan grande en esa carpeta; elija otra carpeta",
                         "sistemak ez du hain fitxategi handirik onartzen karpeta horretan; aukeratu beste karpeta "
                         "bat"},
                        {"el sistema no admite un fichero tan grande en esa carpeta; compruebe el disco y vuelva a "
                         "intentarlo",
                         "sistemak ez du hain fitxategi handirik onartzen karpeta horretan; egiaztatu diskoa eta "
                         "saiatu berriro"}}},
        // Any other answer of the system.
        CasoFalloCopia{"nombre_demasiado_largo", Impedimento::NombreDemasiadoLargo,
                       {{"el sistema no permitió escribirla; compruebe el disco y vuelva a intentarlo",
                         "sistemak ez du idazten utzi; egiaztatu diskoa eta saiatu berriro"},
                        {"el sistema no permitió escribirla; compruebe el disco y vuelva a intentarlo",
                         "sistemak ez du idazten utzi; egiaztatu diskoa eta saiatu berriro"}}},
        CasoFalloCopia{"nombre_temporal_ocupado", Impedimento::NombreTemporalOcupado,
                       {{"otro fichero ocupa el nombre %1, que la copia usa mientras se escribe; quítelo de ahí o "
                         "elija otra carpeta",
                         "beste fitxategi batek du %1 izena, kopiak idazten den bitartean erabiltzen duena; kendu "
                         "hortik edo aukeratu beste karpeta bat"},
                        {"otro fichero ocupa el nombre %1, que la copia usa mientras se escribe; quítelo de ahí y "
                         "vuelva a intentarlo",
                         "beste fitxategi batek du %1 izena, kopiak idazten den bitartean erabiltzen duena; kendu "
                         "hortik eta saiatu berriro"}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A quota that no test machine keeps: reached, it is told as a full disk.
TEST(RazonFalloCopia, UnaCuotaAgotadaSeDiceComoUnDiscoLleno) {
    // The error is built by hand and passed straight to the function that words it. Comparing two
    // of its answers keeps the test independent of the wording.
    const std::error_code cuota(EDQUOT, std::generic_category());
    const std::error_code lleno(ENOSPC, std::generic_category());
    for (const auto destino : {Koberdan::DestinoCopia::Elegido, Koberdan::DestinoCopia::DelPrograma})
        for (const std::int16_t idioma : {std::int16_t{0}, std::int16_t{1000}})
            EXPECT_EQ(Koberdan::RazonFalloCopia(cuota, idioma, destino, "copia.mdb"),
                      Koberdan::RazonFalloCopia(lleno, idioma, destino, "copia.mdb"));
}

// A file that is no user database of this program, made in the folder given.
struct CasoArchivoAjeno {
    const char* nombre;
    // A function and not a path, because the parameters are built before any fixture exists; it
    // runs inside the test with that test's databases.
    std::function<fs::path(const BasesPrueba&)> crear;
};

void PrintTo(const CasoArchivoAjeno& c, std::ostream* os) { *os << c.nombre; }

class RestaurarArchivoAjeno : public CopiaSeguridad, public ::testing::WithParamInterface<CasoArchivoAjeno> {};

TEST_P(RestaurarArchivoAjeno, NoCambiaNadaYLoDice) {
    // The file is made before the snapshot of the user database, so the comparison covers the
    // restore alone.
    const fs::path ajeno = GetParam().crear(bases);
    const std::string antes = contenido(bases.Usuario());
    pantalla.archivoElegido = QString::fromStdString(ajeno.string());
    EXPECT_FALSE(objeto(true)->CrearRestore());
    EXPECT_TRUE(contenido(bases.Usuario()) == antes);
    EXPECT_FALSE(fs::exists(bases.Usuario() + ".anterior"));
    // No backup was made in this test, so the refusal is the one message there can be.
    ASSERT_EQ(pantalla.mensajes.size(), 1u);
    EXPECT_TRUE(pantalla.mensajes[0].second);
}

// An empty name gives the folder with a trailing separator, which is how the cases below create
// it.
fs::path enCarpeta(const BasesPrueba& b, const char* nombre) { return b.Carpeta() / "elegidas" / nombre; }

fs::path copiaDe(const BasesPrueba& b, const std::string& base, const char* nombre) {
    // The path ends in a separator, so parent_path yields the folder elegidas itself.
    fs::create_directories(enCarpeta(b, "").parent_path());
    // Throws if the target exists; names need to differ only within a case, as each test has its
    // own folder.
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
                             // The tables are all there and just the settings row is gone, so
                             // looking at the schema is not enough to refuse this file.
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
                             // A second, untouched copy gives the size to compare with. The
                             // damaged file must be larger, so a check for missing pages like the
                             // one in the case above would not notice it.
                             const auto tamano = fs::file_size(copiaDe(b, b.Usuario(), "entera.mdb"));
                             Pruebas::DanarDeclarantes(p.string());
                             // Whole in size, its schema and settings row read well.
                             EXPECT_GT(fs::file_size(p), tamano);
                             EXPECT_NO_THROW(BasesPrueba::Consultar(p.string(), "SELECT name FROM sqlite_master"));
                             EXPECT_EQ(idiomaDe(p), idiomaDe(b.Usuario()));
                             // Together with the two checks before it, this proves that the damage
                             // shows only when the table's own data is read, so the restore must
                             // look that deep to refuse the file.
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
                             // A folder whose name ends in .mdb, so the extension cannot be what
                             // gets it refused.
                             fs::create_directories(enCarpeta(b, "carpeta.mdb"));
                             return enCarpeta(b, "carpeta.mdb");
                         }},
        CasoArchivoAjeno{"inexistente", [](const BasesPrueba& b) { return enCarpeta(b, "no_existe.mdb"); }},
        CasoArchivoAjeno{"la_propia_base", [](const BasesPrueba& b) { return fs::path(b.Usuario()); }}),
    [](const auto& info) {
        // GoogleTest accepts only ASCII letters, digits and underscores in a test name, so the two
        // names with ñ are respelled: dañada becomes danada. PrintTo still shows the original.
        std::string n = info.param.nombre;
        if (n == "dañada") return std::string("danada");
        return n == "paginas_dañadas" ? std::string("paginas_danadas") : n;
    });

}  // namespace
