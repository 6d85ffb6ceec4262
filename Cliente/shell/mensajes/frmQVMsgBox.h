#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The program's own message box: a frameless grey panel with a title, an
// icon, the message and accept (and cancel) buttons.
class frmQVMsgBox : public QDialog {
    Q_OBJECT
public:
    frmQVMsgBox(const QString& texto, const QString& titulo, bool soloAceptar, QWidget* padre = nullptr);

private:
    void keyPressEvent(QKeyEvent* evento) override;
    void responder(std::int16_t respuesta);

    QPlainTextEdit* txtMensaje_;
    QLabel* lblTitulo_;
    QLabel* imgMsgBox_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
};
