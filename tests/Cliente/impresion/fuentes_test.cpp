#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "Cliente/impresion/fuentes.h"
#include "Cliente/impresion/pagina_qt.h"

namespace {

// The faces of the forms are drawn with the installed Liberation Sans, not
// with whatever the platform would put in their place.
TEST(FuentesImpresas, LasCarasDeLosFormulariosSonLiberationSans) {
    for (const QString& cara : {Fuentes::kArial, Fuentes::kMsSansSerif})
        for (bool negrita : {false, true})
            for (bool cursiva : {false, true}) {
                const QFontInfo real(Fuentes::FuenteQt({cara, 8, negrita, cursiva}));
                EXPECT_EQ(real.family(), QStringLiteral("Liberation Sans")) << cara.toStdString();
                EXPECT_EQ(real.bold(), negrita);
                EXPECT_EQ(real.italic(), cursiva);
            }
}

// Widths and heights come from the font that draws, in millimetres of the
// device's resolution.
TEST(FuentesImpresas, LaPaginaMideConLaFuenteQueDibuja) {
    QImage lienzo(100, 100, QImage::Format_RGB32);
    const double puntosPorMetro = 1200 / 0.0254;
    lienzo.setDotsPerMeterX(qRound(puntosPorMetro));
    lienzo.setDotsPerMeterY(qRound(puntosPorMetro));
    QPainter pintor(&lienzo);
    PaginaQt pagina(pintor);
    const QString texto = QStringLiteral("ZIRRIBORROA / BORRADOR");
    pagina.PonerFuente({Fuentes::kArial, 9, false, false});
    const double normal = pagina.AnchoTexto(texto);
    const QFontMetricsF metricas(Fuentes::FuenteQt({Fuentes::kArial, 9, false, false}), &lienzo);
    EXPECT_NEAR(normal, metricas.horizontalAdvance(texto) / (lienzo.logicalDpiX() / 25.4), 1e-9);
    EXPECT_NEAR(pagina.AltoTexto(), metricas.height() / (lienzo.logicalDpiX() / 25.4), 1e-9);
    // A 9-point line box is a few millimetres high; bold is wider.
    EXPECT_GT(pagina.AltoTexto(), 3.0);
    EXPECT_LT(pagina.AltoTexto(), 4.5);
    pagina.FontBold(true);
    EXPECT_GT(pagina.AnchoTexto(texto), normal);
}

}  // namespace
