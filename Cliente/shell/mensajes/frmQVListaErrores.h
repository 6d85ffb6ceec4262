#pragma once

#include <QDialog>
#include <QStringList>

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
    // What the faults are about, for the messages that name it.
    inline static QString vSujetoErrores;

    // Shows the list of vBufferErrores modally (or answers a test's point).
    static void Mostrar();
    // The end of every data-entry check: true when `faltas` holds no pair;
    // otherwise they become the list's pairs (about `sujeto`), shown when
    // `mostrar`, and false.
    static bool Comunicar(const Comun::Variant& faltas, bool mostrar = true, const QString& sujeto = QString());

    void AnadirCaptions();
    void RellenarListaDeErrores();

private:
    void reject() override {}  // closes only through its button
    static QStringList filas();

    QTreeWidget* lstListaErrores_;
    QPushButton* cmdAceptar_;
};
