/*
 * Records drawing calls as a list of primitives and replays them on another page. The drawing
 * methods all go through Grabar, which copies the font in force at that moment, so a later font
 * change leaves earlier entries alone. Reproducir chooses the call by the stored name, so names
 * and number order must agree on both sides.
 */
#include "Cliente/impresion/pagina_grabada.h"

void PaginaGrabada::Grabar(const char* nombre, QList<double> numeros, const QString& texto) {
    primitivas_.append({QLatin1String(nombre), std::move(numeros), texto, FuenteActual()});
}

void PaginaGrabada::TextoCentrado(double x, double y, double w, const QString& texto) {
    Grabar("TextoCentrado", {x, y, w}, texto);
}

void PaginaGrabada::TextoEn(double x, double y, const QString& texto) { Grabar("TextoEn", {x, y}, texto); }

void PaginaGrabada::TextoIzquierda(double x, double y, const QString& texto) {
    Grabar("TextoIzquierda", {x, y}, texto);
}

void PaginaGrabada::TextoDerecha(double x, double y, const QString& texto) { Grabar("TextoDerecha", {x, y}, texto); }

void PaginaGrabada::Linea(double x1, double y1, double x2, double y2) { Grabar("Linea", {x1, y1, x2, y2}); }

void PaginaGrabada::Recuadro(double x1, double y1, double x2, double y2) { Grabar("Recuadro", {x1, y1, x2, y2}); }

// The name goes into the text field; a w and h of 0 are kept, so the target page still chooses the
// size.
void PaginaGrabada::Imagen(double x, double y, const QString& nombre, double w, double h) {
    Grabar("Imagen", {x, y, w, h}, nombre);
}

void PaginaGrabada::Reproducir(Pagina& destino) const {
    for (const Primitiva& p : primitivas_) {
        // Set before each primitive because the target draws text in its own current font; it ends
        // with the last primitive's font.
        destino.PonerFuente(p.fuente);
        const QList<double>& n = p.numeros;
        if (p.nombre == QLatin1String("TextoCentrado"))
            destino.TextoCentrado(n[0], n[1], n[2], p.texto);
        else if (p.nombre == QLatin1String("TextoEn"))
            destino.TextoEn(n[0], n[1], p.texto);
        else if (p.nombre == QLatin1String("TextoIzquierda"))
            destino.TextoIzquierda(n[0], n[1], p.texto);
        else if (p.nombre == QLatin1String("TextoDerecha"))
            destino.TextoDerecha(n[0], n[1], p.texto);
        else if (p.nombre == QLatin1String("Linea"))
            destino.Linea(n[0], n[1], n[2], n[3]);
        else if (p.nombre == QLatin1String("Recuadro"))
            destino.Recuadro(n[0], n[1], n[2], n[3]);
        else
            destino.Imagen(n[0], n[1], p.texto, n[2], n[3]);
    }
}
