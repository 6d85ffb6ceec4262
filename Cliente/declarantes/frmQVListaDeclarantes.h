#pragma once

#include "Cliente/shell/formularios/ventana_tarea.h"

class QLabel;
class QPushButton;
class QToolButton;
class QTreeView;

namespace GeneralQV {
class ModeloArreglo;
}

// The declarant chooser: every stored declarant, to open one (mode 0 of
// gListaDeclarantes) or to delete one with everything it owns (any other mode).
class frmQVListaDeclarantes : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads and shows the chooser in the mode that gListaDeclarantes holds.
    static void Mostrar();

    Q_INVOKABLE void PresentaBotones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;

private:
    frmQVListaDeclarantes();

    void Form_Load() override;
    void Form_Activate() override;
    void InicializarDatos();
    void InicializarLista();
    void RellenarLista();
    void AnadirCaptions();
    void Ordenar(int columna);

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // What the accept command does; errors go to the caller.
    void Aceptar();
    void Cancelar();

    GeneralQV::ModeloArreglo* declarantes_;
    QTreeView* lsvDeclarantes_;
    QLabel* picOrden_;
    QLabel* lblCabecera_;
    QLabel* lblDeclarantes_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    QToolButton* picAceptar_;
    QLabel* lblCol_[4];
};
