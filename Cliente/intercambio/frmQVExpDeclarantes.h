#pragma once

#include "Cliente/shell/formularios/ventana_tarea.h"

class QLabel;
class QPushButton;
class QTreeView;

namespace GeneralQV {
class ModeloArreglo;
}

// The first step of the export: the declarants not chosen on the left, those
// chosen for the export on the right, and buttons that move one or all.
class frmQVExpDeclarantes : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads and shows the window over the main window.
    static void Mostrar();

    Q_INVOKABLE void PresentaBotones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;

private:
    frmQVExpDeclarantes();

    void Form_Load() override;
    void Form_Activate() override;
    void AnadirCaptions();
    void InicializarLista();
    // Every declarant in `lista`, none in the other.
    void RellenarLista(QTreeView* lista);

    void Lista_Click(QTreeView* lista);
    // Moves the highlighted row of `origen` to `destino`, kept in NIF order.
    void MoverUno(QTreeView* origen, QTreeView* destino);
    // Moves the highlighted row of `lista` to the other list.
    void MoverUnoDesde(QTreeView* lista);
    void MoverTodos(QTreeView* destino);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QPushButton* BotonUno(const QTreeView* lista) const;
    GeneralQV::ModeloArreglo* Modelo(const QTreeView* lista) const;

    GeneralQV::ModeloArreglo* existentes_;
    GeneralQV::ModeloArreglo* elegidos_;
    QTreeView* lsvDeclarantes_;
    QTreeView* lsvDeclarantesExp_;
    QPushButton* cmdUnoF_;
    QPushButton* cmdTodosF_;
    QPushButton* cmdUnoB_;
    QPushButton* cmdTodosB_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    QLabel* lblDecExis_;
    QLabel* lblDecAExp_;
    QLabel* lblNumero_[2];
    QLabel* lblNombre_[2];
    bool activada_ = false;
};
