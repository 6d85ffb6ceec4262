/*
 * Builds the main window and sends each command to the code that carries it out. The constructor
 * makes menus and buttons without text, each holding a string-table number in a property;
 * AnadirCaptions later turns those numbers into captions, so it can run again whenever the
 * language changes. Toolbar buttons end in the same handlers as the menu entries, and most
 * handlers do their work through EjecutarProtegido. Closing passes through closeEvent, which ends
 * the program only when every other window asked to close has agreed.
 */
#include "Cliente/shell/principal/MDIQV.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "Cliente/shell/principal/ayuda.h"
#include "Cliente/shell/version/cActOnline.h"
#include "Cliente/shell/nucleo/cadenas.h"
#include "Cliente/shell/principal/comandos_tareas.h"
#include "Cliente/shell/principal/copia_seguridad.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/principal/frmQVAbout.h"
#include "Cliente/shell/principal/frmQVIdioma.h"
#include "Cliente/shell/principal/frmQVPreferencias.h"
#include "Cliente/shell/principal/imagenes_impresas.h"
#include "Cliente/shell/nucleo/idioma.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Comun/error_ejecucion.h"
#include "Comun/fabrica.h"
#include "Comun/interfaces/_cMiscelaneos.h"

namespace {

// The pointer behind Instancia and Principal. It owns nothing: the constructor sets it and the
// destructor clears it.
MDIQV*& Cargada() {
    static MDIQV* ventana = nullptr;
    return ventana;
}

constexpr int kTitulo = 12;
constexpr const char* kVentana = "MDIQV";

// The string-table text that captions a menu entry or a toolbar button.
constexpr const char* kPropiedadTexto = "Texto";

// One toolbar button. The key is stored in the action's data and compared in tlbMdi_ButtonClick,
// so a new or renamed key needs its branch there too.
struct Boton {
    const char* clave;
    int texto;
    QStyle::StandardPixmap imagen;
};
constexpr Boton kBotones[] = {
    {"Nueva", 5, QStyle::SP_FileIcon},
    {"Abrir", 6, QStyle::SP_DialogOpenButton},
    {"Eliminar", 7, QStyle::SP_TrashIcon},
    {"Ayuda", 4, QStyle::SP_DialogHelpButton},
    {"Salir", 20, QStyle::SP_DialogCloseButton},
};

}  // namespace

MDIQV::MDIQV(QWidget* padre) : QMainWindow(padre), mdiArea_(new QMdiArea(this)) {
    setObjectName(QLatin1String(kVentana));
    // Closing deletes the window, so it has to be created with new, never on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    resize(800, 600);

    QMenu* declarante = CrearMenu("mnuDeclarante");
    // Only the number is kept here; the menu stays untitled until AnadirCaptions reads it. A menu
    // carries the property itself, an entry carries it on its action.
    declarante->setProperty(kPropiedadTexto, 2);
    CrearEntrada(declarante, "mnuNuedec", &MDIQV::mnuNuedec_Click)->setProperty(kPropiedadTexto, 5);
    CrearEntrada(declarante, "mnuAbrDec", &MDIQV::mnuAbrDec_Click)->setProperty(kPropiedadTexto, 6);
    CrearEntrada(declarante, "mnuEliDec", &MDIQV::mnuEliDec_Click)->setProperty(kPropiedadTexto, 7);
    declarante->addSeparator()->setObjectName(QStringLiteral("separa2"));
    // Four places for recent declarants, empty and hidden at first. They have no text number, so
    // AnadirCaptions leaves their captions alone. The lambda captures the action because the
    // triggered signal does not say which one sent it.
    for (const char* nombre : {"d1", "d2", "d3", "d4"}) {
        QAction* reciente = declarante->addAction(QString());
        reciente->setObjectName(QLatin1String(nombre));
        reciente->setVisible(false);
        connect(reciente, &QAction::triggered, this, [this, reciente] { d_Click(reciente); });
    }
    declarante->addSeparator()->setObjectName(QStringLiteral("sepa2"));
    CrearEntrada(declarante, "mnuSalir", &MDIQV::mnuSalir_Click)->setProperty(kPropiedadTexto, 20);

    QMenu* utilidades = CrearMenu("mnuUtil");
    utilidades->setProperty(kPropiedadTexto, 3);
    CrearEntrada(utilidades, "mnuExport", &MDIQV::mnuExport_Click)->setProperty(kPropiedadTexto, 15);
    CrearEntrada(utilidades, "mnuImportDec", &MDIQV::mnuImportDec_Click)->setProperty(kPropiedadTexto, 16);
    utilidades->addSeparator()->setObjectName(QStringLiteral("separador"));
    CrearEntrada(utilidades, "mnuBackup", &MDIQV::mnuBackup_Click)->setProperty(kPropiedadTexto, 279);
    CrearEntrada(utilidades, "mnuRestore", &MDIQV::mnuRestore_Click)->setProperty(kPropiedadTexto, 280);
    utilidades->addSeparator()->setObjectName(QStringLiteral("separa"));
    CrearEntrada(utilidades, "mnuPreferencias", &MDIQV::mnuPreferencias_Click)->setProperty(kPropiedadTexto, 265);

    QMenu* asistencia = CrearMenu("mnuAsistenciaOnline");
    asistencia->setProperty(kPropiedadTexto, 281);
    CrearEntrada(asistencia, "mnuDescripAsisOnline", &MDIQV::mnuDescripAsisOnline_Click)
        ->setProperty(kPropiedadTexto, 282);
    CrearEntrada(asistencia, "mnuAsisOnline", &MDIQV::mnuAsisOnline_Click)->setProperty(kPropiedadTexto, 281);

    QMenu* ayuda = CrearMenu("mnuayu");
    ayuda->setProperty(kPropiedadTexto, 4);
    CrearEntrada(ayuda, "mnucontind", &MDIQV::mnucontind_Click)->setProperty(kPropiedadTexto, 21);
    CrearEntrada(ayuda, "mnuacerca", &MDIQV::mnuacerca_Click)->setProperty(kPropiedadTexto, 22);

    CrearBarra();
    GeneralQV::CrearCajasImagenes(this);

    // Registered before the commands are enabled, so that code run from Habilitar_menu can already
    // reach this window through Instancia or Principal.
    Cargada() = this;
    AnadirCaptions();
    // C++ does not run the destructor of an object whose constructor throws, so ~MDIQV would not
    // clear the pointer and it would be left on a destroyed window.
    try {
        GeneralQV::Habilitar_menu();
    } catch (...) {
        // A window that failed to load is no main window.
        Cargada() = nullptr;
        throw;
    }
}

MDIQV::~MDIQV() {
    // Compared first, so that destroying one window does not unregister another that has taken its
    // place.
    if (Cargada() == this) Cargada() = nullptr;
}

MDIQV* MDIQV::Instancia() { return Cargada(); }

MDIQV& MDIQV::Principal() {
    if (!Cargada()) Comun::LanzarError(91, "La ventana principal no está cargada");
    return *Cargada();
}

QMenu* MDIQV::CrearMenu(const char* nombre) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QLatin1String(nombre));
    // The menu and the action that shows it in the bar share the name, so a search by name finds
    // either, according to the type asked for.
    menu->menuAction()->setObjectName(QLatin1String(nombre));
    return menu;
}

QAction* MDIQV::CrearEntrada(QMenu* menu, const char* nombre, void (MDIQV::*manejador)()) {
    QAction* entrada = menu->addAction(QString());
    entrada->setObjectName(QLatin1String(nombre));
    connect(entrada, &QAction::triggered, this, manejador);
    return entrada;
}

void MDIQV::CrearBarra() {
    tlbMdi_ = addToolBar(QString());
    tlbMdi_->setObjectName(QStringLiteral("tlbMdi"));
    tlbMdi_->setMovable(false);
    for (const Boton& boton : kBotones) {
        QAction* accion = tlbMdi_->addAction(style()->standardIcon(boton.imagen), QString());
        // The data does two jobs: it tells tlbMdi_ButtonClick which button was pressed, and its
        // presence tells AnadirCaptions that this is a button and not a menu entry.
        accion->setData(QLatin1String(boton.clave));
        accion->setProperty(kPropiedadTexto, boton.texto);
    }
    connect(tlbMdi_, &QToolBar::actionTriggered, this, &MDIQV::tlbMdi_ButtonClick);
}

void MDIQV::AnadirCaptions() {
    // The captions come whole from the table: no access key of a fixed caption is kept.
    setWindowTitle(GeneralQV::CargarTexto(kTitulo));
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        if (menu->property(kPropiedadTexto).isValid())
            menu->setTitle(GeneralQV::CargarTexto(menu->property(kPropiedadTexto).toInt()));
    // The search goes down through menus and toolbar alike. Separators, recent entries and the
    // menus' own actions have no number and are skipped.
    for (QAction* entrada : findChildren<QAction*>()) {
        const QVariant texto = entrada->property(kPropiedadTexto);
        if (!texto.isValid()) continue;
        // Text 20, for example, becomes the tooltip of the "Salir" button but the caption of
        // mnuSalir.
        if (entrada->data().isValid())
            entrada->setToolTip(GeneralQV::CargarTexto(texto.toInt()));
        else
            entrada->setText(GeneralQV::CargarTexto(texto.toInt()));
    }
}

// Stops at the first refusal; windows already closed by then stay closed.
bool MDIQV::DescargarTodosLosFormularios(const QString& nombre) {
    // Task windows first: they may ask about their unsaved work, and a
    // refusal keeps them, and the program, open.
    for (QMdiSubWindow* hija : mdiArea_->subWindowList()) {
        // The name compared is that of the task inside the frame, not of the frame itself. A frame
        // with no task is closed like any other.
        const QWidget* tarea = hija->widget();
        if (tarea && tarea->objectName() == nombre) continue;
        if (!hija->close()) return false;
    }
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (ventana == this || ventana->objectName() == nombre) continue;
        // Popups, tooltips and hidden windows are passed over, so they can neither be closed here
        // nor hold up the exit.
        const Qt::WindowType tipo = ventana->windowType();
        if (tipo == Qt::Popup || tipo == Qt::ToolTip || !ventana->isVisible()) continue;
        if (!ventana->close()) return false;
    }
    return true;
}

bool MDIQV::event(QEvent* evento) {
    const bool resultado = QMainWindow::event(evento);
    if (evento->type() == QEvent::WindowActivate && primeraActivacion_) {
        // Cleared before the call is queued, so that another activation arriving before it runs
        // does not queue it twice.
        primeraActivacion_ = false;
        // From the message loop, not from inside the activation: a modal
        // dialog opened there would not be painted.
        QMetaObject::invokeMethod(this, &MDIQV::PrimeraActivacion, Qt::QueuedConnection);
    }
    return resultado;
}

void MDIQV::PrimeraActivacion() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.MDIForm_Activate", [this] {
        // The first start: the update flag is still undecided. The language
        // dialog switches the commands off; otherwise they stand as the load
        // left them, and reading every declarant again would only cost time.
        if (gActOnline().ActOnline() < 0) {
            frmQVIdioma::Mostrar(this);
            GeneralQV::Habilitar_menu();
        }
    });
}

void MDIQV::closeEvent(QCloseEvent* evento) {
    // Raised before any window is asked to close, so that a task can consult Cerrando while it
    // closes. A refusal lowers it again, since the program goes on.
    cerrando_ = true;
    if (!DescargarTodosLosFormularios(objectName())) {
        cerrando_ = false;
        evento->ignore();
        return;
    }
    evento->accept();
    // The end is asked for here and not left to the closing of the last window.
    QCoreApplication::quit();
}

// Calls the handlers directly, so the enabled state of the matching menu entry plays no part: a
// button has to be disabled on its own. An unknown key does nothing.
void MDIQV::tlbMdi_ButtonClick(QAction* boton) {
    const QString clave = boton->data().toString();
    if (clave == QLatin1String("Nueva"))
        mnuNuedec_Click();
    else if (clave == QLatin1String("Abrir"))
        mnuAbrDec_Click();
    else if (clave == QLatin1String("Eliminar"))
        mnuEliDec_Click();
    else if (clave == QLatin1String("Ayuda"))
        mnucontind_Click();
    else if (clave == QLatin1String("Salir"))
        mnuSalir_Click();
}

void MDIQV::d_Click(QAction* entrada) {
    // Each recent entry reports under its own name: d2 gives "MDIQV.d2_Click".
    const QString evento = QStringLiteral("MDIQV.%1_Click").arg(entrada->objectName());
    // "Tag" is read at the click, not when the entry was made, so it can change with the list.
    // Unset, it gives an empty key.
    GeneralQV::EjecutarProtegido(kVentana, evento.toUtf8().constData(),
                                 [&] { AbrirDeclaranteReciente(entrada->property("Tag").toString()); });
}

void MDIQV::AbrirDeclaranteReciente(const QString& clave) {
    try {
        ComandosTareas::AbrirDeclaranteReciente(clave);
    } catch (...) {
        // Public, and unlike the click handlers it lets the error go on to its caller with this
        // label; d_Click calls it inside EjecutarProtegido.
        Comun::RelanzarConEtiqueta("MDIQV.AbrirDeclaranteReciente\n");
    }
}

void MDIQV::mnuNuedec_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuNuedec_Click", [] { ComandosTareas::NuevoDeclarante(); });
}

void MDIQV::mnuAbrDec_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuAbrDec_Click", [] { ComandosTareas::AbrirDeclarante(); });
}

void MDIQV::mnuEliDec_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuEliDec_Click", [] { ComandosTareas::BorrarDeclarante(); });
}

void MDIQV::mnuExport_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuExport_Click", [] { ComandosTareas::ExportarDeclarantes(); });
}

void MDIQV::mnuImportDec_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuImportDec_Click",
                                 [] { ComandosTareas::ImportarDeclarantes(); });
}

void MDIQV::mnuSalir_Click() {
    // The window's own close: it unloads every other window first.
    close();
}

void MDIQV::mnuBackup_Click() {
    // winId creates the native window if there is none yet; the handle is narrowed to the 32 bits
    // of the parameter.
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuBackup_Click",
                                 [this] { GeneralQV::CrearCopiaSeguridad(static_cast<std::int32_t>(winId())); });
}

void MDIQV::mnuRestore_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuRestore_Click", [this] {
        // The captions and the enabled commands are redone in a callback, so
        // RestaurarCopiaSeguridad decides when, and whether, that happens.
        GeneralQV::RestaurarCopiaSeguridad(static_cast<std::int32_t>(winId()), [this] {
            AnadirCaptions();
            GeneralQV::Habilitar_menu();
        });
    });
}

void MDIQV::mnuPreferencias_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuPreferencias_Click", [] { frmQVPreferencias::Mostrar(); });
}

void MDIQV::mnuDescripAsisOnline_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuDescripAsisOnline_Click", [this] {
        auto miscelaneos = Comun::CrearObjeto<Comun::_cMiscelaneos>("SvrKoberdan.cMiscelaneos");
        // Language and parent window are set before the call that shows the information, on an
        // object made for this one click.
        miscelaneos->idioma(GeneralQV::IdiomaOffset);
        miscelaneos->Parent(static_cast<std::int32_t>(winId()));
        miscelaneos->MostrarOnlineInfo();
    });
}

void MDIQV::mnuAsisOnline_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuAsisOnline_Click", [] {
        auto miscelaneos = Comun::CrearObjeto<Comun::_cMiscelaneos>("SvrKoberdan.cMiscelaneos");
        miscelaneos->idioma(GeneralQV::IdiomaOffset);
        miscelaneos->AccesoAyuOnline();
    });
}

void MDIQV::mnucontind_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnucontind_Click", [this] {
        // The topic's file name changes with the language as well as its folder, so both names are
        // given. This window owns the help window, so later calls reuse it while it is open.
        GeneralQV::EjecutarAyuda(GeneralQV::IDI(QStringLiteral("cap.htm"), QStringLiteral("kap.htm")), this);
    });
}

void MDIQV::mnuacerca_Click() {
    GeneralQV::EjecutarProtegido(kVentana, "MDIQV.mnuacerca_Click", [this] { frmQVAbout::Mostrar(this); });
}
