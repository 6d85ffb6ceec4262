#pragma once

#include "Cliente/shell/formularios/ventana_tarea.h"

class QLabel;
class QPushButton;
class QTreeWidget;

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

    void Form_Load();
    void Form_Activate();
    void AnadirCaptions();
    void InicializarLista();
    void RellenarLista(QTreeWidget* lista);

    void Lista_Click(QTreeWidget* lista);
    // Moves the highlighted row of `origen` to `destino`, kept in NIF order.
    void MoverUno(QTreeWidget* origen, QTreeWidget* destino);
    // Moves the highlighted row of `lista` to the other list.
    void MoverUnoDesde(QTreeWidget* lista);
    void MoverTodos(QTreeWidget* destino);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QPushButton* BotonUno(const QTreeWidget* lista) const;

    QTreeWidget* lsvDeclarantes_;
    QTreeWidget* lsvDeclarantesExp_;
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
