#pragma once

#include "Cliente/censo/ventana_censo_teorico.h"

// The incidences met while the theoretical census was derived, with the
// legend of their five kinds.
class frmQVCensoIncidencia : public VentanaCensoTeorico {
    Q_OBJECT
public:
    // Opens over the form-73K list with gCenso's incidences as last
    // computed; returns without waiting.
    static void Mostrar();

    // Fills the list from the incidences as they are, without recomputing.
    void RellenarCenso() override;

private:
    frmQVCensoIncidencia();
    void Form_Load();
    void AnadirCaptions();
    void cmdBuscar_Click() override;
};
