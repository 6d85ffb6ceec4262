#pragma once

#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/shell/formularios/ventana_tarea.h"

class Digibox;
class QLabel;
class QLineEdit;
class QPushButton;

// The declaration editor: the machine, the premises and the settlement of
// the open form-073 declaration gDeclaraciones, with the amounts recomputed
// when the number of places changes. It returns to the declaration list.
class frmQVDeclaraciones : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads the editor on gDeclaraciones, prepared by its opener, and shows
    // it; a failure is raised and leaves no editor open.
    static void Mostrar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;

private:
    frmQVDeclaraciones();

    QLineEdit* CajaTexto(const char* nombre, const char* campo, int longitud, bool soloCifras);
    QLineEdit* CajaImporte(const char* nombre);
    void Form_Load() override;
    void Form_Activate() override;
    void AnadirCaptions();
    void MostrarDatos();
    void MostrarImportes();
    void cnuPuestos_GotFocus();
    void ComprobarPuestos();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // Stores the declaration; one that went meanwhile is not stored, and
    // the user is told.
    RegistrosBorrados::Desenlace Guardar();
    RegistrosBorrados::Desenlace Cancelar();
    // The list, which selects this declaration.
    void MostrarLista();
    // Back to the list; the editor goes once the list is shown.
    void VolverALista();

    // The places box's number when it last took the focus; at each opening
    // the declaration's stored places, so that only a change recomputes.
    double dblValorIni_ = 0;

    Digibox* cnuPuestos_;
    QLineEdit* txtFecPer_;
    QLineEdit* txtINumLoc_;
    QLineEdit* txtICodPos_;
    QLineEdit* txtTAnual_;
    QLineEdit* txtRAnual_;
    QLineEdit* txtCuota_;
    QLineEdit* txtRecargo_;
    QLineEdit* txtTotalIng_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
};
