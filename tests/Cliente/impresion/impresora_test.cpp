// Printing on a printer queue of a CUPS server of the test's own, whose
// queues keep each job's document as Qt sent it: the jobs, their names and
// order, and each job's page beside the same copy printed into a PDF file.

#include <QImage>
#include <QLabel>
#include <QTimer>

#include <functional>

#include "tests/Cliente/impresion/lectura_pdf.h"
#include "tests/Cliente/impresion/opciones_impresion.h"
#include "tests/Cliente/impresion/servidor_cups.h"

namespace {

using Pruebas::ServidorCups;
using Pruebas::TrabajoCups;

// Pixels an inch of the pictures compared: a point is two pixels, so that
// the margins of the queue PDFM move a page by whole pixels.
constexpr int kResolucionTrabajos = 144;
constexpr double kPixelesPorMmTrabajos = kResolucionTrabajos / 25.4;

const QSizeF kHojaA4(210, 297);

// Texts as one line, to compare and to show.
std::string Juntos(const QStringList& textos) { return textos.join(QStringLiteral(" | ")).toStdString(); }

// Where the box of a form's header starts on a page's picture, in
// millimetres of the sheet: its left side across the middle of the header,
// its top over the middle of its left block (nothing is drawn before either).
QPointF EsquinaCabecera(const QImage& pagina) {
    const auto entintado = [&](int x, int y) { return qGray(pagina.pixel(x, y)) < 250; };
    const int fila = qRound(28 * kPixelesPorMmTrabajos);
    const int columna = qRound(40 * kPixelesPorMmTrabajos);
    int x = 0;
    while (x < pagina.width() && !entintado(x, fila)) ++x;
    int y = 0;
    while (y < pagina.height() && !entintado(columna, y)) ++y;
    return QPointF(x, y) / kPixelesPorMmTrabajos;
}

// The pixels of `pagina` that differ from those of `referencia` moved by
// `desplazamiento` pixels, over the part of `referencia` that stays on the page.
int PixelesDistintos(const QImage& pagina, const QImage& referencia, QPoint desplazamiento = {}) {
    int distintos = 0;
    for (int y = 0; y + desplazamiento.y() < pagina.height() && y < referencia.height(); ++y)
        for (int x = 0; x + desplazamiento.x() < pagina.width() && x < referencia.width(); ++x)
            if (pagina.pixel(x + desplazamiento.x(), y + desplazamiento.y()) != referencia.pixel(x, y)) ++distintos;
    return distintos;
}

class ImpresoraCups : public Pruebas::OpcionesImpresion {
protected:
    void SetUp() override {
        QString porque;
        servidor = ServidorCups::Arrancar(porque);
        OpcionesImpresion::SetUp();
        // On the machines of the continuous integration the test always runs.
        if (!servidor && qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << porque.toStdString();
        if (!servidor) GTEST_SKIP() << "sin servidor CUPS: " << porque.toStdString();
        servidor->AnadirCola(QStringLiteral("PDF"), ServidorCups::Papel::A4SinMargenes);
        servidor->AnadirCola(QStringLiteral("PDFM"), ServidorCups::Papel::CartaConMargenes);
        ImprimirQV::PonerDestino({});
        ImpresoraActual().setOutputFileName({});
        ImpresoraActual().setPrinterName(QStringLiteral("PDF"));
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        gImprimir().Administracion = gImprimir().Interesado = gImprimir().Borrador = true;
    }
    void TearDown() override {
        OpcionesImpresion::TearDown();
        servidor.reset();
    }

    // The same run into a PDF file, whose pages the jobs must match; the
    // program's printer is left as it was.
    QString ImprimirEnFichero(const std::function<void()>& imprimir) {
        const QString archivo = carpetaImpresion.filePath(QStringLiteral("referencia.pdf"));
        const QString impresora = ImpresoraActual().printerName();
        ImpresoraActual().setOutputFileName(archivo);
        imprimir();
        ImpresoraActual().setOutputFileName({});
        ImpresoraActual().setPrinterName(impresora);
        return archivo;
    }

    static QStringList Nombres(const QList<TrabajoCups>& trabajos) {
        QStringList nombres;
        for (const TrabajoCups& trabajo : trabajos) nombres.append(trabajo.cola + QStringLiteral(": ") + trabajo.nombre);
        return nombres;
    }

    // Each job is one A4 page with the words, in the same places, and the
    // picture of its page of the file.
    static void IgualQueElFichero(const QList<TrabajoCups>& trabajos, const QString& archivo) {
        const QList<Pruebas::PaginaPdf> paginas = Pruebas::PaginasPdf(archivo);
        const QList<QImage> imagenes = Pruebas::ImagenesPdf(archivo, kResolucionTrabajos);
        ASSERT_EQ(paginas.size(), trabajos.size());
        ASSERT_EQ(imagenes.size(), trabajos.size());
        for (qsizetype i = 0; i < trabajos.size(); ++i) {
            SCOPED_TRACE(trabajos[i].nombre.toStdString());
            const QList<Pruebas::PaginaPdf> trabajo = Pruebas::PaginasPdf(trabajos[i].documento);
            ASSERT_EQ(trabajo.size(), 1);
            EXPECT_NEAR(trabajo[0].hoja.width(), kHojaA4.width(), 0.5);
            EXPECT_NEAR(trabajo[0].hoja.height(), kHojaA4.height(), 0.5);
            ASSERT_EQ(trabajo[0].palabras.size(), paginas[i].palabras.size());
            for (qsizetype p = 0; p < paginas[i].palabras.size(); ++p) {
                const Pruebas::PalabraPdf& impresa = trabajo[0].palabras[p];
                const Pruebas::PalabraPdf& esperada = paginas[i].palabras[p];
                EXPECT_EQ(impresa.texto, esperada.texto);
                EXPECT_NEAR(impresa.caja.left(), esperada.caja.left(), 0.01) << esperada.texto.toStdString();
                EXPECT_NEAR(impresa.caja.top(), esperada.caja.top(), 0.01) << esperada.texto.toStdString();
            }
            const QList<QImage> imagen = Pruebas::ImagenesPdf(trabajos[i].documento, kResolucionTrabajos);
            ASSERT_EQ(imagen.size(), 1);
            EXPECT_EQ(PixelesDistintos(imagen[0], imagenes[i]), 0);
        }
    }

    std::unique_ptr<ServidorCups> servidor;
};

// A run of three copies is three jobs on the chosen queue, in the order
// administration, declarant, draft, each named so that a user tells them
// apart, each its A4 page measured from the corner of the sheet, as the same
// copy printed into a file.
TEST_F(ImpresoraCups, CadaCopiaUnTrabajoConSuNombreYSuPaginaComoEnUnFichero) {
    const struct {
        const char* idioma;
        QStringList nombres;
    } casos[] = {
        {"C",
         {"PDF: 073 B12345674 2005-1T B00005 Administración", "PDF: 073 B12345674 2005-1T B00005 Interesado",
          "PDF: 073 B12345674 2005-1T B00005 Borrador"}},
        {"E",
         {"PDF: 073 B12345674 2005-1H B00005 Administrazioa", "PDF: 073 B12345674 2005-1H B00005 Interesatua",
          "PDF: 073 B12345674 2005-1H B00005 Zirriborroa"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        const qsizetype antes = servidor->Trabajos().size();
        ImprimirQV::ImprimirSeleccion();
        const QList<TrabajoCups> trabajos = servidor->Trabajos().mid(antes);
        EXPECT_EQ(Juntos(Nombres(trabajos)), Juntos(caso.nombres));
        IgualQueElFichero(trabajos, ImprimirEnFichero([] { ImprimirQV::ImprimirSeleccion(); }));
        const QList<QImage> primera = Pruebas::ImagenesPdf(trabajos.value(0).documento, kResolucionTrabajos);
        ASSERT_EQ(primera.size(), 1);
        const QPointF esquina = EsquinaCabecera(primera[0]);
        EXPECT_NEAR(esquina.x(), 10, 0.3);
        EXPECT_NEAR(esquina.y(), 14, 0.3);
        EXPECT_EQ(Juntos(TextosMensajes()), "");
    }
}

// The margins of a printer chosen in the set-up and then left stay neither
// on the next printer nor in a PDF file: each job takes the printable area of
// the printer it prints on, and a file the whole sheet. Form 73K, whose copy
// label stands 15 mm above the sheet's foot.
TEST_F(ImpresoraCups, LosMargenesDeUnaImpresoraNoPasanAOtraNiAUnFichero) {
    Declaracion73K();
    gImprimir().Administracion = gImprimir().Interesado = false;
    Abrir();
    ElegirImpresora(QStringLiteral("PDFM"));
    Cancelar();
    EXPECT_TRUE(servidor->Trabajos().isEmpty());

    Abrir();
    ElegirImpresora(QStringLiteral("PDF"));
    Marcar("chkBor");
    Aceptar();
    const QList<TrabajoCups> enPdf = servidor->Trabajos();
    EXPECT_EQ(Juntos(Nombres(enPdf)), "PDF: 73K B12345674 2005-1T Borrador");
    ASSERT_EQ(enPdf.size(), 1);
    // The file after PDFM is gone.
    ASSERT_TRUE(servidor->Orden(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("PDFM")}));
    const QString archivo = ImprimirEnFichero([this] {
        Abrir();
        Marcar("chkBor");
        Aceptar();
    });
    IgualQueElFichero(enPdf, archivo);
    const QList<Pruebas::PaginaPdf> paginas = Pruebas::PaginasPdf(archivo);
    ASSERT_EQ(paginas.size(), 1);
    const QList<QImage> imagenes = Pruebas::ImagenesPdf(archivo, kResolucionTrabajos);
    const QPointF esquina = EsquinaCabecera(imagenes.value(0));
    EXPECT_NEAR(esquina.x(), 10, 0.3);
    EXPECT_NEAR(esquina.y(), 14, 0.3);
    const auto etiqueta = std::find_if(paginas[0].palabras.begin(), paginas[0].palabras.end(),
                                       [](const Pruebas::PalabraPdf& p) { return p.texto == QLatin1String("BORRADOR"); });
    ASSERT_NE(etiqueta, paginas[0].palabras.end());
    EXPECT_NEAR(etiqueta->caja.top(), 282, 0.5);
    EXPECT_LT(etiqueta->caja.bottom(), kHojaA4.height());
}

// Qt's print dialog sets the printer it works on at every pick in its list:
// a set-up left with "Cancelar" leaves the print where it went before, on a
// printer or into a PDF file, as the options dialog says.
TEST_F(ImpresoraCups, UnaConfiguracionCanceladaDejaElDestinoComoEstaba) {
    const QString archivo = carpetaImpresion.filePath(QStringLiteral("elegido.pdf"));
    const struct {
        const char* idioma;
        QString fichero;
        QString destino;
        QStringList trabajos;
    } casos[] = {
        {"C", {}, QStringLiteral("Impresora: PDF"), {"PDF: 073 B12345674 2005-1T B00005 Borrador"}},
        {"E", archivo, QStringLiteral("PDF fitxategia: ") + archivo, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        ImpresoraActual().setOutputFileName(caso.fichero);
        if (caso.fichero.isEmpty()) ImpresoraActual().setPrinterName(QStringLiteral("PDF"));
        const qsizetype antes = servidor->Trabajos().size();
        Abrir();
        ElegirImpresora(QStringLiteral("PDFM"), QDialogButtonBox::Cancel);
        EXPECT_EQ(De<QLabel>("lblDestino")->toolTip().toStdString(), caso.destino.toStdString());
        Marcar("chkBor");
        Aceptar();
        EXPECT_EQ(Juntos(Nombres(servidor->Trabajos().mid(antes))), Juntos(caso.trabajos));
        EXPECT_EQ(QFileInfo::exists(archivo), !caso.fichero.isEmpty());
    }
}

// The PDF file chosen before is what Qt's print dialog offers again, with its
// name in the box: "Imprimir" without a change keeps it.
TEST_F(ImpresoraCups, ElFicheroElegidoSeOfreceDeNuevoEnLaConfiguracion) {
    const QString archivo = carpetaImpresion.filePath(QStringLiteral("elegido.pdf"));
    ImpresoraActual().setOutputFileName(archivo);
    Abrir();
    bool ofrecido = false;
    QString escrito;
    QTimer::singleShot(0, [&] {
        auto* ajustes = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(ajustes, nullptr);
        auto* impresoras = ajustes->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fichero = ajustes->findChild<QLineEdit*>(QStringLiteral("filename"));
        ofrecido = impresoras->currentIndex() == impresoras->count() - 1 && fichero->isEnabled();
        escrito = fichero->text();
        ajustes->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(De<QPushButton>("cmdOpcImp"), Qt::LeftButton);
    EXPECT_TRUE(ofrecido);
    EXPECT_EQ(escrito.toStdString(), archivo.toStdString());
    EXPECT_EQ(ImpresoraActual().outputFileName().toStdString(), archivo.toStdString());
    EXPECT_EQ(De<QLabel>("lblDestino")->toolTip().toStdString(), ("Fichero PDF: " + archivo).toStdString());
}

// A printer with margins prints inside them and no further in: the paper
// chosen in the set-up (A4), the file's page moved by the printer's margins,
// not by the larger ones that Qt's set-up keeps from a printer chosen before.
TEST_F(ImpresoraCups, UnaImpresoraConMargenesImprimeDentroDeEllos) {
    gImprimir().Interesado = gImprimir().Borrador = false;
    ImpresoraActual().setPrinterName(QStringLiteral("PDFM"));
    ASSERT_TRUE(ImpresoraActual().setPageMargins(QMarginsF(30, 50, 30, 50), QPageLayout::Point));
    ImprimirQV::ImprimirSeleccion();
    const QList<TrabajoCups> trabajos = servidor->Trabajos();
    EXPECT_EQ(Juntos(Nombres(trabajos)), "PDFM: 073 B12345674 2005-1T B00005 Administración");
    ASSERT_EQ(trabajos.size(), 1);
    const QList<Pruebas::PaginaPdf> pagina = Pruebas::PaginasPdf(trabajos[0].documento);
    ASSERT_EQ(pagina.size(), 1);
    EXPECT_NEAR(pagina[0].hoja.width(), kHojaA4.width(), 0.5);
    EXPECT_NEAR(pagina[0].hoja.height(), kHojaA4.height(), 0.5);
    const QList<QImage> imagen = Pruebas::ImagenesPdf(trabajos[0].documento, kResolucionTrabajos);
    ASSERT_EQ(imagen.size(), 1);
    const QPointF esquina = EsquinaCabecera(imagen[0]);
    EXPECT_NEAR(esquina.x(), 10 + 18 * Pruebas::kMmPorPuntoPdf, 0.3);
    EXPECT_NEAR(esquina.y(), 14 + 36 * Pruebas::kMmPorPuntoPdf, 0.3);
    const QList<QImage> referencia =
        Pruebas::ImagenesPdf(ImprimirEnFichero([] { ImprimirQV::ImprimirSeleccion(); }), kResolucionTrabajos);
    ASSERT_EQ(referencia.size(), 1);
    EXPECT_EQ(PixelesDistintos(imagen[0], referencia[0], QPoint(36, 72)), 0);
}

// A printer that is gone, or refuses jobs, is said in the options dialog,
// which stays open for another choice; no job goes anywhere.
TEST_F(ImpresoraCups, UnaImpresoraQuitadaORechazandoSeDiceYNadaVaAOtra) {
    const struct {
        const char* idioma;
        const char* orden;
        QString aviso;
    } casos[] = {
        {"C", "lpadmin", QStringLiteral("La impresora PDF ya no está instalada: elija otra en las opciones de impresión")},
        {"E", "lpadmin",
         QStringLiteral("PDF inprimagailua ez dago instalatuta jada: aukeratu beste bat inprimatzeko aukeretan")},
        {"C", "cupsreject",
         QStringLiteral("La impresora PDF no admite trabajos en este momento: elija otra en las opciones de impresión")},
        {"E", "cupsreject",
         QStringLiteral("PDF inprimagailuak ez du lanik onartzen une honetan: aukeratu beste bat inprimatzeko aukeretan")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.idioma) + " " + caso.orden);
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        servidor->AnadirCola(QStringLiteral("PDF"), ServidorCups::Papel::A4SinMargenes);
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        Abrir();
        Marcar("chkadm");
        const bool quitada = QLatin1String(caso.orden) == QLatin1String("lpadmin");
        ASSERT_TRUE(servidor->Orden(QLatin1String(caso.orden),
                                    quitada ? QStringList{QStringLiteral("-x"), QStringLiteral("PDF")}
                                            : QStringList{QStringLiteral("PDF")}));
        Aceptar();
        EXPECT_EQ(Juntos(TextosMensajes()), caso.aviso.toStdString());
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(Juntos(Nombres(servidor->Trabajos())), "");
    }
}

// A printer gone, or refusing a job, in the middle of a run: the run stops
// there and says so, with the copies that were printed, as for a file. The
// printer is taken away once the first job is out, while the next copy is
// drawn; a quota of one kilobyte lets the queue take a first job only.
TEST_F(ImpresoraCups, UnTrabajoQueNoLlegaDiceQueCopiasSeImprimieron) {
    const struct {
        const char* idioma;
        bool quitada;
        QString aviso;
        QStringList trabajos;
    } casos[] = {
        {"C", true,
         QStringLiteral("La impresora PDF ya no está instalada: elija otra en las opciones de impresión\n\n"
                        "Copias impresas:\nB00005: administración"),
         {}},
        {"C", false,
         QStringLiteral("La impresora PDF no ha admitido el trabajo de impresión\n\nCopias impresas:\n"
                        "B00005: administración"),
         {"PDF: 073 B12345674 2005-1T B00005 Administración"}},
        {"E", false,
         QStringLiteral("PDF inprimagailuak ez du inprimatze-lana onartu\n\nInprimatutako kopiak:\n"
                        "B00005: administrazioa"),
         {"PDF: 073 B12345674 2005-1H B00005 Administrazioa"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.idioma) + (caso.quitada ? " quitada" : " cuota"));
        Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
        servidor.reset();
        QString porque;
        servidor = ServidorCups::Arrancar(porque);
        ASSERT_NE(servidor, nullptr) << porque.toStdString();
        servidor->AnadirCola(QStringLiteral("PDF"), ServidorCups::Papel::A4SinMargenes);
        servidor->AnadirCola(QStringLiteral("PDFM"), ServidorCups::Papel::CartaConMargenes);
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        QTimer quitar;
        if (caso.quitada) {
            QObject::connect(&quitar, &QTimer::timeout, [&] {
                if (!QFileInfo::exists(servidor->Documento(1))) return;
                quitar.stop();
                servidor->Orden(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("PDF")});
            });
            quitar.start(0);
        } else {
            ASSERT_TRUE(servidor->Orden(QStringLiteral("lpadmin"),
                                        {QStringLiteral("-p"), QStringLiteral("PDF"), QStringLiteral("-o"),
                                         QStringLiteral("job-quota-period=604800"), QStringLiteral("-o"),
                                         QStringLiteral("job-k-limit=1")}));
        }
        ImprimirQV::ImprimirSeleccion();
        EXPECT_EQ(Juntos(TextosMensajes()), caso.aviso.toStdString());
        EXPECT_EQ(Juntos(Nombres(servidor->Trabajos())), Juntos(caso.trabajos));
    }
}

// A stopped queue takes the jobs and holds them until it starts again: the
// run prints as on any queue, and says nothing.
TEST_F(ImpresoraCups, UnaColaParadaGuardaLosTrabajos) {
    ASSERT_TRUE(servidor->Orden(QStringLiteral("cupsdisable"), {QStringLiteral("PDF")}));
    ImprimirQV::ImprimirSeleccion();
    EXPECT_EQ(servidor->Trabajos().size(), 3);
    EXPECT_EQ(Juntos(TextosMensajes()), "");
}

}  // namespace
