#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// The generation options: the source of a generation, the current
// declarant's census or its earlier form-073 declarations, each offered only
// when the declarant has rows of it. A modal dialog over the declaration list
// that opened it.
class frmQVOptGen : public QDialog {
    Q_OBJECT
public:
    explicit frmQVOptGen(QWidget* padre = nullptr);

    // Shows the dialog modally over `padre` (a modal point, answered with
    // "Antiguas", "Censo" or an empty text for a close without Aceptar). True
    // once Aceptar has set the source in the declaration context.
    static bool Mostrar(QWidget* padre);

private:
    void AnadirCaptions();
    void HabilitarOpciones();
    void cmdAceptar_Click();

    QRadioButton* optDesdeDecl_;
    QRadioButton* optDesdeCenso_;
    QPushButton* cmdAceptar_;
    QLabel* picAceptar_;
};
