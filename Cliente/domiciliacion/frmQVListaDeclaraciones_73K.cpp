/*
 * Drives the form-73K list window. The rows come from the shared buffer in gListaDeclaraciones,
 * while the declaration in the panel lives in the global gDeclaraciones_73K, which Enlazar updates
 * from the boxes. Loading fills the buffer, then the list, and then either loads a row into that
 * global or starts a new declaration; PresentaBotones sets the enabled states from the mode, the
 * movement and the counts. Commands that check or store call Enlazar first. Those that hand over
 * to the machine list or to the declarant windows open the next window before they close this one.
 */
#include "frmQVListaDeclaraciones_73K.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <vector>

#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/campos_73k.h"
#include "Cliente/domiciliacion/codigos_73k.h"
#include "Cliente/domiciliacion/frmQVListaMaquinas_73K.h"
#include "Cliente/domiciliacion/salidas_73k.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "Cliente/shell/formularios/lista_desplegable.h"
#include "Cliente/shell/formularios/modelo_arreglo.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Comun/ganchos.h"

namespace {

using Comun::Variant;

constexpr const char* kVentana = "frmQVListaDeclaraciones_73K";
// These are ids of texts that CargarTexto looks up, not sizes.
constexpr int kTitulo = 75;
constexpr int kTextoBorrar = 100;
constexpr int kTextoCuentaEnBlanco = 224;
constexpr int kTituloCuentaEnBlanco = 225;
constexpr int kTextoQuitarMarcas = 217;
constexpr int kTituloCambioMovimiento = 218;
constexpr int kTextoBorrarMaquinas = 219;

// Columns (twips): hidden key, exercise, period, number, movement, machines;
// the last narrows for the scroll bar from 17 rows on.
constexpr int kAnchos[] = {0, 1000, 1400, 1235, 1070, 1300};
// 250 twips less than the 1300 the machines column has without a scroll bar.
constexpr int kAnchoMaquinasConBarra = 1050;
// The sum of the visible widths, 1000 + 1400 + 1235 + 1070 + 1300 = 6005, so a change in kAnchos
// has to be carried over here.
constexpr int kAnchoListaTwips = 6005;
constexpr int kAltoListaTwips = 3390 - 255;
constexpr int kAltoBanda = 17;
// Titles of list columns 1 to 5 in order; the hidden key has none, so entry i belongs to column i
// + 1.
constexpr int kTextosColumnas[5] = {37, 38, 210, 204, 205};


// Lets pending paints and posted events run in the middle of a load. Clicks and keys stay queued,
// so no command can start while the list is half filled.
void DejarPasarMensajes() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// BufferDeclaraciones_73K as the list shows it: key, exercise, period by its
// name, the key again as the declaration's number, movement by its name and
// the number of machines.
std::vector<GeneralQV::ColumnaArreglo> ColumnasDeclaraciones73K() {
    // The buffer is read as (field, row), and its fields are not the list's columns: field 4, the
    // account, is not shown, and the key serves columns 0 and 3. The movement is therefore field 3
    // but column 4, while the machine count is 5 in both.
    return {{QStringLiteral("Clave"), GeneralQV::TextoDe(0)},
            {GeneralQV::CargarTexto(kTextosColumnas[0]), GeneralQV::TextoDe(1)},
            {GeneralQV::CargarTexto(kTextosColumnas[1]),
             [](const Variant& lista, int fila) { return GeneralQV::DameStringPeriodo(lista(2, fila).CInt()); }},
            {GeneralQV::CargarTexto(kTextosColumnas[2]), GeneralQV::TextoDe(0)},
            {GeneralQV::CargarTexto(kTextosColumnas[3]),
             [](const Variant& lista, int fila) {
                 return GeneralQV::NombreTipoMovimiento(QString::fromStdString(lista(3, fila).CStr()));
             }},
            {GeneralQV::CargarTexto(kTextosColumnas[4]), GeneralQV::TextoDe(5), Qt::AlignRight | Qt::AlignVCenter}};
}

}  // namespace

// Builds the controls only; rows and captions come in Form_Load. CrearPanel has to run before
// fraNueDec_ is placed, because it creates that frame.
frmQVListaDeclaraciones_73K::frmQVListaDeclaraciones_73K() : VentanaTarea(kVentana, Activacion::AlVolver) {
    auto* principal = new QGridLayout(this);
    CrearCabecera(principal);
    CrearLista(principal);
    CrearPanel();
    principal->addWidget(fraNueDec_, 1, 1, 2, 1, Qt::AlignTop);
    // Row 3 and column 2 hold nothing and take the spare room, so the list, the commands and the
    // panel stay together at the top left when the window grows.
    principal->setRowStretch(3, 1);
    principal->setColumnStretch(2, 1);
    installEventFilter(this);
}

void frmQVListaDeclaraciones_73K::CrearCabecera(QGridLayout* principal) {
    auto* imagen = GeneralQV::CrearControl<QLabel>(this, "ImgCabecera");
    imagen->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(26, 26));
    imagen->setFixedSize(26, 37);
    principal->addLayout(declarante_.Crear(this, imagen), 0, 0, 1, 2);
}

void frmQVListaDeclaraciones_73K::CrearLista(QGridLayout* principal) {
    // The list under its band of column titles, laid out by the columns' widths.
    declaraciones_ = new GeneralQV::ModeloArreglo(ColumnasDeclaraciones73K());
    columnas_ = GeneralQV::CrearListaConCabeceras(
        this, "lsvDeclaraciones", declaraciones_, {"lblEjercicio", "lblPeriodo", "lblNoPer", "lblMovimiento", "lblNoMaq"},
        GeneralQV::TwipsAPixeles(kAnchoListaTwips), GeneralQV::TwipsAPixeles(kAltoListaTwips), kAltoBanda,
        GeneralQV::TwipsAPixeles(GeneralQV::ListaConCabeceras::kAnchoBarra));
    lsvDeclaraciones_ = columnas_.lista;
    lsvDeclaraciones_->installEventFilter(this);
    // This signal covers the mouse; rows reached with the keyboard are picked up in eventFilter,
    // which runs the same loading method.
    connect(lsvDeclaraciones_, &QTreeView::clicked, this,
            Orden("lsvDeclaraciones_ItemClick", &frmQVListaDeclaraciones_73K::CargarDeclaracionSeleccionada));

    using Accion = void (frmQVListaDeclaraciones_73K::*)();
    // AnadirCaptions and PresentaBotones find these buttons again by name and use the pointer
    // unchecked, so a name changed here must be changed there too.
    const std::pair<const char*, Accion> acciones[] = {{"cmdnuedecla", &frmQVListaDeclaraciones_73K::cmdnuedecla_Click},
                                                       {"cmdeli", &frmQVListaDeclaraciones_73K::cmdeli_Click},
                                                       {"cmdImpOfi", &frmQVListaDeclaraciones_73K::cmdImpOfi_Click},
                                                       {"cmdDte", &frmQVListaDeclaraciones_73K::cmdDte_Click},
                                                       {"cmdCenso", &frmQVListaDeclaraciones_73K::cmdCenso_Click},
                                                       {"cmdCerrarDec", &frmQVListaDeclaraciones_73K::cmdCerrarDec_Click}};
    principal->addWidget(columnas_.bloque, 1, 0, Qt::AlignTop);
    auto* comandos = new QHBoxLayout;
    for (const auto& [nombre, accion] : acciones) {
        QPushButton* boton = GeneralQV::CrearBoton(this, nombre, {});
        const QByteArray evento = QByteArray(nombre) + "_Click";
        // The label is captured by value because the connection outlives the loop variable it
        // comes from.
        connect(boton, &QPushButton::clicked, this,
                [this, evento, accion = accion] { Comando(evento.constData(), accion); });
        comandos->addWidget(boton);
    }
    comandos->addStretch();
    principal->addLayout(comandos, 2, 0);
}

// The printing check captures nothing and works on the global declaration, so it does not depend
// on this window still being open.
void frmQVListaDeclaraciones_73K::Mostrar() {
    // Printing checks the declaration this list shows before it draws it.
    Salidas73K::PonerComprobacionImpresion([] { return gDeclaraciones_73K().ValidarParaConsultar(); });
    // Loaded under a modal window (the theoretical census) that returns to
    // it: it keeps its panel and refreshes its buttons.
    VentanaTarea::Mostrar([] { return new frmQVListaDeclaraciones_73K; }, "frmQVListaDeclaraciones_73K.Form_Load\n");
}

// The order matters: filling the list loads a row or starts a new declaration, which sets the
// exercise that AnadirCaptions needs for the account title. While bActivo_ is false the handlers
// of the three movement options do nothing.
void frmQVListaDeclaraciones_73K::Form_Load() {
    bActivo_ = false;
    gListaDeclaraciones().RellenarDeclaraciones_73K(0, 0);
    RellenarListaDeclaraciones();
    AnadirCaptions();
    DejarPasarMensajes();
    bActivo_ = true;
}

// The inner catch adds this method's label and raises again, so the error that EjecutarProtegido
// receives tells where it arose.
void frmQVListaDeclaraciones_73K::Form_Activate() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclaraciones_73K.Form_Activate", [this] {
        try {
            DejarPasarMensajes();
            PresentaBotones();
        } catch (...) {
            Comun::RelanzarConEtiqueta("frmQVListaDeclaraciones_73K.Form_Activate\n");
        }
    });
}

void frmQVListaDeclaraciones_73K::InicializarLista() {
    try {
        declaraciones_->Mostrar(nullptr);
        const Variant& lista = gListaDeclaraciones().BufferDeclaraciones_73K;
        // The row count is taken from the shared buffer because the model has just been emptied. A
        // buffer that is no array has no upper bound to ask for, hence the test before UBound.
        columnas_.ColocarColumnas(kAnchos, kAnchoMaquinasConBarra,
                                  lista.EsArreglo() && lista.UBound(2) > GeneralQV::ListaConCabeceras::kFilasSinBarra, 1,
                                  true);
        columnas_.CabeceraDeCifras(4);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclaraciones_73K.InicializarLista\n");
    }
}

void frmQVListaDeclaraciones_73K::RellenarListaDeclaraciones() {
    try {
        const Variant& lista = gListaDeclaraciones().BufferDeclaraciones_73K;
        // The column headings are placed even when there is no row to show.
        InicializarLista();
        // No array means that the declarant has no declarations yet: the panel goes straight to
        // new mode and the list stays empty.
        if (!lista.EsArreglo()) {
            NuevaDeclaracion();
            return;
        }
        // A copy: the buffer is refilled by the windows the list leads to.
        declaraciones_->Mostrar(std::make_shared<const Variant>(lista));
        // A reference to the shared key, through which a window that leads here can ask for a
        // certain row; it is read once and then cleared.
        std::int32_t& elegida = gListaDeclaraciones().SelCSCI;
        // A key that no row holds selects the latest declaration, as no key does.
        GeneralQV::SeleccionarUltimoElemento(lsvDeclaraciones_);
        // BuscarFila counts rows from 0 and SeleccionarElemento from 1, so a key found in row 2 is
        // selected as element 3. A key of 0 is not searched for at all.
        if (const int fila = elegida != 0 ? declaraciones_->BuscarFila(0, elegida) : -1; fila >= 0)
            GeneralQV::SeleccionarElemento(lsvDeclaraciones_, fila + 1);
        elegida = 0;
        // List mode has to be set before the row is loaded, because the load ends in
        // PresentaBotones, which reads this flag. The load also puts the row's key back into
        // SelCSCI.
        bNueva_ = false;
        CargarDeclaracionSeleccionada();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclaraciones_73K.RellenarListaDeclaraciones\n");
    }
}

void frmQVListaDeclaraciones_73K::AnadirCaptions() {
    setWindowTitle(GeneralQV::CargarTexto(kTitulo));
    // Inside an MDI area the visible title belongs to the frame around this window, so it is set
    // there as well.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->setWindowTitle(windowTitle());
    auto texto = [this](const char* nombre, const QString& valor) {
        // Labels and buttons both have a "text" property, so one helper serves the two kinds. The
        // name must exist: the result of findChild is used as it comes.
        findChild<QWidget*>(QLatin1String(nombre))->setProperty("text", valor);
    };
    declarante_.AnadirCaptions();
    for (int i = 0; i < 5; ++i) columnas_.Titular(i, GeneralQV::CargarTexto(kTextosColumnas[i]));
    // optA and optB are not listed because CrearPanel gives them their texts; optC is left blank
    // there and gets its own here.
    const std::pair<const char*, int> textos[] = {
        {"cmdnuedecla", 164}, {"cmdeli", 30},      {"cmdImpOfi", 14},     {"cmdDte", 2},       {"cmdCenso", 172},
        {"cmdCerrarDec", 20}, {"lblNuevaDec", 81}, {"lblEjer", 37},       {"lblPer", 38},      {"lblMov", 232},
        {"optC", 262},        {"lblEntidad", 251}, {"lblOficina", 252},   {"lblDC", 253},      {"lblNoCC", 254},
        {"cmdAceptar", 28},   {"cmdCancelar", 29}, {"cmdMaquinas", 258},  {"cmdGenMaq", 257}};
    for (const auto& [nombre, id] : textos) texto(nombre, GeneralQV::CargarTexto(id));
    // The 20-digit frame's title follows the declaration shown now.
    const std::int16_t ejercicio = gDeclaraciones_73K().Ejercicio;
    texto("lblCC", GeneralQV::CargarTexto(cQVDeclaraciones_73K::CuentaDeVeinteDigitos(ejercicio) ? 250 : 284));
}

// Of the two actions, the first reads the list again when a record is gone and the second unloads
// the window when the declarant is. After false the caller must return at once, as the window may
// already be leaving.
bool frmQVListaDeclaraciones_73K::Hecho(RegistrosBorrados::Desenlace desenlace) {
    return RegistrosBorrados::Atender(desenlace, [this] { Refrescar(); }, [this] { Descargar(); });
}

// The row shown afterwards follows SelCSCI, so a caller that removes the selected declaration sets
// it to 0 first and lands on the latest one.
void frmQVListaDeclaraciones_73K::Refrescar() {
    gListaDeclaraciones().RellenarDeclaraciones_73K(0, 0);
    RellenarListaDeclaraciones();
    DejarPasarMensajes();
    PresentaBotones();
}

int frmQVListaDeclaraciones_73K::Fila() const { return GeneralQV::FilaActual(lsvDeclaraciones_); }

// The column is the list's, not the buffer's field: 0 is the key, 1 the exercise, 2 the quarter by
// its name and 5 the number of machines.
QString frmQVListaDeclaraciones_73K::TextoFila(int columna) const { return declaraciones_->Texto(Fila(), columna); }

// The order of the blocks counts. Unsaved changes set Aceptar and Cancelar, the movement sets the
// two machine buttons, and the mode comes last because it may overrule the first: a new
// declaration can be accepted or cancelled even while Modificado is false.
void frmQVListaDeclaraciones_73K::PresentaBotones() {
    auto boton = [this](const char* nombre) { return findChild<QPushButton*>(QLatin1String(nombre)); };
    const bool modificado = gDeclaraciones_73K().Modificado;
    boton("cmdAceptar")->setEnabled(modificado);
    boton("cmdCancelar")->setEnabled(modificado);
    if (modificado) boton("cmdCancelar")->setText(GeneralQV::CargarTexto(29));

    if (optA_->isChecked() || optC_->isChecked()) {
        boton("cmdMaquinas")->setEnabled(true);
        // NumDecla is a separate counter from NumDecla_73K, which is used further down; either it
        // or the census must be above zero before machines can be generated.
        boton("cmdGenMaq")->setEnabled(Salidas73K::RegistrosCenso() > 0 || gListaDeclaraciones().NumDecla > 0);
    } else if (optB_->isChecked()) {
        // Saving a withdrawal removes the machines of a stored declaration, so there is nothing to
        // open or generate for it.
        boton("cmdMaquinas")->setEnabled(false);
        boton("cmdGenMaq")->setEnabled(false);
    }

    const char* const comandos[] = {"cmdnuedecla", "cmdCenso", "cmdCerrarDec", "cmdDte", "cmdeli", "cmdImpOfi"};
    // The list and its commands are locked while a new declaration is being typed, so that
    // choosing another row cannot replace it. clearSelection drops the highlight but keeps Qt's
    // current index, which lets Cancelar return to the same row.
    if (bNueva_) {
        lsvDeclaraciones_->clearSelection();
        lsvDeclaraciones_->setEnabled(false);
        for (QWidget* control : {static_cast<QWidget*>(txtEjercicio_), static_cast<QWidget*>(txtPeriodo_),
                                 static_cast<QWidget*>(picPeriodo_)})
            control->setEnabled(true);
        boton("cmdAceptar")->setEnabled(true);
        boton("cmdCancelar")->setEnabled(true);
        for (const char* nombre : comandos) boton(nombre)->setEnabled(false);
        lblNuevaDec_->setText(GeneralQV::CargarTexto(81));
    } else {
        GeneralQV::SeleccionarFilaActual(lsvDeclaraciones_);
        lblNuevaDec_->setText(GeneralQV::CargarTexto(103));
        // This call brings NumDecla_73K up to date for the test below. If it is zero, the boxes
        // and commands keep the state they had.
        gListaDeclaraciones().NumeroDeDeclaraciones_73K(0, 0);
        if (gListaDeclaraciones().NumDecla_73K > 0) {
            // The exercise and the quarter can be changed only while the declaration is new; once
            // it is stored they are shown but locked.
            for (QWidget* control : {static_cast<QWidget*>(txtEjercicio_), static_cast<QWidget*>(txtPeriodo_),
                                     static_cast<QWidget*>(picPeriodo_)})
                control->setEnabled(false);
            lsvDeclaraciones_->setEnabled(true);
            for (const char* nombre : comandos) boton(nombre)->setEnabled(true);
        }
    }
}

// Return or Enter on the quarter button and the events that the quarter list takes are consumed
// here. The other cases act and then still pass the event on, so that Qt's own handling of focus
// and keys goes ahead.
bool frmQVListaDeclaraciones_73K::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    auto tecla = [evento] { return static_cast<QKeyEvent*>(evento)->key(); };
    if (tipo == QEvent::KeyRelease && objeto == lsvDeclaraciones_) {
        // A row reached with the keyboard is shown as a clicked one is, so
        // that the panel and Borrar always mean the highlighted row.
        if (Fila() >= 0 && TextoFila(0).toInt() != gListaDeclaraciones().SelCSCI)
            Comando("lsvDeclaraciones_KeyUp", &frmQVListaDeclaraciones_73K::CargarDeclaracionSeleccionada);
    } else if (objeto == txtEjercicio_ && tipo == QEvent::FocusOut) {
        // The account frame is chosen on leaving the box and not at each key, because a half-typed
        // 20 would be judged as a complete year.
        Comando("txtEjercicio_LostFocus", &frmQVListaDeclaraciones_73K::MostrarMarcoCuenta);
    } else if (qobject_cast<QLineEdit*>(objeto) && objeto != txtEjercicio_ && objeto != txtPeriodo_ &&
               tipo == QEvent::FocusIn) {
        // Entering an account box selects its content, so that typing replaces the old group of
        // digits.
        static_cast<QLineEdit*>(objeto)->selectAll();
    } else if (objeto == picPeriodo_ && tipo == QEvent::KeyPress && (tecla() == Qt::Key_Return || tecla() == Qt::Key_Enter)) {
        Comando("picPeriodo_KeyPress", &frmQVListaDeclaraciones_73K::AbrirPeriodos);
        return true;
    } else if (objeto == lsvPeriodos_) {
        if (GeneralQV::FiltrarListaPeriodos(lsvPeriodos_, evento, picPeriodo_, [this] {
                Comando("lsvPeriodos_KeyPress", &frmQVListaDeclaraciones_73K::ElegirPeriodo);
            }))
            return true;
    }
    return VentanaTarea::eventFilter(objeto, evento);
}

// Carries the controls declared in CrearPanel over to the global declaration. A command that
// validates calls it first, so that the check sees what is on the screen.
void frmQVListaDeclaraciones_73K::Enlazar() {
    GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclaracion73K, this);
}

bool frmQVListaDeclaraciones_73K::CerrarDesdeFuera() {
    // As Salir, unsaved changes of the panel are dropped; a close from
    // outside (the frame, the main window going) leads to the main window.
    return true;
}

void frmQVListaDeclaraciones_73K::cmdnuedecla_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    bActivo_ = false;
    NuevaDeclaracion();
    bActivo_ = true;
}

void frmQVListaDeclaraciones_73K::cmdeli_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // An answer other than 1 leaves the declaration as it is and gives the focus back to the list.
    if (GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoBorrar), windowTitle(), false) != 1) {
        lsvDeclaraciones_->setFocus();
        return;
    }
    if (!gListaDeclaraciones().BufferDeclaraciones_73K.EsArreglo() || Fila() < 0) return;
    // One that another copy deleted meanwhile goes without a word.
    gListaDeclaraciones().EliminarDeclaracion_73K(TextoFila(0).toInt());
    // The deleted key must not be looked for again; with 0 the refresh selects the latest
    // declaration.
    gListaDeclaraciones().SelCSCI = 0;
    Refrescar();
}

void frmQVListaDeclaraciones_73K::cmdImpOfi_Click() {
    if (Fila() < 0) return;
    // The exercise goes as a number but the quarter as its displayed name.
    Salidas73K::Imprimir(lsvDeclaraciones_, TextoFila(0), static_cast<std::int16_t>(TextoFila(1).toInt()), TextoFila(2));
}

void frmQVListaDeclaraciones_73K::cmdDte_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // When the declarant window does not open, this one stays, so the user is not left without a
    // window.
    if (!Salidas73K::MostrarDeclarante()) return;
    DejarPasarMensajes();
    Descargar();
}

void frmQVListaDeclaraciones_73K::cmdCenso_Click() {
    // Both values come from the displayed texts, so ObtenerPeriodo has to turn the quarter's name
    // back into its number. The last row is filas - 1, which needs at least one row. This window
    // is not closed here.
    const int filas = declaraciones_->Filas();
    if (filas == 0) return;
    // The latest declaration, whichever row is selected.
    Salidas73K::MostrarCensoTeorico(
        declaraciones_->Texto(filas - 1, 1).toInt(),
        static_cast<std::int16_t>(GeneralQV::ObtenerPeriodo(declaraciones_->Texto(filas - 1, 2)).toInt()));
}

void frmQVListaDeclaraciones_73K::cmdCerrarDec_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    Salidas73K::MostrarSelectorDeclarantes();
    Descargar();
}

// With no stored declaration there is no row to go back to, so cancelling does the same as leaving
// the declarant. Otherwise loading the current row again overwrites what was typed and clears
// Modificado.
void frmQVListaDeclaraciones_73K::cmdCancelar_Click() {
    if (declaraciones_->Filas() == 0) {
        cmdCerrarDec_Click();
        return;
    }
    bNueva_ = false;
    CargarDeclaracionSeleccionada();
}

void frmQVListaDeclaraciones_73K::cmdAceptar_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // The boxes as they stand are what is checked and stored.
    Enlazar();
    const cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    // A stored blank account is a blank, not the empty text.
    if (d.CTADOM.trimmed().isEmpty() && d.TipoMov == 2 && !gMaquinas_73K().BufferMaquinas_73K.EsArreglo()) {
        GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoCuentaEnBlanco), GeneralQV::CargarTexto(kTituloCuentaEnBlanco),
                           true);
        return;
    }
    if (!gDeclaraciones_73K().ValidarDatos()) return;
    if (bNueva_)
        GuardarNuevaDeclaracion();
    else
        GuardarCambiosDeclaracion();
}

void frmQVListaDeclaraciones_73K::cmdMaquinas_Click() {
    Enlazar();
    // A stored declaration of a year no longer accepted still shows its
    // machines; the machine list then only shows them.
    if (!gDeclaraciones_73K().ValidarParaConsultar()) return;
    AbrirMaquinas();
}

// Generating is checked with ValidarDatos, not with the check for viewing that cmdMaquinas_Click
// uses. The window goes only if OpcionesGeneracion returns true.
void frmQVListaDeclaraciones_73K::cmdGenMaq_Click() {
    Enlazar();
    if (!gDeclaraciones_73K().ValidarDatos()) return;
    if (Salidas73K::OpcionesGeneracion(this)) Descargar();
}

void frmQVListaDeclaraciones_73K::AbrirMaquinas() {
    // The machines of a listed declaration that another copy deleted
    // meanwhile do not open.
    if (!Hecho(RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Lectura,
                                          [] { frmQVListaMaquinas_73K::Mostrar(); })))
        return;
    // Reached only once the machine list is shown; otherwise Hecho has already refreshed or
    // unloaded this window.
    Descargar();
}

void frmQVListaDeclaraciones_73K::optA_Click() {
    if (!bActivo_) return;
    // The question is only for a stored declaration with machines: with NumMaq at 3 the user is
    // asked, with 0 or in new mode the change is simply taken over.
    const bool guardada = !bNueva_ && gListaDeclaraciones().SelCSCI > 0;
    if (guardada && gListaDeclaraciones().NumMaq != 0) {
        if (GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoQuitarMarcas), GeneralQV::CargarTexto(kTituloCambioMovimiento),
                               false) != 1) {
            // Loading the row again puts the former movement back on the option buttons.
            CargarDeclaracionSeleccionada();
            return;
        }
        Enlazar();
        // The marks are blanked when Aceptar saves, not here, so the ways to the machines are
        // switched off meanwhile.
        findChild<QPushButton*>(QStringLiteral("cmdMaquinas"))->setEnabled(false);
        findChild<QPushButton*>(QStringLiteral("cmdGenMaq"))->setEnabled(false);
        return;
    }
    Enlazar();
}

void frmQVListaDeclaraciones_73K::optB_Click() {
    if (!bActivo_) return;
    // The tests run from cheap to visible: the row must exist before its text is read, and the
    // question comes last, so it appears only if there are machines to lose. They are deleted on
    // saving, not on this click.
    if (!bNueva_ && Fila() >= 0 && TextoFila(5).toInt() > 0 &&
        GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoBorrarMaquinas), GeneralQV::CargarTexto(kTituloCambioMovimiento),
                           false) != 1) {
        CargarDeclaracionSeleccionada();
        return;
    }
    Enlazar();
}

void frmQVListaDeclaraciones_73K::optC_Click() {
    // No question is needed, because saving a modification keeps the machines as they are.
    if (bActivo_) Enlazar();
}
