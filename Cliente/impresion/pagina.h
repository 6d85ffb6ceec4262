#pragma once

#include <QString>

// The font in force on a page: face as the forms name it ("Arial", "MS Sans
// Serif"), size in points, weight and slant.
struct Fuente {
    QString cara;
    double puntos = 9;
    bool negrita = false;
    bool cursiva = false;

    friend bool operator==(const Fuente&, const Fuente&) = default;
};

// A page of a printed form, in millimetres from the top-left corner of the
// printable area, x to the right and y downwards. The forms draw only
// through these primitives; the font set stays in force until changed.
class Pagina {
public:
    virtual ~Pagina() = default;

    void FontName(const QString& cara) { fuente_.cara = cara; }
    void FontSize(double puntos) { fuente_.puntos = puntos; }
    void FontBold(bool negrita) { fuente_.negrita = negrita; }
    void FontItalic(bool cursiva) { fuente_.cursiva = cursiva; }
    const Fuente& FuenteActual() const { return fuente_; }
    void PonerFuente(const Fuente& fuente) { fuente_ = fuente; }

    // Centred over x to x + w, its top at y.
    virtual void TextoCentrado(double x, double y, double w, const QString& texto) = 0;
    // Top-left corner of its line box at (x, y).
    virtual void TextoEn(double x, double y, const QString& texto) = 0;
    // Starts at x; y falls 35 % down its line box.
    virtual void TextoIzquierda(double x, double y, const QString& texto) = 0;
    // Ends at x; placed in height as TextoIzquierda.
    virtual void TextoDerecha(double x, double y, const QString& texto) = 0;
    // A black line.
    virtual void Linea(double x1, double y1, double x2, double y2) = 0;
    // A box with a black border and a white inside, over whatever lay there.
    virtual void Recuadro(double x1, double y1, double x2, double y2) = 0;
    // A picture of the main window's picture boxes by its name, top-left at
    // (x, y), in its own size, or scaled to w × h when both are above 0.
    virtual void Imagen(double x, double y, const QString& nombre, double w = 0, double h = 0) = 0;

private:
    Fuente fuente_;
};
