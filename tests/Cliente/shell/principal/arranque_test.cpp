/*
 * Runs the program's whole start-up over test databases and checks what it leaves behind: the main
 * window, the loaded limits, the stored settings, the waits and the notices. Each test first
 * alters the settings or damages a file, because GeneralQV::Main reads them as it runs, and then
 * looks at the outcome. A start that works leaves a window reachable through MDIQV::Instancia();
 * one that fails leaves none, and explains itself in a notice that names a log. The parameterised
 * groups repeat this for each kind of unusable data file and for several system locales.
 */
#include "Cliente/shell/principal/arranque.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/importes.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "tests/Cliente/shell/fallos_datos_prueba.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/apoyo/fallos_disco.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::BasesPrueba;
using Pruebas::EntornoDatos;

class Arranque : public Pruebas::ProgramaPrueba {
protected:
    // Starts the program and lets its main window take the first activation.
    MDIQV* Arrancar() {
        GeneralQV::Main();
        MDIQV* principal = MDIQV::Instancia();
        // A start that failed leaves no window. The null goes back to the caller, which asserts on
        // it before using the window.
        if (principal) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
            QCoreApplication::processEvents();
        }
        return principal;
    }
};

TEST_F(Arranque, ElPrimerArranquePreguntaElIdiomaYGuardaLaComprobacion) {
    // The answer has to be ready before the start, since the dialog comes up inside it, on the
    // window's first activation.
    Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdEuskera"}});
    MDIQV* principal = Arrancar();
    ASSERT_NE(principal, nullptr);

    EXPECT_EQ(terminado, 0);
    // The dialog came up with Spanish and the box ticked.
    EXPECT_EQ(Preguntas("frmQVIdioma"), (QList<QStringList>{{"C", "1"}}));
    // The dialog's two answers reach the database: the box left ticked is stored as 1 and the
    // Basque button as E. The title then shows that the window took the new language without a
    // second start.
    EXPECT_EQ(Ajuste("T00_ActOnline"), "1");
    EXPECT_EQ(Ajuste("T00_Idioma"), "E");
    EXPECT_EQ(principal->windowTitle(), "Jolas eta zorizko makinak");
    EXPECT_TRUE(MenuActivo("mnuDeclarante"));
    EXPECT_TRUE(MenuActivo("mnuUtil"));
    // No check at the first start; the splash window waited up to its three seconds.
    ASSERT_EQ(esperas.size(), 1u);
    // The wait is what remains of 3000 ms after the loading done so far: if loading took 200 ms,
    // 2800 would be left.
    EXPECT_GT(esperas[0], 0);
    EXPECT_LE(esperas[0], 3000);
    for (QWidget* ventana : QApplication::topLevelWidgets()) EXPECT_NE(ventana->objectName(), "frmQVInicio");
}

TEST_F(Arranque, SinMarcarLaCasillaQuedaSinComprobacionYElSegundoArranqueNoPregunta) {
    Preparar("frmQVIdioma", QVariantMap{{"chkActOnline", false}, {"boton", "cmdCastellano"}});
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(Ajuste("T00_ActOnline"), "0");

    // The first window goes so that the second start builds its own from the stored settings.
    delete MDIQV::Instancia();
    ASSERT_NE(Arrancar(), nullptr);
    // The count covers both starts: one question in total means that the second start asked
    // nothing, because the 0 stored by the first is no longer negative.
    EXPECT_EQ(Preguntas("frmQVIdioma").size(), 1);
    EXPECT_EQ(MDIQV::Instancia()->windowTitle(), "Máquinas recreativas y de azar");
}

TEST_F(Arranque, CargaLosLimitesDeEjercicioYLaDireccionDeActualizacion) {
    Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdCastellano"}});
    // The limits and the update address come from the reference database, not from the user's.
    BasesPrueba::Ejecutar(bases.Referencia(), "UPDATE T00_GENERAL SET T00_EJEMIN = 2011, T00_EJEMAX = 2031, "
                                              "T00_PERMAX = 2, T00_URLAct = 'https://ejemplo.invalid/v'");
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(GeneralQV::EjercicioMinimo, 2011);
    EXPECT_EQ(GeneralQV::EjercicioMaximo, 2031);
    EXPECT_EQ(GeneralQV::PeriodoMaximo, 2);
    EXPECT_EQ(gActOnline().URLAct(), "https://ejemplo.invalid/v");
    // RutaMdbMod is the user's database, which the program writes to, and RutaMdbLec the reference
    // one.
    EXPECT_EQ(GeneralQV::RutaMdbMod, carpeta.filePath("Tablas/RIZIVIRI.mdb"));
    EXPECT_EQ(GeneralQV::RutaMdbLec, carpeta.filePath("Tablas/VUDUDODU.mdb"));
}

TEST_F(Arranque, SinFilaDeAjustesEnLaReferenciaLosLimitesSonCero) {
    Preparar("frmQVIdioma", QVariantMap{{"boton", "cmdCastellano"}});
    BasesPrueba::Ejecutar(bases.Referencia(), "DELETE FROM T00_GENERAL");
    // The limits start at 9, so the zeros below can only have been set by the start-up and are not
    // left over from before.
    GeneralQV::EjercicioMinimo = GeneralQV::EjercicioMaximo = GeneralQV::PeriodoMaximo = 9;
    ASSERT_NE(Arrancar(), nullptr);
    EXPECT_EQ(GeneralQV::EjercicioMinimo, 0);
    EXPECT_EQ(GeneralQV::EjercicioMaximo, 0);
    EXPECT_EQ(GeneralQV::PeriodoMaximo, 0);
}

TEST_F(Arranque, UnProgramaSinVersionLoDiceEnCastellanoYSigue) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = 'E', T00_ActOnline = 0");
    ASSERT_NE(Arrancar(), nullptr);
    // Text 267 is taken without the 1000 that Basque adds, so this notice is in Spanish although
    // the stored language is Basque. The start goes on, and the window does come up in Basque.
    EXPECT_EQ(textosAvisos(), std::vector<QString>{GeneralQV::CargarTextoExacto(267)});
    EXPECT_EQ(MDIQV::Instancia()->windowTitle(), "Jolas eta zorizko makinak");
}

TEST_F(Arranque, ConLaComprobacionActivadaLaComprobacionCorreDentroDeLaEspera) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = 1");
    // A folder where the downloaded file would go: the check stops before any window.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("version.ini"));
    ASSERT_NE(Arrancar(), nullptr);
    // The check's own second, then what is left of the three.
    ASSERT_EQ(esperas.size(), 2u);
    EXPECT_EQ(esperas[0], 1000);
    EXPECT_LE(esperas[1], 3000);
    EXPECT_TRUE(Preguntas("frmQVIdioma").isEmpty());
}

TEST_F(Arranque, UnFalloAlCargarLaVentanaPrincipalTerminaSinVentanas) {
    // Renaming the table leaves the settings readable, so the start gets as far as the main window
    // before it fails on the declarants.
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = 0;"
                                           "ALTER TABLE T01_DECLARANTES RENAME TO T01_OTRA");
    Pruebas::RegistrosPropios registros;
    GeneralQV::Main();
    EXPECT_EQ(MDIQV::Instancia(), nullptr);
    // The first notice is the missing version, the second the failure.
    ASSERT_EQ(textosAvisos().size(), 2u);
    // A file without one of the program's tables is none of its databases.
    EXPECT_TRUE(textosAvisos()[1].startsWith("El fichero de datos " + carpeta.filePath("Tablas/RIZIVIRI.mdb") +
                                             " está dañado o no es de este programa."))
        << textosAvisos()[1].toStdString();
    // The notice names a log, and the log names the procedure that failed: the one that fills the
    // menus from the declarants.
    EXPECT_TRUE(registros.Leer(textosAvisos()[1]).contains("GeneralQV.Habilitar_menu"));
    for (QWidget* ventana : QApplication::topLevelWidgets()) EXPECT_FALSE(ventana->isVisible()) << ventana->objectName().toStdString();
}

// A data file that the start-up cannot use, and what the notice says of it in
// each language (%1 the file, %2 the backup proposed) before it says that the
// program ends.
struct CasoArranque {
    const char* nombre;
    // Damages the data before the start. It receives the databases, to alter or remove their
    // files, and the environment, for faults such as a lock or a full disk.
    std::function<void(const BasesPrueba&, EntornoDatos&)> preparar;
    // Chooses the file that the notice must name: the reference database if true, the user's if
    // false.
    bool referencia;
    const char* castellano;
    const char* euskera;
    // In the log: the engine's text.
    const char* registro;
};

void PrintTo(const CasoArranque& caso, std::ostream* os) { *os << caso.nombre; }

// Takes the fixture and the parameter from two bases, so these cases start the program with the
// same helpers as the plain tests.
class ArranqueSinDatos : public Arranque, public ::testing::WithParamInterface<CasoArranque> {};

TEST_P(ArranqueSinDatos, DiceEnLosDosIdiomasQueFicheroYComoRestaurarloYTerminaSinTocarlo) {
    const CasoArranque& caso = GetParam();
    // Basque is stored, yet the notice is expected in both languages, Spanish first. This runs
    // before the damage, while the database can still be written.
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_Idioma = 'E', T00_ActOnline = 0");
    const QString archivo = carpeta.filePath(caso.referencia ? "Tablas/VUDUDODU.mdb" : "Tablas/RIZIVIRI.mdb");
    Pruebas::RegistrosPropios registros;
    QByteArray antes;
    bool existia = false;
    {
        // The lock and the disk faults last as long as this object. It ends with the block, so the
        // checks below read the file under normal conditions.
        EntornoDatos entorno;
        caso.preparar(bases, entorno);
        QFile f(archivo);
        // Read after the damage, so the later comparison is with the damaged file and not with the
        // good one. If the file was removed, existia stays false and there are no bytes to
        // compare.
        existia = f.open(QIODevice::ReadOnly);
        antes = f.readAll();
        GeneralQV::Main();
    }
    EXPECT_EQ(MDIQV::Instancia(), nullptr);
    for (QWidget* ventana : QApplication::topLevelWidgets()) EXPECT_FALSE(ventana->isVisible()) << ventana->objectName().toStdString();
    ASSERT_EQ(avisos().size(), 2u);  // the missing version, then the failure
    const Pruebas::Aviso aviso = avisos()[1];
    EXPECT_EQ(aviso.icono, QMessageBox::Critical);
    // The log's name is not known beforehand, so it is taken from the notice itself and then put
    // into the expected text.
    const QString registro = registros.Nombrado(aviso.texto);
    const QString copia = carpeta.filePath("backups/RIZIVIRI_bak.mdb");
    const QString esperado =
        QString::fromUtf8(caso.castellano).arg(archivo, copia) +
        QStringLiteral(" El programa no puede continuar y se cerrará. Los detalles del error están en el fichero %1.\n\n")
            .arg(registro) +
        QString::fromUtf8(caso.euskera).arg(archivo, copia) +
        QStringLiteral(" Programak ezin du jarraitu, eta itxi egingo da. Errorearen xehetasunak %1 fitxategian daude.")
            .arg(registro);
    EXPECT_EQ(aviso.texto, esperado);
    EXPECT_TRUE(registros.Leer(aviso.texto).contains(QString::fromUtf8(caso.registro)))
        << registros.Leer(aviso.texto).toStdString();
    // The file is as it was: nothing written into it, nothing made in its place.
    QFile f(archivo);
    // This matters most when the file was missing: SQLite can create an empty database on opening,
    // and that would hide the loss from the next start.
    EXPECT_EQ(f.exists(), existia);
    if (existia) {
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == antes);
    }
}

// Shared by the cases in which the file exists but is not a usable database of the program. %1
// appears twice, as the damaged file and as the place to copy the backup to.
const char* const kDanadaCastellano =
    "El fichero de datos %1 está dañado o no es de este programa. Para restaurar una copia de seguridad, copie el "
    "fichero de la copia (por ejemplo %2) como %1 y vuelva a abrir el programa.";
const char* const kDanadaEuskera =
    "%1 datu-fitxategia hondatuta dago edo ez da programa honena. Segurtasun kopia bat leheneratzeko, kopiatu "
    "kopiaren fitxategia (adibidez, %2) %1 gisa, eta ireki berriro programa.";

// Truncates the file and writes the text as it is. With an empty text a file of zero bytes
// remains, which SQLite opens as a database without tables; that case therefore fails with a
// missing table and not with an invalid file.
void ReemplazarContenido(const std::string& archivo, const std::string& texto) {
    std::ofstream(archivo, std::ios::trunc | std::ios::binary) << texto;
}

// The notice depends on the cause. A missing or damaged user database suggests restoring a backup,
// a missing reference database suggests reinstalling, and a lock, a full disk or a read-only file
// says what to free or allow before trying again. The log text tells apart cases that share a
// notice, and for the missing reference it is the procedure's name.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArranqueSinDatos,
    ::testing::Values(
        CasoArranque{"no_existe", [](const BasesPrueba& b, EntornoDatos&) { std::filesystem::remove(b.Usuario()); },
                     false,
                     "No se puede abrir el fichero de datos %1: el fichero no existe. Para restaurar una copia de "
                     "seguridad, copie el fichero de la copia (por ejemplo %2) como %1 y vuelva a abrir el programa.",
                     "Ezin da %1 datu-fitxategia ireki: fitxategia ez dago. Segurtasun kopia bat leheneratzeko, "
                     "kopiatu kopiaren fitxategia (adibidez, %2) %1 gisa, eta ireki berriro programa.",
                     "unable to open database file"},
        CasoArranque{"texto", [](const BasesPrueba& b, EntornoDatos&) { ReemplazarContenido(b.Usuario(), "Hola, Valdora\n"); },
                     false, kDanadaCastellano, kDanadaEuskera, "file is not a database"},
        CasoArranque{"vacia", [](const BasesPrueba& b, EntornoDatos&) { ReemplazarContenido(b.Usuario(), ""); }, false,
                     kDanadaCastellano, kDanadaEuskera, "no such table"},
        CasoArranque{"ajena",
                     [](const BasesPrueba& b, EntornoDatos&) {
                         // The reference database is a valid one but lacks the user's tables. The
                         // overwrite option is needed because the destination already exists.
                         std::filesystem::copy_file(b.Referencia(), b.Usuario(),
                                                    std::filesystem::copy_options::overwrite_existing);
                     },
                     false, kDanadaCastellano, kDanadaEuskera, "no such table"},
        CasoArranque{"bloqueada", [](const BasesPrueba& b, EntornoDatos& e) { e.bloqueo.emplace(b.Usuario()); },
                     false,
                     "Otro programa está usando el fichero de datos %1, quizá otra copia de este programa. Ciérrelo y "
                     "vuelva a intentarlo.",
                     "Beste programa bat %1 datu-fitxategia erabiltzen ari da, agian programa honen beste kopia bat. "
                     "Itxi ezazu eta saiatu berriro.",
                     "database is locked"},
        CasoArranque{"disco_lleno",
                     [](const BasesPrueba& b, EntornoDatos& e) {
                         // An account column of the older width: the upgrade must write.
                         BasesPrueba::Ejecutar(b.Usuario(),
                                               "DROP TABLE T05_DECLARACIONES_73K;"
                                               "CREATE TABLE T05_DECLARACIONES_73K (T05_CSCD INTEGER PRIMARY KEY "
                                               "AUTOINCREMENT, T05_CSDE INTEGER NOT NULL DEFAULT 0, T05_EJERCICIO "
                                               "INTEGER NOT NULL DEFAULT 0, T05_PERIODO TINYINT NOT NULL DEFAULT 0, "
                                               "T05_TIPOMOV TEXT COLLATE NOCASE NOT NULL DEFAULT '', T05_TOTMAQ "
                                               "SMALLINT NOT NULL DEFAULT 0, T05_CTADOM TEXT(20) COLLATE NOCASE NOT "
                                               "NULL DEFAULT '')");
                         // The disk fills up only after the older table has been created, as that
                         // statement has to write too.
                         e.disco.lleno = true;
                     },
                     false,
                     "No queda espacio libre en el disco del fichero de datos %1. Libere espacio en el disco y vuelva "
                     "a intentarlo.",
                     "Ez dago leku librerik %1 datu-fitxategiaren diskoan. Egin lekua diskoan eta saiatu berriro.",
                     "database or disk is full"},
        CasoArranque{"solo_lectura", [](const BasesPrueba&, EntornoDatos& e) { e.disco.soloLectura = true; }, false,
                     "El fichero de datos %1 o su carpeta es de solo lectura: no se pueden guardar cambios. Permita "
                     "escribir en el fichero y en su carpeta y vuelva a intentarlo.",
                     "%1 datu-fitxategia edo haren karpeta irakurtzeko soilik da: ezin dira aldaketak gorde. Utzi "
                     "fitxategian eta haren karpetan idazten, eta saiatu berriro.",
                     "attempt to write a readonly database"},
        CasoArranque{"sin_referencia",
                     [](const BasesPrueba& b, EntornoDatos&) { std::filesystem::remove(b.Referencia()); }, true,
                     "No se puede abrir el fichero de datos %1: el fichero no existe. Vuelva a instalar el programa "
                     "para recuperarlo.",
                     "Ezin da %1 datu-fitxategia ireki: fitxategia ez dago. Instalatu berriro programa fitxategia "
                     "berreskuratzeko.",
                     "GeneralQV.InicializarDatosGenerales"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Arranque, SiLaActualizacionNoPuedeHacerSuCopiaElProgramaTermina) {
    // A detail table of the older structure, and a folder where its safety copy would go.
    BasesPrueba::Ejecutar(bases.Usuario(), "DROP TABLE T03_DECLARACIONES;"
                                           "CREATE TABLE T03_DECLARACIONES (T03_CSCI INTEGER NOT NULL, T03_NUMREG TEXT(6))");
    // The copy cannot be written over a folder that has its name, so the upgrade must stop before
    // it changes the table.
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("Tablas/CopTarveqMod.mdb"));
    // Traspaso is called directly, without the start-up, so the test calls Rutas() first.
    Rutas();
    GeneralQV::Traspaso();
    // The value is 1 here, against the 0 of a normal start.
    EXPECT_EQ(terminado, 1);
    EXPECT_EQ(ganchos.mensajes.size(), 1u);  // the server's own message, none of the program's
    EXPECT_TRUE(textosAvisos().empty());
}

TEST_F(Arranque, DosArranquesSeguidosFuncionanLosDos) {
    BasesPrueba::Ejecutar(bases.Usuario(), "UPDATE T00_GENERAL SET T00_ActOnline = 0");
    ASSERT_NE(Arrancar(), nullptr);
    QPointer<MDIQV> primero = MDIQV::Instancia();
    // Runs with the first window still alive. The QPointer would be null if the second start had
    // destroyed it.
    GeneralQV::Main();
    EXPECT_NE(MDIQV::Instancia(), nullptr);
    EXPECT_TRUE(primero);
    // The test deletes the first window itself, since neither start did so.
    delete primero.data();
}

struct CasoLocaleArranque {
    const char* sistema;
    const char* idioma;
    // January as Qt writes it in the stored language, whatever the system's locale is.
    const char* enero;
};

void PrintTo(const CasoLocaleArranque& caso, std::ostream* os) { *os << caso.sistema << " " << caso.idioma; }

class ArranqueConLocaleDelSistema : public Arranque, public ::testing::WithParamInterface<CasoLocaleArranque> {
protected:
    // The default locale belongs to the whole process. It is put back after the base has finished,
    // so that the next tests do not inherit the language of this one.
    void TearDown() override {
        Arranque::TearDown();
        QLocale::setDefault(QLocale::system());
    }
};

// Whatever the system's locale (C under xvfb-run and in containers), the
// stored language decides numbers, amounts and Qt's own month names.
TEST_P(ArranqueConLocaleDelSistema, LasCifrasYLosMesesSiguenAlIdiomaGuardado) {
    const CasoLocaleArranque& caso = GetParam();
    // Set before the start, so the program has to replace it: under en_US the same amount would
    // otherwise use commas for thousands and a point for decimals.
    QLocale::setDefault(QLocale(QLatin1String(caso.sistema)));
    BasesPrueba::Ejecutar(bases.Usuario(), std::string("UPDATE T00_GENERAL SET T00_ActOnline = 0, T00_Idioma = '") +
                                               caso.idioma + "'");
    ASSERT_NE(Arrancar(), nullptr);
    // Amounts are whole hundredths: 2147483647, the largest 32-bit integer, becomes 21.474.836,47,
    // and -123456 becomes -1.234,56 with its sign kept.
    EXPECT_EQ(GeneralQV::TextoImporte(2147483647), "21.474.836,47");
    EXPECT_EQ(GeneralQV::TextoImporte(-123456), "-1.234,56");
    // A QLocale built without arguments takes the current default, so this reads what the start-up
    // left in place.
    EXPECT_EQ(QLocale().monthName(1), QString::fromUtf8(caso.enero));
}

INSTANTIATE_TEST_SUITE_P(Sistemas, ArranqueConLocaleDelSistema,
                         ::testing::Values(CasoLocaleArranque{"C", "C", "enero"},
                                           CasoLocaleArranque{"C", "E", "urtarrilak"},
                                           CasoLocaleArranque{"en_US", "C", "enero"},
                                           CasoLocaleArranque{"en_US", "E", "urtarrilak"}),
                         [](const auto& info) {
                             // The underscore is dropped to build the test's name: en_US with E
                             // gives enUSE, and C with C gives CC. The four names are distinct, as
                             // googletest requires.
                             return QString::fromLatin1(info.param.sistema).remove('_').toStdString() +
                                    info.param.idioma;
                         });

}  // namespace
