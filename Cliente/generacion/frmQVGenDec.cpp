/*
 * Reads permits from the census or from earlier declarations into a left list, lets the user carry
 * them to a right list, and writes a declaration or a machine for the rows there. The shared
 * context gGenDec() decides the source (Antiguas) and the form (Declaracion), and the four quarter
 * boxes write their choices straight back into it. Form_Load fills the boxes before it selects in
 * them, then hides what the mode lacks and fits the width. Accepting runs Generar row by row.
 * Closing goes through Volver, which calls the opener's callback once, before the window unloads.
 */
#include "frmQVGenDec.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/generacion/generacion.h"
#include "Cliente/shell/formularios/caja_eleccion.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/dos_listas.h"
#include "Cliente/shell/formularios/entrada_bloqueada.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVGenDec";
// The design size in twips, with the quarter boxes of both sides in place. Encajar may narrow the
// width at load; the height stays.
constexpr int kAncho = 10380;
constexpr int kAlto = 5600;

// Texts of the string table.
constexpr int kAceptar = 28;
constexpr int kCancelar = 29;
constexpr int kEjercicio = 37;
constexpr int kPeriodo = 38;
constexpr int kDeclaracionesExistentes = 76;
constexpr int kDeclaracionesACrear = 77;
constexpr int kNumPermiso = 158;
constexpr int kDesdeCenso = 195;
constexpr int kDesdeDeclaraciones = 196;
constexpr int kMaquinasDeclaraciones = 259;
constexpr int kMaquinasACrear = 260;
constexpr int kMaquinasCenso = 261;
constexpr int kTituloLimiteMaquinas = 235;
constexpr int kLimiteMaquinas = 263;

// Each list's width: its permit column and the room of a vertical scroll bar
// beside it, in twips.
constexpr int kAnchoLista = 1800 + 250;

// The headings sit in the strip above the lists: 1215 - 990 = 225 twips high.
constexpr int kArribaListas = 1215;
constexpr int kArribaCabeceras = 990;
// The window's margin left of the source's quarter boxes (twips).
constexpr int kMargen = 390;

using GeneralQV::ColocarTwips;
using GeneralQV::TwipsAPixeles;

// A sunken box that serves as the border of a group of controls, and as the holder of the progress
// bar.
QFrame* Forma(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho, int alto) {
    auto* marco = GeneralQV::CrearControl<QFrame>(padre, nombre);
    marco->setFrameShape(QFrame::Box);
    marco->setFrameShadow(QFrame::Sunken);
    ColocarTwips(marco, izquierda, arriba, ancho, alto);
    return marco;
}

// The permit column fills the list, beside the scroll bar when it shows: the
// highlight of a row spans the list as its heading does.
QTreeWidget* Lista(QWidget* padre, const char* nombre, int izquierda) {
    QTreeWidget* lista = GeneralQV::CrearListaPermisos(padre, nombre, izquierda, kAnchoLista);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return lista;
}

// The trimmed text of a buffer cell, so that padding in the source reaches neither the permit
// check nor the row's key.
QString Texto(const Comun::Variant& valor) { return QString::fromStdString(valor.CStr()).trimmed(); }

// Declaracion 1 is form 73K; any other value is handled as form 073.
bool Formulario073() { return gGenDec().Declaracion != 1; }

}  // namespace

// Builds the controls without their texts. AnadirCaptions and SeleccionInicial later find many of
// them by the object names given here and use the result without a null check, so a name must be
// changed in both places.
frmQVGenDec::frmQVGenDec(std::function<void()> volver) : VentanaTarea(kVentana), volver_(std::move(volver)) {
    QFont negrita = font();
    negrita.setBold(true);
    QLabel* lblDecExis = GeneralQV::CrearEtiqueta(this, "lblDecExis");
    lblDecExis->setFont(negrita);
    ColocarTwips(lblDecExis, 390, 435, 3900, 255);
    QLabel* lblDecACrear = GeneralQV::CrearEtiqueta(this, "lblDecACrear");
    lblDecACrear->setFont(negrita);
    ColocarTwips(lblDecACrear, 6015, 435, 4200, 255);

    // The border is created before the controls it surrounds: later siblings are stacked above
    // earlier ones, so it does not cover them.
    Forma(this, "shpDecExis", 390, 1155, 1830, 1770);
    ColocarTwips(GeneralQV::CrearEtiqueta(this, "lblEjerDec"), 465, 1275, 1650, 255);
    cboEjerDec_ = GeneralQV::CrearControl<QComboBox>(this, "cboEjerDec");
    ColocarTwips(cboEjerDec_, 480, 1560, 1245, 330);
    ColocarTwips(GeneralQV::CrearEtiqueta(this, "lblPerDec"), 465, 2055, 1650, 255);
    cboPerDec_ = GeneralQV::CrearControl<QComboBox>(this, "cboPerDec");
    ColocarTwips(cboPerDec_, 480, 2340, 1650, 330);

    Forma(this, "shpDecACrear", 8385, 1155, 1830, 1770);
    ColocarTwips(GeneralQV::CrearEtiqueta(this, "lblEjerDecACrear"), 8460, 1275, 1650, 255);
    cboEjerDecACrear_ = GeneralQV::CrearControl<QComboBox>(this, "cboEjerDecACrear");
    ColocarTwips(cboEjerDecACrear_, 8475, 1560, 1245, 330);
    ColocarTwips(GeneralQV::CrearEtiqueta(this, "lblPerDecACrear"), 8460, 2055, 1650, 255);
    cboPerDecACrear_ = GeneralQV::CrearControl<QComboBox>(this, "cboPerDecACrear");
    ColocarTwips(cboPerDecACrear_, 8475, 2340, 1650, 330);

    Forma(this, "shpFuente", 2400, kArribaCabeceras, kAnchoLista, kArribaListas - kArribaCabeceras);
    Forma(this, "shpDestino", 6015, kArribaCabeceras, kAnchoLista, kArribaListas - kArribaCabeceras);
    lsvDeclaraciones_ = Lista(this, "lsvDeclaraciones", 2400);
    lsvDeclaracionesACrear_ = Lista(this, "lsvDeclaracionesACrear", 6015);
    // Each heading as wide as its list.
    lblNumPerDec_ = GeneralQV::CrearCabecera(this, "lblNumPerDec", lsvDeclaraciones_, lsvDeclaraciones_->width());
    lblNumPerDecACrear_ = GeneralQV::CrearCabecera(this, "lblNumPerDecACrear", lsvDeclaracionesACrear_,
                                                   lsvDeclaracionesACrear_->width());

    cmdUnoF_ = GeneralQV::CrearFlecha(this, "cmdUnoF", QStyle::SP_ArrowRight, 1335);
    cmdTodosF_ = GeneralQV::CrearFlecha(this, "cmdTodosF", QStyle::SP_MediaSeekForward, 1815);
    cmdTodosB_ = GeneralQV::CrearFlecha(this, "cmdTodosB", QStyle::SP_MediaSeekBackward, 3495);
    cmdUnoB_ = GeneralQV::CrearFlecha(this, "cmdUnoB", QStyle::SP_ArrowLeft, 3975);

    // The bar is a child of this frame, so showing or hiding the frame does the same to the bar.
    // SeleccionInicial hides it and Generar shows it with the first row that passes its check.
    shpRegGuardados_ = Forma(this, "shpRegGuardados", 2400, 4470, 5865, 375);
    barRegGuardados_ = GeneralQV::CrearControl<QProgressBar>(shpRegGuardados_, "barRegGuardados");
    barRegGuardados_->setTextVisible(false);
    barRegGuardados_->setGeometry(2, 2, shpRegGuardados_->width() - 4, shpRegGuardados_->height() - 4);

    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", {});
    ColocarTwips(cmdAceptar_, 3390, 5010, 1755, 360);
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", {});
    ColocarTwips(cmdCancelar_, 5490, 5010, 1755, 360);
    QLabel* picAceptar = GeneralQV::IconoPulsable(this, "picAceptar", cmdAceptar_, QStyle::SP_DialogOkButton);
    GeneralQV::IconoPulsable(this, "picCancelar", cmdCancelar_, QStyle::SP_DialogCancelButton);
    // Filled only now because it holds the pointers of controls created above. It then handles
    // moving rows between the two lists and the state of the buttons for the command methods
    // below.
    listas_ = {lsvDeclaraciones_, lsvDeclaracionesACrear_, cmdUnoF_, cmdTodosF_, cmdTodosB_, cmdUnoB_, cmdAceptar_, picAceptar};
    listas_.SeguirFilaActual(this);

    const QList<QWidget*> orden{cboEjerDec_, cboPerDec_, lsvDeclaraciones_, cmdUnoF_, cmdTodosF_,
                                cmdTodosB_,  cmdUnoB_,   lsvDeclaracionesACrear_, cboEjerDecACrear_,
                                cboPerDecACrear_, cmdAceptar_, cmdCancelar_};
    // Links neighbours in pairs: the 12 controls need 11 calls, each continuing from the control
    // before.
    for (qsizetype i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
    setFixedSize(TwipsAPixeles(kAncho), TwipsAPixeles(kAlto));

    // The signal `activated` comes from a choice by the user, not from setCurrentIndex.
    // SeleccionInicial can therefore preset the boxes without reloading the list, but has to store
    // the target quarter in the context itself.
    connect(cboEjerDec_, &QComboBox::activated, this, Orden("cboEjerDec_Click", &frmQVGenDec::cboEjerDec_Click));
    connect(cboPerDec_, &QComboBox::activated, this, Orden("cboPerDec_Click", &frmQVGenDec::cboPerDec_Click));
    connect(cboEjerDecACrear_, &QComboBox::activated, this,
            Orden("cboEjerDecACrear_Click", &frmQVGenDec::cboEjerDecACrear_Click));
    connect(cboPerDecACrear_, &QComboBox::activated, this,
            Orden("cboPerDecACrear_Click", &frmQVGenDec::cboPerDecACrear_Click));
    connect(cmdUnoF_, &QPushButton::clicked, this, Orden("cmdUnoF_Click", &frmQVGenDec::cmdUnoF_Click));
    connect(cmdTodosF_, &QPushButton::clicked, this, Orden("cmdTodosF_Click", &frmQVGenDec::cmdTodosF_Click));
    connect(cmdUnoB_, &QPushButton::clicked, this, Orden("cmdUnoB_Click", &frmQVGenDec::cmdUnoB_Click));
    connect(cmdTodosB_, &QPushButton::clicked, this, Orden("cmdTodosB_Click", &frmQVGenDec::cmdTodosB_Click));
    // Connected directly, unlike the other buttons, because cmdAceptar_Click does its own error
    // handling in two separate stages.
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVGenDec::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, Orden("cmdCancelar_Click", &frmQVGenDec::cmdCancelar_Click));
    // A double click on a row does what the single arrow leading out of that list does.
    connect(lsvDeclaraciones_, &QTreeWidget::itemDoubleClicked, this,
            Orden("lsvDeclaraciones_DblClick", &frmQVGenDec::cmdUnoF_Click));
    connect(lsvDeclaracionesACrear_, &QTreeWidget::itemDoubleClicked, this,
            Orden("lsvDeclaracionesACrear_DblClick", &frmQVGenDec::cmdUnoB_Click));
    for (QTreeWidget* lista : {lsvDeclaraciones_, lsvDeclaracionesACrear_}) {
        // Both objects need the filter: in a Qt scroll area keys go to the list itself, while
        // mouse events go to its viewport.
        lista->installEventFilter(this);
        lista->viewport()->installEventFilter(this);
    }
    // Only a pick from its list changes a box: neither the keyboard nor the mouse wheel.
    for (QComboBox* combo : {cboEjerDec_, cboPerDec_, cboEjerDecACrear_, cboPerDecACrear_})
        GeneralQV::CajaDeEleccion(combo, false);
}

bool frmQVGenDec::Abrir(std::function<void()> volver) {
    // A loaded one keeps the way back it was given.
    return VentanaTarea::Abrir([&] { return new frmQVGenDec(std::move(volver)); });
}

// The order matters: the boxes need their items before SeleccionInicial looks up texts in them,
// and the source list needs its rows before the first one can be selected.
void frmQVGenDec::Form_Load() {
    // Reading what the source offers takes a while: the busy pointer meanwhile.
    Comun::Ganchos::PunteroOcupado ocupado;
    AnadirCaptions();
    cQVGenDec& contexto = gGenDec();
    cQVListaDeclaraciones& lista = gListaDeclaraciones();
    lista.NumeroDeDeclaraciones(0, 0);
    // With no declarations counted, the context is not initialised and keeps the values it already
    // had.
    if (lista.NumDecla > 0) contexto.InicializarDatos();
    for (QComboBox* combo : {cboEjerDec_, cboEjerDecACrear_})
        for (int ejercicio = GeneralQV::EjercicioMinimo; ejercicio <= GeneralQV::EjercicioMaximo; ++ejercicio)
            combo->addItem(QString::number(ejercicio));
    // The boxes hold period names, not numbers; the handlers turn a name back into its number with
    // ObtenerPeriodo.
    for (QComboBox* combo : {cboPerDec_, cboPerDecACrear_})
        for (std::int16_t periodo = 1; periodo <= 4; ++periodo) combo->addItem(GeneralQV::DameStringPeriodo(periodo));
    InicializarLista();
    RellenarLista(lsvDeclaraciones_);
    SeleccionInicial();
    listas_.PresentaBotones();
}

void frmQVGenDec::Form_Activate() { lsvDeclaraciones_->setFocus(); }

// The window title depends on the source alone. The list titles depend on the form too: form 073
// uses the same pair for both sources, while form 73K names its source.
void frmQVGenDec::AnadirCaptions() {
    using GeneralQV::CargarTexto;
    const cQVGenDec& contexto = gGenDec();
    setWindowTitle(CargarTexto(contexto.Antiguas ? kDesdeDeclaraciones : kDesdeCenso).trimmed());
    cmdAceptar_->setText(CargarTexto(kAceptar));
    cmdCancelar_->setText(CargarTexto(kCancelar));
    for (const char* nombre : {"lblEjerDec", "lblEjerDecACrear"})
        findChild<QLabel*>(QLatin1String(nombre))->setText(CargarTexto(kEjercicio).trimmed());
    for (const char* nombre : {"lblPerDec", "lblPerDecACrear"})
        findChild<QLabel*>(QLatin1String(nombre))->setText(CargarTexto(kPeriodo));
    int fuente = kDeclaracionesExistentes;
    int destino = kDeclaracionesACrear;
    if (!Formulario073()) {
        fuente = contexto.Antiguas ? kMaquinasDeclaraciones : kMaquinasCenso;
        destino = kMaquinasACrear;
    }
    // Each title as wide as its text: a window without the target's boxes ends after its list.
    for (const auto& [nombre, texto] : {std::pair{"lblDecExis", CargarTexto(fuente).trimmed()},
                                        std::pair{"lblDecACrear", CargarTexto(destino)}}) {
        auto* titulo = findChild<QLabel*>(QLatin1String(nombre));
        titulo->setText(texto);
        // Only the width follows the text. Encajar measures these labels afterwards, so a long
        // title can widen the window.
        titulo->resize(titulo->sizeHint().width(), titulo->height());
    }
}

void frmQVGenDec::InicializarLista() {
    try {
        lsvDeclaraciones_->clear();
        lsvDeclaracionesACrear_->clear();
        const QString titulo = GeneralQV::CargarTexto(kNumPermiso) + QLatin1Char(' ');
        for (QLabel* cabecera : {lblNumPerDec_, lblNumPerDecACrear_}) cabecera->setText(titulo);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVGenDec.InicializarLista\n");
    }
}

// Reads the source again and puts its rows into `lista`, which may be either list. The right list
// is emptied in both cases, so a reload on the left also drops the permits already carried over.
void frmQVGenDec::RellenarLista(QTreeWidget* lista) {
    try {
        lista->clear();
        lsvDeclaracionesACrear_->clear();
        // Rows are added in source order; with sorting on, the tree would move them as they come.
        // The commands that carry everything across sort afterwards with OrdenarPorPermiso.
        lista->setSortingEnabled(false);
        cQVGenDec& contexto = gGenDec();
        // Whichever the source, the rows are then taken from vBufferDec; the census rows are
        // assigned to it here.
        if (contexto.Antiguas)
            contexto.CargarDecDesdeAntiguas(true);
        else {
            cQVCenso& censo = gCenso();
            censo.RellenarCenso();
            contexto.vBufferDec = censo.BufferCenso;
        }
        const Comun::Variant& filas = contexto.vBufferDec;
        // A buffer that is not an array means no rows: the list stays empty and is disabled below.
        if (filas.EsArreglo()) {
            // Empties both lists again and so has to come before the rows are added.
            InicializarLista();
            // Rows count from 1 up to and including UBound(2). Column 0 gives the row's key and
            // column 1 its permit.
            for (int fila = 1; fila <= filas.UBound(2); ++fila) {
                const QString permiso = Texto(filas(1, fila));
                // Permits that PermisoDeJuego rejects never reach the list, so they cannot be
                // carried over or generated.
                if (cQVNuevaDec::PermisoDeJuego(permiso)) GeneralQV::AnadirElemento(lista, Texto(filas(0, fila)), permiso);
            }
        }
        // A list without rows is disabled, whichever source row came last.
        lista->setEnabled(lista->topLevelItemCount() > 0);
        lista->clearSelection();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVGenDec.RellenarLista\n");
    }
}

void frmQVGenDec::SeleccionInicial() {
    cQVGenDec& contexto = gGenDec();
    // A quarter that the boxes do not offer gives index -1 from findText, which leaves the box
    // blank.
    cboEjerDec_->setCurrentIndex(cboEjerDec_->findText(QString::number(contexto.EjerDec)));
    cboPerDec_->setCurrentIndex(cboPerDec_->findText(GeneralQV::DameStringPeriodo(contexto.PerDec)));
    const bool f073 = Formulario073();
    if (f073) {
        cQVNuevaDec& cabecera = gNuevaDec();
        // Has to run before Ejercicio and Periodo are read below, as it works out the proposal
        // from the listed declarations. Ejercicio 0 is shown as a blank box.
        cabecera.Sugerencia(gListaDeclaraciones().BufferDeclaraciones);
        cboEjerDecACrear_->setCurrentIndex(
            cabecera.Ejercicio == 0 ? -1 : cboEjerDecACrear_->findText(QString::number(cabecera.Ejercicio)));
        cboPerDecACrear_->setCurrentIndex(cboPerDecACrear_->findText(GeneralQV::DameStringPeriodo(cabecera.Periodo)));
        // Presetting the boxes does not run their handlers, so the proposal is copied here.
        // Without this, accepting an untouched proposal would generate for the context's previous
        // target quarter.
        contexto.EjerDecACrear = cabecera.Ejercicio;
        contexto.PerDecACrear = cabecera.Periodo;
    }
    GeneralQV::SeleccionarPrimerElemento(lsvDeclaraciones_);
    shpRegGuardados_->hide();
    const bool origen = contexto.Antiguas;
    for (const char* nombre : {"cboEjerDec", "cboPerDec", "shpDecExis", "lblEjerDec", "lblPerDec"})
        findChild<QWidget*>(QLatin1String(nombre))->setVisible(origen);
    for (const char* nombre : {"cboEjerDecACrear", "cboPerDecACrear", "shpDecACrear", "lblEjerDecACrear", "lblPerDecACrear"})
        findChild<QWidget*>(QLatin1String(nombre))->setVisible(f073);
    // Comes after the visibility changes, because Encajar leaves hidden controls out of its
    // measuring.
    Encajar(origen, f073);
}

// With both groups of boxes the width stays 10380 twips. Without the source's, the left list goes
// from 2400 to the margin at 390, a step of 2010, and the width becomes 8370. Without the
// target's, the width is measured from the visible controls instead.
void frmQVGenDec::Encajar(bool cajasFuente, bool cajasDestino) {
    const int margen = TwipsAPixeles(kMargen);
    const int paso = cajasFuente ? 0 : lsvDeclaraciones_->x() - margen;
    if (paso > 0)
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->x() >= lsvDeclaraciones_->x()) control->move(control->x() - paso, control->y());
    int ancho = TwipsAPixeles(kAncho) - paso;
    if (!cajasDestino) {
        int derecha = 0;
        for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisibleTo(this)) derecha = std::max(derecha, control->geometry().right() + 1);
        // The hidden progress frame is not counted. It ends at 8265 twips against 8065 for the
        // right list, and those 200 fit within the margin of 390.
        ancho = derecha + margen;
    }
    setFixedSize(ancho, height());
}

// Another source quarter offers other permits, so the left list is read afresh and the right one
// starts empty again.
void frmQVGenDec::cboEjerDec_Click() {
    gGenDec().EjerDec = cboEjerDec_->currentText().toShort();
    RellenarLista(lsvDeclaraciones_);
    listas_.PresentaBotones();
}

void frmQVGenDec::cboPerDec_Click() {
    gGenDec().PerDec = GeneralQV::ObtenerPeriodo(cboPerDec_->currentText()).toShort();
    RellenarLista(lsvDeclaraciones_);
    listas_.PresentaBotones();
}

// The target quarter does not affect which permits are offered, so the choice is just stored;
// Generar checks it.
void frmQVGenDec::cboEjerDecACrear_Click() { gGenDec().EjerDecACrear = cboEjerDecACrear_->currentText().toShort(); }

void frmQVGenDec::cboPerDecACrear_Click() {
    gGenDec().PerDecACrear = GeneralQV::ObtenerPeriodo(cboPerDecACrear_->currentText()).toShort();
}

void frmQVGenDec::cmdUnoF_Click() { listas_.MoverUno(lsvDeclaraciones_); }

void frmQVGenDec::cmdUnoB_Click() { listas_.MoverUno(lsvDeclaracionesACrear_); }

// Reads the source straight into the right list instead of moving rows, so the result does not
// depend on what had been carried over one by one.
void frmQVGenDec::cmdTodosF_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // RellenarLista empties the left list only when the source has rows; clearing it here covers
    // the empty source too.
    lsvDeclaraciones_->clear();
    RellenarLista(lsvDeclaracionesACrear_);
    GeneralQV::OrdenarPorPermiso(lsvDeclaracionesACrear_);
    listas_.PresentaBotones();
}

// Undoes every move by reading the source into the left list, which empties the right one on the
// way.
void frmQVGenDec::cmdTodosB_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    RellenarLista(lsvDeclaraciones_);
    GeneralQV::OrdenarPorPermiso(lsvDeclaraciones_);
    listas_.PresentaBotones();
}

bool frmQVGenDec::eventFilter(QObject* objeto, QEvent* evento) {
    const bool enter = listas_.FiltrarListas(objeto, evento, kVentana, [this](QTreeWidget* lista) {
        // Nothing to carry from an empty list. Otherwise the command is the arrow that leads out
        // of the list that had the event.
        if (lista->topLevelItemCount() == 0) return;
        lista == lsvDeclaraciones_ ? cmdUnoF_Click() : cmdUnoB_Click();
    });
    return enter || QWidget::eventFilter(objeto, evento);
}

// `terminada` becomes true only if Generar returns true. A refused run, a failed row or a raised
// error therefore leaves the window open with its lists as they were.
void frmQVGenDec::cmdAceptar_Click() {
    bool terminada = false;
    GeneralQV::EjecutarProtegido(kVentana, "frmQVGenDec.cmdAceptar_Click", [&] { terminada = Generar(); });
    if (!terminada) return;
    GeneralQV::EjecutarProtegido(kVentana, "frmQVGenDec.cmdAceptar_Click", [&] {
        // After a form-073 run the shared new-declaration data is reset before the list is shown
        // again.
        if (Formulario073()) gNuevaDec().InicializaDatos();
        Volver();
        Descargar();
    });
}

// Refusals come first, before anything is written: a target quarter past the limit for form 073,
// too many machines for form 73K. Then the rows on the right are checked and written in list
// order.
bool frmQVGenDec::Generar() {
    const cQVGenDec& contexto = gGenDec();
    const bool f073 = Formulario073();
    if (f073 && cQVNuevaDec::PeriodoFueraDeLimite(contexto.EjerDecACrear, contexto.PerDecACrear)) {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoPeriodoPosterior(), windowTitle(), true);
        return false;
    }
    Comun::Ganchos::PunteroOcupado ocupado;
    // The rows, the lists and the window stay as they are until the run ends;
    // only the progress bar is drawn meanwhile.
    GeneralQV::EntradaBloqueada bloqueo(this);
    const int filas = lsvDeclaracionesACrear_->topLevelItemCount();
    const int paso = Generacion::PasoProgreso(filas);
    barRegGuardados_->setMaximum(100);
    barRegGuardados_->setValue(0);
    if (!f073 && Generacion::SuperaLimiteMaquinas(filas)) {
        GeneralQV::Mensaje(GeneralQV::CargarTexto(kLimiteMaquinas), GeneralQV::CargarTexto(kTituloLimiteMaquinas), true);
        return false;
    }
    // Each form-073 declaration is stored as its row comes; the machines of
    // form 73K all at once, when the run ends.
    Generacion::MaquinasGeneradas maquinas;
    for (int i = 0; i < filas; ++i) {
        const QTreeWidgetItem* fila = lsvDeclaracionesACrear_->topLevelItem(i);
        const QString permiso = fila->text(0);
        const bool correcta = f073 ? Generacion::ComprobarCabecera(contexto.EjerDecACrear, contexto.PerDecACrear, permiso)
                                   : maquinas.Comprobar(permiso);
        if (!correcta) {
            // A row that fails its check ends the run there: the rows before it stay made.
            maquinas.Guardar();
            // For form 073 the earlier rows were stored as they came; for form 73K the call above
            // stores the machines noted so far. False keeps the window open.
            return false;
        }
        shpRegGuardados_->show();
        // The loop holds the event loop, so pending events are processed here to let the bar be
        // drawn.
        QCoreApplication::processEvents();
        // The row's key is passed on only when the source is earlier declarations; census rows
        // pass 0. SelCSCI is overwritten at each row, so after the run it holds the result for the
        // last one.
        if (f073)
            gListaDeclaraciones().SelCSCI =
                Generacion::CrearDeclaracion(contexto.Antiguas ? GeneralQV::Clave(fila).toInt() : 0, permiso);
        else
            maquinas.Anotar();
        // The bar never passes 100: with a step of 3 it stops at 99, since 102 would be too much.
        if (barRegGuardados_->value() + paso <= 100) barRegGuardados_->setValue(barRegGuardados_->value() + paso);
    }
    maquinas.Guardar();
    return true;
}

// The inner block ends the busy pointer before the window unloads, and the list is shown first so
// that the user is not left without a window.
void frmQVGenDec::cmdCancelar_Click() {
    {
        Comun::Ganchos::PunteroOcupado ocupado;
        Volver();
    }
    Descargar();
}

// Closing from outside also leads back to the list. Returning true lets the close go on, so
// Descargar is not called here.
bool frmQVGenDec::CerrarDesdeFuera() {
    Volver();
    return true;
}

// The callback is taken out of the member before it runs, so a second call, from another way of
// closing, finds it empty and does nothing. An empty callback is skipped.
void frmQVGenDec::Volver() {
    if (std::function<void()> volver = std::exchange(volver_, {})) volver();
}
