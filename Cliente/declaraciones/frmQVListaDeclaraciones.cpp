/*
 * Shows the current declarant's stored declarations as rows with amounts, and starts new ones in a
 * panel beneath them. The rows are read into gListaDeclaraciones and copied into the list's model;
 * to open one, the selected row's texts are taken back from that model into gDeclaraciones for the
 * editor. The panel edits the header gNuevaDec, which is checked, stored and handed to the same
 * editor. blnNuevaDeclaracion_ holds the mode, and PresentaBotones must run after it changes for
 * the controls to follow. Commands that move to another window show it first and unload this one
 * afterwards.
 */
#include "frmQVListaDeclaraciones.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "Cliente/declaraciones/cQVDeclaraciones.h"
#include "Cliente/declaraciones/frmQVDeclaraciones.h"
#include "Cliente/declaraciones/salidas_lista.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/shell/formularios/cajas_texto.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/conversiones.h"
#include "Cliente/shell/formularios/filtro_teclado_qt.h"
#include "Cliente/shell/formularios/lista_desplegable.h"
#include "Cliente/shell/formularios/modelo_arreglo.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/importes.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Comun/ganchos.h"

namespace {

using Comun::Variant;

constexpr const char* kVentana = "frmQVListaDeclaraciones";
constexpr int kTitulo = 75;
constexpr int kTextoBorrar = 100;

// Columns after the hidden key (twips): exercise, period, permit, quota,
// surcharge, total; the total narrows for the scroll bar from 17 rows. The
// surcharge is wider than its first drawing, for its Basque heading to stand
// apart from the quota's.
constexpr int kAnchos[] = {0, 1000, 1400, 1235, 1070, 1300, 1695};
// 250 twips less than the 1695 of kAnchos, which leaves that room for the scroll bar.
constexpr int kAnchoTotalConBarra = 1445;
// Caption numbers without the hidden key, so the array's column n has its caption at index n - 1:
// the quota, column 4, takes index 3, text 176.
constexpr int kTextosColumnas[6] = {37, 38, 158, 176, 160, 161};

constexpr int kAltoBanda = 20;
constexpr int kAltoLista = 300;
// The sum of kAnchos: 1000 + 1400 + 1235 + 1070 + 1300 + 1695 = 7700. A change to one column's
// width has to be made up in another or here.
constexpr int kAnchoListaTwips = 7700;

// Paired by position with kTextosBotones, so both arrays keep the same length and order. Each name
// must also be the object name given in the constructor, because AnadirCaptions uses what
// findChild returns without testing it.
const char* const kBotones[] = {"cmddatdecla", "cmdnuedecla", "cmdeli",  "cmdImpOfi",   "cmdImpVarias",
                                "cmdGenerarDec", "cmdCenso",  "cmdDte", "cmdCerrarDec"};
constexpr int kTextosBotones[] = {165, 164, 30, 14, 173, 151, 172, 2, 20};

// Lets pending repaints and other events through while clicks and keys stay queued, so the user
// cannot start a second command in the middle of the running one.
void DejarPasarMensajes() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }


// ListaRelDeclaraciones as the list shows it: key, exercise, period by its
// name, permit, then quota, surcharge and total as amounts.
std::vector<GeneralQV::ColumnaArreglo> ColumnasDeclaraciones073() {
    // The column order is a contract: the commands read the row back by number, 0 for the key, 1
    // for the exercise, 2 for the period's name and 3 for the permit.
    std::vector<GeneralQV::ColumnaArreglo> columnas{
        {QStringLiteral("Clave"), GeneralQV::TextoDe(0)},
        {GeneralQV::CargarTexto(kTextosColumnas[0]), GeneralQV::TextoDe(1)},
        {GeneralQV::CargarTexto(kTextosColumnas[1]),
         [](const Variant& lista, int fila) { return GeneralQV::DameStringPeriodo(lista(2, fila).CInt()); }},
        {GeneralQV::CargarTexto(kTextosColumnas[2]), GeneralQV::TextoDe(3)}};
    // The column number is captured by value because the function outlives the loop; a reference
    // would be left pointing at a variable that is gone.
    for (int columna = 4; columna <= 6; ++columna)
        columnas.push_back({GeneralQV::CargarTexto(kTextosColumnas[columna - 1]),
                            [columna](const Variant& lista, int fila) {
                                // A null amount shows as an empty cell, which keeps it apart from
                                // a stored zero; CLng is called only on a value that is present.
                                const Variant& valor = lista(columna, fila);
                                return valor.EsNull() ? QString() : GeneralQV::TextoImporte(valor.CLng());
                            },
                            Qt::AlignRight | Qt::AlignVCenter});
    return columnas;
}

}  // namespace

// Builds the controls and their connections only. Rows and captions come in Form_Load, and which
// controls are visible and enabled is settled by PresentaBotones.
frmQVListaDeclaraciones::frmQVListaDeclaraciones() : VentanaTarea(kVentana, Activacion::AlVolver) {
    auto* principal = new QGridLayout(this);

    // The declarant.
    principal->addLayout(declarante_.Crear(this), 0, 0, 1, 2);

    // The list under its bar of column titles, laid out by the columns' widths.
    declaraciones_ = new GeneralQV::ModeloArreglo(ColumnasDeclaraciones073());
    // Six heading names for seven model columns: the key in column 0 has width 0 and no heading.
    columnas_ = GeneralQV::CrearListaConCabeceras(
        this, "lsvDeclaraciones", declaraciones_, {"lblEjercicio", "lblPeriodo", "lblNoPer", "lblCuota", "lblRecargo", "lblImpAIng"},
        GeneralQV::TwipsAPixeles(kAnchoListaTwips), kAltoLista, kAltoBanda, 0);
    lsvDeclaraciones_ = columnas_.lista;
    // Lets eventFilter see Enter and the movement keys that reach the list.
    lsvDeclaraciones_->installEventFilter(this);
    connect(lsvDeclaraciones_, &QTreeView::clicked, this,
            Orden("lsvDeclaraciones_ItemClick", &frmQVListaDeclaraciones::PresentaBotones));
    connect(lsvDeclaraciones_, &QTreeView::doubleClicked, this,
            Orden("lsvDeclaraciones_DblClick", &frmQVListaDeclaraciones::AbrirDeclaracion));
    principal->addWidget(columnas_.bloque, 1, 0, Qt::AlignTop);

    // The commands, beside the list.
    using Accion = void (frmQVListaDeclaraciones::*)();
    // One table ties each button to its method, and its order is the order on screen. A new button
    // also needs its entries in kBotones and kTextosBotones, and a place in PresentaBotones for
    // the empty list.
    const std::pair<const char*, Accion> acciones[] = {
        {"cmddatdecla", &frmQVListaDeclaraciones::AbrirDeclaracion},
        {"cmdnuedecla", &frmQVListaDeclaraciones::cmdnuedecla_Click},
        {"cmdeli", &frmQVListaDeclaraciones::cmdeli_Click},
        {"cmdImpOfi", &frmQVListaDeclaraciones::cmdImpOfi_Click},
        {"cmdImpVarias", &frmQVListaDeclaraciones::cmdImpVarias_Click},
        {"cmdGenerarDec", &frmQVListaDeclaraciones::cmdGenerarDec_Click},
        {"cmdCenso", &frmQVListaDeclaraciones::cmdCenso_Click},
        {"cmdDte", &frmQVListaDeclaraciones::cmdDte_Click},
        {"cmdCerrarDec", &frmQVListaDeclaraciones::cmdCerrarDec_Click}};
    auto* botones = new QVBoxLayout;
    for (const auto& [nombre, accion] : acciones) {
        QPushButton* boton = GeneralQV::CrearBoton(this, nombre, {});
        // The event name is built here and copied into the lambda, so the pointer that constData
        // gives Comando is still good when the click comes, long after this loop has ended.
        const QByteArray evento = QByteArray(nombre) + "_Click";
        connect(boton, &QPushButton::clicked, this, [this, evento, accion = accion] { Comando(evento.constData(), accion); });
        botones->addWidget(boton);
        // The gaps part the nine buttons into groups of three, two, two and two. QByteArray makes
        // the comparison one of text; two bare pointers would compare addresses.
        if (QByteArray(nombre) == "cmdeli" || QByteArray(nombre) == "cmdImpVarias" || QByteArray(nombre) == "cmdCenso")
            botones->addSpacing(12);
    }
    botones->addStretch();
    principal->addLayout(botones, 1, 1);

    // Must come before the loop below, which walks the children of the frame created here.
    CrearPanel();
    // The panel takes room of its own under the list, which the window gains
    // while the panel is open: opened, it covers nothing, and closed, it
    // leaves no empty band. Its controls keep their room while they are
    // hidden one by one.
    for (QWidget* control : shpNueva1_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The drop-down list of quarters is a child of the window and not of the frame, so this
        // loop does not reach it and it keeps no room when hidden.
        QSizePolicy sitio = control->sizePolicy();
        sitio.setRetainSizeWhenHidden(true);
        control->setSizePolicy(sitio);
    }
    principal->addWidget(shpNueva1_, 2, 0);
    // Row 3 and column 2 hold nothing; they take the spare space, so the list and the panel stay
    // at the top left when the window grows.
    principal->setRowStretch(3, 1);
    principal->setColumnStretch(2, 1);
}

// Creates the panel's controls as children of shpNueva1_, so hiding the frame hides them too. The
// object names matter: PresentaBotones, OcultarNuevaDeclaracion and AnadirCaptions look some of
// them up by name.
void frmQVListaDeclaraciones::CrearPanel() {
    shpNueva1_ = GeneralQV::CrearControl<QFrame>(this, "shpNueva1");
    shpNueva1_->setFrameShape(QFrame::Box);
    auto* panel = new QGridLayout(shpNueva1_);
    panel->addWidget(GeneralQV::CrearTitulo(shpNueva1_, "lblNuevaDec"), 0, 0, 1, 4);
    auto* shpNueva2 = GeneralQV::CrearControl<QFrame>(shpNueva1_, "shpNueva2");
    shpNueva2->setFrameShape(QFrame::HLine);
    panel->addWidget(shpNueva2, 1, 0, 1, 7);

    panel->addWidget(GeneralQV::CrearEtiqueta(shpNueva1_, "lblEjer"), 2, 0);
    txtEjercicio_ = GeneralQV::CrearControl<QLineEdit>(shpNueva1_, "txtEjercicio");
    txtEjercicio_->setMaxLength(4);
    txtEjercicio_->setFixedWidth(60);
    GeneralQV::FiltroTeclado::Instalar(txtEjercicio_, GeneralQV::ReglaNaturales());
    GeneralQV::AlCambiarTexto(txtEjercicio_, [this] {
        Comando("txtEjercicio_Change", &frmQVListaDeclaraciones::txtEjercicio_Change);
    });
    panel->addWidget(txtEjercicio_, 3, 0);

    panel->addWidget(GeneralQV::CrearEtiqueta(shpNueva1_, "lblPer"), 2, 1, 1, 2);
    txtPeriodo_ = GeneralQV::CrearControl<QLineEdit>(shpNueva1_, "txtPeriodo");
    // The quarter can be picked from the list but not typed, so the box shows a period by the name
    // the list gives it. A click on the box opens that list, as the arrow beside it does.
    txtPeriodo_->setReadOnly(true);
    txtPeriodo_->setMinimumWidth(120);
    GeneralQV::HacerPulsable(txtPeriodo_, Orden("txtPeriodo_Click", &frmQVListaDeclaraciones::AbrirPeriodos));
    panel->addWidget(txtPeriodo_, 3, 1);
    picPeriodo_ = GeneralQV::CrearControl<QToolButton>(shpNueva1_, "picPeriodo");
    picPeriodo_->setArrowType(Qt::DownArrow);
    picPeriodo_->installEventFilter(this);
    connect(picPeriodo_, &QToolButton::clicked, this,
            Orden("picPeriodo_Click", &frmQVListaDeclaraciones::AbrirPeriodos));
    panel->addWidget(picPeriodo_, 3, 2);

    panel->addWidget(GeneralQV::CrearEtiqueta(shpNueva1_, "lblNumPer"), 2, 3, 1, 2);
    txtTipoPer_ = GeneralQV::CrearControl<QLineEdit>(shpNueva1_, "txtTipoPer");
    // Only shows the declarant's type, the first part of the permit; the user types the rest in
    // the box beside it, and txtNumPer_Change joins the two.
    txtTipoPer_->setEnabled(false);
    txtTipoPer_->setFixedWidth(24);
    panel->addWidget(txtTipoPer_, 3, 3);
    txtNumPer_ = GeneralQV::CrearControl<QLineEdit>(shpNueva1_, "txtNumPer");
    txtNumPer_->setMaxLength(5);
    txtNumPer_->setFixedWidth(70);
    // Upper case first: the letters S, G and H are taken in capitals only.
    GeneralQV::FiltroTeclado::Instalar(
        txtNumPer_, [regla = GeneralQV::ReglaNaturalesSegunPosicion([] { return gDeclarante().TipEmp; })](
                        char32_t tecla, const GeneralQV::EstadoCaja& caja) {
            return regla(QChar::toUpper(tecla), caja);
        });
    GeneralQV::AlCambiarTexto(txtNumPer_, [this] {
        Comando("txtNumPer_Change", &frmQVListaDeclaraciones::txtNumPer_Change);
    });
    panel->addWidget(txtNumPer_, 3, 4);

    const QStyle::StandardPixmap imagenes[2] = {QStyle::SP_DialogCancelButton, QStyle::SP_DialogOkButton};
    const char* const consejos[2] = {"Cancelar", "Datos de la declaración"};
    for (int i = 0; i < 2; ++i) {
        // Index 0 cancels and index 1 accepts, in the icons, the tool tips and the connections
        // alike; on screen the accept button stands to the left of the cancel button.
        const QByteArray nombre = "ImgNueva" + QByteArray::number(i);
        ImgNueva_[i] = GeneralQV::CrearControl<QToolButton>(shpNueva1_, nombre.constData());
        ImgNueva_[i]->setIcon(QApplication::style()->standardIcon(imagenes[i]));
        ImgNueva_[i]->setToolTip(QString::fromUtf8(consejos[i]));
        ImgNueva_[i]->setAutoRaise(true);
        ImgNueva_[i]->setCursor(Qt::PointingHandCursor);
    }
    connect(ImgNueva_[0], &QToolButton::clicked, this, [this] {
        Comando("ImgNueva_Click", &frmQVListaDeclaraciones::CancelarNuevaDeclaracion);
    });
    connect(ImgNueva_[1], &QToolButton::clicked, this, [this] {
        Comando("ImgNueva_Click", &frmQVListaDeclaraciones::AceptarNuevaDeclaracion);
    });
    panel->addWidget(ImgNueva_[1], 3, 5);
    panel->addWidget(ImgNueva_[0], 3, 6);
    panel->setColumnStretch(7, 1);

    // The quarters drop down over the window, under the quarter box.
    lsvPeriodos_ = GeneralQV::CrearListaPeriodos(this, this);
    lsvPeriodos_->setFixedWidth(150);
    connect(lsvPeriodos_, &QTreeWidget::itemClicked, this,
            Orden("lsvPeriodos_Click", &frmQVListaDeclaraciones::ElegirPeriodo));
}

void frmQVListaDeclaraciones::Mostrar() {
    VentanaTarea::Mostrar([] { return new frmQVListaDeclaraciones; }, "frmQVListaDeclaraciones.Form_Load\n");
}

// The order counts: the panel is hidden first, and the model reads the declarations before the
// rows are filled, because RellenarListaDeclaraciones works from the buffer and reads nothing
// itself.
void frmQVListaDeclaraciones::Form_Load() {
    OcultarNuevaDeclaracion();
    gListaDeclaraciones().RellenarDeclaraciones(0, 0);
    RellenarListaDeclaraciones();
    AnadirCaptions();
    DejarPasarMensajes();
}

// Applies the mode again at each activation, since what the commands depend on, such as the number
// of declarations or of census records, may have changed in another window.
void frmQVListaDeclaraciones::Form_Activate() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaDeclaraciones.Form_Activate", [this] {
        DejarPasarMensajes();
        PresentaBotones();
    });
}

void frmQVListaDeclaraciones::RellenarListaDeclaraciones() {
    try {
        // The column headings are placed even when there is no row to show.
        const Variant& lista = gListaDeclaraciones().BufferDeclaraciones;
        // Checked before UBound, which needs an array. The second dimension counts the rows and
        // the first the columns, as in lista(columna, fila).
        const bool vacia = lista.EsNull() || lista.EsEmpty();
        const int filas = vacia ? 0 : lista.UBound(2);
        InicializarColumnas(filas);
        if (vacia) return;
        // A copy: the buffer is refilled by the windows the list leads to.
        declaraciones_->Mostrar(std::make_shared<const Variant>(lista));
        // A reference into the model, so the zero written below uses up the request there: the key
        // selects its row once, and a later fill goes back to the latest.
        std::int32_t& elegida = gListaDeclaraciones().SelCSCI;
        if (elegida == 0) {
            GeneralQV::SeleccionarUltimoElemento(lsvDeclaraciones_);
            return;
        }
        // BuscarFila counts rows from 0 and gives a negative number when the key is missing, while
        // SeleccionarElemento counts from 1: a key found in row 4 is selected as element 5.
        if (const int fila = declaraciones_->BuscarFila(0, elegida); fila >= 0) {
            GeneralQV::SeleccionarElemento(lsvDeclaraciones_, fila + 1);
            elegida = 0;
            return;
        }
        // The wanted key is not among the rows. The first row is selected instead, and SelCSCI
        // keeps its value.
        GeneralQV::SeleccionarPrimerElemento(lsvDeclaraciones_);
    } catch (...) {
        // Adds this method's name to the error and raises it again, so the caller does not go on
        // as if the list were filled.
        Comun::RelanzarConEtiqueta("frmQVListaDeclaraciones.RellenarListaDeclaraciones\n");
    }
}

void frmQVListaDeclaraciones::InicializarColumnas(int filas) {
    try {
        // Empties the list before the new rows come. When the declarant has no declarations the
        // caller stops after this call, and the old rows must not remain.
        declaraciones_->Mostrar(nullptr);
        // The last heading also spans the bar's room: narrowed, its column is
        // narrower than its Basque caption.
        columnas_.ColocarColumnas(kAnchos, kAnchoTotalConBarra, filas > GeneralQV::ListaConCabeceras::kFilasSinBarra, 2,
                                  true);
        // The amounts' headings end where their figures do.
        for (int i = 0; i < 6; ++i)
            if (i < 3)
                columnas_.cabeceras[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            else
                columnas_.CabeceraDeCifras(i);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaDeclaraciones.InicializarColumnas\n");
    }
}

void frmQVListaDeclaraciones::AnadirCaptions() {
    // Set while loading because the title is used again later, as the heading of the messages and
    // in the calls to Vigilar.
    setWindowTitle(GeneralQV::CargarTexto(kTitulo));
    // Goes through the "text" property because labels and buttons both have it, so one helper
    // serves both without casts.
    auto texto = [this](const char* nombre, const QString& valor) {
        findChild<QWidget*>(QLatin1String(nombre))->setProperty("text", valor);
    };
    declarante_.AnadirCaptions();
    for (int i = 0; i < 6; ++i) columnas_.Titular(i, GeneralQV::CargarTexto(kTextosColumnas[i]));
    for (std::size_t i = 0; i < std::size(kBotones); ++i) texto(kBotones[i], GeneralQV::CargarTexto(kTextosBotones[i]));
    texto("lblNuevaDec", GeneralQV::CargarTexto(81));
    // The three box labels use texts 37, 38 and 158, the same as the first three column headings,
    // so the panel and the list name these fields alike.
    texto("lblEjer", GeneralQV::CargarTexto(37));
    texto("lblPer", GeneralQV::CargarTexto(38));
    texto("lblNumPer", GeneralQV::CargarTexto(158));
}

int frmQVListaDeclaraciones::Fila() const { return GeneralQV::FilaActual(lsvDeclaraciones_); }

// Gives the text as the list shows it, not the stored value: the period comes back as its name and
// an amount as formatted text. Callers first make sure that there is a row, through Fila or
// FilaElegida.
QString frmQVListaDeclaraciones::TextoFila(int columna) const { return declaraciones_->Texto(Fila(), columna); }

// Asks for a selected row, which is not the same as the current row that Fila gives; the commands
// that act on one declaration test this.
bool frmQVListaDeclaraciones::FilaElegida() const { return GeneralQV::FilaSeleccionada(lsvDeclaraciones_); }

// Brings the whole window in line with the mode, and can be called at any time because it sets
// states outright and does not toggle them. New-declaration mode returns early; list mode then
// tells an empty list from one with rows.
void frmQVListaDeclaraciones::PresentaBotones() {
    const bool nueva = blnNuevaDeclaracion_;
    const QList<QWidget*> panel = {ImgNueva_[0], ImgNueva_[1], txtEjercicio_, txtPeriodo_, txtTipoPer_, txtNumPer_,
                                   picPeriodo_,  shpNueva1_,   findChild<QWidget*>(QStringLiteral("shpNueva2")),
                                   findChild<QWidget*>(QStringLiteral("lblNuevaDec")),
                                   findChild<QWidget*>(QStringLiteral("lblEjer")),
                                   findChild<QWidget*>(QStringLiteral("lblPer")),
                                   findChild<QWidget*>(QStringLiteral("lblNumPer"))};
    CambiarContenido([&] {
        for (QWidget* control : panel) control->setVisible(nueva);
    });
    // Finds the commands by the prefix of their names. The panel's accept and cancel buttons are
    // tool buttons, so they are not caught and stay usable when the commands are disabled.
    const QList<QPushButton*> comandos = findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^cmd")));
    if (nueva) {
        for (QPushButton* comando : comandos) comando->setEnabled(false);
        lsvDeclaraciones_->setEnabled(false);
        txtTipoPer_->setText(gDeclarante().TipEmp);
        return;
    }
    // The drop-down list lies outside the panel's frame, so hiding the panel does not close it.
    lsvPeriodos_->setVisible(false);
    lsvDeclaraciones_->setEnabled(true);
    auto comando = [this](const char* nombre) { return findChild<QPushButton*>(QLatin1String(nombre)); };
    // With no declarations, the commands that need a row are off. Generating stays possible if
    // there is at least one census record, since it does not depend on a declaration being listed.
    if (gListaDeclaraciones().NumDecla < 1) {
        for (const char* nombre : {"cmdnuedecla", "cmdCerrarDec", "cmdDte", "cmdCenso"}) comando(nombre)->setEnabled(true);
        for (const char* nombre : {"cmddatdecla", "cmdeli", "cmdImpOfi", "cmdImpVarias"}) comando(nombre)->setEnabled(false);
        comando("cmdGenerarDec")->setEnabled(SalidasLista::RegistrosCenso() >= 1);
        return;
    }
    // Enables everything first, so that a button turned off for an earlier row or for the
    // new-declaration mode comes back; printing is then taken away if the row's permit, or the
    // lack of a row, calls for it.
    for (QPushButton* boton : comandos) boton->setEnabled(true);
    // Only a permit of the gambling kinds prints.
    if (!cQVNuevaDec::PermisoDeJuego(Fila() >= 0 ? TextoFila(3) : QString())) comando("cmdImpOfi")->setEnabled(false);
    if (Fila() >= 0) {
        GeneralQV::MostrarFilaActual(lsvDeclaraciones_);
        // The list takes the focus only once the window is on screen.
        if (isVisible()) lsvDeclaraciones_->setFocus();
        GeneralQV::SeleccionarFilaActual(lsvDeclaraciones_);
    }
}

bool frmQVListaDeclaraciones::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (objeto == lsvDeclaraciones_ && tipo == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // With a selected row Enter opens it and the key ends here; without one it goes on to the
        // base class. The command may unload the window, so nothing of it is used afterwards.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && FilaElegida()) {
            Comando("lsvDeclaraciones_KeyPress", &frmQVListaDeclaraciones::AbrirDeclaracion);
            return true;
        }
    } else if (objeto == lsvDeclaraciones_ && tipo == QEvent::KeyRelease) {
        // Handled on release, when the key has already moved the current row: the print button
        // depends on the permit of the row arrived at. The event is not consumed.
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_Home || tecla == Qt::Key_End ||
            tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown)
            Comando("lsvDeclaraciones_KeyUp", &frmQVListaDeclaraciones::PresentaBotones);
    } else if (objeto == picPeriodo_ && tipo == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Comando("picPeriodo_KeyPress", &frmQVListaDeclaraciones::AbrirPeriodos);
            return true;
        }
    } else if (objeto == lsvPeriodos_) {
        // Keys and other events of the open list are judged by FiltrarListaPeriodos, which calls
        // ElegirPeriodo for a choice; what it does not take goes on to the base class.
        if (GeneralQV::FiltrarListaPeriodos(lsvPeriodos_, evento, picPeriodo_, [this] {
                Comando("lsvPeriodos_KeyPress", &frmQVListaDeclaraciones::ElegirPeriodo);
            }))
            return true;
    }
    return VentanaTarea::eventFilter(objeto, evento);
}

// On false the window may already be unloaded, so a caller must return at once and touch no
// member.
bool frmQVListaDeclaraciones::Hecho(RegistrosBorrados::Desenlace desenlace) {
    return RegistrosBorrados::Atender(desenlace, [this] { Refrescar(); }, [this] { Descargar(); });
}

// Reads the model, fills the rows and then sets the commands, in that order, because the commands
// depend on the number of declarations and on the selected row. With SelCSCI at 0 the latest
// declaration is selected.
void frmQVListaDeclaraciones::Refrescar() {
    gListaDeclaraciones().RellenarDeclaraciones(0, 0);
    RellenarListaDeclaraciones();
    DejarPasarMensajes();
    PresentaBotones();
}

void frmQVListaDeclaraciones::AbrirDeclaracion() {
    if (!FilaElegida()) return;
    Comun::Ganchos::PunteroOcupado ocupado;
    cQVDeclaraciones& d = gDeclaraciones();
    // The row holds the period's name, so ObtenerPeriodo turns it back into its number. These four
    // fields tell the shared declaration which record InicializarDatos is to read, so they are
    // filled before it runs.
    d.Periodo = static_cast<std::int16_t>(GeneralQV::ObtenerPeriodo(TextoFila(2)).toInt());
    d.Ejercicio = static_cast<std::int16_t>(TextoFila(1).toInt());
    d.NUMPER = TextoFila(3);
    d.CSCI = TextoFila(0).toInt();
    DejarPasarMensajes();
    if (!Hecho(RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Lectura,
                                          [&d] { d.InicializarDatos(); })))
        return;
    // The list goes once the editor is on screen.
    frmQVDeclaraciones::Mostrar();
    // Comes after Mostrar on purpose: if the editor fails to open, the error leaves this method
    // before the list is unloaded, and the user still has a window.
    Descargar();
}

void frmQVListaDeclaraciones::cmdDte_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    if (!SalidasLista::MostrarDeclarante()) return;
    DejarPasarMensajes();
    Descargar();
}

// A declaration that another copy deleted meanwhile goes without a word.
void frmQVListaDeclaraciones::cmdeli_Click() {
    if (!FilaElegida()) return;
    Comun::Ganchos::PunteroOcupado ocupado;
    // Only the answer 1 deletes; with any other the focus returns to the list and nothing has
    // changed.
    if (GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoBorrar), windowTitle(), false) != 1) {
        lsvDeclaraciones_->setFocus();
        return;
    }
    gListaDeclaraciones().EliminarDeclaracion(TextoFila(0).toInt());
    Refrescar();
}

void frmQVListaDeclaraciones::cmdnuedecla_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // Set before MostrarNuevaDeclaracion, which ends in PresentaBotones and would otherwise keep
    // the panel hidden. The focus comes last, when the year box is visible and can take it.
    blnNuevaDeclaracion_ = true;
    gNuevaDec().Sugerencia(gListaDeclaraciones().BufferDeclaraciones);
    MostrarNuevaDeclaracion();
    txtEjercicio_->setFocus();
}

void frmQVListaDeclaraciones::cmdCerrarDec_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    Cerrar();
    Descargar();
}

void frmQVListaDeclaraciones::Cerrar() { SalidasLista::MostrarSelectorDeclarantes(); }

// Printing keeps the list open. The exercise goes as a number, while the period goes by its name,
// as the row shows it.
void frmQVListaDeclaraciones::cmdImpOfi_Click() {
    if (!FilaElegida()) return;
    SalidasLista::Imprimir(lsvDeclaraciones_, TextoFila(0), TextoFila(3), static_cast<std::int16_t>(TextoFila(1).toInt()),
                           TextoFila(2));
}

void frmQVListaDeclaraciones::cmdCenso_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    if (SalidasLista::MostrarListaCenso()) Descargar();
}

// The list unloads only if the options were accepted and this is still the loaded window of its
// name, which may have changed while they were open.
void frmQVListaDeclaraciones::cmdGenerarDec_Click() {
    // Closed without accepting, the options leave the user in the list.
    if (SalidasLista::OpcionesGeneracion(this) && Cargada(QLatin1String(kVentana)) == this) Descargar();
}

void frmQVListaDeclaraciones::cmdImpVarias_Click() {
    // The selected declaration is the batch window's first selection; with none, it starts empty.
    const bool fila = FilaElegida();
    if (!SalidasLista::MostrarImpresionVarias(fila ? TextoFila(0) : QString(), fila ? TextoFila(3) : QString())) return;
    DejarPasarMensajes();
    Descargar();
}

// Leaves the current row's key for the next opening, where RellenarListaDeclaraciones selects it
// again. With no current row the key already there is kept.
void frmQVListaDeclaraciones::AlDescargar() {
    if (Fila() >= 0) gListaDeclaraciones().SelCSCI = TextoFila(0).toInt();
}

// Shows the declarant selector as the close button does, but does not call Descargar itself.
bool frmQVListaDeclaraciones::CerrarDesdeFuera() {
    Cerrar();
    return true;
}

// The new-declaration panel.

void frmQVListaDeclaraciones::OcultarNuevaDeclaracion() {
    for (QWidget* control : {static_cast<QWidget*>(ImgNueva_[0]), static_cast<QWidget*>(ImgNueva_[1]),
                             static_cast<QWidget*>(txtEjercicio_), static_cast<QWidget*>(txtPeriodo_),
                             static_cast<QWidget*>(picPeriodo_), static_cast<QWidget*>(shpNueva1_)})
        control->setVisible(false);
    for (const char* nombre : {"shpNueva2", "lblNuevaDec", "lblEjer", "lblPer"})
        findChild<QWidget*>(QLatin1String(nombre))->setVisible(false);
}

// Copies the header into the boxes, so a change is made in gNuevaDec first and shown from there.
void frmQVListaDeclaraciones::MostrarNuevaDeclaracion() {
    const cQVNuevaDec& cabecera = gNuevaDec();
    txtPeriodo_->setText(GeneralQV::DameStringPeriodo(cabecera.Periodo));
    // Year 0 means none given yet and shows as an empty box.
    GeneralQV::MostrarTexto(txtEjercicio_, cabecera.Ejercicio == 0 ? QString() : QString::number(cabecera.Ejercicio));
    // Drops the type letter, which has its own box: permit "S00012" shows as "00012", and
    // txtNumPer_Change puts the letter back in front.
    GeneralQV::MostrarTexto(txtNumPer_, cabecera.Permiso.mid(1));
    PresentaBotones();
}

QString frmQVListaDeclaraciones::TituloAvisos() const { return windowTitle(); }

void frmQVListaDeclaraciones::LimpiarEjercicio() {
    txtEjercicio_->setFocus();
    txtEjercicio_->clear();
    // Matches the emptied box, since the header holds 0 when there is no year.
    gNuevaDec().Ejercicio = 0;
}

void frmQVListaDeclaraciones::txtEjercicio_Change() {
    const QString texto = txtEjercicio_->text();
    cQVNuevaDec& cabecera = gNuevaDec();
    // The box takes at most four characters, so this is a year still being typed: "202" is stored
    // as 202 with no notice. The limits are tested at the fourth digit, and again on accepting.
    if (texto.size() != 4) {
        cabecera.Ejercicio = GeneralQV::BC(Variant(texto.toStdString())).CInt();
        MostrarNuevaDeclaracion();
        return;
    }
    const int anio = texto.toInt();
    if (anio > GeneralQV::EjercicioMaximo) {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoEjercicioPosterior(), TituloAvisos(), true);
        LimpiarEjercicio();
    } else if (anio >= GeneralQV::EjercicioMinimo) {
        // The header already has this year, so nothing needs to be redrawn.
        if (anio == cabecera.Ejercicio) return;
        cabecera.Ejercicio = static_cast<std::int16_t>(anio);
        MostrarNuevaDeclaracion();
    } else {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoEjercicioAnterior(), TituloAvisos(), true);
        LimpiarEjercicio();
    }
}

void frmQVListaDeclaraciones::txtNumPer_Change() { gNuevaDec().Permiso = gDeclarante().TipEmp + txtNumPer_->text(); }

void frmQVListaDeclaraciones::AbrirPeriodos() { GeneralQV::DesplegarPeriodos(this, lsvPeriodos_, txtPeriodo_); }

// A choice that is new and within the limits goes to the header. Whatever the outcome, the list
// closes and the boxes are redrawn from the header, so a refused quarter leaves the earlier one on
// show.
void frmQVListaDeclaraciones::ElegirPeriodo() {
    const QTreeWidgetItem* elegido = lsvPeriodos_->currentItem();
    if (elegido && elegido->text(0) != txtPeriodo_->text() && ValidarPeriodo(elegido->text(0))) {
        txtPeriodo_->setText(elegido->text(0));
        gNuevaDec().ObtPeriodo(elegido->text(0));
    }
    CerrarPeriodos();
    MostrarNuevaDeclaracion();
}

void frmQVListaDeclaraciones::CerrarPeriodos() { lsvPeriodos_->setVisible(false); }

// Tests the quarter against the year now in the header. A year changed afterwards is not tested
// here, which is why AceptarNuevaDeclaracion checks both together.
bool frmQVListaDeclaraciones::ValidarPeriodo(const QString& nombre) {
    const auto periodo = static_cast<std::int16_t>(GeneralQV::ObtenerPeriodo(nombre).toInt());
    if (!cQVNuevaDec::PeriodoFueraDeLimite(gNuevaDec().Ejercicio, periodo)) return true;
    GeneralQV::Mensaje(cQVNuevaDec::AvisoPeriodoPosterior(), TituloAvisos(), true);
    return false;
}

// Empties the header as well as leaving the mode, so the abandoned entries do not linger in the
// shared gNuevaDec.
void frmQVListaDeclaraciones::CancelarNuevaDeclaracion() {
    blnNuevaDeclaracion_ = false;
    gNuevaDec().Periodo = 0;
    gNuevaDec().Ejercicio = 0;
    gNuevaDec().Permiso.clear();
    PresentaBotones();
}

void frmQVListaDeclaraciones::AceptarNuevaDeclaracion() {
    Comun::Ganchos::PunteroOcupado ocupado;
    DejarPasarMensajes();
    cQVNuevaDec& cabecera = gNuevaDec();
    // The limits hold for the header as a whole, however its year was typed.
    if (const QString aviso = cabecera.AvisoLimites(); !aviso.isEmpty()) {
        GeneralQV::Mensaje(aviso, TituloAvisos(), true);
        return;
    }
    // Nothing has been written yet, so a refusal simply leaves the panel open with what was typed.
    if (!cabecera.ValidarDatos()) return;
    // The rates are read before anything is written: a missing rate leaves
    // no relation row behind.
    cQVDeclaraciones nueva;
    nueva.Modo = 2;
    nueva.InicializarDatos();
    // Declared outside the lambda because both the editor's data and the error path below need the
    // new key.
    std::int32_t clave = 0;
    if (!Hecho(RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Guardado,
                                          [&] { clave = cabecera.GuardarDeclaracion(); })))
        return;
    // From here on the declaration is stored. A failure must therefore leave the panel, since
    // accepting the same header again would ask for a second save.
    try {
        gListaDeclaraciones().RellenarDeclaraciones(0, 0);
        nueva.CSCI = clave;
        nueva.Periodo = cabecera.Periodo;
        nueva.Ejercicio = cabecera.Ejercicio;
        nueva.NUMPER = cabecera.Permiso;
        // Replaces the shared declaration in one step, once the key and the header's fields are in
        // place. The header is reset only after they have been copied from it.
        gDeclaraciones() = nueva;
        cabecera.InicializaDatos();
        frmQVDeclaraciones::Mostrar();
    } catch (...) {
        // The inserted declaration shows in the list, where it opens as new.
        blnNuevaDeclaracion_ = false;
        // Makes the fill below select the declaration just stored and not the latest.
        gListaDeclaraciones().SelCSCI = clave;
        gListaDeclaraciones().RellenarDeclaraciones(0, 0);
        RellenarListaDeclaraciones();
        PresentaBotones();
        // Raised again after the list is back in order, so the failure to open the editor is still
        // reported.
        throw;
    }
    blnNuevaDeclaracion_ = false;
    Descargar();
}
