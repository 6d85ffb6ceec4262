/*
 * Computes the theoretical census of gCenso's year and quarter and lists the rows whose state is
 * blank or A. Unlike the incidences window, each filling asks the server again, which also renews
 * the incidences. The state of the incidences button therefore has to be set after the filling, as
 * both the loading and the search do. That button closes this window and opens the one that lists
 * the incidences.
 */
#include "frmQVCensoTeorico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/frmQVCensoIncidencia.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/periodos.h"

namespace {

constexpr int kConBarra = 1450;
// Pixels added on each side of a long caption.
constexpr int kAireBoton = 8;

}  // namespace

frmQVCensoTeorico::frmQVCensoTeorico() : VentanaCensoTeorico("frmQVCensoTeorico", "frmQVCensoTeórico") {
    setWindowTitle(QStringLiteral("Censo teórico"));
    DefinirColumnas({{"lblEjercicio", 37, 1700}, {"lblPeriodo", 38, 1700, true}, {"lblPermiso", 158, 1700}}, kConBarra);
    cmdIncidencias_ = GeneralQV::CrearBoton(filaBotones_, "cmdIncidencias", QString());
    // Relies on the base class giving the button row a horizontal layout; the cast itself checks
    // nothing, so another kind of layout there would break the insertions.
    auto* fila = static_cast<QHBoxLayout*>(filaBotones_->layout());
    // Positions 0 and 1 put the picture and its button ahead of what the base class has already
    // placed in the row.
    fila->insertWidget(0, GeneralQV::CrearBotonImagen(filaBotones_, "picEditarIncidencias",
                                                      QStyle::SP_FileDialogInfoView, cmdIncidencias_));
    fila->insertWidget(1, cmdIncidencias_);
    connect(cmdIncidencias_, &QPushButton::clicked, this, [this] {
        Protegido("cmdIncidencias_Click", [this] { cmdIncidencias_Click(); });
    });
}

void frmQVCensoTeorico::Mostrar() {
    auto* ventana = new frmQVCensoTeorico;
    ventana->Form_Load();
    ventana->MostrarCentrada();
}

void frmQVCensoTeorico::Form_Load() {
    Protegido("Form_Load", [this] {
        InicializarDatos();
        RellenarCenso();
        AnadirCaptions();
        // Goes after RellenarCenso, because it looks at the incidences that the filling has just
        // computed.
        PresentaBotones();
    });
}

void frmQVCensoTeorico::AnadirCaptions() {
    VentanaCensoTeorico::AnadirCaptions();
    cmdIncidencias_->setText(GeneralQV::CargarTexto(249));
    // Room on both sides of its caption, as the shorter captions of the other buttons have.
    cmdIncidencias_->setMinimumWidth(cmdIncidencias_->sizeHint().width() + 2 * kAireBoton);
    findChild<QLabel*>(QStringLiteral("lblEjercicio"))->setText(GeneralQV::CargarTexto(37));
    findChild<QLabel*>(QStringLiteral("lblPeriodo"))->setText(GeneralQV::CargarTexto(38));
    findChild<QLabel*>(QStringLiteral("lblPermiso"))->setText(GeneralQV::CargarTexto(158));
}

void frmQVCensoTeorico::RellenarCenso() {
    Etiquetado("RellenarCenso", [this] {
        lsvCenso_->clear();
        cQVCenso& censo = gCenso();
        // Replaces both buffers in gCenso, so the reference to the census rows is taken after it.
        censo.RellenarCensoTeorico();
        const Comun::Variant& buffer = censo.BufferCensoTeorico;
        if (buffer.EsNull()) return;
        const int filas = buffer.UBound(2) - buffer.LBound(2) + 1;
        InicializarLista(filas);
        // Rows made apart and added at once.
        QList<QTreeWidgetItem*> visibles;
        for (int i = buffer.LBound(2); i <= buffer.UBound(2); ++i) {
            const Comun::Variant& estado = buffer(4, i);
            // A row without a state is left out, which is not the same as a blank state, shown
            // below.
            if (estado.EsNull()) continue;
            const QString marca = QString::fromStdString(estado.CStr());
            // Blanks are trimmed only to find an empty state; the comparison with A is exact. So
            // "", "  " and "A" are shown, while "B" and "A " are skipped.
            if (!marca.trimmed().isEmpty() && marca != QLatin1String("A")) continue;
            visibles << new QTreeWidgetItem(
                QStringList{QString::fromStdString(buffer(0, i).CStr()), QString::fromStdString(buffer(1, i).CStr()),
                            GeneralQV::DameStringPeriodo(buffer(2, i).CInt()),
                            QString::fromStdString(buffer(3, i).CStr())});
        }
        // From here on the list owns the items and deletes them when it is cleared.
        lsvCenso_->addTopLevelItems(visibles);
    });
}

void frmQVCensoTeorico::PresentaBotones() {
    VentanaCensoTeorico::PresentaBotones();
    // A Null buffer means that there are no incidences, so there would be nothing to open.
    cmdIncidencias_->setEnabled(!gCenso().BufferIncidencias.EsNull());
}

void frmQVCensoTeorico::cmdBuscar_Click() {
    RellenarCenso();
    PresentaBotones();
}

void frmQVCensoTeorico::cmdIncidencias_Click() {
    // The incidences stay in gCenso and not in this window, so closing it first loses nothing, and
    // the next window shows them without computing again.
    close();
    frmQVCensoIncidencia::Mostrar();
}
