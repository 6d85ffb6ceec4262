#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// The language dialog of the first start: Spanish or Basque, and whether the
// version check runs at every start. Its texts are in both languages.
class frmQVIdioma : public QDialog {
    Q_OBJECT
public:
    explicit frmQVIdioma(QWidget* padre = nullptr);

    // Shows the dialog modally.
    static void Mostrar(QWidget* padre);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void chkActOnline_Click(bool marcado);
    void Elegir(const char* evento, const QString& codigo);

    QPushButton* cmdCastellano_;
    QPushButton* cmdEuskera_;
    QCheckBox* chkActOnline_;
};
