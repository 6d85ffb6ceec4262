#pragma once

#include "Cliente/declarantes/bloque_declarante.h"
#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/shell/formularios/lista_con_cabeceras.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Comun/interfaces/_cQVDeclaraciones.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeView;
class QTreeWidget;

namespace GeneralQV {
class ModeloArreglo;
}

// The current declarant's form-73K declarations, and the panel that shows
// the selected one, or a new one, with its movement, exercise, quarter and
// account: list mode and new mode.
class frmQVListaDeclaraciones_73K : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads the window afresh and shows it; a failure is raised and leaves
    // no window open.
    static void Mostrar();

    // Fills the list from the declarant's declarations and loads the row of
    // SelCSCI, the latest, or a new declaration when there is none.
    Q_INVOKABLE void RellenarListaDeclaraciones();
    // The enabled states, the panel title and the count of declarations.
    Q_INVOKABLE void PresentaBotones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;

private:
    frmQVListaDeclaraciones_73K();

    void CrearCabecera(QGridLayout* principal);
    void CrearLista(QGridLayout* principal);
    void CrearPanel();
    void CrearCuentas();
    void Form_Load() override;
    void Form_Activate() override;
    void InicializarLista();
    void AnadirCaptions();
    // The current row, or -1.
    int Fila() const;
    // A text of the current row.
    QString TextoFila(int columna) const;
    // After a read or a save (`desenlace`): true when it was done; false
    // when it met a gone record, and the list then shows what is stored, or
    // the window went with the declarant.
    bool Hecho(RegistrosBorrados::Desenlace desenlace);
    // Reads the list again and shows it with the panel and the commands.
    void Refrescar();

    // The commands, each reporting its own errors.
    void cmdnuedecla_Click();
    void cmdeli_Click();
    void cmdImpOfi_Click();
    void cmdDte_Click();
    void cmdCenso_Click();
    void cmdCerrarDec_Click();
    void cmdAceptar_Click();
    void cmdMaquinas_Click();
    void cmdGenMaq_Click();
    void cmdCancelar_Click();
    void optA_Click();
    void optB_Click();
    void optC_Click();
    void Enlazar();
    // Hands over to the machine list: this window goes once it is on screen.
    void AbrirMaquinas();

    // The panel.
    void CargarDeclaracionSeleccionada();
    void MostrarDeclaracion();
    void NuevaDeclaracion();
    void GuardarCambiosDeclaracion();
    void GuardarNuevaDeclaracion();
    // Stores the declaration, its machines as `maquinas` says, and lists it.
    void GuardarDeclaracion(Comun::MaquinasGuardadas73K maquinas = Comun::kMaquinasQuedan);
    bool ComprobarPeriodo();
    void MostrarMarcoCuenta();
    void MostrarMarco(bool cuenta20);
    void BorrarEjercicio();
    void txtEjercicio_Change();
    void MarcarMovimiento(int tipo);

    // The quarter picker.
    void AbrirPeriodos();
    void ElegirPeriodo();
    void CerrarPeriodos();

    bool bNueva_ = false;
    bool bActivo_ = false;

    GeneralQV::ModeloArreglo* declaraciones_;
    QTreeView* lsvDeclaraciones_;
    GeneralQV::ListaConCabeceras columnas_;
    BloqueDeclarante declarante_;

    QFrame* fraNueDec_;
    QLabel* lblNuevaDec_;
    QLineEdit* txtEjercicio_;
    QLineEdit* txtPeriodo_;
    QToolButton* picPeriodo_;
    QTreeWidget* lsvPeriodos_;
    QFrame* fraCC2014_;
    QFrame* fraIBAN_;
    QLineEdit* txtEntidad_;
    QLineEdit* txtOficina_;
    QLineEdit* txtDC_;
    QLineEdit* txtNoCC_;
    QLineEdit* txtIban_[6];
    QRadioButton* optA_;
    QRadioButton* optB_;
    QRadioButton* optC_;
};
