#pragma once

#include <QDialog>

#include "Comun/variant.h"

class QPushButton;
class QTreeWidget;

// The data-entry error list: one numbered message per fault, shown modally.
class frmQVListaErrores : public QDialog {
    Q_OBJECT
public:
    explicit frmQVListaErrores(QWidget* padre = nullptr);

    // (group, code) pairs, set by the check before it shows the list.
    inline static Comun::Variant vBufferErrores;

    // Shows the list of vBufferErrores modally (or answers a test's point).
    static void Mostrar();
    // The end of every data-entry check: true when `faltas` holds no pair;
    // otherwise they become the list's pairs, shown when `mostrar`, and false.
    static bool Comunicar(const Comun::Variant& faltas, bool mostrar = true);

    void AnadirCaptions();
    void RellenarListaDeErrores();

private:
    void reject() override {}  // closes only through its button

    QTreeWidget* lstListaErrores_;
    QPushButton* cmdAceptar_;
};
