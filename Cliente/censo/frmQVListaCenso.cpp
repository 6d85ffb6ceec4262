/*
 * Runs the task window that lists the stored census rows and passes the chosen one on to be opened
 * or deleted. RellenarCenso has the shared gCenso() object read the records and copies its
 * BufferCenso into the tree; PresentaBotones has to follow, since it makes sure that some row is
 * current and highlighted and switches the buttons that need one. The chosen permit reaches the
 * editor through gCenso(), where Modo tells a new record from a stored one. Commands that lead to
 * another window show it first and call Descargar after, so an error on the way leaves this list
 * open.
 */
#include "frmQVListaCenso.h"

#include <QHeaderView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/cabecera_declarante.h"
#include "Cliente/censo/frmQVCenso.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/lista_con_cabeceras.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVListaCenso";
constexpr int kTitulo = 33;
constexpr int kPreguntaBorrar = 193;

// Columns: permit, model, registry number, serial (twips); the serial
// narrows and the list widens by the scroll bar beyond 16 rows.
constexpr int kAnchos[] = {1300, 2800, 1655, 1670};
// The serial gives up exactly what the bar takes: 1420 + 250 = 1670. The widths therefore total
// 7425 twips with or without the bar, and the heading band keeps its length.
constexpr int kAnchoSerieConBarra = 1420;
constexpr int kBarra = 250;
constexpr int kFilasSinBarra = 16;
// kTitulos, kEtiquetas, kAnchos and kColumnasCenso are read with the same index, so a change in
// the order of columns has to be made in all four. The permit must stay first: PermisoElegido
// takes it from column 0.
constexpr int kTitulos[] = {158, 189, 163, 185};
constexpr const char* kEtiquetas[] = {"lblNoPermiso", "lblModelo", "lblRegistro", "lblSerie"};
// Columns of ListaCenso shown, in the list's order.
constexpr int kColumnasCenso[] = {1, 4, 3, 5};

// Places in pixels.
constexpr int kMargen = 12;
constexpr int kArribaBanda = 96;
constexpr int kAltoBanda = 20;
constexpr int kAltoLista = 340;
constexpr int kAnchoBoton = 100;
constexpr int kAnchoImagen = 24;

int AnchoListaTwips(int filas) {
    // 16 rows still count as a list without a bar; 17 is the first number that narrows the serial.
    const bool barra = filas > kFilasSinBarra;
    return kAnchos[0] + kAnchos[1] + kAnchos[2] + (barra ? kAnchoSerieConBarra + kBarra : kAnchos[3]);
}

}  // namespace

frmQVListaCenso::frmQVListaCenso() : VentanaTarea(kVentana) {
    cabecera_ = new CabeceraDeclarante(this,
                                       {"lblDatosDte", "lblDeclarante", "lblDec", "lblNIF", "lblDNI",
                                        "lblEmpOperadora", "lblEmpOpe"},
                                       74, QPoint(kMargen, 8));
    auto* imagen = GeneralQV::CrearControl<QLabel>(this, "ImgCabecera");
    imagen->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    // Ends flush with the right edge of the list, which starts at kMargen.
    imagen->setGeometry(GeneralQV::TwipsAPixeles(AnchoListaTwips(0)) + kMargen - 32, 8, 32, 32);

    const int anchoLista = GeneralQV::TwipsAPixeles(AnchoListaTwips(0));
    auto* banda = GeneralQV::CrearControl<QFrame>(this, "shpColumn");
    banda->setFrameShape(QFrame::Panel);
    banda->setFrameShadow(QFrame::Raised);
    banda->setGeometry(kMargen, kArribaBanda, anchoLista, kAltoBanda);
    shpColumn_ = banda;
    for (int i = 0; i < 4; ++i) lblColumnas_[i] = GeneralQV::CrearEtiqueta(this, kEtiquetas[i]);

    lsvCenso_ = GeneralQV::CrearListaElementos(this, "lsvCenso");
    lsvCenso_->header()->setStretchLastSection(false);
    lsvCenso_->setAllColumnsShowFocus(true);
    lsvCenso_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvCenso_->setGeometry(kMargen, kArribaBanda + kAltoBanda, anchoLista, kAltoLista);
    lsvCenso_->installEventFilter(this);
    connect(lsvCenso_, &QTreeWidget::itemDoubleClicked, this, [this] {
        GeneralQV::EjecutarProtegido(kVentana, "frmQVListaCenso.lsvCenso_DblClick", [this] {
            if (!PermisoElegido().isNull()) cmdDatCenso_Click();
        });
    });
    // The labels, the band and the list's position must be set by now: the layout starts from the
    // list's x and the band's y. Zero rows gives the widths without a bar, which stay if the
    // census turns out empty.
    InicializarLista(0);

    // `boton` is a reference to the member pointer, so the loop below fills cmdNuevo_ and the
    // others through this table.
    struct Boton {
        QPushButton*& boton;
        const char* nombre;
        const char* imagen;
        QStyle::StandardPixmap dibujo;
        void (frmQVListaCenso::*accion)();
    };
    const Boton botones[] = {
        {cmdNuevo_, "cmdNuevo", "picNuevo", QStyle::SP_FileIcon, &frmQVListaCenso::cmdNuevo_Click},
        {cmdDatCenso_, "cmdDatCenso", "picDatos", QStyle::SP_FileDialogContentsView,
         &frmQVListaCenso::cmdDatCenso_Click},
        {cmdEliminar_, "cmdEliminar", "picEliminar", QStyle::SP_TrashIcon, &frmQVListaCenso::cmdEliminar_Click},
        {cmdDte_, "cmdDte", "picDte", QStyle::SP_DirHomeIcon, &frmQVListaCenso::cmdDte_Click},
        {cmdCerrarDec_, "cmdCerrarDec", "picCerrar", QStyle::SP_DialogCloseButton,
         &frmQVListaCenso::cmdCerrarDec_Click},
    };
    const int arribaBotones = kArribaBanda + kAltoBanda + kAltoLista + 12;
    int izquierda = kMargen;
    for (const Boton& b : botones) {
        b.boton = GeneralQV::CrearBoton(this, b.nombre, QString());
        auto* imagenBoton = GeneralQV::CrearBotonImagen(this, b.imagen, b.dibujo, b.boton);
        imagenBoton->setGeometry(izquierda, arribaBotones + 3, kAnchoImagen - 2, 22);
        b.boton->setGeometry(izquierda + kAnchoImagen, arribaBotones, kAnchoBoton, 28);
        // Each pair takes 24 + 100 + 8 = 132 pixels, so after five buttons `izquierda` has gone
        // from 12 to 672.
        izquierda += kAnchoImagen + kAnchoBoton + 8;
        const QByteArray evento = QByteArray(b.nombre) + "_Click";
        // The name and the method pointer are captured by value because the table is gone once the
        // constructor ends, while the clicks come later.
        connect(b.boton, &QPushButton::clicked, this,
                [this, evento, accion = b.accion] { Comando(evento.constData(), accion); });
    }
    setMinimumSize(std::max(izquierda, kMargen + anchoLista + GeneralQV::TwipsAPixeles(kBarra)) + kMargen,
                   arribaBotones + 28 + kMargen);
}

// The window owns cabecera_. This body runs before the base classes destroy the child widgets, so
// the block goes while they still exist.
frmQVListaCenso::~frmQVListaCenso() { delete cabecera_; }

void frmQVListaCenso::Mostrar() {
    VentanaTarea::Mostrar([] { return new frmQVListaCenso; }, "frmQVListaCenso.Mostrar\n");
}

void frmQVListaCenso::Form_Load() {
    RellenarCenso();
    AnadirCaptions();
}

void frmQVListaCenso::Form_Activate() { PresentaBotones(); }

// The records may have changed in the meantime, so they are read again; the buttons come second
// because they depend on the new rows.
void frmQVListaCenso::AlReanudar() {
    RellenarCenso();
    PresentaBotones();
}

void frmQVListaCenso::AnadirCaptions() {
    setWindowTitle(GeneralQV::CargarTextoConDosPuntos(kTitulo));
    cabecera_->AnadirCaptions();
    for (int i = 0; i < 4; ++i) lblColumnas_[i]->setText(GeneralQV::CargarTexto(kTitulos[i]));
    cmdNuevo_->setText(GeneralQV::CargarTexto(164));
    cmdDatCenso_->setText(GeneralQV::CargarTexto(165));
    cmdEliminar_->setText(GeneralQV::CargarTexto(30));
    cmdDte_->setText(GeneralQV::CargarTexto(2));
    cmdCerrarDec_->setText(GeneralQV::CargarTexto(20));
}

void frmQVListaCenso::InicializarLista(int filas) {
    try {
        const bool barra = filas > kFilasSinBarra;
        lsvCenso_->setColumnCount(4);
        int izquierda = lsvCenso_->x() + GeneralQV::TwipsAPixeles(10);
        // Each call returns the x where the next heading starts, which keeps labels and columns in
        // step. Only the serial, index 3, changes its width with the bar.
        for (int i = 0; i < 4; ++i)
            izquierda = GeneralQV::CabeceraSobreColumna(
                lsvCenso_, i, GeneralQV::TwipsAPixeles(i == 3 && barra ? kAnchoSerieConBarra : kAnchos[i]),
                lblColumnas_[i], izquierda, shpColumn_->y() + 2, kAltoBanda - 4);
        lsvCenso_->resize(GeneralQV::TwipsAPixeles(AnchoListaTwips(filas)), lsvCenso_->height());
        shpColumn_->resize(lsvCenso_->width(), shpColumn_->height());
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaCenso.InicializarLista\n");
    }
}

void frmQVListaCenso::RellenarCenso() {
    try {
        // Emptied before the read, so a failed read or a null buffer leaves no old rows that could
        // still be opened or deleted.
        lsvCenso_->clear();
        cQVCenso& censo = gCenso();
        censo.RellenarCenso();
        const Comun::Variant& buffer = censo.BufferCenso;
        if (buffer.EsNull()) return;
        // The second dimension of the buffer is the row and counts from 1, like the columns in
        // kColumnasCenso.
        const int filas = buffer.UBound(2);
        InicializarLista(filas);
        for (int fila = 1; fila <= filas; ++fila) {
            QStringList textos;
            for (int columna : kColumnasCenso) textos << QString::fromStdString(buffer(columna, fila).CStr());
            lsvCenso_->addTopLevelItem(new QTreeWidgetItem(textos));
        }
        // With no permit to look for, the last row is selected. Otherwise the row whose permit
        // equals SelNUMPER is; if none does, PresentaBotones falls back on the first row.
        if (censo.SelNUMPER.isEmpty()) {
            GeneralQV::SeleccionarUltimoElemento(lsvCenso_);
            return;
        }
        for (int i = 0; i < lsvCenso_->topLevelItemCount(); ++i)
            if (lsvCenso_->topLevelItem(i)->text(0) == censo.SelNUMPER)
                GeneralQV::SeleccionarElemento(lsvCenso_, i + 1);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaCenso.RellenarCenso\n");
    }
}

void frmQVListaCenso::PresentaBotones() {
    const bool filas = lsvCenso_->topLevelItemCount() > 0;
    if (filas) {
        // An existing current row is respected, so the selection made by RellenarCenso survives.
        if (!lsvCenso_->currentItem()) lsvCenso_->setCurrentItem(lsvCenso_->topLevelItem(0));
        lsvCenso_->scrollToItem(lsvCenso_->currentItem());
        lsvCenso_->setFocus();
        // Being current is not enough: PermisoElegido also asks for the highlight, and without it
        // the commands on a row would do nothing.
        lsvCenso_->currentItem()->setSelected(true);
    }
    cmdDatCenso_->setEnabled(filas);
    cmdEliminar_->setEnabled(filas);
}

// The permit of the current row while it is highlighted; a null text otherwise.
QString frmQVListaCenso::PermisoElegido() const {
    QTreeWidgetItem* fila = lsvCenso_->currentItem();
    return fila && fila->isSelected() ? fila->text(0) : QString();
}

bool frmQVListaCenso::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lsvCenso_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            GeneralQV::EjecutarProtegido(kVentana, "frmQVListaCenso.lsvCenso_KeyPress", [this] {
                if (!PermisoElegido().isNull()) cmdDatCenso_Click();
            });
            // The key is consumed even when no row is highlighted, so the tree does not act on it
            // as well.
            return true;
        }
    }
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVListaCenso::cmdNuevo_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // Modo 2 marks a new record: cQVCenso::ValidarDatos then takes any stored record of the permit
    // for a duplicate, without comparing it with the one loaded.
    gCenso().Modo = 2;
    gCenso().InicializarDatos();
    frmQVCenso::Mostrar();
    Descargar();
}

bool frmQVListaCenso::Leido(RegistrosBorrados::Desenlace desenlace) {
    // The first action keeps the window and shows what is stored now; the second unloads it.
    // Callers must stop when the answer is false, as the window may be on its way out.
    return RegistrosBorrados::Atender(
        desenlace,
        [this] {
            RellenarCenso();
            PresentaBotones();
        },
        [this] { Descargar(); });
}

void frmQVListaCenso::cmdDatCenso_Click() {
    const QString permiso = PermisoElegido();
    if (permiso.isNull()) return;
    Comun::Ganchos::PunteroOcupado ocupado;
    gCenso().Modo = 0;
    // The key has to be in place before InicializarDatos runs under Vigilar. Modo 0 makes
    // ValidarDatos accept a stored record whose permit is the one loaded.
    gCenso().NUMPER = permiso;
    if (!Leido(RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Lectura,
                                          [] { gCenso().InicializarDatos(); })))
        return;
    frmQVCenso::Mostrar();
    Descargar();
}

void frmQVListaCenso::cmdEliminar_Click() {
    const QString permiso = PermisoElegido();
    if (permiso.isNull()) return;
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroEspera);
    // Any answer but 1 keeps the record and gives the focus back to the list.
    if (GeneralQV::Mensaje(GeneralQV::CargarTexto(kPreguntaBorrar), windowTitle(), false) != 1) {
        lsvCenso_->setFocus();
        return;
    }
    Comun::Ganchos::PunteroOcupado ocupado;
    // `permiso` is a copy, so it outlives the rows that RellenarCenso clears next.
    gCenso().EliminarRegCenso(permiso);
    RellenarCenso();
    PresentaBotones();
    // With no machine left, the quarter proposed for a new declaration starts again.
    if (lsvCenso_->topLevelItemCount() == 0) gNuevaDec().InicializaDatos();
}

// The declarant editor comes back here when it closes.
void frmQVListaCenso::cmdDte_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // The census list is the declarant editor's return code 4.
    if (!Destinos::EditarDeclarante(4)) return;
    // Lets pending repaints and other events through before this window goes, but holds back
    // clicks and keys, which could start another command here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Descargar();
}

void frmQVListaCenso::Regresar() {
    // Procedencia 3 means that the census was reached from the form-073 list; any other value
    // leads to the form-73K one.
    if (gCenso().Procedencia == 3)
        Destinos::MostrarListaDeclaraciones();
    else
        Destinos::MostrarListaDeclaraciones_73K();
}

void frmQVListaCenso::cmdCerrarDec_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    Regresar();
    Descargar();
}

// Takes the same way back as cmdCerrarDec_Click, but leaves out the call to Descargar.
bool frmQVListaCenso::CerrarDesdeFuera() {
    Regresar();
    return true;
}
