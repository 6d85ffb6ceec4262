#pragma once

#include "Cliente/declarantes/registros_borrados.h"
#include "Cliente/shell/formularios/ventana_tarea.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The declarant editor: creates a declarant or changes the current one in
// place, and returns to the window it was opened from (gDeclarante's
// Procedencia: 0 main window, 3 form-073 list, 4 census list, 6 form-73K list).
class frmQVDeclarante : public GeneralQV::VentanaTarea {
    Q_OBJECT
public:
    // Loads and shows the editor for gDeclarante as its opener prepared it.
    static void Mostrar();

    Q_INVOKABLE void AnadirCaptions();
    // Called by the field binder after each change it finds.
    Q_INVOKABLE void PresentaBotones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool CerrarDesdeFuera() override;
    void AlDescargar() override;

private:
    frmQVDeclarante();

    QLineEdit* Caja(const char* nombre, const char* tag, int longitud, int x, int y, int ancho);
    void CrearControles();
    void Form_Load() override;
    void Form_Activate() override;
    void MostrarDatos();

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void Cancelar();
    // Shows the list the editor was opened from; false when none was shown.
    static bool VolverAProcedencia();
    // Reads the current declarant again as stored; one that another copy of
    // the program deleted meanwhile is said gone, and the declarant chooser
    // takes over instead.
    RegistrosBorrados::Desenlace Recargar();
    // A province or municipality code as its box shows it: "08".
    static QString DosCifras(int valor);

    // Address pickers: street type, province and municipality by code or list.
    void MostrarLista(QTreeWidget* lista, QToolButton* boton, QLineEdit* codigo);
    void Elegir(QTreeWidget* lista, QTreeWidgetItem* elemento, bool conIntro);
    void SalirDeCodigo(QLineEdit* codigo);
    bool TeclaEnLista(QTreeWidget* lista, int tecla, const QString& texto);

    // From a press on Cancel until the window goes: leaving a code box then
    // looks nothing up and opens no list.
    bool bCancelando_ = false;

    QLineEdit *txtNIF_, *txtEmpOpe_, *txtNombre_, *txtSiglas_, *txtNomVia_, *txtViaPub_, *txtNumero_, *txtLetra_,
        *txtEscalera_, *txtPiso_, *txtMano_, *txtProvin_, *txtNombreProv_, *txtCPost_, *txtMuni_,
        *txtNombreMunicipio_, *txtTelPre_, *txtTelNum_;
    QToolButton *picSiglas_, *picProvin_, *picMuni_;
    QTreeWidget *lsvSiglas_, *lsvProvin_, *lsvMunicipios_;
    QPushButton *cmdAceptar_, *cmdCancelar_;
};
