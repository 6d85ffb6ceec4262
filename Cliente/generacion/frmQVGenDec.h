#pragma once

#include <functional>

#include "Cliente/shell/formularios/dos_listas.h"
#include "Cliente/shell/formularios/ventana_tarea.h"

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// The generation window: the permits offered by the source (the census or
// the earlier form-073 declarations of a chosen exercise and quarter) on the
// left, those to generate on the right, and for form 073 the target exercise
// and quarter. Its Aceptar writes a form-073 declaration, or a machine of the
// current form-73K declaration, for each permit on the right. A task window
// in the main window's frame; every way it closes leads back to the
// declaration list that opened it.
class frmQVGenDec : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads the window into the main window's frame and shows it; false when
    // it could not load (the error dialog has told why). `volver` shows the
    // declaration list again once the window has closed.
    static bool Abrir(std::function<void()> volver);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;

private:
    explicit frmQVGenDec(std::function<void()> volver);

    void Form_Load() override;
    void Form_Activate() override;
    void AnadirCaptions();
    void InicializarLista();
    void RellenarLista(QTreeWidget* lista);
    void SeleccionInicial();
    // The window as wide as what it shows: without the source's quarter boxes
    // (from the census) the lists and all to their right take their place;
    // without the target's (form 73K) it ends after what is left.
    void Encajar(bool cajasFuente, bool cajasDestino);

    void cboEjerDec_Click();
    void cboPerDec_Click();
    void cboEjerDecACrear_Click();
    void cboPerDecACrear_Click();
    void cmdUnoF_Click();
    void cmdTodosF_Click();
    void cmdUnoB_Click();
    void cmdTodosB_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // The run over the rows on the right; true when every row was written.
    bool Generar();
    // Shows the declaration list again, before the window goes.
    void Volver();

    QComboBox* cboEjerDec_;
    QComboBox* cboPerDec_;
    QComboBox* cboEjerDecACrear_;
    QComboBox* cboPerDecACrear_;
    QTreeWidget* lsvDeclaraciones_;
    QTreeWidget* lsvDeclaracionesACrear_;
    QLabel* lblNumPerDec_;
    QLabel* lblNumPerDecACrear_;
    QPushButton* cmdUnoF_;
    QPushButton* cmdTodosF_;
    QPushButton* cmdTodosB_;
    QPushButton* cmdUnoB_;
    QPushButton* cmdAceptar_;
    QPushButton* cmdCancelar_;
    QProgressBar* barRegGuardados_;
    QFrame* shpRegGuardados_;
    GeneralQV::DosListas listas_{};
    std::function<void()> volver_;
};
