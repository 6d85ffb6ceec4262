#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The preferences: the language and whether the version check runs at
// every start. A window beside the main window, one at a time.
class frmQVPreferencias : public QWidget {
    Q_OBJECT
public:
    explicit frmQVPreferencias(QWidget* padre = nullptr);

    // Shows the window, or brings the open one forward.
    static void Mostrar();

protected:
    bool event(QEvent* evento) override;

private:
    void PonerControles();
    void AnadirCaptions();
    void lblActAhora_Click();
    void cmdAceptar_Click();

    QLabel* lblIdioma_;
    QRadioButton* optCast_;
    QRadioButton* optEusk_;
    QLabel* lblActualizaciones_;
    QCheckBox* chkActOnline_;
    QLabel* lblActAhora_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    // The language code that accepting stores.
    QString idiomaPendiente_;
};
