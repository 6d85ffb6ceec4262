#pragma once

#include <QPainter>
#include <QString>

class PaginaGrabada;
class QPrinter;

// Where the copies of one printing run go, each drawn in full beforehand.
class DestinoImpresion {
public:
    virtual ~DestinoImpresion() = default;
    // One whole copy.
    virtual void ImprimirCopia(const PaginaGrabada& copia) = 0;
    // The run is over: what is still open is closed.
    virtual void Terminar() = 0;
};

// A printer gets one print job per copy. A file cannot take several jobs
// without each overwriting the last, so a run printed to a file puts every
// copy into that one file, one page per copy.
class DestinoImpresora : public DestinoImpresion {
public:
    explicit DestinoImpresora(QPrinter& impresora);
    ~DestinoImpresora() override;

    void ImprimirCopia(const PaginaGrabada& copia) override;
    void Terminar() override;

private:
    QPrinter& impresora_;
    QPainter pintor_;
    bool aArchivo_;
};

// The program's printer: the system's default printer until the printer
// set-up of the print options dialog changes it, for the rest of the run.
QPrinter& ImpresoraActual();
