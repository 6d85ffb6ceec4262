// No text of a printed form touches a rule. The texts of each copy, without
// its rules and pictures, go into a PDF file as the program prints them;
// pdftotext finds every word in it, and the word's box is narrowed to the ink
// that pdftoppm paints there, because pdftotext boxes a word from its font's
// ascent to its descent, taller than any of its letters. Each word's ink
// keeps clear of every line and box border that the copy drew.

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QtMath>

#include <algorithm>
#include <ostream>

#include "Cliente/impresion/archivo_pdf.h"
#include "tests/Cliente/impresion/entorno_impresion.h"
#include "tests/Cliente/impresion/lectura_pdf.h"

namespace {

using ImprimirQV::Formulario;
using Pruebas::PalabraPdf;

constexpr double kMmPorPulgada = 25.4;
// Pixels an inch of the pictures of the pages: a pixel is 0.05 mm.
constexpr int kResolucion = 500;
// Half the width of a printed line, and the least room a word keeps from it:
// from a rule above or below it, from the sides of the tick box that it
// marks, and from a rule beside it, which closer than that reads as one more
// stroke of the word.
constexpr double kMedioGrosor = 0.075;
constexpr double kHolgura = 0.1;
constexpr double kHolguraAlLado = 0.4;
// A box no wider and no higher than this is a tick box.
constexpr double kLadoCasilla = 5;

// Passes only the texts of a page on, each in its font.
class SoloTextos : public Pagina {
public:
    explicit SoloTextos(Pagina& destino) : destino_(destino) {}

    void TextoCentrado(double x, double y, double w, const QString& texto) override {
        Fuente().TextoCentrado(x, y, w, texto);
    }
    void TextoEn(double x, double y, const QString& texto) override { Fuente().TextoEn(x, y, texto); }
    void TextoIzquierda(double x, double y, const QString& texto) override { Fuente().TextoIzquierda(x, y, texto); }
    void TextoDerecha(double x, double y, const QString& texto) override { Fuente().TextoDerecha(x, y, texto); }
    void Linea(double, double, double, double) override {}
    void Recuadro(double, double, double, double) override {}
    void Imagen(double, double, const QString&, double, double) override {}

private:
    Pagina& Fuente() {
        destino_.PonerFuente(FuenteActual());
        return destino_;
    }

    Pagina& destino_;
};

// A line a copy drew, or a side of one of its boxes.
struct Regla {
    QLineF linea;
    bool deCasilla = false;
};

// The lines a copy drew, and the four sides of each of its boxes.
QList<Regla> Reglas(const QList<Primitiva>& dibujadas) {
    QList<Regla> reglas;
    for (const Primitiva& p : dibujadas) {
        const QList<double>& n = p.numeros;
        if (p.nombre == QLatin1String("Linea")) reglas.append({QLineF(n[0], n[1], n[2], n[3])});
        if (p.nombre != QLatin1String("Recuadro")) continue;
        const QRectF caja = QRectF(QPointF(n[0], n[1]), QPointF(n[2], n[3])).normalized();
        const bool casilla = caja.width() <= kLadoCasilla && caja.height() <= kLadoCasilla;
        for (const QLineF& lado : {QLineF(caja.topLeft(), caja.topRight()), QLineF(caja.bottomLeft(), caja.bottomRight()),
                                   QLineF(caja.topLeft(), caja.bottomLeft()), QLineF(caja.topRight(), caja.bottomRight())})
            reglas.append({lado, casilla});
    }
    return reglas;
}

// The box of the ink within a word's box and a little around it (a slanted
// letter leans out of its box, an accent on a capital rises above it), in
// millimetres of the sheet; an empty box when nothing is inked there.
QRectF Tinta(const QImage& imagen, const QRectF& caja) {
    const double pixelesPorMm = kResolucion / kMmPorPulgada;
    const double holgura = 0.1 * caja.height();
    const QRect zona = QRect(QPoint(qFloor((caja.left() - holgura) * pixelesPorMm),
                                    qFloor((caja.top() - holgura) * pixelesPorMm)),
                             QPoint(qCeil((caja.right() + holgura) * pixelesPorMm), qCeil(caja.bottom() * pixelesPorMm)))
                           .intersected(imagen.rect());
    int x1 = imagen.width(), y1 = imagen.height(), x2 = -1, y2 = -1;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        const uchar* fila = imagen.constScanLine(y);
        for (int x = zona.left(); x <= zona.right(); ++x) {
            if (fila[x] >= 128) continue;
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        }
    }
    if (x2 < 0) return {};
    return QRectF(QPointF(x1, y1) / pixelesPorMm, QPointF(x2 + 1, y2 + 1) / pixelesPorMm);
}

// The strip of a horizontal or vertical rule that no word may reach: the
// rule as wide as it prints, and the room a word keeps from it.
QRectF Franja(const Regla& regla) {
    const double cerca = kMedioGrosor + kHolgura;
    const double alLado = regla.linea.dx() == 0 && !regla.deCasilla ? kMedioGrosor + kHolguraAlLado : cerca;
    return QRectF(regla.linea.p1(), regla.linea.p2()).normalized().adjusted(-alLado, -cerca, alLado, cerca);
}

std::string Describir(const PalabraPdf& palabra, const Regla& regla) {
    const QRectF& c = palabra.caja;
    const QLineF& l = regla.linea;
    return QStringLiteral("«%1» (%2, %3)-(%4, %5) toca la línea (%6, %7)-(%8, %9)")
        .arg(palabra.texto)
        .arg(c.left(), 0, 'f', 2)
        .arg(c.top(), 0, 'f', 2)
        .arg(c.right(), 0, 'f', 2)
        .arg(c.bottom(), 0, 'f', 2)
        .arg(l.x1())
        .arg(l.y1())
        .arg(l.x2())
        .arg(l.y2())
        .toStdString();
}

struct CasoPagina {
    Formulario formulario;
    const char* idioma;
    const char* nombre;
};

void PrintTo(const CasoPagina& caso, std::ostream* os) { *os << caso.nombre; }

class TextosEntreReglas : public Pruebas::EntornoImpresion, public ::testing::WithParamInterface<CasoPagina> {
protected:
    void SetUp() override {
        EntornoImpresion::SetUp();
        Pruebas::IdiomaEnMemoria(QLatin1String(GetParam().idioma));
        Declaracion73K();
        gGenDec().Declaracion = GetParam().formulario == Formulario::F073 ? 0 : 1;
        gDeclaraciones_73K().TipoMov = 2;
        // A full list, both columns, with each mark.
        Maquinas(44, {Comun::Variant("A"), Comun::Variant("B"), Comun::Variant(" ")});
        gImprimir().Periodo = 4;
        gImprimir().FechaPresentacion = QStringLiteral("28/12/2005");
    }
};

TEST_P(TextosEntreReglas, NingunaPalabraTocaUnaLineaNiUnRecuadro) {
    const QString archivo = carpetaImpresion.filePath(QStringLiteral("textos.pdf"));
    QList<QList<Primitiva>> copias;
    {
        DestinoArchivo destino(archivo);
        for (int tipo : {ImprimirQV::kAdministracion, ImprimirQV::kInteresado, ImprimirQV::kBorrador}) {
            PaginaGrabada copia;
            ImprimirQV::DibujarEjemplar(copia, tipo, GetParam().formulario);
            copias.append(copia.Primitivas());
            PaginaGrabada textos;
            SoloTextos soloTextos(textos);
            copia.Reproducir(soloTextos);
            destino.ImprimirCopia(textos, {});
        }
        destino.Terminar();
    }
    const QList<Pruebas::PaginaPdf> paginas = Pruebas::PaginasPdf(archivo);
    const QList<QImage> imagenes = Pruebas::ImagenesPdf(archivo, kResolucion);
    ASSERT_EQ(paginas.size(), copias.size());
    ASSERT_EQ(imagenes.size(), copias.size());
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        // The words stand where the page drew them, measured from the sheet's
        // corner: the authority's name starts at x 32.
        const auto valdorako = std::find_if(paginas[i].palabras.begin(), paginas[i].palabras.end(),
                                            [](const PalabraPdf& p) { return p.texto == QLatin1String("Valdorako"); });
        ASSERT_NE(valdorako, paginas[i].palabras.end());
        EXPECT_NEAR(valdorako->caja.left(), 32, 0.05);

        QList<PalabraPdf> palabras;
        for (const PalabraPdf& palabra : paginas[i].palabras) {
            const QRectF tinta = Tinta(imagenes[i], palabra.caja);
            ASSERT_FALSE(tinta.isEmpty()) << palabra.texto.toStdString();
            palabras.append({palabra.texto, tinta});
        }

        const QList<Regla> reglas = Reglas(copias[i]);
        for (const Regla& regla : reglas) ASSERT_TRUE(regla.linea.dx() == 0 || regla.linea.dy() == 0);
        for (const PalabraPdf& palabra : palabras)
            for (const Regla& regla : reglas)
                EXPECT_FALSE(palabra.caja.intersects(Franja(regla))) << "página " << i + 1 << ": "
                                                                    << Describir(palabra, regla);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FormulariosEIdiomas, TextosEntreReglas,
    ::testing::Values(CasoPagina{Formulario::F073, "C", "f073_castellano"}, CasoPagina{Formulario::F073, "E", "f073_euskera"},
                      CasoPagina{Formulario::F73K, "C", "f73k_cuenta_castellano"},
                      CasoPagina{Formulario::F73K, "E", "f73k_cuenta_euskera"},
                      CasoPagina{Formulario::F73KIban, "C", "f73k_iban_castellano"},
                      CasoPagina{Formulario::F73KIban, "E", "f73k_iban_euskera"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
