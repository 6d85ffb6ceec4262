#pragma once

#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/shell/formularios/lista_con_cabeceras.h"
#include "Cliente/shell/formularios/ventana_tarea.h"

class QButtonGroup;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeView;

namespace GeneralQV {
class ModeloArreglo;
}

// The machine list of the current form-73K declaration, at most 44, with
// the frame in which one machine is created or edited. Accepting a machine
// stores the declaration first and the machine after it.
class frmQVListaMaquinas_73K : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads the window afresh and shows it; a failure is raised and leaves
    // no window open. A stored declaration that is no longer stored is error
    // RegistroEliminado.
    static void Mostrar();

    // Fills the list from the machine buffer and shows the selected machine.
    Q_INVOKABLE void RellenarListaDeclaraciones();
    // The enabled states and the frame title.
    Q_INVOKABLE void PresentaBotones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;

private:
    frmQVListaMaquinas_73K();

    void CrearCabecera(QGridLayout* principal);
    void CrearLista(QGridLayout* principal);
    void CrearMarco(QGridLayout* principal);
    void Form_Load() override;
    void Form_Activate() override;
    void InicializarLista();
    void AnadirCaptions();
    void MostrarMaquina();
    void RecogerMaquina();
    void ApagarOpciones();
    bool Modificacion() const;

    // The commands, each reporting its own errors.
    void Enlazar();
    void cmdnuedecla_Click();
    void cmdAceptar_Click();
    void CompletarMarcas();
    // After a save of the machines that met a gone record: the machines as
    // stored, or the declaration list when the declaration went too.
    void MostrarGuardadas();
    void cmdCancelar_Click();
    void cmdeli_Click();
    void cmdCerrarDec_Click();
    // Closing a modification with blank marks asks first and blanks every
    // stored mark; false when the user stays.
    bool DejarMarcas();
    // Back to the declaration list: it is on screen before this window goes.
    void VolverALista();

    bool bNueva_ = false;
    bool bActivo_ = false;

    GeneralQV::ModeloArreglo* maquinas_;
    QTreeView* lsvMaquinas_;
    GeneralQV::ListaConCabeceras columnas_;
    QLabel* lblNuevaDec_;
    QLineEdit* txtNumPer_;
    QButtonGroup* marcas_;
    QRadioButton* optA_;
    QRadioButton* optB_;
};
