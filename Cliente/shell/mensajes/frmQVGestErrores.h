#pragma once

#include <QDialog>

#include "Cliente/shell/mensajes/registro_errores.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The error dialog: the window, the event and the log file of an error, and
// its description below "Mas". It writes the log before it shows; a log that
// could not be written is named with why instead.
class frmQVGestErrores : public QDialog {
    Q_OBJECT
public:
    explicit frmQVGestErrores(QWidget* padre = nullptr);

    // Writes the log, fills the dialog and shows it modally. `detalle`, the
    // system's own words, is written to the log below the description and
    // not shown.
    static void Mostrar(const QString& ventana, const QString& evento, const QString& descripcion,
                        const QString& detalle = {});

    static QString NombrePC();
    // The temporary folder with its trailing separator, or empty.
    static QString pathTemporal();
    // Writes the error log of one error in the temporary folder; says where
    // it went, or that it could not be written.
    static GeneralQV::RegistroError ErrorADisco(const QString& ventana, const QString& evento,
                                                const QString& descripcion);

private:
    void cmdMas_Click();
    void cmdAceptar_Click();
    void closeEvent(QCloseEvent* evento) override;

    QLineEdit* txtError_[3];
    QPlainTextEdit* txtDescripcion_;
    QFrame* frameDescripcion_;
    QPushButton* cmdMas_;
    QPushButton* cmdAceptar_;
};
