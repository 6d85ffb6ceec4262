/*
 * Lets the user pick, for a year and quarter, which declarations to print, by moving them from the
 * left list to the right one. Year and quarter live in the shared context gGenDec(), and
 * RellenarLista reads the declarations from there, so a change of either is stored before the list
 * is filled again. OK copies the year, the quarter and the right list into the shared print job,
 * opens the print options over this window and then closes it. The step handed over at opening
 * runs once the window is gone, after OK and after Cancel alike.
 */
#include "Cliente/impresion/frmQVImpVar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/impresion/cQVImprimir.h"
#include "Cliente/impresion/frmQVImp.h"
#include "Cliente/shell/formularios/caja_eleccion.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/dos_listas.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Comun/error_ejecucion.h"
#include "Comun/ganchos.h"

namespace {

constexpr const char* kVentana = "frmQVImpVar";

using GeneralQV::ColocarTwips;
using GeneralQV::TwipsAPixeles;

// Takes the two ends in twips and turns them into a width: 780 to 3435 gives 2655, that of the
// heading above it. The height of 2 is in pixels and does not scale.
QFrame* Raya(QWidget* padre, int izquierda, int derecha, int arriba) {
    auto* raya = new QFrame(padre);
    raya->setFrameShape(QFrame::HLine);
    raya->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(derecha - izquierda), 2);
    return raya;
}

}  // namespace

// Builds and connects the controls but reads no data; Form_Load does that, so that the texts and
// lists come when the window is loaded.
frmQVImpVar::frmQVImpVar(std::function<void()> despues) : VentanaTarea(kVentana), despues_(std::move(despues)) {
    QFont negrita = font();
    negrita.setBold(true);
    QLabel* lblDecExis = GeneralQV::CrearEtiqueta(this, "lblDecExis");
    lblDecExis->setFont(negrita);
    // As wide as its rule: the bold heading does not fit the narrower place.
    ColocarTwips(lblDecExis, 780, 435, 2655, 255);
    Raya(this, 780, 3435, 690);
    QLabel* lblDecACrear = GeneralQV::CrearEtiqueta(this, "lblDecACrear");
    lblDecACrear->setFont(negrita);
    ColocarTwips(lblDecACrear, 6000, 435, 3990, 255);
    Raya(this, 6060, 9915, 690);
    ColocarTwips(GeneralQV::CrearEtiqueta(this, "lblEjerDec"), 465, 1275, 1350, 255);
    cboEjerDec_ = GeneralQV::CrearControl<QComboBox>(this, "cboEjerDec");
    // The box keeps the height its style asks for; only place and width come from the design.
    cboEjerDec_->setGeometry(TwipsAPixeles(480), TwipsAPixeles(1620), TwipsAPixeles(1245), cboEjerDec_->sizeHint().height());
    ColocarTwips(GeneralQV::CrearEtiqueta(this, "lblPerDec"), 465, 2115, 1350, 255);
    cboPerDec_ = GeneralQV::CrearControl<QComboBox>(this, "cboPerDec");
    cboPerDec_->setGeometry(TwipsAPixeles(480), TwipsAPixeles(2430), TwipsAPixeles(1650), cboPerDec_->sizeHint().height());
    lsvDeclaraciones_ = GeneralQV::CrearListaPermisos(this, "lsvDeclaraciones", 2400, 1815);
    lsvDeclaracionesACrear_ = GeneralQV::CrearListaPermisos(this, "lsvDeclaracionesACrear", 6015, 1800);
    // Each heading as wide as its list's column.
    lblNumPerDec_ = GeneralQV::CrearCabecera(this, "lblNumPerDec", lsvDeclaraciones_, lsvDeclaraciones_->width());
    lblNumPerDecACrear_ = GeneralQV::CrearCabecera(this, "lblNumPerDecACrear", lsvDeclaracionesACrear_,
                                                   lsvDeclaracionesACrear_->width());
    cmdUnoF_ = GeneralQV::CrearFlecha(this, "cmdUnoF", QStyle::SP_ArrowRight, 1335);
    cmdTodosF_ = GeneralQV::CrearFlecha(this, "cmdTodosF", QStyle::SP_MediaSeekForward, 1815);
    cmdTodosB_ = GeneralQV::CrearFlecha(this, "cmdTodosB", QStyle::SP_MediaSeekBackward, 3495);
    cmdUnoB_ = GeneralQV::CrearFlecha(this, "cmdUnoB", QStyle::SP_ArrowLeft, 3975);
    cmdAceptar_ = GeneralQV::CrearBoton(this, "cmdAceptar", {});
    ColocarTwips(cmdAceptar_, 3495, 4950, 1755, 330);
    cmdCancelar_ = GeneralQV::CrearBoton(this, "cmdCancelar", {});
    ColocarTwips(cmdCancelar_, 5355, 4950, 1755, 330);
    QLabel* picAceptar = GeneralQV::IconoPulsable(this, "picAceptar", cmdAceptar_, QStyle::SP_DialogOkButton);
    GeneralQV::IconoPulsable(this, "picCancelar", cmdCancelar_, QStyle::SP_DialogCancelButton);
    // Filled by position, so the order counts: left list, right list, the arrows for one and all
    // forwards, all and one backwards, then the OK button and its icon.
    listas_ = {lsvDeclaraciones_, lsvDeclaracionesACrear_, cmdUnoF_, cmdTodosF_, cmdTodosB_, cmdUnoB_, cmdAceptar_, picAceptar};
    listas_.SeguirFilaActual(this);
    const QList<QWidget*> orden{lsvDeclaraciones_, cmdUnoF_,  cmdTodosF_,   cmdTodosB_,  cmdUnoB_,
                                lsvDeclaracionesACrear_, cboEjerDec_, cboPerDec_, cmdAceptar_, cmdCancelar_};
    // Links each control to the one before it, hence the start at 1. The two boxes come after the
    // lists here although they were created earlier.
    for (qsizetype i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
    setFixedSize(TwipsAPixeles(10200), TwipsAPixeles(5500));

    // The wheel passing over a box would reload the left list and empty the right one.
    for (QComboBox* combo : {cboEjerDec_, cboPerDec_}) GeneralQV::CajaDeEleccion(combo, true);
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so filling the
    // boxes and showing the current year and quarter do not set off another reading.
    connect(cboEjerDec_, &QComboBox::activated, this, Orden("cboEjerDec_Click", &frmQVImpVar::cboEjerDec_Click));
    connect(cboPerDec_, &QComboBox::activated, this, Orden("cboPerDec_Click", &frmQVImpVar::cboPerDec_Click));
    connect(cmdUnoF_, &QPushButton::clicked, this, Orden("cmdUnoF_Click", &frmQVImpVar::cmdUnoF_Click));
    connect(cmdTodosF_, &QPushButton::clicked, this, Orden("cmdTodosF_Click", &frmQVImpVar::cmdTodosF_Click));
    connect(cmdUnoB_, &QPushButton::clicked, this, Orden("cmdUnoB_Click", &frmQVImpVar::cmdUnoB_Click));
    connect(cmdTodosB_, &QPushButton::clicked, this, Orden("cmdTodosB_Click", &frmQVImpVar::cmdTodosB_Click));
    // These two are connected directly because they call EjecutarProtegido themselves; the
    // commands above get their wrapping from Orden.
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmQVImpVar::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmQVImpVar::cmdCancelar_Click);
    // A double click does the same as the single arrow that leads out of that list.
    connect(lsvDeclaraciones_, &QTreeWidget::itemDoubleClicked, this,
            Orden("lsvDeclaraciones_DblClick", &frmQVImpVar::cmdUnoF_Click));
    connect(lsvDeclaracionesACrear_, &QTreeWidget::itemDoubleClicked, this,
            Orden("lsvDeclaracionesACrear_DblClick", &frmQVImpVar::cmdUnoB_Click));
    // Both are watched because Qt sends keys to the list itself and mouse events to its viewport.
    for (QTreeWidget* lista : {lsvDeclaraciones_, lsvDeclaracionesACrear_}) {
        lista->installEventFilter(this);
        lista->viewport()->installEventFilter(this);
    }
}

// The step is moved into the window inside the function that creates it, so it is given up just
// when a window is really made.
bool frmQVImpVar::Abrir(std::function<void()> despues) {
    // A loaded one keeps the step it was given.
    return VentanaTarea::Abrir([&] { return new frmQVImpVar(std::move(despues)); });
}

void frmQVImpVar::Form_Load() {
    // Reading the declarations takes a while: the busy pointer meanwhile.
    Comun::Ganchos::PunteroOcupado ocupado;
    AnadirCaptions();
    // The order matters: the context is set up before the list is read from it, the boxes are
    // filled before a year and quarter can be shown in them, and the first row can be selected
    // once there are rows. The buttons come last because they depend on what the lists hold.
    gGenDec().InicializarDatos();
    InicializarLista();
    RellenarLista(lsvDeclaraciones_);
    MostrarEjercicioPeriodo();
    listas_.PresentaBotones();
}

void frmQVImpVar::Form_Activate() { lsvDeclaraciones_->setFocus(); }

void frmQVImpVar::AnadirCaptions() {
    using GeneralQV::CargarTexto;
    setWindowTitle(CargarTexto(141));
    // These labels have no member and are found by name. The names have to match those given in
    // the constructor, as findChild gives null for an unknown one and the result is used at once.
    findChild<QLabel*>(QStringLiteral("lblDecExis"))->setText(CargarTexto(76));
    findChild<QLabel*>(QStringLiteral("lblDecACrear"))->setText(CargarTexto(94));
    findChild<QLabel*>(QStringLiteral("lblEjerDec"))->setText(CargarTexto(37));
    findChild<QLabel*>(QStringLiteral("lblPerDec"))->setText(CargarTexto(38));
    cmdAceptar_->setText(CargarTexto(28));
    cmdCancelar_->setText(CargarTexto(29));
}

void frmQVImpVar::InicializarLista() {
    try {
        lsvDeclaraciones_->clear();
        lsvDeclaracionesACrear_->clear();
        const QString cabecera = QLatin1Char(' ') + GeneralQV::CargarTexto(158);
        GeneralQV::TituloCabecera(lblNumPerDec_, lsvDeclaraciones_, cabecera);
        GeneralQV::TituloCabecera(lblNumPerDecACrear_, lsvDeclaracionesACrear_, cabecera);
        cboEjerDec_->clear();
        // Both limits are included, so the box offers each year from the minimum to the maximum.
        for (int ejercicio = GeneralQV::EjercicioMinimo; ejercicio <= GeneralQV::EjercicioMaximo; ++ejercicio)
            cboEjerDec_->addItem(QString::number(ejercicio));
        cboPerDec_->clear();
        // The texts shown here are turned back into a number by ObtenerPeriodo when the user
        // chooses or presses OK, so the two functions have to agree.
        for (std::int16_t periodo = 1; periodo <= 4; ++periodo) cboPerDec_->addItem(GeneralQV::DameStringPeriodo(periodo));
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVImpVar.InicializarLista\n");
    }
}

void frmQVImpVar::RellenarLista(QTreeWidget* lista) {
    try {
        lista->clear();
        // The right list is emptied whichever list is being filled, so rows chosen for one year
        // and quarter cannot stay there when another is read.
        lsvDeclaracionesACrear_->clear();
        // A sorted tree places each row as it is added; with sorting off the rows keep the order
        // in which they were read.
        lista->setSortingEnabled(false);
        cQVGenDec& contexto = gGenDec();
        contexto.CargarDecDesdeAntiguas();
        const Comun::Variant& filas = contexto.vBufferDec;
        // Without an array there was nothing to read and the list stays empty. Rows count from 1,
        // with the key at index 0 of the first dimension and the text to show at index 1, both
        // trimmed.
        if (filas.EsArreglo())
            for (int fila = 1; fila <= filas.UBound(2); ++fila)
                GeneralQV::AnadirElemento(lista, QString::fromStdString(filas(0, fila).CStr()).trimmed(),
                                          QString::fromStdString(filas(1, fila).CStr()).trimmed());
        // Leaves no row selected after a reading; on loading, MostrarEjercicioPeriodo selects the
        // first one afterwards.
        lista->clearSelection();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVImpVar.RellenarLista\n");
    }
}

void frmQVImpVar::MostrarEjercicioPeriodo() {
    // A year that is not among those offered gives -1 from findText, which leaves the box blank.
    // OK then finds no number in it and raises the type error.
    cboEjerDec_->setCurrentIndex(cboEjerDec_->findText(QString::number(gGenDec().EjerDec)));
    cboPerDec_->setCurrentIndex(cboPerDec_->findText(GeneralQV::DameStringPeriodo(gGenDec().PerDec)));
    GeneralQV::SeleccionarPrimerElemento(lsvDeclaraciones_);
}

void frmQVImpVar::cboEjerDec_Click() {
    // Stored before the list is filled, because the reading takes the year from the context and
    // not from the box. The chosen rows on the right are lost in the process.
    gGenDec().EjerDec = static_cast<std::int16_t>(cboEjerDec_->currentText().toShort());
    RellenarLista(lsvDeclaraciones_);
    listas_.PresentaBotones();
}

void frmQVImpVar::cboPerDec_Click() {
    // The box shows a text, so it is turned into the quarter's number first; the rest goes as for
    // the year.
    gGenDec().PerDec = GeneralQV::ObtenerPeriodo(cboPerDec_->currentText()).toShort();
    RellenarLista(lsvDeclaraciones_);
    listas_.PresentaBotones();
}

// The list passed is the one the row leaves: this arrow takes from the left, the one below from
// the right.
void frmQVImpVar::cmdUnoF_Click() { listas_.MoverUno(lsvDeclaraciones_); }

void frmQVImpVar::cmdUnoB_Click() { listas_.MoverUno(lsvDeclaracionesACrear_); }

// No row is really moved: one list is emptied and the other is filled anew with everything the
// context has for the year and quarter. With ten declarations, three of them already on the right,
// the forward arrow leaves none on the left and ten on the right. The filled list is then put in
// permit order, and the buttons follow the new contents.
void frmQVImpVar::MoverTodos(QTreeWidget* vaciar, QTreeWidget* llenar) {
    Comun::Ganchos::PunteroOcupado ocupado;
    vaciar->clear();
    RellenarLista(llenar);
    GeneralQV::OrdenarPorPermiso(llenar);
    listas_.PresentaBotones();
}

void frmQVImpVar::cmdTodosF_Click() { MoverTodos(lsvDeclaraciones_, lsvDeclaracionesACrear_); }

void frmQVImpVar::cmdTodosB_Click() { MoverTodos(lsvDeclaracionesACrear_, lsvDeclaraciones_); }

bool frmQVImpVar::eventFilter(QObject* objeto, QEvent* evento) {
    // True means the key was dealt with by moving a row, and the event stops here; the rest goes
    // on to the base class.
    const bool enter =
        listas_.FiltrarListas(objeto, evento, kVentana, [this](QTreeWidget* lista) { listas_.MoverUno(lista); });
    return enter || QWidget::eventFilter(objeto, evento);
}

void frmQVImpVar::cmdAceptar_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImpVar.cmdAceptar_Click", [this] {
        Comun::Ganchos::PunteroOcupado ocupado;
        cQVImprimir& imprimir = gImprimir();
        bool numero = false;
        const std::int16_t ejercicio = cboEjerDec_->currentText().toShort(&numero);
        // Raised before the print job is touched, so a blank year leaves the job as it was.
        if (!numero) Comun::LanzarError(Comun::Errores::TiposNoCoinciden, "No coinciden los tipos");
        imprimir.Ejercicio = ejercicio;
        imprimir.Periodo = GeneralQV::ObtenerPeriodo(cboPerDec_->currentText()).toShort();
        const int filas = lsvDeclaracionesACrear_->topLevelItemCount();
        // The second bound is the last row's number: three rows give 0 to 2. Unlike the buffer the
        // list is filled from, this one counts its rows from 0.
        Comun::Variant seleccion = Comun::Variant::Arreglo(0, 1, 0, filas - 1);
        for (int i = 0; i < filas; ++i) {
            const QTreeWidgetItem* fila = lsvDeclaracionesACrear_->topLevelItem(i);
            // The row's key goes at index 0 and the text it shows at index 1, the same order as in
            // the buffer that was read.
            seleccion(0, i) = GeneralQV::Clave(fila).toStdString();
            seleccion(1, i) = fila->text(0).toStdString();
        }
        // The job has to be complete before the options dialog opens, because that dialog prints
        // from it on its own OK.
        imprimir.vBufferImprimir = seleccion;
        // The dialog waits for the user, so the busy pointer set above is taken off first.
        Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
        frmQVImp::Mostrar(this);
        // Reached after a print and after a cancelled options dialog alike, since Mostrar gives
        // nothing back; the window closes in both cases.
        Terminar();
    });
}

void frmQVImpVar::cmdCancelar_Click() {
    // Leaves the print job alone but still goes on to the next step.
    GeneralQV::EjecutarProtegido(kVentana, "frmQVImpVar.cmdCancelar_Click", [this] { Terminar(); });
}

// The window goes first, giving the menus back; the next step (the form
// choice) takes them off again only when it opens a list, so declining it
// leaves the user at the main window with its commands.
void frmQVImpVar::Terminar() {
    // Taken out of the window first: after it is unloaded the step is run from this local and no
    // longer depends on the member.
    std::function<void()> despues = std::move(despues_);
    {
        // The inner block ends the busy pointer before the next step runs, as that one may wait
        // for the user.
        Comun::Ganchos::PunteroOcupado ocupado;
        Descargar();
        // Lets the screen show the window gone while clicks and keys are held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // A window opened without a next step simply closes; calling an empty function would throw.
    if (despues) despues();
}
