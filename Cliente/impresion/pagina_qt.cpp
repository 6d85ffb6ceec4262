/*
 * Paints page primitives with a QPainter, multiplying millimetres by pixelesPorMm_. The text
 * methods work out the left edge and top of the line and hand them to Escribir. Measuring and
 * writing both go through Metricas, which puts the current font on the painter first, so text is
 * drawn in the font it was measured with.
 */
#include "Cliente/impresion/pagina_qt.h"

#include <QPainter>
#include <QPaintDevice>

#include "Cliente/impresion/fuentes.h"
#include "Cliente/impresion/imagenes_papel.h"
#include "Cliente/shell/principal/imagenes_impresas.h"

namespace {

constexpr double kMmPorPulgada = 25.4;
// Pictures in their own size are drawn at the screen's 96 pixels an inch.
constexpr double kPixelesPantallaPorPulgada = 96.0;
// A line that shows on paper and on a screen alike.
constexpr double kGrosorLineaMm = 0.15;

}  // namespace

PaginaQt::PaginaQt(QPainter& pintor)
    : pintor_(pintor), pixelesPorMm_(pintor.device()->logicalDpiX() / kMmPorPulgada) {
    pintor_.setRenderHint(QPainter::Antialiasing, false);
    // The emblem and the bands are line art: kept without JPEG's blur.
    pintor_.setRenderHint(QPainter::LosslessImageRendering);
}

const QFontMetricsF& PaginaQt::Metricas() {
    // The empty optional forces the first setting, even when the page font equals the default in
    // enPintor_.
    if (!metricas_ || !(enPintor_ == FuenteActual())) {
        enPintor_ = FuenteActual();
        const QFont fuente = Fuentes::FuenteQt(enPintor_);
        pintor_.setFont(fuente);
        metricas_.emplace(fuente, pintor_.device());
    }
    return *metricas_;
}

double PaginaQt::AnchoTexto(const QString& texto) { return Metricas().horizontalAdvance(texto) / pixelesPorMm_; }

double PaginaQt::AltoTexto() { return Metricas().height() / pixelesPorMm_; }

void PaginaQt::Escribir(double x, double y, const QString& texto) {
    if (texto.isEmpty()) return;
    // drawText places the baseline, while y is the top of the line, so the ascent, already in
    // pixels, is added after scaling.
    const double ascenso = Metricas().ascent();
    pintor_.setPen(Qt::black);
    pintor_.drawText(QPointF(x * pixelesPorMm_, y * pixelesPorMm_ + ascenso), texto);
}

void PaginaQt::TextoCentrado(double x, double y, double w, const QString& texto) {
    // With x 10, w 40 and a text 12 wide, it starts at 10 + 20 - 6 = 24; a text wider than w
    // sticks out equally on both sides.
    Escribir(x + w / 2 - AnchoTexto(texto) / 2, y, texto);
}

void PaginaQt::TextoEn(double x, double y, const QString& texto) { Escribir(x, y, texto); }

void PaginaQt::TextoIzquierda(double x, double y, const QString& texto) {
    Escribir(x, y - 0.35 * AltoTexto(), texto);
}

void PaginaQt::TextoDerecha(double x, double y, const QString& texto) {
    Escribir(x - AnchoTexto(texto), y - 0.35 * AltoTexto(), texto);
}

void PaginaQt::Linea(double x1, double y1, double x2, double y2) {
    pintor_.setPen(QPen(Qt::black, kGrosorLineaMm * pixelesPorMm_));
    pintor_.drawLine(QPointF(x1, y1) * pixelesPorMm_, QPointF(x2, y2) * pixelesPorMm_);
}

void PaginaQt::Recuadro(double x1, double y1, double x2, double y2) {
    pintor_.setPen(QPen(Qt::black, kGrosorLineaMm * pixelesPorMm_));
    pintor_.setBrush(Qt::white);
    // Normalized so that the corners may come in either order.
    pintor_.drawRect(QRectF(QPointF(x1, y1) * pixelesPorMm_, QPointF(x2, y2) * pixelesPorMm_).normalized());
    pintor_.setBrush(Qt::NoBrush);
}

void PaginaQt::Imagen(double x, double y, const QString& nombre, double w, double h) {
    // One missing measure discards the other too: a picture 96 units wide then takes 25.4 mm.
    if (w <= 0 || h <= 0) {
        const QSizeF propio = GeneralQV::ImagenImpresa(nombre).deviceIndependentSize() *
                              (kMmPorPulgada / kPixelesPantallaPorPulgada);
        w = propio.width();
        h = propio.height();
    }
    // Multiplying by 25.4 turns pixels a millimetre back into the pixels an inch that this call
    // expects.
    const QImage& imagen = ImagenesPapel::Imagen(nombre, QSizeF(w, h), pixelesPorMm_ * kMmPorPulgada);
    pintor_.drawImage(QRectF(x * pixelesPorMm_, y * pixelesPorMm_, w * pixelesPorMm_, h * pixelesPorMm_), imagen);
}
