#pragma once

#include <QDialog>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Cliente/shell/mensajes/errores.h"
#include "Comun/error_ejecucion.h"

class CabeceraDeclarante;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;

// What the theoretical census window and its incidence twin share: a
// frameless modal dialog dragged by its surface, with the declarant block,
// the year box and quarter drop-down of the search, a list under heading
// labels and the Aceptar command back to the form-73K list.
class VentanaCensoTeorico : public QDialog {
    Q_OBJECT
public:
    ~VentanaCensoTeorico() override;

    // Refills the list (the theoretical window recomputes first).
    Q_INVOKABLE virtual void RellenarCenso() = 0;
    // Buscar on exactly while both boxes hold text, and what each twin adds.
    Q_INVOKABLE virtual void PresentaBotones();

protected:
    // One column after the hidden key: its heading label, title string and
    // width in twips (the last one narrower from 17 rows on).
    struct Columna {
        const char* etiqueta;
        int titulo;
        int ancho;
        // It shows quarter names: never narrower than the widest of them.
        bool trimestres = false;
    };

    VentanaCensoTeorico(const char* nombre, const char* nombreMostrado);

    // Shows the dialog modally over the main window, without waiting.
    void MostrarCentrada();
    // Opening steps common to both: the drop-down's picture and the boxes.
    void InicializarDatos();
    void AnadirCaptions();
    // The list's columns, each under a heading label of its own, laid out
    // at once: an empty list shows them too.
    void DefinirColumnas(std::initializer_list<Columna> columnas, int anchoUltimaConBarra);
    // Clears the list and sets up its columns for a buffer of `filas` rows.
    void InicializarLista(int filas);
    // Runs `trabajo`, raising its error with the window's qualified name.
    template <typename Trabajo>
    void Etiquetado(const char* procedimiento, Trabajo&& trabajo);
    // Runs an event's work, ending an error chain in the error dialog.
    template <typename Trabajo>
    void Protegido(const char* evento, Trabajo&& trabajo);

    virtual void cmdBuscar_Click() = 0;
    void cmdAceptar_Click();

    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;
    // Closed from outside (the program ending): it just goes.
    void closeEvent(QCloseEvent* evento) override;

    QTreeWidget* lsvCenso_;
    QVBoxLayout* zonaInferior_;
    QWidget* filaBotones_;
    QLineEdit* txtEjercicio_;
    QLineEdit* txtPeriodo_;
    QPushButton* cmdBuscar_;
    QPushButton* cmdAceptar_;
    // The qualified name in errors ("frmQVCensoTeórico").
    QByteArray nombreMostrado_;

private:
    void txtEjercicio_Change();
    void AbrirListaPeriodos();
    void ElegirPeriodo();
    bool ValidarPeriodo(std::int16_t periodo);

    CabeceraDeclarante* cabecera_;
    QLabel* lblTitulaBusqueda_;
    QLabel* lblEjer_;
    QLabel* lblPer_;
    QToolButton* picPeriodo_;
    QTreeWidget* lsvPeriodos_;
    QWidget* shpColumn_;
    std::vector<Columna> columnas_;
    int anchoUltimaConBarra_ = 0;
    QPoint origenArrastre_;
};

template <typename Trabajo>
void VentanaCensoTeorico::Etiquetado(const char* procedimiento, Trabajo&& trabajo) {
    try {
        trabajo();
    } catch (...) {
        Comun::RelanzarConEtiqueta((nombreMostrado_ + '.' + procedimiento + '\n').toStdString());
    }
}

template <typename Trabajo>
void VentanaCensoTeorico::Protegido(const char* evento, Trabajo&& trabajo) {
    const QByteArray nombre = objectName().toUtf8();
    GeneralQV::EjecutarProtegido(nombre.constData(), (nombre + '.' + evento).constData(),
                                 std::forward<Trabajo>(trabajo));
}
