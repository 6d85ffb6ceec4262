#pragma once

#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/shell/formularios/ventana_tarea.h"

class CabeceraDeclarante;
class QLabel;
class QPushButton;
class QTreeWidget;

// The census of the current declarant, one row per machine permit, from
// which records are created, opened in the census editor and deleted; it
// returns to the list of declarations it was reached from.
class frmQVListaCenso : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    ~frmQVListaCenso() override;
    // Loads the list and shows it; a failure to load leaves nothing shown
    // and is raised to the command that asked.
    static void Mostrar();

    // (Re)reads the census and fills the list.
    Q_INVOKABLE void RellenarCenso();
    Q_INVOKABLE void PresentaBotones();

protected:
    bool CerrarDesdeFuera() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    frmQVListaCenso();

    void Form_Load() override;
    void Form_Activate() override;
    void AlReanudar() override;
    void AnadirCaptions();
    void InicializarLista(int filas);
    QString PermisoElegido() const;
    // After a read (`desenlace`): true when it was done; false when it met a
    // gone record, and the list then shows what is stored, or the window went
    // with the declarant.
    bool Leido(RegistrosBorrados::Desenlace desenlace);

    void cmdNuevo_Click();
    void cmdDatCenso_Click();
    void cmdEliminar_Click();
    void cmdDte_Click();
    void cmdCerrarDec_Click();
    // Shows the list that the census was reached from.
    void Regresar();

    CabeceraDeclarante* cabecera_;
    QTreeWidget* lsvCenso_;
    QWidget* shpColumn_;
    QLabel* lblColumnas_[4];
    QPushButton* cmdNuevo_;
    QPushButton* cmdDatCenso_;
    QPushButton* cmdEliminar_;
    QPushButton* cmdDte_;
    QPushButton* cmdCerrarDec_;
};
