#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// Asks which form to work with for the current declarant, form 073 or form
// 73K, and opens the list of that form.
class frmQVOptDecl : public QDialog {
    Q_OBJECT
public:
    explicit frmQVOptDecl(QWidget* padre = nullptr);

    // Asks modally, centred over `padre` (or answers a test's point: 0 form
    // 073, 1 form 73K, anything else a close by the frame), records the form
    // chosen and shows its list. A close by the frame opens nothing.
    static void Mostrar(QWidget* padre);

    // 0 form 073, 1 form 73K.
    int Eleccion() const;

private:
    void AnadirCaptions();

    QRadioButton* opt73_;
    QRadioButton* opt73K_;
    QPushButton* cmdAceptar_;
};
