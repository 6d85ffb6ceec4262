#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "Cliente/impresion/destino_impresion.h"

// A run printed to a file: every copy in one PDF file, a page each (a file
// cannot take several jobs without each overwriting the last), on the sheet
// the forms are drawn for: A4 upright, measured from its corner, whatever
// printer the set-up chose before. The PDF is written beside the file under a
// temporary name and takes its place only once whole and on disk: a run that
// fails, or that printed no copy, leaves the file as it was.
class DestinoArchivo : public DestinoImpresion {
public:
    // Fails when the path cannot take the print (ProblemaArchivo) or the
    // temporary file cannot be made.
    explicit DestinoArchivo(const QString& ruta);
    ~DestinoArchivo() override;

    bool ImprimirCopia(const PaginaGrabada& copia, const QString& nombre) override;
    void Terminar() override;

private:
    // Passes the PDF's bytes on to the file and keeps whether any was lost:
    // the PDF writer does not look at what a write answers.
    class Escritura : public QIODevice {
    public:
        explicit Escritura(QIODevice& destino) : destino_(destino) {}
        bool Fallo() const { return fallo_; }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* datos, qint64 largo) override;

    private:
        QIODevice& destino_;
        bool fallo_ = false;
    };

    [[noreturn]] void Fallar();

    QString ruta_;
    QSaveFile archivo_;
    Escritura escritura_;
    QPdfWriter pdf_;
    QPainter pintor_;
};

// Why a print cannot go into the file at `ruta`, in the program's language;
// empty when it can. A link counts as the file it leads to, as the print
// writes there. Taken: an existing regular file that opens for writing, and a
// new name in a folder that lets a file be made in it. Nothing waits and
// nothing is made or emptied: only a regular file is opened, without
// waiting, and never created or truncated (opening a FIFO would hold the
// program until another program read it); a folder is asked, not written.
QString ProblemaArchivo(const QString& ruta);

// "Cannot print into the file <ruta>: <razon>", in the program's language.
QString TextoSinImprimirEnArchivo(const QString& ruta, const QString& razon);
