/*
 * Builds and runs the window that lists the gaming-machine rows of one 73K declaration and edits
 * one row at a time in a side frame. The global objects behind gMaquinas_73K and
 * gDeclaraciones_73K hold the data; the window copies rows from BufferMaquinas_73K to its controls
 * and back. Form_Load reads the rows, RellenarListaDeclaraciones chooses one, MostrarMaquina puts
 * it in the controls, and RecogerMaquina returns their values to the shared object and refreshes
 * the buttons. bNueva_ separates adding from editing, and selCSMA carries the chosen key between
 * these steps, so both must be set before the list is refilled.
 */
#include "frmQVListaMaquinas_73K.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeView>

#include <memory>
#include <vector>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/domiciliacion/cQVDeclaraciones_73K.h"
#include "Cliente/domiciliacion/cQVMaquinas_73K.h"
#include "Cliente/domiciliacion/campos_73k.h"
#include "Cliente/domiciliacion/codigos_73k.h"
#include "Cliente/domiciliacion/frmQVListaDeclaraciones_73K.h"
#include "Cliente/shell/formularios/cajas_texto.h"
#include "Cliente/shell/formularios/controles.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "Cliente/shell/formularios/filas_legibles.h"
#include "Cliente/shell/formularios/filtro_teclado_qt.h"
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

constexpr const char* kVentana = "frmQVListaMaquinas_73K";
// The TipoMov value that turns the Alta and Baja marks on: with another movement type
// PresentaBotones disables both, and the checks for missing marks are skipped.
constexpr std::int32_t kModificacion = 2;

// Columns (twips): hidden key, line number, permit, mark; the mark narrows
// for the scroll bar from 17 machines on.
constexpr int kAnchos[] = {0, 1000, 1400, 1200};
constexpr int kAnchoMarcaConBarra = 950;
constexpr int kAltoListaTwips = 3465;
constexpr int kAltoBanda = 17;
// Text numbers of the three visible headings, in column order. ColumnasMaquinas and AnadirCaptions
// both index this array, so a change of order here moves the titles in both.
constexpr int kTextosColumnas[3] = {211, 158, 209};

// BufferMaquinas_73K as the list shows it: key, line number, permit and the
// mark by its name.
std::vector<GeneralQV::ColumnaArreglo> ColumnasMaquinas() {
    // Column positions matter outside this function: MostrarMaquina and eventFilter read the key
    // from column 0, and MostrarMaquina reads the permit from column 2. The key column is 0 twips
    // wide, so it is there for the code and not for the user.
    return {{QStringLiteral("Clave"), GeneralQV::TextoDe(0)},
            {GeneralQV::CargarTexto(kTextosColumnas[0]), [](const Variant&, int fila) { return QString::number(fila); }},
            {GeneralQV::CargarTexto(kTextosColumnas[1]), GeneralQV::TextoDe(2)},
            {GeneralQV::CargarTexto(kTextosColumnas[2]), [](const Variant& maquinas, int fila) {
                 // The mark may be null in the buffer, so it is turned into an empty string before
                 // CStr is asked for its text.
                 const Variant& marca = maquinas(3, fila);
                 return GeneralQV::NombreAltaBaja(marca.EsNull() ? QString() : QString::fromStdString(marca.CStr()));
             }}};
}

constexpr int kTextoLimite = 234;
constexpr int kTituloLimite = 235;
constexpr int kTextoSinMarca = 236;
constexpr int kTituloSinMarca = 237;
constexpr int kTextoNuevaMaquina = 238;
constexpr int kTextoEdicion = 239;
constexpr int kTextoFaltaMarca = 248;
constexpr int kTextoBorrar = 228;
constexpr int kTextoUnicaDeAlta = 226;
constexpr int kTextoCuentaEnBlanco = 224;
constexpr int kTextoRellenarCuenta = 227;
constexpr int kTextoCerrarConBlancos = 215;
constexpr int kTituloCerrarConBlancos = 233;


// Lets pending paints and other events run in the middle of a handler, but leaves key presses and
// clicks in the queue, so the user cannot start a second command while the first is half done.
void DejarPasarMensajes() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

cQVMaquinas_73K& Maquinas() { return gMaquinas_73K(); }

}  // namespace

frmQVListaMaquinas_73K::frmQVListaMaquinas_73K() : VentanaTarea(kVentana, Activacion::AlVolver) {
    auto* principal = new QGridLayout(this);
    CrearCabecera(principal);
    CrearLista(principal);
    CrearMarco(principal);
    principal->setRowStretch(3, 1);
    principal->setColumnStretch(2, 1);
    // The form filters its own events too. eventFilter has no branch for them and hands them on to
    // VentanaTarea.
    installEventFilter(this);
}

void frmQVListaMaquinas_73K::CrearCabecera(QGridLayout* principal) {
    auto* cabecera = GeneralQV::CrearControl<QFrame>(this, "fraCabecera");
    cabecera->setFrameShape(QFrame::Box);
    auto* rejilla = new QGridLayout(cabecera);
    rejilla->setHorizontalSpacing(GeneralQV::kAireTituloValor);
    auto* imagen = GeneralQV::CrearControl<QLabel>(cabecera, "ImgCabecera");
    imagen->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(26, 26));
    rejilla->addWidget(GeneralQV::CrearTitulo(cabecera, "lblDatosDte"), 0, 0, 1, 3);
    rejilla->addWidget(imagen, 1, 0, 3, 1, Qt::AlignTop);
    // Each pair is a caption and its value label, by object name. AnadirCaptions finds the labels
    // by these same names and uses the result without a null test, so a renamed label must be
    // renamed there as well.
    const char* const filas[3][2] = {{"lblNIF", "lblDNI"}, {"lblDeclarante", "lblDec"}, {"lblEmpOperadora", "lblEmpOpe"}};
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(GeneralQV::CrearEtiqueta(cabecera, filas[i][0]), i + 1, 1);
        rejilla->addWidget(GeneralQV::CrearTitulo(cabecera, filas[i][1]), i + 1, 2);
    }
    GeneralQV::DarAltoLegible(cabecera->findChild<QLabel*>(QStringLiteral("lblDec")));
    auto* raya = GeneralQV::CrearControl<QFrame>(cabecera, "linSeparacion");
    raya->setFrameShape(QFrame::HLine);
    rejilla->addWidget(raya, 4, 0, 1, 4);
    rejilla->addWidget(GeneralQV::CrearTitulo(cabecera, "lblDatosDec"), 5, 0, 1, 3);
    const char* const datos[3][2] = {{"lblEjer", "lblEjercicio"}, {"lblPer", "lblPeriodo"}, {"lblMov", "lblMovimiento"}};
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(GeneralQV::CrearEtiqueta(cabecera, datos[i][0]), i + 6, 1);
        rejilla->addWidget(GeneralQV::CrearTitulo(cabecera, datos[i][1]), i + 6, 2);
    }

    // The account, in the frame of the declaration's exercise.
    auto* fraCC2014 = GeneralQV::CrearControl<QGroupBox>(cabecera, "fraCC2014");
    auto* cuenta = new QGridLayout(fraCC2014);
    cuenta->setHorizontalSpacing(GeneralQV::kAireTituloValor);
    const char* const partes[4][2] = {
        {"lblEntidad", "lblEntidadCC"}, {"lblOficina", "lblOficinaCC"}, {"lblDC", "lblDigControlCC"}, {"lblNoCC", "lblNumeroCC"}};
    for (int i = 0; i < 4; ++i) {
        cuenta->addWidget(GeneralQV::CrearEtiqueta(fraCC2014, partes[i][0]), 0, i);
        cuenta->addWidget(GeneralQV::CrearTitulo(fraCC2014, partes[i][1]), 1, i);
    }
    auto* fraIBAN = GeneralQV::CrearControl<QGroupBox>(cabecera, "fraIBAN");
    fraIBAN->setTitle(QStringLiteral("IBAN"));
    (new QHBoxLayout(fraIBAN))->addWidget(GeneralQV::CrearTitulo(fraIBAN, "lblIban"));
    // Both account frames take the same cell, rows 6 to 8 of column 3. This works because
    // AnadirCaptions makes exactly one of them visible, according to the exercise.
    rejilla->addWidget(fraCC2014, 6, 3, 3, 1);
    rejilla->addWidget(fraIBAN, 6, 3, 3, 1);
    rejilla->setColumnStretch(2, 1);
    principal->addWidget(cabecera, 0, 0, 1, 3);
}

void frmQVListaMaquinas_73K::CrearLista(QGridLayout* principal) {
    // The width of the list is the sum of its columns: 0 + 1000 + 1400 + 1200 = 3600 twips. The
    // room for the scroll bar is passed separately below.
    int anchoTwips = 0;
    for (int ancho : kAnchos) anchoTwips += ancho;
    maquinas_ = new GeneralQV::ModeloArreglo(ColumnasMaquinas());
    columnas_ = GeneralQV::CrearListaConCabeceras(
        this, "lsvMaquinas", maquinas_, {"lblNoLinea", "lblPermiso", "lblAltaBaja"}, GeneralQV::TwipsAPixeles(anchoTwips),
        GeneralQV::TwipsAPixeles(kAltoListaTwips), kAltoBanda,
        GeneralQV::TwipsAPixeles(GeneralQV::ListaConCabeceras::kAnchoBarra));
    lsvMaquinas_ = columnas_.lista;
    lsvMaquinas_->setFont(QFont(QStringLiteral("Verdana"), lsvMaquinas_->font().pointSize()));
    lsvMaquinas_->installEventFilter(this);
    // The clicked signal comes from the mouse only. Rows selected by code do not raise it, so
    // RellenarListaDeclaraciones calls MostrarMaquina itself, and moves with the keyboard are
    // caught in eventFilter.
    connect(lsvMaquinas_, &QTreeView::clicked, this,
            Orden("lsvMaquinas_ItemClick", &frmQVListaMaquinas_73K::MostrarMaquina));
    principal->addWidget(columnas_.bloque, 1, 0, Qt::AlignTop);

    using Accion = void (frmQVListaMaquinas_73K::*)();
    // The object name also gives the event label: "cmdeli" becomes "cmdeli_Click" when Comando is
    // called. AnadirCaptions looks the buttons up by the same names to set their texts.
    const std::pair<const char*, Accion> acciones[] = {{"cmdnuedecla", &frmQVListaMaquinas_73K::cmdnuedecla_Click},
                                                       {"cmdeli", &frmQVListaMaquinas_73K::cmdeli_Click},
                                                       {"cmdCerrarDec", &frmQVListaMaquinas_73K::cmdCerrarDec_Click}};
    auto* comandos = new QHBoxLayout;
    for (const auto& [nombre, accion] : acciones) {
        QPushButton* boton = GeneralQV::CrearBoton(this, nombre, {});
        boton->setMinimumWidth(GeneralQV::TwipsAPixeles(1230));
        const QByteArray evento = QByteArray(nombre) + "_Click";
        // The label is captured by value because the local QByteArray ends with each turn of the
        // loop, while the connection lives on. The action needs its own named capture, as it comes
        // from a structured binding.
        connect(boton, &QPushButton::clicked, this,
                [this, evento, accion = accion] { Comando(evento.constData(), accion); });
        comandos->addWidget(boton);
    }
    findChild<QPushButton*>(QStringLiteral("cmdCerrarDec"))->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    comandos->addStretch();
    principal->addLayout(comandos, 2, 0);
}

void frmQVListaMaquinas_73K::CrearMarco(QGridLayout* principal) {
    auto* marco = GeneralQV::CrearControl<QFrame>(this, "fraNueDec");
    marco->setFrameShape(QFrame::Box);
    auto* rejilla = new QGridLayout(marco);
    lblNuevaDec_ = GeneralQV::CrearTitulo(marco, "lblNuevaDec");
    rejilla->addWidget(lblNuevaDec_, 0, 0, 1, 2);
    rejilla->addWidget(GeneralQV::CrearEtiqueta(marco, "lblNumPer"), 1, 0, 1, 2);
    txtNumPer_ = GeneralQV::CrearControl<QLineEdit>(marco, "txtNumPer");
    txtNumPer_->setProperty("Tag", QStringLiteral("Permiso"));
    txtNumPer_->setMaxLength(6);
    GeneralQV::FiltroTeclado::Instalar(txtNumPer_, GeneralQV::ReglaPermiso(0));
    txtNumPer_->installEventFilter(this);
    rejilla->addWidget(txtNumPer_, 2, 0, 1, 2);

    auto* caja = GeneralQV::CrearControl<QGroupBox>(marco, "fraAltaBaja");
    auto* opciones = new QHBoxLayout(caja);
    // The group makes the two marks exclude each other. ApagarOpciones has to suspend that rule to
    // leave both off.
    marcas_ = new QButtonGroup(this);
    optA_ = GeneralQV::CrearControl<QRadioButton>(caja, "optA");
    optB_ = GeneralQV::CrearControl<QRadioButton>(caja, "optB");
    optA_->setText(QStringLiteral("Alta"));
    optB_->setText(QStringLiteral("Baja"));
    optA_->setProperty("Tag", QStringLiteral("Alta"));
    optB_->setProperty("Tag", QStringLiteral("Baja"));
    for (QRadioButton* opcion : {optA_, optB_}) {
        marcas_->addButton(opcion);
        opciones->addWidget(opcion);
        // Switching from one mark to the other raises toggled twice, once for the button going off
        // and once for the one going on; testing marcada lets only the second through. bActivo_ is
        // false while a stored row is being loaded, so that the load is not taken for a choice of
        // the user.
        connect(opcion, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada && bActivo_) Comando("opt_Click", &frmQVListaMaquinas_73K::Enlazar);
        });
    }
    rejilla->addWidget(caja, 3, 0, 1, 2);

    QPushButton* aceptar = GeneralQV::CrearBoton(marco, "cmdAceptar", {});
    QPushButton* cancelar = GeneralQV::CrearBoton(marco, "cmdCancelar", {});
    aceptar->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
    cancelar->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(aceptar, &QPushButton::clicked, this, Orden("cmdAceptar_Click", &frmQVListaMaquinas_73K::cmdAceptar_Click));
    connect(cancelar, &QPushButton::clicked, this,
            Orden("cmdCancelar_Click", &frmQVListaMaquinas_73K::cmdCancelar_Click));
    rejilla->addWidget(aceptar, 4, 0);
    rejilla->addWidget(cancelar, 4, 1);
    marco->setMinimumWidth(GeneralQV::TwipsAPixeles(3000));
    principal->addWidget(marco, 1, 1, Qt::AlignTop);
    // The list takes the pointers as they are now, so this must come after the permit box and both
    // marks have been created.
    GeneralQV::DeclararControlesEnlazados(this, {txtNumPer_, optA_, optB_});
    GeneralQV::EnlazarAlCambiar(GeneralQV::EntidadMaquina73K, this);
}

void frmQVListaMaquinas_73K::Mostrar() {
    VentanaTarea::Mostrar([] { return new frmQVListaMaquinas_73K; }, "frmQVListaMaquinas_73K.Form_Load\n");
}

// Loads in a fixed order: the rows are read before the list is filled, and bActivo_ stays false
// until everything is in place, so marks set on the way do not run Enlazar.
void frmQVListaMaquinas_73K::Form_Load() {
    bActivo_ = false;
    // A stored declaration that another copy deleted meanwhile has none.
    const std::int32_t declaracion = gDeclaraciones_73K().CSCD;
    // A key of 0 skips the check, because such a declaration has no stored record to look for.
    if (declaracion != 0 && !gListaDeclaraciones().Guardada_73K(declaracion)) Comun::LanzarRegistroEliminado();
    Maquinas().RellenarMaquinas_73K();
    // With no key chosen, RellenarListaDeclaraciones keeps its default, the last row.
    Maquinas().selCSMA = 0;
    RellenarListaDeclaraciones();
    AnadirCaptions();
    DejarPasarMensajes();
    bActivo_ = true;
}

// Refreshes the buttons whenever the window becomes active. The inner try adds this method's label
// to the error and throws it on, and EjecutarProtegido receives it outside.
void frmQVListaMaquinas_73K::Form_Activate() {
    GeneralQV::EjecutarProtegido(kVentana, "frmQVListaMaquinas_73K.Form_Activate", [this] {
        try {
            DejarPasarMensajes();
            PresentaBotones();
        } catch (...) {
            Comun::RelanzarConEtiqueta("frmQVListaMaquinas_73K.Form_Activate\n");
        }
    });
}

// Empties the list and places the columns. The row count comes from Maquinas() and not from the
// model, which is empty at this point; it decides whether the mark column takes its narrow width
// of 950 twips instead of 1200.
void frmQVListaMaquinas_73K::InicializarLista() {
    try {
        maquinas_->Mostrar(nullptr);
        columnas_.ColocarColumnas(kAnchos, kAnchoMarcaConBarra,
                                  Maquinas().NumeroMaquinas() > GeneralQV::ListaConCabeceras::kFilasSinBarra, 1, true);
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaMaquinas_73K.InicializarLista\n");
    }
}

// Refills the list from the buffer and shows one machine. A buffer that is not an array means
// there are no machines, and the window then goes straight into adding the first one. Callers set
// selCSMA beforehand to say which row they want.
void frmQVListaMaquinas_73K::RellenarListaDeclaraciones() {
    try {
        const Variant& maquinas = Maquinas().BufferMaquinas_73K;
        // The column headings are placed even when there is no row to show.
        InicializarLista();
        if (!maquinas.EsArreglo()) {
            bNueva_ = true;
            MostrarMaquina();
            return;
        }
        // The model receives its own Variant, made from the buffer at this moment. After the
        // buffer changes, this method has to run again for the list to show it.
        maquinas_->Mostrar(std::make_shared<const Variant>(maquinas));
        std::int32_t& elegida = Maquinas().selCSMA;
        // The last row is selected first as the fallback. Then the key is searched in column 0: if
        // it is found in row 4, SeleccionarElemento gets 5, since it is passed the row plus one; a
        // key of 0 or one no longer in the list gives -1 and the last row stays.
        GeneralQV::SeleccionarUltimoElemento(lsvMaquinas_);
        if (const int fila = elegida != 0 ? maquinas_->BuscarFila(0, elegida) : -1; fila >= 0)
            GeneralQV::SeleccionarElemento(lsvMaquinas_, fila + 1);
        // elegida is a reference, so this clears selCSMA itself. MostrarMaquina sets it again from
        // the row that ended up selected.
        elegida = 0;
        bNueva_ = false;
        MostrarMaquina();
    } catch (...) {
        Comun::RelanzarConEtiqueta("frmQVListaMaquinas_73K.RellenarListaDeclaraciones\n");
    }
}

void frmQVListaMaquinas_73K::AnadirCaptions() {
    setWindowTitle(GeneralQV::CargarTexto(75));
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->setWindowTitle(windowTitle());
    // Sets the text through the Qt property, which labels and buttons share, so one helper serves
    // both. The name must belong to an existing child, because the result of findChild is used
    // directly.
    auto texto = [this](const char* nombre, const QString& valor) {
        findChild<QWidget*>(QLatin1String(nombre))->setProperty("text", valor);
    };
    const cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    texto("lblDatosDte", GeneralQV::CargarTexto(74));
    texto("lblNIF", GeneralQV::CargarTextoConDosPuntos(59));
    texto("lblDeclarante", GeneralQV::CargarTextoConDosPuntos(2));
    texto("lblEmpOperadora", GeneralQV::CargarTextoConDosPuntos(162));
    texto("lblDNI", gDeclarante().NIF);
    texto("lblDec", gDeclarante().Nombre);
    texto("lblEmpOpe", QStringLiteral("O") + gDeclarante().EmpOpe);
    texto("lblDatosDec", GeneralQV::CargarTextoConDosPuntos(231));
    texto("lblEjer", GeneralQV::CargarTextoConDosPuntos(37));
    texto("lblPer", GeneralQV::CargarTextoConDosPuntos(38));
    texto("lblMov", GeneralQV::CargarTextoConDosPuntos(232));
    texto("lblEjercicio", QString::number(d.Ejercicio));
    texto("lblPeriodo", GeneralQV::DameStringPeriodo(d.Periodo));
    texto("lblMovimiento", GeneralQV::NombreTipoMovimiento(GeneralQV::CodigoTipoMovimiento(d.TipoMov)));
    // The last exercise with the old account format still shows the four separate parts; the next
    // one is the first to show the IBAN. Both frames are filled below in either case, and only
    // their visibility differs.
    const bool iban = d.Ejercicio > cQVDeclaraciones_73K::kUltimoEjercicioCuenta20;
    findChild<QWidget*>(QStringLiteral("fraIBAN"))->setVisible(iban);
    findChild<QWidget*>(QStringLiteral("fraCC2014"))->setVisible(!iban);
    findChild<QGroupBox*>(QStringLiteral("fraCC2014"))->setTitle(GeneralQV::CargarTexto(250));
    texto("lblIban", d.PaisDCCC + d.EntidadCC + d.OficinaCC + d.DigControlCC + d.NumeroCC);
    const std::pair<const char*, int> partes[] = {{"lblEntidad", 251}, {"lblOficina", 252}, {"lblDC", 253}, {"lblNoCC", 254}};
    for (const auto& [nombre, id] : partes) texto(nombre, GeneralQV::CargarTexto(id));
    texto("lblEntidadCC", d.EntidadCC);
    texto("lblOficinaCC", d.OficinaCC);
    texto("lblDigControlCC", d.DigControlCC);
    texto("lblNumeroCC", d.NumeroCC);
    for (int i = 0; i < 3; ++i) columnas_.Titular(i, GeneralQV::CargarTexto(kTextosColumnas[i]));
    texto("lblNumPer", GeneralQV::CargarTexto(255));
    findChild<QGroupBox*>(QStringLiteral("fraAltaBaja"))->setTitle(GeneralQV::CargarTexto(256));
    const std::pair<const char*, int> botones[] = {
        {"cmdAceptar", 28}, {"cmdCancelar", 20}, {"cmdnuedecla", 164}, {"cmdeli", 30}, {"cmdCerrarDec", 20}};
    for (const auto& [nombre, id] : botones) texto(nombre, GeneralQV::CargarTexto(id));
}

bool frmQVListaMaquinas_73K::Modificacion() const { return gDeclaraciones_73K().TipoMov == kModificacion; }

// An exclusive group does not let its checked button be switched off, so exclusivity is lifted for
// the two calls and then restored. The signals raised here carry false and are ignored by the
// toggled handler.
void frmQVListaMaquinas_73K::ApagarOpciones() {
    marcas_->setExclusive(false);
    optA_->setChecked(false);
    optB_->setChecked(false);
    marcas_->setExclusive(true);
}

// Puts the current row into the edit controls, or blanks them when adding, when there are no rows
// or when no row is current. Modificado is cleared, so anything typed but not accepted is dropped.
void frmQVListaMaquinas_73K::MostrarMaquina() {
    cQVMaquinas_73K& m = Maquinas();
    m.Modificado = false;
    const int fila = GeneralQV::FilaActual(lsvMaquinas_);
    if (!m.BufferMaquinas_73K.EsArreglo() || bNueva_ || fila < 0) {
        // A new machine of a modification is proposed as an addition.
        if (Modificacion())
            optA_->setChecked(true);
        else
            ApagarOpciones();
        txtNumPer_->clear();
        RecogerMaquina();
        return;
    }
    // From here on the shared object points to the shown machine. eventFilter compares against
    // this key, and CompletarMarcas uses it to find the row to change.
    m.selCSMA = maquinas_->Texto(fila, 0).toInt();
    GeneralQV::MostrarTexto(txtNumPer_, maquinas_->Texto(fila, 2));
    bActivo_ = false;
    // The letter is read from the buffer because the list column holds its display name instead.
    // FilaArreglo turns the row of the view into the row of the array, which are not numbered
    // alike.
    const Variant& marca = m.BufferMaquinas_73K(3, maquinas_->FilaArreglo(fila));
    const QString letra = marca.EsNull() ? QString() : QString::fromStdString(marca.CStr());
    if (letra == QLatin1String("A"))
        optA_->setChecked(true);
    else if (letra == QLatin1String("B"))
        optB_->setChecked(true);
    else
        ApagarOpciones();
    bActivo_ = true;
    RecogerMaquina();
}

void frmQVListaMaquinas_73K::RecogerMaquina() {
    Maquinas().Permiso = txtNumPer_->text();
    // The shared object holds the mark as a number: Alta is 1, Baja is 2 and neither is 0. The
    // buffer holds letters instead, "A" and "B", so the two forms must not be mixed.
    Maquinas().AltaBaja = optA_->isChecked() ? 1 : optB_->isChecked() ? 2 : 0;
    PresentaBotones();
}

// Works out which controls can be used from bNueva_, Modificado, the movement type and the
// exercise. While a machine is being added, the list and its three buttons are locked, and the
// only ways out are accepting or cancelling.
void frmQVListaMaquinas_73K::PresentaBotones() {
    auto boton = [this](const char* nombre) { return findChild<QPushButton*>(QLatin1String(nombre)); };
    lblNuevaDec_->setText(GeneralQV::CargarTexto(bNueva_ ? kTextoNuevaMaquina : kTextoEdicion));
    lsvMaquinas_->setEnabled(!bNueva_);
    // Clearing the selection leaves the current index of the view in place, so a row can still be
    // current while none is highlighted. That is why MostrarMaquina tests bNueva_ as well as the
    // row.
    if (bNueva_)
        lsvMaquinas_->clearSelection();
    else
        GeneralQV::SeleccionarFilaActual(lsvMaquinas_);
    for (const char* nombre : {"cmdnuedecla", "cmdeli", "cmdCerrarDec"}) boton(nombre)->setEnabled(!bNueva_);
    const bool modificado = Maquinas().Modificado;
    boton("cmdAceptar")->setEnabled(modificado);
    // Cancel also works on an untouched new machine, as the list and the close button are locked
    // then.
    boton("cmdCancelar")->setEnabled(bNueva_ || modificado);
    if (!Modificacion()) {
        optA_->setEnabled(false);
        optB_->setEnabled(false);
    }
    // A declaration of a year no longer accepted shows its machines only.
    if (!gDeclaraciones_73K().EjercicioAdmitido()) {
        // This comes last so that it overrides what was enabled above. The close button is not in
        // the list, so the window can still be left.
        for (const char* nombre : {"cmdnuedecla", "cmdeli", "cmdAceptar"}) boton(nombre)->setEnabled(false);
        for (QWidget* control : std::initializer_list<QWidget*>{txtNumPer_, optA_, optB_}) control->setEnabled(false);
    }
}

bool frmQVListaMaquinas_73K::eventFilter(QObject* objeto, QEvent* evento) {
    // The key release is used because the view has already moved its current row on the press.
    // Comparing with selCSMA ignores keys that did not change the row; reloading for those would
    // throw away edits not yet accepted.
    if (evento->type() == QEvent::KeyRelease && objeto == lsvMaquinas_) {
        // A machine reached with the keyboard is shown as a clicked one is.
        if (const int fila = GeneralQV::FilaActual(lsvMaquinas_);
            fila >= 0 && maquinas_->Texto(fila, 0).toInt() != Maquinas().selCSMA)
            Comando("lsvMaquinas_KeyUp", &frmQVListaMaquinas_73K::MostrarMaquina);
    } else if (objeto == txtNumPer_ && evento->type() == QEvent::FocusIn) {
        txtNumPer_->selectAll();
    }
    // The event goes on in every case, so the list and the permit box still handle it themselves.
    return VentanaTarea::eventFilter(objeto, evento);
}

void frmQVListaMaquinas_73K::Enlazar() { GeneralQV::ComprobarModificaciones(GeneralQV::EntidadMaquina73K, this); }

bool frmQVListaMaquinas_73K::CerrarDesdeFuera() {
    // Salir's question, without the way back: a close from outside (the
    // frame, the main window going) leads to the main window.
    return DejarMarcas();
}

// Starts a new machine, unless the list is full or, in a modification, some existing machine still
// lacks its mark. Nothing is stored until cmdAceptar_Click.
void frmQVListaMaquinas_73K::cmdnuedecla_Click() {
    cQVMaquinas_73K& m = Maquinas();
    if (m.NumeroMaquinas() >= cQVMaquinas_73K::kMaximoMaquinas) {
        GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoLimite), GeneralQV::CargarTexto(kTituloLimite), true);
        return;
    }
    bNueva_ = true;
    if (Modificacion()) {
        if (!m.ComprobarBlancos().EsEmpty()) {
            GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoSinMarca), GeneralQV::CargarTexto(kTituloSinMarca), true);
            // Undoes the flag set above, so the window stays in edit mode on the row it was
            // showing.
            bNueva_ = false;
            return;
        }
        m.AltaBaja = 0;
    }
    Comun::Ganchos::PunteroOcupado ocupado;
    m.selCSMA = 0;
    m.Permiso.clear();
    MostrarMaquina();
    PresentaBotones();
    // The focus comes after PresentaBotones, once the list is locked, so the user can type the
    // permit at once.
    txtNumPer_->setFocus();
}

// Checks the data, stores it and refills the list. Each failed check returns early and leaves the
// controls as they are, so the user can correct them and accept again.
void frmQVListaMaquinas_73K::cmdAceptar_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    Enlazar();
    cQVMaquinas_73K& m = Maquinas();
    if (!m.ValidarDatos()) return;
    if (Modificacion() && !optA_->isChecked() && !optB_->isChecked()) {
        GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoFaltaMarca), GeneralQV::CargarTexto(kTextoEdicion), true);
        return;
    }
    // A machine or a declaration that another copy deleted meanwhile is not
    // stored, and the user is told.
    const RegistrosBorrados::Desenlace desenlace =
        RegistrosBorrados::Vigilar(windowTitle(), RegistrosBorrados::Operacion::Guardado, [&] {
            // Two ways to store. Take a modification with three unmarked machines: the first and
            // second accept leave 2 and then 1 blank and change only the buffer, and the third
            // leaves 0 and stores everything. With no blanks to begin with, only the edited
            // machine is stored.
            if (Modificacion() && !m.ComprobarBlancos().EsEmpty()) {
                CompletarMarcas();
            } else {
                // The returned key is kept so that the refill below lands on the machine just
                // saved, also when it is new.
                m.selCSMA = m.GuardarMaquina_73K();
                gListaDeclaraciones().SelCSCI = gDeclaraciones_73K().CSCD;
                m.RellenarMaquinas_73K();
            }
        });
    // When Atender returns false, the rest is skipped, because one of the two callbacks may
    // already have reloaded the list or unloaded the window.
    if (!RegistrosBorrados::Atender(desenlace, [this] { MostrarGuardadas(); }, [this] { Descargar(); })) return;
    bNueva_ = false;
    m.Modificado = false;
    RellenarListaDeclaraciones();
}

// Reloads what is still stored. If the declaration itself is gone there is nothing to show, and
// the window gives way to the list of declarations.
void frmQVListaMaquinas_73K::MostrarGuardadas() {
    if (!gListaDeclaraciones().Guardada_73K(gDeclaraciones_73K().CSCD)) {
        VolverALista();
        return;
    }
    cQVMaquinas_73K& m = Maquinas();
    m.selCSMA = 0;
    m.Modificado = false;
    m.RellenarMaquinas_73K();
    RellenarListaDeclaraciones();
}

// A modification whose machines still lack marks: the marks live in the
// buffer until the last one is given; then the declaration and every
// machine are stored in one step.
void frmQVListaMaquinas_73K::CompletarMarcas() {
    cQVMaquinas_73K& m = Maquinas();
    // The changes are made on a local Variant and assigned back below, so ComprobarBlancos counts
    // the blanks with the new mark included.
    Variant maquinas = m.BufferMaquinas_73K;
    // Machines start at row 1 of the second dimension, and UBound is the last valid row, hence the
    // inclusive comparison.
    for (int fila = 1; fila <= maquinas.UBound(2); ++fila)
        if (maquinas(0, fila).CLng() == m.selCSMA) {
            maquinas(2, fila) = txtNumPer_->text().toStdString();
            maquinas(3, fila) = optA_->isChecked() ? "A" : "B";
        }
    m.BufferMaquinas_73K = maquinas;
    if (!m.ComprobarBlancos().EsEmpty()) return;
    cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    // The store returns the key of the declaration, which may differ from the one held before. It
    // is kept in CSCD and passed to the list of declarations, and the machines are then read
    // again.
    d.CSCD = d.GuardarConMaquinas_73K(maquinas);
    gListaDeclaraciones().SelCSCI = d.CSCD;
    m.RellenarMaquinas_73K();
}

// With rows in the list, cancelling goes back to the current one and reloads it from the buffer.
// With none there is nothing to go back to, so the window closes into the list of declarations.
void frmQVListaMaquinas_73K::cmdCancelar_Click() {
    if (maquinas_->Filas() == 0) {
        bNueva_ = true;
        VolverALista();
        return;
    }
    bNueva_ = false;
    MostrarMaquina();
}

void frmQVListaMaquinas_73K::cmdeli_Click() {
    Comun::Ganchos::PunteroOcupado ocupado;
    // Only an answer of 1 deletes; any other returns the focus to the list.
    if (GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoBorrar), windowTitle(), false) != 1) {
        lsvMaquinas_->setFocus();
        return;
    }
    cQVMaquinas_73K& m = Maquinas();
    const cQVDeclaraciones_73K& d = gDeclaraciones_73K();
    // A declaration with TipoMov 0 cannot lose its only machine.
    if (m.NumeroMaquinas() == 1 && d.TipoMov == 0) {
        GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoUnicaDeAlta), windowTitle(), false);
        return;
    }
    // A modification may lose its only machine if it has an account. With one machine and a CTADOM
    // of blanks only, trimming leaves it empty and the deletion is refused with a two-line
    // message.
    if (m.NumeroMaquinas() == 1 && Modificacion() && d.CTADOM.trimmed().isEmpty()) {
        GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoCuentaEnBlanco) + QLatin1Char('\n') +
                               GeneralQV::CargarTexto(kTextoRellenarCuenta),
                           windowTitle(), false);
        return;
    }
    // One that another copy deleted meanwhile goes without a word.
    m.EliminarMaquinas_73K();
    // The deleted key must not be searched for, so it is cleared and the refill chooses the last
    // remaining row, or starts a new machine if none is left.
    m.selCSMA = 0;
    m.RellenarMaquinas_73K();
    RellenarListaDeclaraciones();
    DejarPasarMensajes();
    MostrarMaquina();
}

// Tells whether the window may go. It asks only when a modification still has machines without a
// mark; refusing keeps the window open, and accepting clears the marks through BorrarAltaBaja
// before leaving.
bool frmQVListaMaquinas_73K::DejarMarcas() {
    // Only shown, the machines keep their marks.
    if (!gDeclaraciones_73K().EjercicioAdmitido()) return true;
    if (!Modificacion() || Maquinas().ComprobarBlancos().EsEmpty()) return true;
    if (GeneralQV::Mensaje(GeneralQV::CargarTexto(kTextoCerrarConBlancos), GeneralQV::CargarTexto(kTituloCerrarConBlancos),
                           false) != 1)
        return false;
    Maquinas().BorrarAltaBaja();
    return true;
}

void frmQVListaMaquinas_73K::cmdCerrarDec_Click() {
    if (!DejarMarcas()) return;
    Comun::Ganchos::PunteroOcupado ocupado;
    VolverALista();
}

// The list of declarations is opened before this window is unloaded. Descargar stays last and
// callers return right after, so nothing uses the form once it has been told to go.
void frmQVListaMaquinas_73K::VolverALista() {
    frmQVListaDeclaraciones_73K::Mostrar();
    Descargar();
}
