#pragma once

#include "Cliente/shell/formularios/ventana_tarea.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The second step of the export: the file to write, the overwrite question,
// the progress of the export and the way back to the main window.
class frmQVFicheroAExportar : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads and shows the window over the main window.
    static void Mostrar();

protected:
    bool CerrarDesdeFuera() override;
    void AlDescargar() override;

private:
    frmQVFicheroAExportar();

    void Form_Load() override;
    void Form_Activate() override;
    void AnadirCaptions();
    void InicializarDatos();

    void cmdModificar_Click();
    void cmdAceptar_Click();
    void Salir(const char* evento);

    QLabel* lblFichero_;
    QLabel* lblAviso_;
    QProgressBar* barProgreso_;
    QPushButton* cmdModificar_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    QPushButton* CmdContinuar_;
    QWidget* fraFichero_;
};
