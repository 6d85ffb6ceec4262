#pragma once

#include <QString>

#include "Cliente/declarantes/bloque_declarante.h"
#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/shell/formularios/lista_con_cabeceras.h"
#include "Cliente/shell/formularios/ventana_tarea.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;
class QTreeWidget;

namespace GeneralQV {
class ModeloArreglo;
}

// The current declarant's form-073 declarations with their amounts, and the
// panel in which a new one is started: list mode and new-declaration mode.
class frmQVListaDeclaraciones : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads the list afresh and shows it; a failure is raised and leaves no
    // list open.
    static void Mostrar();

    // Fills the rows from the model and selects SelCSCI's row or the latest.
    Q_INVOKABLE void RellenarListaDeclaraciones();
    // Applies the mode: the panel, or the list with its commands.
    Q_INVOKABLE void PresentaBotones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;
    void AlDescargar() override;

private:
    frmQVListaDeclaraciones();

    void CrearPanel();
    void Form_Load() override;
    void Form_Activate() override;
    void InicializarColumnas(int filas);
    void AnadirCaptions();
    bool FilaElegida() const;
    // The current row, or -1.
    int Fila() const;
    // A text of the current row.
    QString TextoFila(int columna) const;
    // After a read or a save (`desenlace`): true when it was done; false
    // when it met a gone record, and the list then shows what is stored, or
    // the window went with the declarant.
    bool Hecho(RegistrosBorrados::Desenlace desenlace);
    // Reads the list again and shows it, with its commands.
    void Refrescar();

    // The commands, each reporting its own errors.
    void AbrirDeclaracion();
    void cmdDte_Click();
    void cmdeli_Click();
    void cmdnuedecla_Click();
    void cmdCerrarDec_Click();
    void cmdImpOfi_Click();
    void cmdCenso_Click();
    void cmdGenerarDec_Click();
    void cmdImpVarias_Click();
    void Cerrar();

    // The new-declaration panel.
    void MostrarNuevaDeclaracion();
    void OcultarNuevaDeclaracion();
    void AceptarNuevaDeclaracion();
    void CancelarNuevaDeclaracion();
    bool ValidarPeriodo(const QString& nombre);
    void LimpiarEjercicio();
    void txtEjercicio_Change();
    void txtNumPer_Change();
    void AbrirPeriodos();
    void ElegirPeriodo();
    void CerrarPeriodos();
    QString TituloAvisos() const;

    bool blnNuevaDeclaracion_ = false;

    GeneralQV::ModeloArreglo* declaraciones_;
    QTreeView* lsvDeclaraciones_;
    GeneralQV::ListaConCabeceras columnas_;
    BloqueDeclarante declarante_;

    QFrame* shpNueva1_;
    QLineEdit* txtEjercicio_;
    QLineEdit* txtPeriodo_;
    QLineEdit* txtTipoPer_;
    QLineEdit* txtNumPer_;
    QToolButton* picPeriodo_;
    QTreeWidget* lsvPeriodos_;
    QToolButton* ImgNueva_[2];
};
