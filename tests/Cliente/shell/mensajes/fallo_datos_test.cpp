/*
 * Checks what the user reads and what the log keeps when a data file fails during an event. Each
 * case breaks a test database or its disk, runs a guarded database operation, and compares the
 * single message shown, in Spanish or Basque, with the expected wording and with the log that the
 * message names. A separate test makes the log unwritable as well and checks that the message
 * admits it. The cases share the fixture's way of launching the operation and differ only in their
 * table entries.
 */
#include "Cliente/shell/mensajes/fallo_datos.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fstream>
#include <functional>
#include <tuple>

#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVDeclarante.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"
#include "tests/Cliente/shell/fallos_datos_prueba.h"
#include "tests/Cliente/shell/programa_prueba.h"
#include "tests/apoyo/ayudas_servidor.h"
#include "tests/apoyo/fallos_disco.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::Preparar;
using Pruebas::BasesPrueba;
using Pruebas::EntornoDatos;

// One failure of a data file met by an event, and the message that tells it
// in each language (%1 the file as the program knows it).
struct CasoAviso {
    const char* nombre;
    // Runs once the test environment exists and before the event. A case either sets a condition
    // in the environment (full disk, read-only disk, lock) or spoils a database file directly.
    std::function<void(const BasesPrueba&, EntornoDatos&)> preparar;
    // What the event does: 0 reads the declarants, 1 writes a declaration,
    // 2 reads the reference data.
    int operacion;
    // Both texts go through the same substitution: %1 becomes the path, and %2, present only in
    // the two cases of a damaged user database, becomes the advice to restore a copy.
    const char* castellano;
    const char* euskera;
    // In the log: the engine's number and text.
    const char* registro;
};


class AvisoFalloDatos : public Pruebas::ProgramaPrueba,
                        public ::testing::WithParamInterface<std::tuple<CasoAviso, const char*>> {
protected:
    // The event, reported as every protected event is.
    static void Evento(int operacion) {
        // EjecutarProtegido catches what the operation throws, so a failure comes out as a message
        // and not as an exception in the test. The event name passed here is the one looked for
        // later in the log.
        GeneralQV::EjecutarProtegido("frmQVPrueba", "frmQVPrueba.cmdAceptar_Click", [operacion] {
            if (operacion == 0) GeneralQV::ServidorUsuario<Comun::_cQVDeclarante>("Veldat.cQVDeclarante")->ObtenerDeclarantes();
            if (operacion == 1)
                GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones")
                    ->GuardarDeclaraciones(Pruebas::Registro({Comun::Variant(7), Comun::Variant(2015), Comun::Variant(3),
                                                              Comun::Variant("BS1")}));
            if (operacion == 2) {
                Comun::Variant datos;
                GeneralQV::ServidorReferencia<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral")
                    ->CargarDatosGenerales(datos);
            }
        });
    }
    // Reads the bytes as they are, in binary mode, so that two calls can be compared for any
    // change. A file that cannot be opened gives an empty string.
    static std::string Contenido(const QString& archivo) {
        std::ifstream f(QFile::encodeName(archivo).constData(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

// Starts with a blank because it replaces a %2 that directly follows the full stop.
const char* const kRestaurar = " Restaure una copia de seguridad con la orden Utilidades > Restaurar copia de seguridad.";
const char* const kLeheneratu = " Leheneratu segurtasun kopia bat Aukerak > Segurtasun kopia leheneratu aginduarekin.";

TEST_P(AvisoFalloDatos, DiceEnElIdiomaQueFicheroYQueHacerYElRegistroGuardaElMotor) {
    const auto& [caso, idioma] = GetParam();
    Rutas();
    Pruebas::IdiomaEnMemoria(QLatin1String(idioma));
    // Operation 2 uses the reference database and the other two the user's; the message must name
    // the one that failed.
    const QString archivo = caso.operacion == 2 ? GeneralQV::RutaMdbLec : GeneralQV::RutaMdbMod;
    // Declared outside the block below because the log is read after the environment has been
    // destroyed.
    Pruebas::RegistrosPropios registros;
    std::string antes;
    {
        EntornoDatos entorno;
        caso.preparar(bases, entorno);
        // Taken after the case has done its damage, so the comparison at the end shows only what
        // the event itself changed.
        antes = Contenido(archivo);
        // The answer must be ready before the event, which asks its question while it runs.
        Preparar(QStringLiteral("Mensaje"), 1);
        Evento(caso.operacion);
    }
    const QStringList avisos = Pruebas::AvisosFalloDatos();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(Preguntas(QStringLiteral("ShowError")).isEmpty());
    // Each part of the expected text has its own arg call, so %1 is the data file in the first and
    // the log in the second. %2 is replaced before the path goes in, so a path containing "%2"
    // would stay as it is.
    const bool castellano = QLatin1String(idioma) == QLatin1String("C");
    // %2: a damaged user database is mended with the restore command.
    const QString esperado =
        QString::fromUtf8(castellano ? caso.castellano : caso.euskera)
            .replace(QStringLiteral("%2"), QString::fromUtf8(castellano ? kRestaurar : kLeheneratu))
            .arg(archivo) +
        QStringLiteral("\n\n") +
        (castellano ? QStringLiteral("Los detalles del error están en el fichero %1.")
                    : QStringLiteral("Errorearen xehetasunak %1 fitxategian daude."))
            .arg(registros.Nombrado(avisos[0]));
    EXPECT_EQ(avisos[0], esperado);
    EXPECT_EQ(Preguntas(QStringLiteral("Mensaje"))[0].value(2), QStringLiteral("1"));  // accept only
    // The log is found through the message, which proves that the name the user sees leads to a
    // real file.
    const QString log = registros.Leer(avisos[0]);
    EXPECT_TRUE(log.contains(QString::fromUtf8(caso.registro))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("frmQVPrueba.cmdAceptar_Click"))) << log.toStdString();
    // Nothing half-written, the damaged file not touched.
    EXPECT_TRUE(Contenido(archivo) == antes);
}

// A log that cannot be written is not named: the message says, in the
// program's language, that the details were not kept and why.
class AvisoSinRegistro : public AvisoFalloDatos {};

// Has a suite of its own because gtest does not let TEST_F and TEST_P share one. It has no
// parameter, so GetParam must not be called here.
TEST_F(AvisoSinRegistro, DiceQueLosDetallesNoSeGuardaronYPorQue) {
    Rutas();
    // The logs' folder is a file: nothing can be written in it, not even by root.
    Pruebas::RegistrosPropios registros;
    const QString carpetaRegistro = registros.carpeta.filePath(QStringLiteral("fichero"));
    QFile fichero(carpetaRegistro);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    qputenv("TMPDIR", carpetaRegistro.toUtf8());
    // Only the two ends of the text are compared, since the log's name carries the time of the
    // failure between "/Error" and ".log".
    const struct {
        const char* idioma;
        QString comienzo, final;
    } casos[] = {
        {"C", "\n\nNo se han podido guardar los detalles del error en el fichero " + carpetaRegistro + "/Error",
         ".log: la carpeta no existe."},
        {"E", "\n\nEzin izan dira errorearen xehetasunak " + carpetaRegistro + "/Error",
         ".log fitxategian gorde: karpeta ez dago."},
    };
    for (const auto& caso : casos) {
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        // The count of one below is per language, so what the previous pass recorded has to go
        // first.
        GeneralQV::PuntosModales::Limpiar();
        {
            EntornoDatos entorno;
            entorno.disco.lleno = true;
            Preparar(QStringLiteral("Mensaje"), 1);
            // Operation 1 writes, which is what meets the full disk.
            Evento(1);
        }
        const QStringList avisos = Pruebas::AvisosFalloDatos();
        ASSERT_EQ(avisos.size(), 1) << caso.idioma;
        EXPECT_TRUE(avisos[0].contains(caso.comienzo)) << avisos[0].toStdString();
        EXPECT_TRUE(avisos[0].endsWith(caso.final)) << avisos[0].toStdString();
    }
}

// Six failures by two languages make twelve tests. The operation has to be one that meets the
// failure: a write for the full and read-only disks, a read of the declarants for the locked or
// damaged user database, a read of the general data for the emptied reference file.
INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoFalloDatos,
    ::testing::Combine(::testing::Values(
        CasoAviso{"disco_lleno", [](const BasesPrueba&, EntornoDatos& e) { e.disco.lleno = true; }, 1,
                  "No queda espacio libre en el disco del fichero de datos %1. Libere espacio en el disco y vuelva a "
                  "intentarlo.",
                  "Ez dago leku librerik %1 datu-fitxategiaren diskoan. Egin lekua diskoan eta saiatu berriro.",
                  "Error 13 (SQLite)\r\ncQVelDeclaraciones.GuardarDeclaraciones database or disk is full"},
        CasoAviso{"solo_lectura", [](const BasesPrueba&, EntornoDatos& e) { e.disco.soloLectura = true; }, 1,
                  "El fichero de datos %1 o su carpeta es de solo lectura: no se pueden guardar cambios. Permita "
                  "escribir en el fichero y en su carpeta y vuelva a intentarlo.",
                  "%1 datu-fitxategia edo haren karpeta irakurtzeko soilik da: ezin dira aldaketak gorde. Utzi "
                  "fitxategian eta haren karpetan idazten, eta saiatu berriro.",
                  "Error 8 (SQLite)"},
        CasoAviso{"bloqueada", [](const BasesPrueba& b, EntornoDatos& e) { e.bloqueo.emplace(b.Usuario()); }, 0,
                  "Otro programa está usando el fichero de datos %1, quizá otra copia de este programa. Ciérrelo y "
                  "vuelva a intentarlo.",
                  "Beste programa bat %1 datu-fitxategia erabiltzen ari da, agian programa honen beste kopia bat. Itxi "
                  "ezazu eta saiatu berriro.",
                  "database is locked"},
        CasoAviso{"texto",
                  [](const BasesPrueba& b, EntornoDatos&) {
                      // The temporary stream closes at the end of the statement, so the text is in
                      // the file before the event opens it.
                      std::ofstream(b.Usuario(), std::ios::trunc) << "esto no es una base de datos\n";
                  },
                  0, "El fichero de datos %1 está dañado o no es de este programa.%2",
                  "%1 datu-fitxategia hondatuta dago edo ez da programa honena.%2", "file is not a database"},
        CasoAviso{"paginas_dañadas",
                  [](const BasesPrueba& b, EntornoDatos&) { Pruebas::DanarDeclarantes(b.Usuario()); }, 0,
                  "El fichero de datos %1 está dañado o no es de este programa.%2",
                  "%1 datu-fitxategia hondatuta dago edo ez da programa honena.%2", "database disk image is malformed"},
        CasoAviso{"referencia_vacia",
                  [](const BasesPrueba& b, EntornoDatos&) { std::ofstream(b.Referencia(), std::ios::trunc); }, 2,
                  "El fichero de datos %1 está dañado o no es de este programa. Vuelva a instalar el programa para "
                  "recuperarlo.",
                  "%1 datu-fitxategia hondatuta dago edo ez da programa honena. Instalatu berriro programa "
                  "fitxategia berreskuratzeko.",
                  "no such table: T00_GENERAL"}),
                       ::testing::Values("C", "E")),
    [](const auto& info) {
        // gtest takes only ASCII letters, digits and underscores in a test name, so the ñ is
        // replaced and the case runs as paginas_danadas_C and paginas_danadas_E.
        const std::string n = std::get<0>(info.param).nombre;
        return (n == "paginas_dañadas" ? std::string("paginas_danadas") : n) + "_" + std::get<1>(info.param);
    });

}  // namespace
