#pragma once

#include "Cliente/shell/formularios/ventana_tarea.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The import of declarants: the input file, the automatic option, the
// progress of the run and its counters, and where the error log is.
class frmQVImpDeclarantes : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads and shows the window over the main window.
    static void Mostrar();

protected:
    bool CerrarDesdeFuera() override;

private:
    frmQVImpDeclarantes();

    void Form_Load() override;
    QSize Contenido() override;
    void Form_Activate() override;
    void AnadirCaptions();
    void InicializarDatos();
    void MostrarOpciones();

    void cmdModificar_Click();
    void chkAutomatico_Click(bool activado);
    void cmdAceptar_Click();
    void EjecutarImportacion();
    void Salir(const char* evento);

    QLabel* lblFichero_;
    QLabel* lblAviso_;
    QLabel* lblDeclarantes_;
    QLabel* lblNombres_[5];
    QLabel* lblCuentas_[5];
    QLabel* lblFicheroErrores_;
    QLabel* lblFicheroErroresFich_;
    QWidget* fraDeclarantes_;
    QCheckBox* chkAutomatico_;
    QProgressBar* barProgreso_;
    QPushButton* cmdModificar_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    QPushButton* CmdContinuar_;
};
