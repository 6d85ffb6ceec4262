#pragma once

class QPrinter;
class QWidget;

// The printer set-up: Qt's print dialog over `padre` on `impresora`, a modal
// point ("QPrintDialog"). It opens on the printer or PDF file chosen before,
// and its choice reaches `impresora` only when it is accepted. A file typed
// as its output is looked at by the program before the dialog takes it,
// never opened: Qt's own check opens it, and a FIFO there would hold the
// program until another program read it. A file that cannot take a print is
// said, and the dialog stays open for another; whether an existing file may
// be replaced is asked when a print goes there. Where Qt's dialog is not
// built as this expects, it offers printers only.
void ElegirImpresora(QPrinter& impresora, QWidget* padre);
