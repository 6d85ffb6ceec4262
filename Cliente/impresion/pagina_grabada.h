#pragma once

#include <QList>
#include <QString>

#include "Cliente/impresion/pagina.h"

// One primitive as a form drew it: its name ("TextoCentrado", "TextoEn",
// "TextoIzquierda", "TextoDerecha", "Linea", "Recuadro", "Imagen"), its
// numbers in the order of its arguments, its text or picture name, and the
// font in force.
struct Primitiva {
    QString nombre;
    QList<double> numeros;
    QString texto;
    Fuente fuente;
};

// A page that keeps what is drawn on it, in order: a copy is drawn here in
// full before it goes to a printer, and tests read it.
class PaginaGrabada : public Pagina {
public:
    void TextoCentrado(double x, double y, double w, const QString& texto) override;
    void TextoEn(double x, double y, const QString& texto) override;
    void TextoIzquierda(double x, double y, const QString& texto) override;
    void TextoDerecha(double x, double y, const QString& texto) override;
    void Linea(double x1, double y1, double x2, double y2) override;
    void Recuadro(double x1, double y1, double x2, double y2) override;
    void Imagen(double x, double y, const QString& nombre, double w = 0, double h = 0) override;

    const QList<Primitiva>& Primitivas() const { return primitivas_; }
    // Draws everything kept here on another page, in the same order and fonts.
    void Reproducir(Pagina& destino) const;

private:
    void Grabar(const char* nombre, QList<double> numeros, const QString& texto = {});

    QList<Primitiva> primitivas_;
};
