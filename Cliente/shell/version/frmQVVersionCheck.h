#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Compares the program's version with the one offered for download and can
// open the download address; fills itself from gActOnline() when made.
class frmQVVersionCheck : public QDialog {
    Q_OBJECT
public:
    explicit frmQVVersionCheck(QWidget* propietario = nullptr);

    // Opens a web address (http or https with a host) in the desktop's
    // browser; any other address is refused with a notice over `ventana`.
    static void LanzarExplorador(QWidget* ventana, const QString& direccion);

    void MostrarDatos();

private:
    void AbrirYSalir();

    QLabel* LblActual;
    QLabel* LblDisponible;
    QLineEdit* TxtPath;
    QLineEdit* TxtUrl;
    QPlainTextEdit* TxtInfo;
    QPushButton* CmdActualizar;
};
