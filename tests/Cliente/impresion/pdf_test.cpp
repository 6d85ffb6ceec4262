#include <QDir>
#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <ostream>

#include <sys/mount.h>
#include <sys/stat.h>

#include "tests/Cliente/impresion/entorno_impresion.h"
#include "tests/apoyo/limite_escritura.h"

namespace {

// The program's printer, writing into a PDF file for the test.
class ImpresionPdf : public Pruebas::EntornoImpresion {
protected:
    void SetUp() override {
        EntornoImpresion::SetUp();
        ImprimirQV::PonerDestino({});
        ASSERT_TRUE(carpeta.isValid());
        archivo = carpeta.filePath(QStringLiteral("formulario.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(archivo);
    }
    void TearDown() override {
        ImpresoraActual().setOutputFileName({});
        EntornoImpresion::TearDown();
    }

    // The text of each page, as pdftotext reads it back.
    QStringList Paginas() const {
        QProcess lector;
        lector.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
        EXPECT_TRUE(lector.waitForFinished(30000));
        EXPECT_EQ(lector.exitCode(), 0) << lector.readAllStandardError().toStdString();
        QStringList paginas = QString::fromUtf8(lector.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
        return paginas;
    }

    QTemporaryDir carpeta;
    QString archivo;
};

TEST_F(ImpresionPdf, LasTresCopiasVanAlMismoArchivoUnaPaginaCadaUna) {
    Declaracion073(5, "B00005", 2005, 1, "SUPER FRUTAS", 100000000);
    gImprimir().Administracion = gImprimir().Interesado = gImprimir().Borrador = true;
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("5"), QStringLiteral("B00005"));
    ImprimirQV::ImprimirSeleccion();
    const QStringList paginas = Paginas();
    ASSERT_EQ(paginas.size(), 3);
    const char* etiquetas[] = {"ADMINISTRAZIOARENTZAKO ALEA / EJEMPLAR PARA LA ADMINISTRACION",
                               "AITORTZAILEAREN ALEA / EJEMPLAR PARA EL INTERESADO", "ZIRRIBORROA / BORRADOR"};
    for (int i = 0; i < 3; ++i) {
        const QString& pagina = paginas[i];
        EXPECT_TRUE(pagina.contains(QLatin1String(etiquetas[i]))) << i;
        for (const char* valor : {"Valdorako Foru Aldundia", "073", "B00005", "SUPER FRUTAS", "1.000.000,00",
                                  "2005/01/15ean /// 15/01/2005", "RECREATIVOS ÑANDÚ SL", "MADRID", "1º Trimestre"})
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(valor))) << i << " " << valor;
    }
}

// The form's pictures go into the file once for all its pages, each with the
// detail that it takes on paper, not the fourfold detail that they keep for it.
TEST_F(ImpresionPdf, LasImagenesEntranUnaVezYConElDetalleDelPapel) {
    Declaracion073(5, "B00005", 2005, 1, "SUPER FRUTAS", 100000000);
    gImprimir().Administracion = gImprimir().Interesado = gImprimir().Borrador = true;
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("5"), QStringLiteral("B00005"));
    ImprimirQV::ImprimirSeleccion();

    QProcess lista;
    lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), archivo});
    ASSERT_TRUE(lista.waitForFinished(30000));
    ASSERT_EQ(lista.exitCode(), 0) << lista.readAllStandardError().toStdString();
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList filas = QString::fromUtf8(lista.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(filas.size(), 2);
    QMap<int, int> porPagina;
    QSet<QString> objetos;
    for (const QString& fila : filas.mid(2)) {
        const QStringList c = fila.simplified().split(QLatin1Char(' '));
        ASSERT_GE(c.size(), 14) << fila.toStdString();
        ++porPagina[c[0].toInt()];
        objetos.insert(c[10]);
        for (const QString& ppi : {c[12], c[13]}) {
            EXPECT_GE(ppi.toInt(), 295) << fila.toStdString();
            EXPECT_LE(ppi.toInt(), 305) << fila.toStdString();
        }
    }
    // The emblem and the five bands of form 073 on each of the three pages.
    EXPECT_EQ(porPagina, (QMap<int, int>{{1, 6}, {2, 6}, {3, 6}}));
    EXPECT_EQ(objetos.size(), 6);
}

TEST_F(ImpresionPdf, Formulario73KConIban) {
    gGenDec().Declaracion = 1;
    gImprimir().Ejercicio = 2015;
    gImprimir().Borrador = true;
    gDeclaraciones_73K().CTADOM = QStringLiteral("ES7921000001230123456789");
    ImprimirQV2015::ImprimirDeclaracion();
    const QStringList paginas = Paginas();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("ZIRRIBORROA / BORRADOR")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("73K")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Código cuenta cliente (IBAN)")));
}

// What a run that cannot finish its file leaves: the file as it was, no
// temporary file beside it, and one notice, in the program's language, that
// says why and that no copy was printed.
class FicheroQueFalla : public ImpresionPdf {
protected:
    void SetUp() override {
        ImpresionPdf::SetUp();
        Declaracion073(5, "B00005", 2005, 1, "SUPER FRUTAS", 100000000);
        gImprimir().Administracion = gImprimir().Interesado = gImprimir().Borrador = true;
        gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("5"), QStringLiteral("B00005"));
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
    }

    // Prints into `ruta`, which holds a file of an earlier print; answers
    // the one notice of the run.
    QString ImprimirSobreAnterior(const QString& ruta) {
        Escribir(ruta, "ANTERIOR");
        ImpresoraActual().setOutputFileName(ruta);
        EXPECT_NO_THROW(ImprimirQV::ImprimirSeleccion());
        const QStringList avisos = TextosMensajes();
        EXPECT_EQ(avisos.size(), 1) << avisos.join(QStringLiteral(" | ")).toStdString();
        return avisos.value(0);
    }

    static void Escribir(const QString& ruta, const QByteArray& contenido) {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        ASSERT_EQ(archivo.write(contenido), contenido.size());
    }
    static QByteArray Leer(const QString& ruta) {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }
};

// A real full disk: a small tmpfs, where the machine lets the test mount one.
TEST_F(FicheroQueFalla, UnDiscoLlenoDejaElFicheroComoEstabaYLoDice) {
    QTemporaryDir punto;
    ASSERT_TRUE(punto.isValid());
    if (::mount("tmpfs", QFile::encodeName(punto.path()).constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no se puede montar un tmpfs aquí";
    struct Desmontar {
        QString ruta;
        ~Desmontar() { ::umount2(QFile::encodeName(ruta).constData(), MNT_DETACH); }
    } desmontar{punto.path()};
    // Room for a few kilobytes only: less than one copy's page.
    Escribir(punto.filePath(QStringLiteral("relleno")), QByteArray(240 * 1024, 'x'));
    const QString ruta = punto.filePath(QStringLiteral("formulario.pdf"));

    EXPECT_EQ(ImprimirSobreAnterior(ruta),
              "No se puede imprimir en el fichero " + ruta +
                  ": no queda espacio libre en el disco; libere espacio o elija otra carpeta\n\n"
                  "No se ha impreso ninguna copia.");
    EXPECT_EQ(Leer(ruta), "ANTERIOR");
    EXPECT_EQ(QDir(punto.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"formulario.pdf", "relleno"}));
}

struct CasoEscrituraFallida {
    const char* idioma;
    const char* aviso;  // before and after the path
};

void PrintTo(const CasoEscrituraFallida& caso, std::ostream* os) { *os << caso.idioma; }

class EscrituraFallida : public FicheroQueFalla, public ::testing::WithParamInterface<CasoEscrituraFallida> {};

TEST_P(EscrituraFallida, NingunaCopiaSeDaPorImpresaYLaSiguienteSaleEntera) {
    const CasoEscrituraFallida& caso = GetParam();
    Pruebas::IdiomaEnMemoria(QLatin1String(caso.idioma));
    QString aviso;
    {
        const Pruebas::LimiteDeEscritura limite(16 * 1024);
        aviso = ImprimirSobreAnterior(archivo);
    }
    EXPECT_EQ(aviso, QString::fromUtf8(caso.aviso).arg(archivo));
    EXPECT_EQ(Leer(archivo), "ANTERIOR");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"formulario.pdf"});

    // The next print of the run starts afresh and writes every page.
    ImprimirQV::ImprimirSeleccion();
    EXPECT_EQ(Paginas().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, EscrituraFallida,
    ::testing::Values(
        CasoEscrituraFallida{"C", "No se puede imprimir en el fichero %1: el sistema no permitió escribirlo\n\n"
                                  "No se ha impreso ninguna copia."},
        CasoEscrituraFallida{"E", "Ezin da %1 fitxategian inprimatu: sistemak ez du idazten utzi\n\n"
                                  "Ez da kopiarik inprimatu."}));

// A selection whose every declaration is left out prints no copy: the file
// stays as it was, and none is made where there was none.
TEST_F(FicheroQueFalla, SinNingunaCopiaElFicheroQuedaComoEstaba) {
    Relacion073(6, "B00006", 2005, 1);
    gImprimir().vBufferImprimir = SeleccionDeUna(QStringLiteral("6"), QStringLiteral("B00006"));
    for (const bool habia : {true, false}) {
        SCOPED_TRACE(habia);
        QFile::remove(archivo);
        if (habia) Escribir(archivo, "ANTERIOR");
        GeneralQV::PuntosModales::Limpiar();
        GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
        ImprimirQV::ImprimirSeleccion();
        EXPECT_EQ(Leer(archivo), habia ? QByteArray("ANTERIOR") : QByteArray());
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
                  habia ? QStringList{"formulario.pdf"} : QStringList{});
        ASSERT_EQ(TextosMensajes().size(), 1);
        EXPECT_TRUE(TextosMensajes().at(0).endsWith(QStringLiteral(":\nB00006")))
            << TextosMensajes().at(0).toStdString();
    }
}

// Only a regular file, or a new one in an existing folder, takes a print;
// anything else is refused before it is opened (a FIFO would hold the program).
TEST_F(FicheroQueFalla, SoloUnFicheroNormalONuevo) {
    const QString fifo = carpeta.filePath(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString ruta;
        const char* razon;
    } casos[] = {
        {QStringLiteral("/dev/full"), "no es un fichero normal"},
        {fifo, "no es un fichero normal"},
        {carpeta.path(), "no es un fichero normal"},
        {carpeta.filePath(QStringLiteral("no/existe.pdf")), "la carpeta no existe"},
    };
    for (const auto& caso : casos) {
        ImpresoraActual().setOutputFileName(caso.ruta);
        try {
            ImprimirQV::ImprimirSeleccion();
            ADD_FAILURE() << "no falló: " << caso.ruta.toStdString();
        } catch (const Comun::ErrorEjecucion& error) {
            EXPECT_EQ(error.Description,
                      "No se puede imprimir en el fichero " + caso.ruta.toStdString() + ": " + caso.razon);
        }
    }
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"tuberia"});
}

}  // namespace
