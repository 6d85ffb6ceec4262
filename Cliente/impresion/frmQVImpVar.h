#pragma once

#include <functional>

#include "Cliente/shell/formularios/dos_listas.h"
#include "Cliente/shell/formularios/ventana_tarea.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The batch print selection: the current declarant's form-073 declarations
// of one exercise and quarter on the left, those to print on the right. A
// task window in the main window's frame; its OK fills the print job and
// opens the print options dialog. After OK (once the dialog has returned)
// and after Cancel it closes and runs the step that its opener gave (the form
// choice); any other way of closing it only closes it. Either way the main
// window's menus come back with it when no other task window is open.
class frmQVImpVar : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads the window into the main window's frame and shows it; false when
    // it could not load (the error dialog has told why) and the user stays
    // where they were. `despues` runs once the window has closed by OK or
    // Cancel.
    static bool Abrir(std::function<void()> despues);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override { return true; }

private:
    explicit frmQVImpVar(std::function<void()> despues);

    void Form_Load() override;
    void Form_Activate() override;

    void AnadirCaptions();
    void InicializarLista();
    void RellenarLista(QTreeWidget* lista);
    void MostrarEjercicioPeriodo();

    void cboEjerDec_Click();
    void cboPerDec_Click();
    void cmdUnoF_Click();
    void cmdTodosF_Click();
    void cmdUnoB_Click();
    void cmdTodosB_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // Empties `vaciar` and fills `llenar` with every declaration.
    void MoverTodos(QTreeWidget* vaciar, QTreeWidget* llenar);
    // Closes the window and runs the next step.
    void Terminar();

    QComboBox* cboEjerDec_;
    QComboBox* cboPerDec_;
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
    GeneralQV::DosListas listas_{};
    std::function<void()> despues_;
};
