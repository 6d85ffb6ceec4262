/*
 * Checks the error log from its name and text to the dialog that announces it. The first tests
 * call the naming, formatting and writing functions directly; those on the fixture go through
 * ShowError or a guarded handler, with a private temporary folder and a stopped clock that make
 * the log's path predictable. Dialogs are answered by a callback queued beforehand, since showing
 * one blocks the test.
 */
#include "Cliente/shell/mensajes/registro_errores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "Cliente/shell/nucleo/canales_archivo.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/mensajes/frmQVGestErrores.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/reloj.h"
#include "tests/apoyo/limite_escritura.h"

using namespace GeneralQV;

namespace {
// Day, month, hour, minute and second all have one digit, so a missing leading zero would show in
// the names and texts expected below.
const QDateTime kMomento(QDate(2025, 2, 1), QTime(9, 5, 3));
}

// The name puts the year first and uses hyphens in the time, while the text puts the day first and
// uses colons. The 14:07:09 case shows that hours run to 24.
TEST(RegistroErrores, NombreYLineasDelArchivo) {
    EXPECT_EQ(NombreArchivoError(kMomento), "Error25-02-01 09-05-03.log");
    EXPECT_EQ(NombreArchivoError(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "Error24-03-05 14-07-09.log");

    const QString texto = TextoRegistroError(kMomento, "tarvelo", "equipo1", "frmQVDeclarante",
                                             "frmQVDeclarante.cmdAceptar_Click", "uno\ndos");
    const QStringList lineas = texto.split("\r\n");
    ASSERT_EQ(lineas.size(), 15);  // thirteen lines, the description on two, and the end
    EXPECT_EQ(lineas[0], "Error generado el 01/02/25 09:05:03 por el");
    EXPECT_EQ(lineas[1], "ejecutable tarvelo");
    EXPECT_EQ(lineas[2], "en la máquina equipo1");
    EXPECT_EQ(lineas[3], QString(58, '_'));
    EXPECT_EQ(lineas[4], "");
    EXPECT_EQ(lineas[5], "  Formulario           frmQVDeclarante");
    EXPECT_EQ(lineas[6], "  Evento                  frmQVDeclarante.cmdAceptar_Click");
    EXPECT_EQ(lineas[7], "  Descripción       ");
    EXPECT_EQ(lineas[8], "");
    EXPECT_EQ(lineas[9], "uno");
    EXPECT_EQ(lineas[10], "dos");
    EXPECT_EQ(lineas[11], QString(58, '_'));
    EXPECT_EQ(lineas[12], "");
    EXPECT_EQ(lineas[13], "");
    EXPECT_EQ(lineas[14], "");
    // Matches a newline preceded by anything but a carriage return, so no bare line ending may be
    // left in the text.
    EXPECT_FALSE(texto.contains(QRegularExpression("[^\r]\n")));
}

TEST(RegistroErrores, SeCreaNuevoSoloParaElDuenoYNuncaAtraviesaUnEnlace) {
    QTemporaryDir carpeta;
    const QString dir = carpeta.path() + "/";
    const QString nombre = NombreArchivoError(kMomento);
    // Someone else's link planted under the predictable name.
    QFile victima(dir + "victima");
    ASSERT_TRUE(victima.open(QIODevice::WriteOnly));
    victima.write("intacto");
    victima.close();
    ASSERT_TRUE(QFile::link(dir + "victima", dir + nombre));

    // The link already holds the plain name, so the first log takes " (2)" and the second, finding
    // that one taken too, " (3)". Neither replaces nor follows what is there, and ruta reports the
    // name really used.
    const RegistroError primero = EscribirRegistroError(dir, nombre, "uno");
    const RegistroError segundo = EscribirRegistroError(dir, nombre, "dos");
    EXPECT_TRUE(primero.escrito);
    EXPECT_TRUE(segundo.escrito);
    const QString primera = primero.ruta;
    EXPECT_EQ(primera, dir + "Error25-02-01 09-05-03 (2).log");
    EXPECT_EQ(segundo.ruta, dir + "Error25-02-01 09-05-03 (3).log");
    QFile f(primera);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "uno");
    ASSERT_TRUE(victima.open(QIODevice::ReadOnly));
    EXPECT_EQ(victima.readAll(), "intacto");
    struct stat datos {};
    ASSERT_EQ(stat(QFile::encodeName(primera).constData(), &datos), 0);
    // The mask keeps only the permission bits, leaving out the file type; 0600 lets the owner read
    // and write and nobody else.
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
}

// A log that cannot be written whole leaves nothing behind to be taken for
// the error's account: a folder that cannot be reached (a path through a
// file: root writes in a read-only folder), a disk that takes a few bytes only.
TEST(RegistroErrores, UnRegistroQueNoSeEscribeEnteroNoDejaNada) {
    QTemporaryDir carpeta;
    QFile fichero(carpeta.filePath("fichero"));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    const QString nombre = NombreArchivoError(kMomento);
    const QString texto = TextoRegistroError(kMomento, "tarvelo", "equipo1", "frmQVPrueba", "evento", "descripción");
    {
        // A path cannot go on through a plain file, so creation fails. The result still carries
        // the path that was tried, which a message can then name.
        const RegistroError registro = EscribirRegistroError(carpeta.filePath("fichero/sub/"), nombre, texto);
        EXPECT_FALSE(registro.escrito);
        EXPECT_EQ(registro.ruta, carpeta.filePath("fichero/sub/") + nombre);
    }
    {
        // The text is longer than 16 bytes, so the file can be created but not completed. The
        // limit lasts only as long as this object, that is, to the end of the block.
        const Pruebas::LimiteDeEscritura limite(16);
        const RegistroError registro = EscribirRegistroError(carpeta.path() + "/", nombre, texto);
        EXPECT_FALSE(registro.escrito);
        EXPECT_EQ(registro.ruta, carpeta.filePath(nombre));
    }
    // The half-written log of the second block must have been removed, leaving only the file made
    // by the test.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"fichero"});
}

// The temporary folder is a folder of the test's own, and the clock stands
// still; both are given back however the test ends.
class RegistroEnTemporal : public ::testing::Test {
protected:
    // With the clock at kMomento, a log written here is named "Error25-02-01 09-05-03.log". gtest
    // builds a new fixture for each test, so the folder starts empty and no number is added to the
    // name.
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        qputenv("TMPDIR", carpeta.path().toUtf8());
        Reloj::Fijar([] { return kMomento; });
    }
    void TearDown() override {
        Reloj::Fijar({});
        qunsetenv("TMPDIR");
    }

    QTemporaryDir carpeta;
};

// With or without a final separator in TMPDIR, the path ends in exactly one, so a file name can be
// appended directly.
TEST_F(RegistroEnTemporal, CarpetaTemporalConSeparadorFinal) {
    for (const QString& valor : {carpeta.path(), carpeta.path() + "/"}) {
        qputenv("TMPDIR", valor.toUtf8());
        EXPECT_EQ(frmQVGestErrores::pathTemporal(), carpeta.path() + "/") << valor.toStdString();
    }
}

TEST_F(RegistroEnTemporal, ShowErrorEscribeElRegistroAntesDeMostrarYCierraLosCanales) {
    // Left open on purpose: ShowError is expected to close it, and the test never does so itself.
    CanalArchivo exportacion(carpeta.path() + "/Declaran.txt");
    ASSERT_TRUE(exportacion.open(QIODevice::WriteOnly));

    QString rutaMostrada;
    bool recogido = false, desplegado = false, masDesactivado = false;
    // Must be queued before ShowError, which returns only after the dialog is closed by the click
    // at the end of this callback.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<frmQVGestErrores*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        rutaMostrada = dialogo->findChild<QLineEdit*>("txtError_2")->text();
        // Measured before the click on cmdMas, which unfolds the dialog from under 200 to over 300
        // in height and then disables itself, so it works one way only.
        recogido = dialogo->height() < 200;
        auto* mas = dialogo->findChild<QPushButton*>("cmdMas");
        mas->click();
        desplegado = dialogo->height() > 300;
        masDesactivado = !mas->isEnabled();
        EXPECT_EQ(dialogo->findChild<QPlainTextEdit*>("txtError_3")->toPlainText(), "fallo\nen dos");
        dialogo->findChild<QPushButton*>("cmdAceptar")->click();
    });
    ShowError("frmQVPrueba", "frmQVPrueba.cmd_Click", "fallo\nen dos");

    EXPECT_EQ(rutaMostrada, carpeta.path() + "/Error25-02-01 09-05-03.log");
    EXPECT_TRUE(QFile::exists(rutaMostrada));
    EXPECT_TRUE(recogido);
    EXPECT_TRUE(desplegado);
    EXPECT_TRUE(masDesactivado);
    EXPECT_FALSE(exportacion.isOpen());
}

TEST_F(RegistroEnTemporal, LasPalabrasDelSistemaVanAlRegistroYNoAlDialogo) {
    QString mostrada;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<frmQVGestErrores*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        mostrada = dialogo->findChild<QPlainTextEdit*>("txtError_3")->toPlainText();
        dialogo->findChild<QPushButton*>("cmdAceptar")->click();
    });
    // The fourth argument holds the system's own words. They reach the log on the line after the
    // description, while the dialog shows the description alone.
    EjecutarProtegido("frmQVPrueba", "frmQVPrueba.cmd_Click", [] {
        Comun::LanzarError(51, "Ezin da fitxategia idatzi: karpeta ez dago", "Prueba", "No such file or directory");
    });

    EXPECT_EQ(mostrada, "Ezin da fitxategia idatzi: karpeta ez dago");
    // The stopped clock gives the name, so the log can be opened without asking the dialog for it.
    QFile registro(carpeta.path() + "/Error25-02-01 09-05-03.log");
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        registro.readAll().contains("Ezin da fitxategia idatzi: karpeta ez dago\r\nNo such file or directory\r\n"));
}

// The dialog names a log only when it was written whole; otherwise it says,
// in the program's language, that the details were not kept and why. Root
// writes into a read-only folder: a temporary "folder" that is a file stands
// for one that cannot be written (a path that does not exist would make Qt's
// temporary folder empty, the current one).
TEST_F(RegistroEnTemporal, UnRegistroQueNoSePudoEscribirSeDiceEnVezDeNombrarlo) {
    QFile fichero(carpeta.filePath("fichero"));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    const QString nombre = "Error25-02-01 09-05-03.log";
    // Two failures in two languages: a folder that is really a file, and a 16-byte limit in a good
    // folder. The reason at the end of the message differs between them.
    const struct {
        const char* caso;
        QString temporal;  // TMPDIR
        rlim_t limite;     // bytes a file may take, 0 for no limit
        std::int16_t idioma;
        QString mostrado;
    } casos[] = {
        {"sin carpeta", carpeta.filePath("fichero"), 0, 0,
         "No se han podido guardar los detalles del error en el fichero " + carpeta.filePath("fichero/") + nombre +
             ": la carpeta no existe."},
        {"sin carpeta", carpeta.filePath("fichero"), 0, 1000,
         "Ezin izan dira errorearen xehetasunak " + carpeta.filePath("fichero/") + nombre +
             " fitxategian gorde: karpeta ez dago."},
        {"disco que no admite más", carpeta.path(), 16, 0,
         "No se han podido guardar los detalles del error en el fichero " + carpeta.filePath(nombre) +
             ": el sistema no permitió escribirlo."},
        {"disco que no admite más", carpeta.path(), 16, 1000,
         "Ezin izan dira errorearen xehetasunak " + carpeta.filePath(nombre) +
             " fitxategian gorde: sistemak ez du idazten utzi."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Set again in each pass because the cases use different folders; TearDown removes it in
        // the end.
        qputenv("TMPDIR", caso.temporal.toUtf8());
        GeneralQV::IdiomaOffset = caso.idioma;
        QString mostrado, consejo;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<frmQVGestErrores*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            auto* campo = dialogo->findChild<QLineEdit*>("txtError_2");
            mostrado = campo->text();
            consejo = campo->toolTip();
            // The message is longer than a path, so the field must show its beginning, and the
            // tooltip carries the whole text.
            EXPECT_EQ(campo->cursorPosition(), 0);
            dialogo->findChild<QPushButton*>("cmdAceptar")->click();
        });
        {
            // Optional so that the limit exists only in the cases that ask for one. It ends with
            // the block, before the test goes on to anything else.
            std::optional<Pruebas::LimiteDeEscritura> limite;
            if (caso.limite) limite.emplace(caso.limite);
            ShowError("frmQVPrueba", "frmQVPrueba.cmd_Click", "fallo");
        }
        // Put back at once, because this global would otherwise carry Basque into later tests.
        GeneralQV::IdiomaOffset = 0;
        EXPECT_EQ(mostrado, caso.mostrado);
        EXPECT_EQ(consejo, caso.mostrado);
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"fichero"});
    }
}

// No dialog opens here: the prepared answer stands in for it, and the question records the form,
// the event and the description that ShowError received. Reaching the next line shows that the
// exception was caught.
TEST(RegistroErrores, NadaEscapaDeUnManejadorProtegido) {
    PuntosModales::Preparar("ShowError", {});
    EjecutarProtegido("frmQVPrueba", "frmQVPrueba.Form_Load", [] { Comun::LanzarError(13, "No coinciden los tipos"); });
    ASSERT_EQ(PuntosModales::Preguntas("ShowError").size(), 1);
    EXPECT_EQ(PuntosModales::Preguntas("ShowError")[0],
              (QStringList{"frmQVPrueba", "frmQVPrueba.Form_Load", "No coinciden los tipos"}));
    // Prepared answers and recorded questions outlive the test, so they are cleared for the next
    // one.
    PuntosModales::Limpiar();
}
