#pragma once

#include "Cliente/censo/ventana_censo_teorico.h"

// The theoretical census of the current declarant: the machines that its
// form-73K declarations up to a year and quarter leave in operation.
class frmQVCensoTeorico : public VentanaCensoTeorico {
    Q_OBJECT
public:
    // Opens over the form-73K list for gCenso's year and quarter, computing
    // the census; returns without waiting.
    static void Mostrar();

    void RellenarCenso() override;
    void PresentaBotones() override;

private:
    frmQVCensoTeorico();
    void Form_Load();
    void AnadirCaptions();
    void cmdBuscar_Click() override;
    void cmdIncidencias_Click();

    QPushButton* cmdIncidencias_;
};
