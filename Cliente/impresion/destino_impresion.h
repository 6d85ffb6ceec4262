#pragma once

#include <QString>

#include <memory>

class PaginaGrabada;
class QPrinter;

// The error number of a print that cannot reach its destination.
inline constexpr int kErrorDestinoImpresion = 482;

// Raises kErrorDestinoImpresion with `texto`, which says why to the user.
[[noreturn]] void FalloDestino(const QString& texto);

// Where the copies of one printing run go, each drawn in full beforehand.
class DestinoImpresion {
public:
    virtual ~DestinoImpresion() = default;
    // One whole copy; `nombre` names its job on a printer's queue. True once
    // it has reached its destination (a printer's job is out); false while it
    // waits for the end of the run (a file), so that a run that fails later
    // names it as not printed.
    virtual bool ImprimirCopia(const PaginaGrabada& copia, const QString& nombre) = 0;
    // The run is over: what is still open is closed.
    virtual void Terminar() = 0;
};

// A printer gets one print job per copy, each on a printer set up afresh from
// the chosen settings: a job that failed leaves nothing broken for the next.
// The page is the one chosen in the set-up, on the printable area of the
// printer that prints it, with no margins beyond it. Before each job the
// printer must still be there and take jobs; a job it refuses stops the run.
class DestinoImpresora : public DestinoImpresion {
public:
    explicit DestinoImpresora(const QPrinter& ajustes);

    bool ImprimirCopia(const PaginaGrabada& copia, const QString& nombre) override;
    void Terminar() override {}

private:
    const QPrinter& ajustes_;
};

// The program's printer settings: the system's default printer until the
// printer set-up of the print options dialog changes them, for the rest of
// the run. Nothing is drawn on it: each run prints on devices made from it.
QPrinter& ImpresoraActual();

// Why a run cannot print with these settings, in the program's language
// (no printer and no file; a printer that is gone or refuses jobs; a file
// that cannot take the print); empty when it can.
QString ProblemaDestino(const QPrinter& ajustes);

// The destination of a run: the settings' PDF file when they name one, else
// their printer. Fails with ProblemaDestino's text when there is one.
std::unique_ptr<DestinoImpresion> DestinoElegido(const QPrinter& ajustes);

// Where a run would print, as the print options dialog shows it.
QString DescripcionDestino(const QPrinter& ajustes);
