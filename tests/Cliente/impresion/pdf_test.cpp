#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/Cliente/impresion/entorno_impresion.h"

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

}  // namespace
