#pragma once

#include "Cliente/shell/formularios/ventana_tarea.h"

class CabeceraDeclarante;
class Digibox;
class QLineEdit;
class QPushButton;

// The editor of one census record of the current declarant: the machine's
// identification and its place of installation. It edits gCenso as the
// census list prepared it and always returns to the census list.
class frmQVCenso : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    ~frmQVCenso() override;
    // Shows the record that gCenso holds; a failure to load leaves nothing
    // shown and is raised to the command that asked.
    static void Mostrar();

protected:
    bool CerrarDesdeFuera() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    frmQVCenso();

    void Form_Load() override;
    // Its measure is what its contents take once laid out.
    QSize Contenido() override;
    void Form_Activate() override;
    void AnadirCaptions();
    void MostrarRegistro();
    void cnuPuestos_LostFocus();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // Back to the census list, which selects this record's permit.
    void VolverALista();

    CabeceraDeclarante* cabecera_;
    Digibox* cnuPuestos_;
    QLineEdit* txtFecPer_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
};
