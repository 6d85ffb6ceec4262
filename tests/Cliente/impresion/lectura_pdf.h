#pragma once

// PDF files read back as a reader sees them: the words of each page with their
// boxes (pdftotext) and the pictures of the pages (pdftoppm).

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QXmlStreamReader>

namespace Pruebas {

inline constexpr double kMmPorPuntoPdf = 25.4 / 72;

// What one of the poppler tools writes on its standard output.
inline QByteArray EjecutarHerramienta(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(60000)) << programa.toStdString();
    EXPECT_EQ(proceso.exitCode(), 0) << programa.toStdString() << ": " << proceso.readAllStandardError().toStdString();
    return proceso.readAllStandardOutput();
}

struct PalabraPdf {
    QString texto;
    QRectF caja;  // millimetres of the sheet
};

struct PaginaPdf {
    QSizeF hoja;  // millimetres
    QList<PalabraPdf> palabras;
};

// The sheet of each page and its words as pdftotext boxes them.
inline QList<PaginaPdf> PaginasPdf(const QString& pdf) {
    QList<PaginaPdf> paginas;
    QXmlStreamReader xml(EjecutarHerramienta(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto valor = [&](const char* nombre) {
            return xml.attributes().value(QLatin1String(nombre)).toDouble() * kMmPorPuntoPdf;
        };
        if (xml.name() == QLatin1String("page")) paginas.append({QSizeF(valor("width"), valor("height")), {}});
        if (xml.name() != QLatin1String("word")) continue;
        const QRectF caja(QPointF(valor("xMin"), valor("yMin")), QPointF(valor("xMax"), valor("yMax")));
        paginas.last().palabras.append({xml.readElementText(), caja});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return paginas;
}

// The pictures of the pages, as pdftoppm paints them in grey at `resolucion`
// pixels an inch, from files beside the PDF.
inline QList<QImage> ImagenesPdf(const QString& pdf, int resolucion) {
    const QString raiz = pdf + QStringLiteral("-pagina");
    EjecutarHerramienta(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QString::number(resolucion), QStringLiteral("-gray"), pdf, raiz});
    QList<QImage> imagenes;
    const QFileInfo info(raiz);
    for (const QString& archivo : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.pgm")}, QDir::Files,
                                                               QDir::Name))
        imagenes.append(QImage(info.path() + QLatin1Char('/') + archivo).convertToFormat(QImage::Format_Grayscale8));
    return imagenes;
}

}  // namespace Pruebas
