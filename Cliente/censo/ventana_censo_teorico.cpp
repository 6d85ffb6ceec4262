/*
 * Builds the dialog in which a year and a quarter are picked and census rows appear beneath,
 * leaving the search and the filling of rows to derived classes. The year box and the quarter
 * drop-down write into the shared gCenso() object as they change, and PresentaBotones then decides
 * whether the search button is on. A derived class calls DefinirColumnas before it fills the list,
 * because InicializarLista works from those columns and finds their heading labels by name. Events
 * of the controls run through Protegido, which keeps their errors from escaping into Qt's event
 * loop.
 */
#include "ventana_censo_teorico.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "Cliente/censo/cQVCenso.h"
#include "Cliente/censo/cabecera_declarante.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/declarantes/ventanas_destino.h"
#include "Cliente/shell/formularios/boton_imagen.h"
#include "Cliente/shell/formularios/cajas_texto.h"
#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/conversiones.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/formularios/filtro_teclado_qt.h"
#include "Cliente/shell/formularios/lista_con_cabeceras.h"
#include "Cliente/shell/formularios/lista_desplegable.h"
#include "Cliente/shell/formularios/pulsable.h"
#include "Cliente/shell/formularios/twips.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/Mensaje.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/nucleo/periodos.h"
#include "Cliente/shell/principal/MDIQV.h"

namespace {

constexpr int kTextoEjercicio = 37;
constexpr int kTextoPeriodo = 38;
constexpr int kTextoBusqueda = 240;
// The notices' title: the program's name.
constexpr int kTituloAvisos = 12;
// The first number of rows that needs the bar: the list is made 16 rows high, so 16 fit whole and
// the 17th makes it scroll.
constexpr int kFilasConBarra = 17;
constexpr int kBarra = 250;

// Places in pixels.
constexpr int kMargen = 12;
constexpr int kArribaBusqueda = 84;
constexpr int kArribaBanda = 146;
constexpr int kAltoBanda = 20;
constexpr int kAnchoEtiqueta = 80;
// Room for the declarant block and the widest list with its scroll bar: the
// list takes the whole of it.
constexpr int kAnchoSuperior = 560;

// The twips a column needs to show the name of every quarter whole in the
// current language: the Basque names are wider than some designed columns.
int AnchoTrimestres(const QTreeWidget& lista) {
    int ancho = 0;
    for (std::int16_t periodo = 1; periodo <= 4; ++periodo)
        ancho = std::max(ancho, lista.fontMetrics().horizontalAdvance(GeneralQV::DameStringPeriodo(periodo)));
    // The style's focus margin plus one pixel on each side is what Qt's item views leave around a
    // text. With a name of 80 pixels and a metric of 2, this gives 6, and the result is (80 + 6 +
    // 2) * 15 = 1320 twips.
    const int margen = 2 * (lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1);
    return (ancho + margen + 2) * 15;
}

}  // namespace

VentanaCensoTeorico::VentanaCensoTeorico(const char* nombre, const char* nombreMostrado)
    : QDialog(MDIQV::Instancia(), Qt::Dialog | Qt::FramelessWindowHint), nombreMostrado_(nombreMostrado) {
    setObjectName(QLatin1String(nombre));
    // The dialog deletes itself once closed, so it has to be created with new and no pointer to it
    // may be kept past the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // The modality comes from this flag and not from exec(), so the main window is blocked while
    // the code that opened the dialog goes on.
    setWindowModality(Qt::ApplicationModal);

    auto* columna = new QVBoxLayout(this);
    // Controls inside `superior` are placed by hand; the layout manages only the panel as a whole.
    auto* superior = new QWidget(this);
    columna->addWidget(superior);
    cabecera_ = new CabeceraDeclarante(superior,
                                       {"lblDatosDte", "lblDeclarante", "lblNomDte", "lblNIF", "lblNIFDte",
                                        "lblEmpOperadora", "lblEmpOpeDte"},
                                       74, QPoint(0, 0));

    lblTitulaBusqueda_ = GeneralQV::CrearTitulo(superior, "lblTitulaBusqueda");
    lblTitulaBusqueda_->move(0, kArribaBusqueda);
    const int arribaCajas = kArribaBusqueda + 24;
    lblEjer_ = GeneralQV::CrearEtiqueta(superior, "lblEjer");
    lblEjer_->setGeometry(0, arribaCajas + 3, kAnchoEtiqueta, 20);
    txtEjercicio_ = GeneralQV::CrearControl<QLineEdit>(superior, "txtEjercicio");
    txtEjercicio_->setMaxLength(4);
    txtEjercicio_->setGeometry(kAnchoEtiqueta, arribaCajas, 60, 24);
    GeneralQV::FiltroTeclado::Instalar(txtEjercicio_, GeneralQV::ReglaNaturales());
    GeneralQV::AlCambiarTexto(txtEjercicio_, [this] { Protegido("txtEjercicio_Change", [this] { txtEjercicio_Change(); }); });

    lblPer_ = GeneralQV::CrearEtiqueta(superior, "lblPer");
    lblPer_->setGeometry(kAnchoEtiqueta + 80, arribaCajas + 3, kAnchoEtiqueta, 20);
    txtPeriodo_ = GeneralQV::CrearControl<QLineEdit>(superior, "txtPeriodo");
    // The quarter is chosen from the drop-down and never typed, so the box can hold only names
    // that the list offers. With ClickFocus the Tab key passes over it.
    txtPeriodo_->setReadOnly(true);
    txtPeriodo_->setFocusPolicy(Qt::ClickFocus);
    txtPeriodo_->setGeometry(2 * kAnchoEtiqueta + 80, arribaCajas, 120, 24);
    picPeriodo_ = GeneralQV::CrearControl<QToolButton>(superior, "picPeriodo");
    picPeriodo_->setArrowType(Qt::DownArrow);
    // right() is the last pixel inside the box, so + 1 sets the arrow flush against it: the box
    // starts at 240 and is 120 wide, right() is 359 and the arrow starts at 360.
    picPeriodo_->setGeometry(txtPeriodo_->geometry().right() + 1, arribaCajas,
                             std::max(22, picPeriodo_->sizeHint().width()), 24);
    picPeriodo_->installEventFilter(this);
    connect(picPeriodo_, &QToolButton::clicked, this, [this] {
        Protegido("picPeriodo_Click", [this] { AbrirListaPeriodos(); });
    });
    GeneralQV::HacerPulsable(txtPeriodo_, [this] { Protegido("txtPeriodo_Click", [this] { AbrirListaPeriodos(); }); });

    cmdBuscar_ = GeneralQV::CrearBoton(superior, "cmdBuscar", QString());
    cmdBuscar_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    cmdBuscar_->setGeometry(picPeriodo_->geometry().right() + 12, arribaCajas - 2, 36, 28);
    connect(cmdBuscar_, &QPushButton::clicked, this, [this] { Protegido("cmdBuscar_Click", [this] { cmdBuscar_Click(); }); });

    auto* banda = GeneralQV::CrearControl<QFrame>(superior, "shpColumn");
    banda->setFrameShape(QFrame::Panel);
    banda->setFrameShadow(QFrame::Raised);
    // The zero width is provisional, here and for the list below: InicializarLista sets both once
    // the columns are known.
    banda->setGeometry(0, kArribaBanda, 0, kAltoBanda);
    shpColumn_ = banda;
    lsvCenso_ = GeneralQV::CrearListaElementos(superior, "lsvCenso");
    lsvCenso_->header()->setStretchLastSection(false);
    lsvCenso_->setAllColumnsShowFocus(true);
    lsvCenso_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns fill the list: it never scrolls sideways.
    lsvCenso_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows before the scroll bar shows, whole: a longer list scrolls by whole rows.
    const int altoLista = GeneralQV::AltoParaFilas(lsvCenso_, kFilasConBarra - 1);
    lsvCenso_->setGeometry(0, kArribaBanda + kAltoBanda, 0, altoLista);

    // Over everything else while it is open.
    lsvPeriodos_ = GeneralQV::CrearListaPeriodos(superior, this);
    // Opens right under the box, which is 24 high, and is 22 wider, the least width of the arrow
    // beside it.
    lsvPeriodos_->setGeometry(txtPeriodo_->x(), arribaCajas + 24, txtPeriodo_->width() + 22, 84);
    connect(lsvPeriodos_, &QTreeWidget::itemClicked, this, [this] {
        Protegido("lsvPeriodos_Click", [this] { ElegirPeriodo(); });
    });
    // Children placed by hand give the panel no size of its own; without this minimum the layout
    // could shrink it and cut off the list.
    superior->setMinimumSize(kAnchoSuperior, kArribaBanda + kAltoBanda + altoLista);

    // An empty strip between the list and the buttons, where a derived class can add controls of
    // its own.
    zonaInferior_ = new QVBoxLayout;
    columna->addLayout(zonaInferior_);
    filaBotones_ = new QWidget(this);
    auto* botones = new QHBoxLayout(filaBotones_);
    botones->setContentsMargins(0, 0, 0, 0);
    botones->addStretch();
    cmdAceptar_ = GeneralQV::CrearBoton(filaBotones_, "cmdAceptar", QString());
    botones->addWidget(GeneralQV::CrearBotonImagen(filaBotones_, "picAceptar", QStyle::SP_DialogOkButton, cmdAceptar_));
    botones->addWidget(cmdAceptar_);
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
        Protegido("cmdAceptar_Click", [this] { cmdAceptar_Click(); });
    });
    columna->addWidget(filaBotones_);
}

// The dialog owns cabecera_ and deletes it before the base class destroys the child widgets.
VentanaCensoTeorico::~VentanaCensoTeorico() { delete cabecera_; }

void VentanaCensoTeorico::MostrarCentrada() {
    // The size must be final before centring, which works from it.
    adjustSize();
    GeneralQV::CentrarSobre(this, parentWidget());
    show();
    raise();
    activateWindow();
}

void VentanaCensoTeorico::InicializarDatos() {
    GeneralQV::MostrarTexto(txtEjercicio_, QString::number(gCenso().Ejercicio));
    txtPeriodo_->setText(GeneralQV::DameStringPeriodo(gCenso().Periodo));
}

void VentanaCensoTeorico::AnadirCaptions() {
    using GeneralQV::CargarTexto;
    cabecera_->AnadirCaptions();
    cmdAceptar_->setText(CargarTexto(28));
    lblTitulaBusqueda_->setText(CargarTexto(kTextoBusqueda));
    lblTitulaBusqueda_->adjustSize();
    lblEjer_->setText(GeneralQV::CargarTextoConDosPuntos(kTextoEjercicio));
    lblPer_->setText(GeneralQV::CargarTextoConDosPuntos(kTextoPeriodo));
}

void VentanaCensoTeorico::PresentaBotones() {
    cmdBuscar_->setEnabled(!txtEjercicio_->text().isEmpty() && !txtPeriodo_->text().isEmpty());
}

void VentanaCensoTeorico::DefinirColumnas(std::initializer_list<Columna> columnas, int anchoUltimaConBarra) {
    // The copy keeps only the pointers to the label names, so these must last as long as the
    // window, as string literals do.
    columnas_.assign(columnas);
    anchoUltimaConBarra_ = anchoUltimaConBarra;
    // The labels share the list's parent and have to exist before InicializarLista looks them up
    // by name. Each call creates a new set, so the columns are to be defined once per window.
    for (const Columna& c : columnas_) GeneralQV::CrearEtiqueta(lsvCenso_->parentWidget(), c.etiqueta);
    InicializarLista(0);
}

void VentanaCensoTeorico::InicializarLista(int filas) {
    Etiquetado("InicializarLista", [&] {
        const bool barra = filas >= kFilasConBarra;
        // Removes the rows but not the headings, so callers can fill the list straight away.
        lsvCenso_->clear();
        const int columnas = static_cast<int>(columnas_.size());
        // One more than the defined columns: column 0 holds the row's key, with zero width and an
        // empty title.
        lsvCenso_->setColumnCount(columnas + 1);
        // The designed widths (twips), spread in their proportions over the
        // window's width: the list takes it whole, beside the scroll bar's room.
        std::vector<int> anchos;
        for (const Columna& c : columnas_) {
            // The last column is recognised by its address, which is why the loop must go by
            // reference.
            int ancho = &c == &columnas_.back() && barra ? anchoUltimaConBarra_ : c.ancho;
            // Applied after the narrowing for the bar, so a last column of quarters still shows
            // their names whole.
            if (c.trimestres) ancho = std::max(ancho, AnchoTrimestres(*lsvCenso_));
            anchos.push_back(ancho);
        }
        const int diseno = std::accumulate(anchos.begin(), anchos.end(), 0);
        // Never less than the designed widths. Otherwise the target is 560 * 15 = 8400 twips, or
        // 8150 beside a bar of 250, so the list measures the same in both cases.
        const int total = std::max(diseno, kAnchoSuperior * 15 - (barra ? kBarra : 0));
        QStringList titulos{QString()};
        lsvCenso_->setColumnWidth(0, 0);
        int izquierda = 10;
        int pixeles = lsvCenso_->x() + GeneralQV::TwipsAPixeles(izquierda);
        for (int columna = 1; columna <= columnas; ++columna) {
            const Columna& c = columnas_[columna - 1];
            // Columns grow in proportion and the last takes what is left, so rounding opens no
            // gap. With widths 2000 and 3000 and no bar, the first gets 2000 * 8400 / 5000 = 3360
            // and the last 8400 + 10 - 3370 = 5040, 8400 in all.
            const int ancho = columna == columnas ? total + 10 - izquierda : anchos[columna - 1] * total / diseno;
            titulos << GeneralQV::CargarTexto(c.titulo);
            pixeles = GeneralQV::CabeceraSobreColumna(lsvCenso_, columna, GeneralQV::TwipsAPixeles(ancho),
                                                      findChild<QLabel*>(QLatin1String(c.etiqueta)), pixeles,
                                                      shpColumn_->y() + 2, kAltoBanda - 4);
            izquierda += ancho;
        }
        lsvCenso_->setHeaderLabels(titulos);
        lsvCenso_->headerItem()->setData(0, Qt::UserRole, QStringLiteral("Clave"));
        lsvCenso_->resize(GeneralQV::TwipsAPixeles(total + (barra ? kBarra : 0)), lsvCenso_->height());
        shpColumn_->resize(lsvCenso_->width(), shpColumn_->height());
        // The heading labels are created after the drop-down, and Qt stacks newer siblings above
        // older ones; without this they would show through the open list of quarters.
        lsvPeriodos_->raise();
    });
}

void VentanaCensoTeorico::txtEjercicio_Change() {
    cQVCenso& censo = gCenso();
    const QString texto = txtEjercicio_->text();
    if (texto.size() != 4) {
        // While the year is incomplete its value so far is stored, so gCenso() does not keep a
        // year that the box no longer shows.
        censo.Ejercicio = GeneralQV::BC(Comun::Variant(texto.toStdString())).CLng();
        PresentaBotones();
        return;
    }
    const int anio = texto.toInt();
    if (anio > GeneralQV::EjercicioMaximo) {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoEjercicioPosterior(), GeneralQV::CargarTexto(kTituloAvisos), true);
    } else if (anio >= GeneralQV::EjercicioMinimo) {
        if (anio != censo.Ejercicio) {
            censo.Ejercicio = anio;
            PresentaBotones();
        }
        return;
    } else {
        GeneralQV::Mensaje(cQVNuevaDec::AvisoEjercicioAnterior(), GeneralQV::CargarTexto(kTituloAvisos), true);
    }
    // Reached only after a refusal: the box is emptied for a new try. The 0 is stored last, so it
    // stands even if the clearing runs this handler again.
    txtEjercicio_->setFocus();
    txtEjercicio_->clear();
    censo.Ejercicio = 0;
}

void VentanaCensoTeorico::AbrirListaPeriodos() { GeneralQV::DesplegarPeriodos(this, lsvPeriodos_, txtPeriodo_); }

void VentanaCensoTeorico::ElegirPeriodo() {
    QTreeWidgetItem* elegido = lsvPeriodos_->currentItem();
    // Picking the quarter already shown only closes the list. A refused one leaves both the box
    // and gCenso() as they were, since the check comes before either is written.
    if (elegido && elegido->text(0) != txtPeriodo_->text()) {
        const auto periodo = static_cast<std::int16_t>(GeneralQV::ObtenerPeriodo(elegido->text(0)).toInt());
        if (ValidarPeriodo(periodo)) {
            txtPeriodo_->setText(elegido->text(0));
            gCenso().Periodo = periodo;
            PresentaBotones();
        }
    }
    lsvPeriodos_->setVisible(false);
}

bool VentanaCensoTeorico::ValidarPeriodo(std::int16_t periodo) {
    // The limit depends on the year as well, so the quarter is judged against the one now in
    // gCenso(). The box takes four characters at most, and 9999 fits the 16-bit type.
    if (!cQVNuevaDec::PeriodoFueraDeLimite(static_cast<std::int16_t>(gCenso().Ejercicio), periodo)) return true;
    GeneralQV::Mensaje(cQVNuevaDec::AvisoPeriodoPosterior(), GeneralQV::CargarTexto(kTituloAvisos), true);
    return false;
}

bool VentanaCensoTeorico::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == picPeriodo_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Protegido("picPeriodo_KeyPress", [this] { AbrirListaPeriodos(); });
            // Stopped here because a tool button ignores Return, and the key would go up to the
            // dialog, where QDialog presses its default button.
            return true;
        }
    } else if (objeto == lsvPeriodos_) {
        // The filter gets every event of the open list, and an event it reports as handled goes no
        // further; the action passed to it makes the same choice as a click.
        if (GeneralQV::FiltrarListaPeriodos(lsvPeriodos_, evento, picPeriodo_, [this] {
                Protegido("lsvPeriodos_KeyPress", [this] { ElegirPeriodo(); });
            }))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void VentanaCensoTeorico::cmdAceptar_Click() {
    // With WA_DeleteOnClose Qt deletes the dialog later, from the event loop, so this method can
    // still finish after close().
    close();
    Destinos::MostrarListaDeclaraciones_73K();
}

// Escape leaves as Aceptar does: back to the form-73K list.
void VentanaCensoTeorico::reject() {
    Protegido("cmdAceptar_Click", [this] { cmdAceptar_Click(); });
}

// QDialog's own version would call reject(), which here runs cmdAceptar_Click and so close()
// again, and would bring up the form-73K list even when the program is ending.
void VentanaCensoTeorico::closeEvent(QCloseEvent* evento) { evento->accept(); }

// Without a frame of its own it would melt into the list beneath it: a
// one-pixel outline marks its edge.
void VentanaCensoTeorico::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    QPainter pintor(this);
    pintor.setPen(palette().color(QPalette::Shadow));
    // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so
    // without the -1 they would fall outside the window.
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}

void VentanaCensoTeorico::mousePressEvent(QMouseEvent* evento) {
    // The point is relative to the window, as mouseMoveEvent expects.
    origenArrastre_ = evento->position().toPoint();
    QDialog::mousePressEvent(evento);
}

void VentanaCensoTeorico::mouseMoveEvent(QMouseEvent* evento) {
    // Moves by the distance from the point first pressed: pressed at (50, 20) with the pointer now
    // at (58, 25), the window shifts by (8, 5). The pointer is then over (50, 20) again, so the
    // origin needs no update. Holding a second button suspends the drag.
    if (evento->buttons() == Qt::LeftButton) move(pos() + evento->position().toPoint() - origenArrastre_);
    QDialog::mouseMoveEvent(evento);
}
