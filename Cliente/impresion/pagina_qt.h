#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <optional>

#include "Cliente/impresion/pagina.h"

class QPainter;

// A page painted with QPainter on its device (a printer, a PDF file): the
// millimetres become device pixels at the device's resolution, and text is
// measured with the font that draws it.
class PaginaQt : public Pagina {
public:
    explicit PaginaQt(QPainter& pintor);

    void TextoCentrado(double x, double y, double w, const QString& texto) override;
    void TextoEn(double x, double y, const QString& texto) override;
    void TextoIzquierda(double x, double y, const QString& texto) override;
    void TextoDerecha(double x, double y, const QString& texto) override;
    void Linea(double x1, double y1, double x2, double y2) override;
    void Recuadro(double x1, double y1, double x2, double y2) override;
    void Imagen(double x, double y, const QString& nombre, double w = 0, double h = 0) override;

    // Width and height of a text in the current font, in millimetres.
    double AnchoTexto(const QString& texto);
    double AltoTexto();

private:
    // The current font on the painter, set again only when it changed.
    const QFontMetricsF& Metricas();
    void Escribir(double x, double y, const QString& texto);

    QPainter& pintor_;
    double pixelesPorMm_;
    Fuente enPintor_;
    std::optional<QFontMetricsF> metricas_;
};
