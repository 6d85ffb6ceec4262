/*
 * Drives the print options dialog as a user would and checks what it shows, stores, prints and
 * asks. A test first sets the state the dialog depends on (the language in memory, the printer's
 * output file, the fields of gImprimir()) and the answers to the modal points, then calls Abrir(),
 * ticks boxes, types a date and clicks a button. The answers have to be ready before the click,
 * because the click is what brings up the modal. The outcome is then read from the dialog's
 * widgets, from the questions noted by PuntosModales, from the pages in copias and from
 * gImprimir(). Tests that loop over cases share all of this between rounds, so they reset what
 * they are about to count.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/Cliente/impresion/opciones_impresion.h"
#include "tests/Cliente/shell/textos_enteros.h"
#include "tests/apoyo/limite_escritura.h"

namespace {

using GeneralQV::PuntosModales::Preguntas;
using GeneralQV::PuntosModales::PrepararSiempre;

using Pruebas::OpcionesImpresion;

// A file or folder that refuses to be written while this lives, to root too:
// the file system's immutable flag, where it has one.
class Inmutable {
public:
    // Whether the flag could be put is kept in puesto_ instead of failing here, so the test that
    // creates the object decides what to do without it.
    explicit Inmutable(const QString& ruta) : ruta_(QFile::encodeName(ruta)) { puesto_ = Poner(true); }
    ~Inmutable() {
        // The flag is taken off only if this object managed to put it. Left on, it would keep the
        // file or folder from being deleted, even by root.
        if (puesto_) Poner(false);
    }
    // A copy would take the flag off when it died, while the first object still counted on it.
    Inmutable(const Inmutable&) = delete;
    Inmutable& operator=(const Inmutable&) = delete;
    // False where the file system has no such flag or the process may not set it. Then the path is
    // still writable, and a test that relies on the refusal has to skip.
    bool Puesto() const { return puesto_; }

private:
    bool Poner(bool inmutable) const {
        // Read-only is enough for the flag calls, and it is the mode that works in both
        // directions: a folder cannot be opened for writing, nor can a file that is already
        // immutable, which the destructor has to open again. O_NONBLOCK keeps the open from
        // waiting if the path is a FIFO.
        const int descriptor = ::open(ruta_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int marcas = 0;
        // The present flags are read first because FS_IOC_SETFLAGS replaces the whole set. Writing
        // the immutable bit alone would drop the others the file has.
        bool hecho = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &marcas) == 0;
        // One bit changes, the rest stay: 0x80000 becomes 0x80010 when putting FS_IMMUTABLE_FL
        // (0x10), and 0x80000 again when taking it off.
        marcas = inmutable ? marcas | FS_IMMUTABLE_FL : marcas & ~FS_IMMUTABLE_FL;
        // If the flags could not be read, marcas does not hold the real ones, so hecho stops the
        // write.
        hecho = hecho && ::ioctl(descriptor, FS_IOC_SETFLAGS, &marcas) == 0;
        if (descriptor >= 0) ::close(descriptor);
        return hecho;
    }

    // The path in the file system's own encoding, as open() takes it; kept because the destructor
    // opens the path again.
    QByteArray ruta_;
    bool puesto_ = false;
};

// With no box ticked there is nothing to print, so the date and the accept button start disabled.
// The empty mask follows the language's order: day first for "C", year first for "E".
TEST_F(OpcionesImpresion, AlAbrirNadaElegidoYLaMascaraDelIdioma) {
    for (const char* idioma : {"C", "E"}) {
        // Set before Abrir(), so that the dialog opens in the language under test.
        Pruebas::IdiomaEnMemoria(QLatin1String(idioma));
        Abrir();
        for (const char* casilla : {"chkBor", "chkint", "chkadm"}) EXPECT_FALSE(De<QCheckBox>(casilla)->isChecked());
        EXPECT_EQ(Fecha(), QLatin1String(*idioma == 'C' ? "__/__/____" : "____/__/__"));
        EXPECT_FALSE(De<QLineEdit>("txtFechaPresentacion")->isEnabled());
        EXPECT_FALSE(De<QPushButton>("cmdAceptar")->isEnabled());
        EXPECT_EQ(dialogo->windowTitle(), QLatin1String(*idioma == 'C' ? "Imprimir - Opciones " : "Inprimatu - Aukerak"));
        // Captions differ in length between the languages, so each button is measured in both: the
        // width it asks for must fit in the width it has.
        for (QWidget* control : dialogo->findChildren<QAbstractButton*>())
            EXPECT_LE(control->sizeHint().width(), control->width()) << control->objectName().toStdString();
        EXPECT_LE(De<QLabel>("lblFechaPresentacion")->sizeHint().width(), De<QLabel>("lblFechaPresentacion")->width());
        // The texts are joined and compared with an empty string, so that a failure prints which
        // ones are cut and not just how many.
        EXPECT_EQ(Pruebas::TextosCortados(*dialogo).join(QLatin1Char(' ')).toStdString(), "") << idioma;
    }
}

// Marcar() clicks a box, so a second call on the same one unticks it. The date box goes from
// disabled to enabled with the first tick and back with the last untick, and those two moments are
// when its content is replaced.
TEST_F(OpcionesImpresion, LaFechaDeHoySoloCuandoLaCajaSeHabilita) {
    Abrir();
    Marcar("chkint");
    EXPECT_TRUE(De<QLineEdit>("txtFechaPresentacion")->isEnabled());
    EXPECT_TRUE(De<QPushButton>("cmdAceptar")->isEnabled());
    EXPECT_EQ(Fecha(), QStringLiteral("14/03/2005"));
    // A typed date must outlast changes that leave some box ticked: chkBor goes on before chkint
    // goes off, so the date box is never disabled in between and 01/02/2005 stays.
    Teclear(QStringLiteral("01/02/2005"));
    Marcar("chkBor");
    Marcar("chkint");
    EXPECT_EQ(Fecha(), QStringLiteral("01/02/2005"));
    // Now the last ticked box goes off: the typed date gives way to the empty mask and accepting
    // is disabled again.
    Marcar("chkBor");
    EXPECT_EQ(Fecha(), QStringLiteral("__/__/____"));
    EXPECT_FALSE(De<QPushButton>("cmdAceptar")->isEnabled());
    Marcar("chkadm");
    // Enabling the box afresh brings today's date back, not the 01/02/2005 typed earlier.
    EXPECT_EQ(Fecha(), QStringLiteral("14/03/2005"));
}

TEST_F(OpcionesImpresion, FechasAceptadasYRechazadas) {
    const QString incorrecta = QStringLiteral("La Fecha de presentación introducida no es correcta");
    const QString anterior = QStringLiteral("La Fecha de presentación no puede ser anterior al 01/01/2003");
    // The cases sit at the edges. 2100 is divisible by 100 but not by 400, so it has no 29
    // February, while 2004 has one; April ends on the 30th. 31/12/2002 is one day short of the
    // limit and 01/01/2003, the limit itself, is accepted. The untouched mask gets the "too early"
    // warning, whereas an empty text gets the "not correct" one.
    const struct {
        const char* fecha;
        QString aviso;  // empty: accepted
    } casos[] = {
        {"29/02/2100", incorrecta}, {"31/04/2005", incorrecta}, {"1/02/2005", incorrecta}, {"", incorrecta},
        {"01/01/203", incorrecta},  {"31/12/2002", anterior},   {"__/__/____", anterior}, {"29/02/2004", {}},
        {"01/01/2003", {}},         {"01-02-2005", {}},
        // not exactly the pattern: never printed as another date
        {"01/02/2005x", incorrecta}, {"01/02/ 2005", incorrecta}, {"01/02/2e03", incorrecta},
    };
    for (const auto& caso : casos) {
        // Warnings noted in the previous case would otherwise be counted in this one. The answer
        // is prepared again after the clearing.
        GeneralQV::PuntosModales::Limpiar();
        PrepararSiempre(QStringLiteral("AvisoPlataforma"), {});
        copias.clear();
        Abrir();
        // Some box has to be ticked first: until then neither the date box nor the accept button
        // is enabled.
        Marcar("chkBor");
        Teclear(QLatin1String(caso.fecha));
        Aceptar();
        if (caso.aviso.isEmpty()) {
            EXPECT_TRUE(TextosAvisos().isEmpty()) << caso.fecha;
            EXPECT_FALSE(dialogo->isVisible()) << caso.fecha;
            EXPECT_EQ(copias.size(), 1u) << caso.fecha;
            // The date is stored as typed, not rewritten: "01-02-2005" keeps its hyphens.
            EXPECT_EQ(gImprimir().FechaPresentacion, QLatin1String(caso.fecha));
        } else {
            EXPECT_EQ(TextosAvisos(), QStringList{caso.aviso}) << caso.fecha;
            EXPECT_TRUE(dialogo->isVisible()) << caso.fecha;
            EXPECT_TRUE(copias.empty()) << caso.fecha;
            // The first index picks the question, the second its argument: 0 is the text, 1 the
            // title.
            EXPECT_EQ(Preguntas(QStringLiteral("AvisoPlataforma")).at(0).at(1),
                      QStringLiteral("Error en la Introducción de Datos"));
        }
    }
}

// The same limit of 1 January 2003 is written year first in this language, and the warning carries
// a line break inside the sentence. 2002/12/31 is the last day refused.
TEST_F(OpcionesImpresion, ElLimiteEnEuskera) {
    Pruebas::IdiomaEnMemoria(QStringLiteral("E"));
    Abrir();
    Marcar("chkBor");
    Teclear(QStringLiteral("2002/12/31"));
    // Checked before accepting, to be sure that the box kept the typed text whole and that the
    // warning is about this date.
    EXPECT_EQ(Fecha(), QStringLiteral("2002/12/31"));
    Aceptar();
    EXPECT_EQ(copias.size(), 0u);
    EXPECT_EQ(TextosAvisos(), QStringList{QStringLiteral("Aurkezpen data ezin da 2003/01/01\n baino lehenagokoa izan")});
}

TEST_F(OpcionesImpresion, EnEuskeraSoloElPatronDelIdioma) {
    Pruebas::IdiomaEnMemoria(QStringLiteral("E"));
    // A trailing letter, a day of one digit, and a real date in the day-first order of the other
    // language. The last shows that the pattern does not fall back on the other order.
    for (const char* fecha : {"2005/02/01x", "2005/02/1", "01/02/2005"}) {
        GeneralQV::PuntosModales::Limpiar();
        PrepararSiempre(QStringLiteral("AvisoPlataforma"), {});
        Abrir();
        Marcar("chkBor");
        Teclear(QLatin1String(fecha));
        Aceptar();
        EXPECT_EQ(TextosAvisos(), QStringList{QStringLiteral("Aurkezpen data okerra da")}) << fecha;
        EXPECT_TRUE(copias.empty()) << fecha;
    }
}

// Three boxes, two ticked: the fields of gImprimir() must follow the boxes one by one, and the
// number of copies must be the number of ticked boxes.
TEST_F(OpcionesImpresion, AceptarGuardaLasCopiasYLaFechaEImprime) {
    Abrir();
    Marcar("chkadm");
    Marcar("chkBor");
    Aceptar();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_TRUE(gImprimir().Administracion);
    EXPECT_FALSE(gImprimir().Interesado);
    EXPECT_TRUE(gImprimir().Borrador);
    EXPECT_EQ(gImprimir().FechaPresentacion, QStringLiteral("14/03/2005"));
    // An ASSERT, because the next line indexes the second copy and would read past the end if
    // there were fewer.
    ASSERT_EQ(copias.size(), 2u);
    // The draft's mark is the first thing drawn on its page, hence front().
    EXPECT_EQ(copias[1].front().texto, QStringLiteral("ZIRRIBORROA / BORRADOR"));
}

// Both years print the same single copy; what tells the designs apart is the text "(IBAN)",
// expected for 2015 and not for 2014.
TEST_F(OpcionesImpresion, El73KEligeSuDisenoPorElEjercicio) {
    gGenDec().Declaracion = 1;
    for (int ejercicio : {2014, 2015}) {
        copias.clear();
        gImprimir().Ejercicio = static_cast<std::int16_t>(ejercicio);
        Abrir();
        Marcar("chkBor");
        Aceptar();
        ASSERT_EQ(copias.size(), 1u) << ejercicio;
        bool iban = false;
        // The text may be in any of the page's primitives, so one match is enough and later ones
        // cannot undo it.
        for (const Primitiva& p : copias[0]) iban = iban || p.texto.contains(QLatin1String("(IBAN)"));
        EXPECT_EQ(iban, ejercicio == 2015);
    }
}

TEST_F(OpcionesImpresion, CancelarNoImprimeNiEscribeNada) {
    // A value that could not come from the dialog, so that any write to the field on cancelling
    // would show at the end.
    gImprimir().FechaPresentacion = QStringLiteral("antes");
    Abrir();
    Marcar("chkint");
    QTest::mouseClick(De<QPushButton>("cmdCancelar"), Qt::LeftButton);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), QDialog::Rejected);
    EXPECT_TRUE(copias.empty());
    // chkint was ticked, yet the field is still false: the boxes reach gImprimir() on accepting,
    // not on ticking.
    EXPECT_FALSE(gImprimir().Interesado);
    EXPECT_EQ(gImprimir().FechaPresentacion, QStringLiteral("antes"));
}

TEST_F(OpcionesImpresion, LaConfiguracionDeLaImpresoraEsUnPuntoModal) {
    // A real print dialog would run its own event loop and the click below would not return until
    // someone closed it. The prepared answer takes its place.
    GeneralQV::PuntosModales::Preparar(QStringLiteral("QPrintDialog"), {});
    Abrir();
    QTest::mouseClick(De<QPushButton>("cmdOpcImp"), Qt::LeftButton);
    EXPECT_EQ(Preguntas(QStringLiteral("QPrintDialog")).size(), 1);
    EXPECT_TRUE(dialogo->isVisible());
}

TEST_F(OpcionesImpresion, UnFalloAlImprimirAcabaEnElDialogoDeErrores) {
    PrepararSiempre(QStringLiteral("ShowError"), {});
    PrepararSiempre(QStringLiteral("Mensaje"), 1);
    // The selection names a declaration that the test has not created, which makes the load fail
    // once printing has started.
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("404"), QStringLiteral("B00404"));
    Abrir();
    Marcar("chkint");
    Aceptar();
    const auto errores = Preguntas(QStringLiteral("ShowError"));
    ASSERT_EQ(errores.size(), 1);
    EXPECT_EQ(errores[0].at(0), QStringLiteral("frmQVImp"));
    EXPECT_EQ(errores[0].at(1), QStringLiteral("frmQVImp.cmdAceptar_Click"));
    // The error's text begins with the method where it arose, followed by a line break, while the
    // argument before it names the click handler that received it.
    EXPECT_TRUE(errores[0].at(2).startsWith(QStringLiteral("cQVImprimir.CargarDeclaracion\n")));
    EXPECT_TRUE(copias.empty());
}

// The print of one declaration, as the form-073 list's command hands it
// over, when the declaration has no detail row: no copy and no error, but a
// message that says why.
TEST_F(OpcionesImpresion, UnaDeclaracionSinDetalleNoSeImprimeYSeDicePorQue) {
    PrepararSiempre(QStringLiteral("ShowError"), {});
    GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), 1);
    // The same 6 and B00006 go into the selection below, so the declaration asked for is this one
    // and what it lacks is its detail.
    Relacion073(6, "B00006", 2005, 1);
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("6"), QStringLiteral("B00006"));
    Abrir();
    Marcar("chkint");
    Aceptar();
    // The dialog closes as accepted although nothing was printed, unlike a refused destination,
    // which keeps it open.
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_TRUE(copias.empty());
    EXPECT_TRUE(Preguntas(QStringLiteral("ShowError")).isEmpty());
    const auto avisos = Preguntas(QStringLiteral("Mensaje"));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].at(0).startsWith(QStringLiteral("No se han impreso las declaraciones de estos permisos")));
    // The permit comes on a line of its own after the reason, and being the end of the message it
    // is also the only one listed.
    EXPECT_TRUE(avisos[0].at(0).endsWith(QStringLiteral(":\nB00006")));
}

TEST_F(OpcionesImpresion, MuestraDondeSeImprime) {
    const QString ruta = carpetaImpresion.filePath(QStringLiteral("impresion.pdf"));
    const struct {
        const char* idioma;
        QString fichero;
        QString ninguna;
    } casos[] = {
        {"C", QStringLiteral("Fichero PDF: ") + ruta,
         QStringLiteral("Ninguna impresora elegida")},
        {"E", QStringLiteral("PDF fitxategia: ") + ruta,
         QStringLiteral("Ez da inprimagailurik aukeratu")},
    };
    for (const auto& caso : casos) {
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        ImpresoraActual().setOutputFileName(ruta);
        Abrir();
        QLabel* destino = De<QLabel>("lblDestino");
        // The tip is compared, not the label's text, because a long temporary folder may get the
        // text shortened.
        EXPECT_EQ(destino->toolTip().toStdString(), caso.fichero.toStdString());
        EXPECT_EQ(Pruebas::TextosCortados(*dialogo).join(QLatin1Char(' ')).toStdString(), "") << caso.idioma;
        // The printer set-up may change it: the dialog shows it again.
        ImpresoraActual().setOutputFileName({});
        // The output file has just been emptied with the dialog already open, so the new text can
        // come only from the dialog looking at the printer again after the set-up.
        GeneralQV::PuntosModales::Preparar(QStringLiteral("QPrintDialog"), {});
        QTest::mouseClick(De<QPushButton>("cmdOpcImp"), Qt::LeftButton);
        EXPECT_EQ(destino->text().toStdString(), caso.ninguna.toStdString());
    }
}

// A long path keeps its start and its file name, shortened in the middle,
// the whole of it in the tip; the line lies inside the frame, clear of its
// lines below and to the right.
TEST_F(OpcionesImpresion, UnFicheroLargoSeAcortaPorEnMedioDentroDelMarco) {
    // Sixty letters in the folder's name make the path too wide for the label. The folder is not
    // created: here the path is shown, not printed to.
    const QString ruta = carpetaImpresion.filePath(QString(60, QLatin1Char('c')) + QStringLiteral("/formulario.pdf"));
    for (const auto& [idioma, comienzo] : {std::pair{"C", "Fichero PDF: "}, std::pair{"E", "PDF fitxategia: "}}) {
        SCOPED_TRACE(idioma);
        Pruebas::IdiomaEnMemoria(QLatin1String(idioma));
        ImpresoraActual().setOutputFileName(ruta);
        Abrir();
        QLabel* destino = De<QLabel>("lblDestino");
        // The slash after the caption is the first character of the path, which shows that the cut
        // did not start there.
        EXPECT_TRUE(destino->text().startsWith(QLatin1String(comienzo) + u'/')) << destino->text().toStdString();
        EXPECT_TRUE(destino->text().endsWith(QStringLiteral("/formulario.pdf"))) << destino->text().toStdString();
        EXPECT_EQ(destino->toolTip(), QLatin1String(comienzo) + ruta);
        EXPECT_EQ(Pruebas::TextosCortados(*dialogo).join(QLatin1Char(' ')).toStdString(), "");
        // The line as drawn, and the inside of the frame less a margin.
        const QFontMetrics metricas(destino->font());
        // Measured from the text and not from the label, whose own rectangle may be larger than
        // what it draws. The position and the frame's geometry can be compared as long as both
        // widgets have the same parent.
        const QRect linea(destino->pos(), metricas.boundingRect(destino->contentsRect(), 0, destino->text()).size());
        const auto* marco = De<QFrame>("fraOpciones");
        constexpr int kHolgura = 6;
        const QRect dentro = marco->geometry().marginsRemoved(QMargins(1, 1, 1, 1) * (marco->frameWidth() + kHolgura));
        EXPECT_TRUE(dentro.contains(linea)) << linea.right() << ',' << linea.bottom() << " / " << dentro.right() << ','
                                            << dentro.bottom();
    }
}

// Each print that would replace an existing file asks first; no keeps the
// file and the dialog, to choose another.
TEST_F(OpcionesImpresion, ImprimirSobreUnFicheroQueExistePreguntaAntes) {
    const QString ruta = carpetaImpresion.filePath(QStringLiteral("impresion.pdf"));
    QFile anterior(ruta);
    // Opening for writing creates the file, and an empty one is enough: the question depends on
    // the file being there, not on its content.
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.close();
    // Answer 2 is the no: the dialog stays and there are 0 copies. Answer 1 is the yes: the dialog
    // closes and there is 1.
    for (const int respuesta : {2, 1}) {
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::Preparar(QStringLiteral("Mensaje"), respuesta);
        Abrir();
        Marcar("chkBor");
        Aceptar();
        const auto preguntas = Preguntas(QStringLiteral("Mensaje"));
        ASSERT_EQ(preguntas.size(), 1);
        EXPECT_EQ(preguntas[0].at(0),
                  QStringLiteral("El fichero seleccionado existe. ¿Desea sobreescribirlo?\n") + ruta);
        EXPECT_EQ(preguntas[0].at(1), QStringLiteral("Imprimir - Opciones "));
        EXPECT_EQ(dialogo->isVisible(), respuesta == 2);
        EXPECT_EQ(copias.size(), respuesta == 2 ? 0u : 1u);
    }
}

// A destination that cannot take the print is said in the dialog, which
// stays open: nothing is printed, nothing is stored.
TEST_F(OpcionesImpresion, UnDestinoQueNoSirveSeDiceYElDialogoSigue) {
    const struct {
        const char* idioma;
        QString ruta;
        QString aviso;
    } casos[] = {
        {"C", QStringLiteral("/dev/full"),
         QStringLiteral("No se puede imprimir en el fichero /dev/full: no es un fichero normal")},
        {"E", QStringLiteral("/dev/full"),
         QStringLiteral("Ezin da /dev/full fitxategian inprimatu: ez da fitxategi arrunta")},
        {"C", {}, QStringLiteral("No hay ninguna impresora: elija en las opciones de impresión una impresora o un "
                                 "fichero PDF")},
        {"E", {}, QStringLiteral("Ez dago inprimagailurik: aukeratu inprimatzeko aukeretan inprimagailu bat edo PDF "
                                 "fitxategi bat")},
    };
    for (const auto& caso : casos) {
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        ImpresoraActual().setOutputFileName(caso.ruta);
        // Put back to false in each round, so that the check at the end shows that accepting with
        // chkBor ticked stored nothing.
        gImprimir().Borrador = false;
        Abrir();
        Marcar("chkBor");
        Aceptar();
        const auto avisos = Preguntas(QStringLiteral("Mensaje"));
        ASSERT_EQ(avisos.size(), 1) << caso.idioma;
        EXPECT_EQ(avisos[0].at(0), caso.aviso);
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_TRUE(copias.empty());
        EXPECT_FALSE(gImprimir().Borrador);
    }
}

// The set-up's output file is looked at by the program before Qt's print
// dialog takes it, never opened: Qt's own check opens it, and a FIFO, or a link
// to one, would hold the program there. A file that cannot take a print is
// said and the dialog stays open; a regular or a new file is taken without a
// question, and the one question comes when a print goes to an existing file.
TEST_F(OpcionesImpresion, ElFicheroDeLaConfiguracionSeMiraSinAbrirloYSePreguntaUnaVez) {
    const QString fifo = carpetaImpresion.filePath(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link's name ends in .pdf like a proper destination, so the refusal has to come from what
    // it leads to.
    const QString enlace = carpetaImpresion.filePath(QStringLiteral("enlace.pdf"));
    ASSERT_TRUE(QFile::link(fifo, enlace));
    // Held open for reading: an open for writing would not wait, so that a
    // slip fails the test instead of hanging it.
    const int lector = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lector, 0);
    // Whoever opens the FIFO from here on, through the link too, is seen.
    const int vigia = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(vigia, 0);
    // The watch is added after the reader's own open, which would otherwise be noted as an event
    // and spoil the check at the end.
    ASSERT_GE(::inotify_add_watch(vigia, QFile::encodeName(fifo).constData(), IN_OPEN), 0);
    const QString existente = carpetaImpresion.filePath(QStringLiteral("existente.pdf"));
    QFile anterior(existente);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("ANTERIOR");
    anterior.close();
    const QString nuevo = carpetaImpresion.filePath(QStringLiteral("nuevo.pdf"));
    const auto rechazo = [](const QString& ruta, const char* razon) {
        return QStringLiteral("No se puede imprimir en el fichero ") + ruta + QStringLiteral(": ") +
               QString::fromUtf8(razon);
    };
    // The refused paths exist but are not regular files, or lie in a folder that does not exist,
    // which has a reason of its own. The last two are taken, with no question about overwriting
    // even for the one that exists.
    const struct {
        QString escrito;
        QString aviso;  // empty: taken
    } casos[] = {
        {fifo, rechazo(fifo, "no es un fichero normal")},
        {enlace, rechazo(enlace, "no es un fichero normal")},
        {carpetaImpresion.path(), rechazo(carpetaImpresion.path(), "no es un fichero normal")},
        {carpetaImpresion.filePath(QStringLiteral("no/existe.pdf")),
         rechazo(carpetaImpresion.filePath(QStringLiteral("no/existe.pdf")), "la carpeta no existe")},
        {existente, {}},
        {nuevo, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escrito.toStdString());
        ComprobarFichero(caso.escrito, caso.aviso);
    }
    // Room for one event with the longest file name. With a smaller buffer the read could fail for
    // lack of space and not for lack of events.
    char suceso[sizeof(inotify_event) + NAME_MAX + 1];
    EXPECT_EQ(::read(vigia, suceso, sizeof suceso), -1) << "la tubería se abrió";
    // A result of -1 alone could be any failure. EAGAIN on this non-blocking descriptor means that
    // the queue is empty: nobody opened the FIFO.
    EXPECT_EQ(errno, EAGAIN);
    ::close(vigia);
    ::close(lector);

    // The existing file: one question when the print goes there.
    GeneralQV::PuntosModales::Limpiar();
    // Answers as many times as asked, so that a repeated question would be counted below.
    PrepararSiempre(QStringLiteral("Mensaje"), 1);
    ImpresoraActual().setOutputFileName(existente);
    Abrir();
    Marcar("chkBor");
    Aceptar();
    const auto preguntas = Preguntas(QStringLiteral("Mensaje"));
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas[0].at(0), QStringLiteral("El fichero seleccionado existe. ¿Desea sobreescribirlo?\n") + existente);
    EXPECT_EQ(copias.size(), 1u);
}

// What the set-up's look at the file can know without waiting is refused
// there, with the reason: an existing file that does not open for writing
// (immutable, even for root), a new name in a folder that takes no new file,
// a link that leads nowhere. A link to a new name in a folder that takes it
// is taken: the print makes the file it leads to.
TEST_F(OpcionesImpresion, LaConfiguracionRechazaLoQueNoAdmiteLaImpresion) {
    const QString protegido = carpetaImpresion.filePath(QStringLiteral("protegido.pdf"));
    QFile anterior(protegido);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.close();
    const QString cerrada = carpetaImpresion.filePath(QStringLiteral("cerrada"));
    ASSERT_TRUE(QDir().mkdir(cerrada));
    // Made after the file and the folder, which must exist to take the flag. Both objects die at
    // the end of the test's body, before the fixture is torn down, so the folder can be deleted by
    // then.
    const Inmutable fichero(protegido);
    const Inmutable carpeta(cerrada);
    // Both are needed, since one covers the existing file and the other the new name. On skipping,
    // the destructors still take off whichever flag was put.
    if (!fichero.Puesto() || !carpeta.Puesto()) GTEST_SKIP() << "este sistema de ficheros no hace inmutable un fichero";
    const QString colgante = carpetaImpresion.filePath(QStringLiteral("colgante.pdf"));
    // The link is made although its target's folder does not exist: a symbolic link just stores
    // the path.
    ASSERT_TRUE(QFile::link(carpetaImpresion.filePath(QStringLiteral("no/existe.pdf")), colgante));
    const QString vuelta = carpetaImpresion.filePath(QStringLiteral("vuelta.pdf"));
    const QString ida = carpetaImpresion.filePath(QStringLiteral("ida.pdf"));
    // Each link leads to the other, so following them never reaches a file. The first is created
    // before its target exists.
    ASSERT_TRUE(QFile::link(ida, vuelta));
    ASSERT_TRUE(QFile::link(vuelta, ida));
    const QString haciaNuevo = carpetaImpresion.filePath(QStringLiteral("hacia_nuevo.pdf"));
    ASSERT_TRUE(QFile::link(carpetaImpresion.filePath(QStringLiteral("nuevo.pdf")), haciaNuevo));
    const QString enCerrada = cerrada + QStringLiteral("/nuevo.pdf");

    const struct {
        const char* idioma;
        QString escrito;
        const char* razon;  // none: taken
    } casos[] = {
        {"C", protegido, "el fichero o su carpeta es de solo lectura; elija otra carpeta"},
        {"C", enCerrada, "el fichero o su carpeta es de solo lectura; elija otra carpeta"},
        {"C", colgante, "es un enlace que no lleva a ninguna parte"},
        {"C", vuelta, "es un enlace que no lleva a ninguna parte"},
        {"C", haciaNuevo, nullptr},
        {"E", protegido, "fitxategia edo bere karpeta irakurtzeko soilik da; aukeratu beste karpeta bat"},
        {"E", enCerrada, "fitxategia edo bere karpeta irakurtzeko soilik da; aukeratu beste karpeta bat"},
        {"E", colgante, "inora eramaten ez duen esteka da"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.idioma) + " " + caso.escrito.toStdString());
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        // The arg() call with two values fills both places in one pass, so a percent sign and
        // digit within the path would not be taken for a place.
        const QString aviso = *caso.idioma == 'C' ? QStringLiteral("No se puede imprimir en el fichero %1: %2")
                                                  : QStringLiteral("Ezin da %1 fitxategian inprimatu: %2");
        // With no reason the expected warning is empty, which stands for a file that is taken.
        ComprobarFichero(caso.escrito, caso.razon ? aviso.arg(caso.escrito, QString::fromUtf8(caso.razon)) : QString());
    }
    // Looking at a name must not create it. The second one is what hacia_nuevo.pdf leads to: it
    // was taken, but the file is left for the print to make.
    EXPECT_FALSE(QFileInfo::exists(enCerrada));
    EXPECT_FALSE(QFileInfo::exists(carpetaImpresion.filePath(QStringLiteral("nuevo.pdf"))));
}

// A print whose file cannot be written whole is said once: why, and that no
// copy was printed; no error dialog follows.
TEST_F(OpcionesImpresion, UnaImpresionQueNoSePuedeGuardarSeDiceUnaVez) {
    ImprimirQV::PonerDestino({});
    PrepararSiempre(QStringLiteral("ShowError"), {});
    PrepararSiempre(QStringLiteral("Mensaje"), 1);
    // The test does not set the printer's file, so this path has to be the one already set there
    // when the dialog opens.
    const QString ruta = carpetaImpresion.filePath(QStringLiteral("impresion.pdf"));
    Abrir();
    Marcar("chkBor");
    {
        // 16 * 1024 is 16384 bytes, which the PDF has to exceed for the print to fail halfway. The
        // inner block ends the limit right after accepting, before the checks run.
        const Pruebas::LimiteDeEscritura limite(16 * 1024);
        Aceptar();
    }
    EXPECT_TRUE(Preguntas(QStringLiteral("ShowError")).isEmpty());
    const auto avisos = Preguntas(QStringLiteral("Mensaje"));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0].at(0), QStringLiteral("No se puede imprimir en el fichero ") + ruta +
                                   QStringLiteral(": el sistema no permitió escribirlo\n\nNo se ha impreso ninguna copia."));
    // The part that did fit must not stay behind, where it could pass for a finished print.
    EXPECT_FALSE(QFile::exists(ruta));
}

}  // namespace
