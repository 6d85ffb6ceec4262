#pragma once

#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The program's main window: the frame of the task windows, with the menus
// and the toolbar from which every task starts. Closing it ends the program.
class MDIQV : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIQV(QWidget* padre = nullptr);
    ~MDIQV() override;

    // The loaded main window, or none.
    static MDIQV* Instancia();
    // The loaded main window; error 91 when there is none.
    static MDIQV& Principal();

    // Title, menu captions and toolbar tooltips in the current language.
    Q_INVOKABLE void AnadirCaptions();
    // Unloads every loaded window whose name differs from `nombre`; false
    // when one of them refused to close (it keeps unsaved work).
    bool DescargarTodosLosFormularios(const QString& nombre);
    // The main window is closing: the task windows are going with it.
    bool Cerrando() const { return cerrando_; }
    void AbrirDeclaranteReciente(const QString& clave);

    QMdiArea* Marco() const { return mdiArea_; }

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QMenu* CrearMenu(const char* nombre);
    QAction* CrearEntrada(QMenu* menu, const char* nombre, void (MDIQV::*manejador)());
    void CrearBarra();
    void PrimeraActivacion();
    void tlbMdi_ButtonClick(QAction* boton);
    void d_Click(QAction* entrada);

    void mnuNuedec_Click();
    void mnuAbrDec_Click();
    void mnuEliDec_Click();
    void mnuSalir_Click();
    void mnuExport_Click();
    void mnuImportDec_Click();
    void mnuBackup_Click();
    void mnuRestore_Click();
    void mnuPreferencias_Click();
    void mnuDescripAsisOnline_Click();
    void mnuAsisOnline_Click();
    void mnucontind_Click();
    void mnuacerca_Click();

    QMdiArea* mdiArea_;
    QToolBar* tlbMdi_ = nullptr;
    bool primeraActivacion_ = true;
    bool cerrando_ = false;
};
