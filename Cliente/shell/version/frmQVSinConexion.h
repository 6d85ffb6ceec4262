#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// Reports that the update data were not fetched or not readable, and lets
// the user switch the start-up check off.
class frmQVSinConexion : public QDialog {
    Q_OBJECT
public:
    explicit frmQVSinConexion(QWidget* padre = nullptr);

    // Caption and labels for the outcome in gActOnline().SitAct().
    void AnadirCaptions();

private:
    void CambiarNoPreguntar(bool marcada);

    QLabel* lblTituloC;
    QLabel* lblTituloE;
    QCheckBox* ChkNoPreg;
};
