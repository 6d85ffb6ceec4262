#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The print options dialog: which copies to print and the presentation date;
// its OK stores them in the print job, closes the dialog and prints. Its
// opener has filled the print job's exercise, quarter and selection. It shows
// where the print goes, and asks before a print replaces an existing file.
class frmQVImp : public QDialog {
    Q_OBJECT
public:
    explicit frmQVImp(QWidget* padre = nullptr);

    // Shows the dialog modally over `padre` (a modal point).
    static void Mostrar(QWidget* padre);

    // The dialog's own date routines: the empty date is its mask.
    bool EsFecha(const QString& texto) const;
    std::int32_t StringToLong(const QString& texto) const;
    QString LongToString(std::int32_t fecha) const;

protected:
    bool event(QEvent* evento) override;

private:
    void AnadirCaptions();
    void PresentaBotones();
    bool ValidarFecha();
    void GuardarOpciones();
    void MostrarDestino();
    bool DestinoAceptado();
    void cmdAceptar_Click();
    void cmdOpcImp_Click();
    void cmdCancelar_Click();

    QCheckBox* chkBor_;
    QCheckBox* chkint_;
    QCheckBox* chkadm_;
    QLineEdit* txtFechaPresentacion_;
    QLabel* lblFechaPresentacion_;
    QLabel* lblDestino_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdOpcImp_;
    QPushButton* cmdCancelar_;
    QLabel* picAceptar_;
    QString mascara_;
};
