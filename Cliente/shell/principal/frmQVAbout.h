#pragma once

#include <QDialog>

class QLabel;

// The About window: the program's title, version and description in the
// current language.
class frmQVAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmQVAbout(QWidget* padre = nullptr);

    // Shows the window modally.
    static void Mostrar(QWidget* padre);

private:
    void cmdAceptar_Click();

    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* lblDescription_;
};
