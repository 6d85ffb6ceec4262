/*
 * Runs the life of the task windows inside the main window's MDI area. Mostrar resumes a window
 * already open under the same name, or else creates, loads, frames and activates a new one,
 * disabling the menus on the way; Abrir wraps that in the program's error handling. Closing ends
 * in closeEvent, which asks CerrarDesdeFuera unless Descargar started it, and gives the menus back
 * when no other task window is visible.
 */
#include "ventana_tarea.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

#include "Cliente/shell/formularios/colocacion.h"
#include "Cliente/shell/mensajes/errores.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "Cliente/shell/principal/menu_principal.h"
#include "Comun/error_ejecucion.h"
#include "Comun/ganchos.h"

namespace GeneralQV {

namespace {

// Another task window is open besides `ventana`.
bool OtraTareaAbierta(const QWidget* ventana) {
    // The window being closed is still in the list at this point, so it has to be left out by name
    // of its pointer.
    for (QMdiSubWindow* hija : MDIQV::Principal().Marco()->subWindowList())
        if (hija->widget() && hija->widget() != ventana && hija->isVisible()) return true;
    return false;
}

}  // namespace

VentanaTarea::VentanaTarea(const char* nombre, Activacion activacion) : activacion_(activacion) {
    setObjectName(QLatin1String(nombre));
}

// A hidden window does not count as loaded, and without a main window there is nothing to find.
VentanaTarea* VentanaTarea::Cargada(const QString& nombre) {
    if (!MDIQV::Instancia()) return nullptr;
    for (QMdiSubWindow* hija : MDIQV::Instancia()->Marco()->subWindowList())
        if (auto* tarea = qobject_cast<VentanaTarea*>(hija->widget());
            tarea && tarea->objectName() == nombre && hija->isVisible())
            return tarea;
    return nullptr;
}

VentanaTarea* VentanaTarea::Reanudar(const QString& nombre) {
    VentanaTarea* cargada = Cargada(nombre);
    if (!cargada) return nullptr;
    QMdiSubWindow* marco = cargada->Marco();
    marco->raise();
    MDIQV::Principal().Marco()->setActiveSubWindow(marco);
    return cargada;
}

bool VentanaTarea::Mostrar(const QString& clase, const std::function<VentanaTarea*()>& crear, const char* etiqueta) {
    try {
        if (MDIQV* principal = MDIQV::Instancia(); principal && principal->Cerrando()) return false;
        if (VentanaTarea* cargada = Reanudar(clase)) {
            cargada->AlReanudar();
            if (cargada->activacion_ == Activacion::AlVolver) cargada->Form_Activate();
            return true;
        }
        // Owned here until loading is over: if Form_Load throws, the window is destroyed without
        // ever having had a frame.
        std::unique_ptr<VentanaTarea> nueva(crear());
        nueva->Form_Load();
        // Only once loaded: a window that cannot load leaves the menus as they were.
        Deshabilitar_menu();
        // From here the frame takes over the window, and deletes it with itself on closing.
        VentanaTarea* ventana = nueva.release();
        ventana->Enmarcar();
        // Connected after Enmarcar, so the activation made there does not reach it and the direct
        // call below is the first Form_Activate. With `ventana` as context, the connection ends
        // when the window is destroyed.
        if (ventana->activacion_ == Activacion::AlVolver)
            connect(MDIQV::Principal().Marco(), &QMdiArea::subWindowActivated, ventana,
                    [ventana](QMdiSubWindow* marco) {
                        if (marco && marco->widget() == ventana) ventana->Form_Activate();
                    });
        ventana->Form_Activate();
        return true;
    } catch (...) {
        // Without a label the error goes on as it is, for Abrir's own handling.
        if (!etiqueta) throw;
        Comun::RelanzarConEtiqueta(etiqueta);
    }
}

bool VentanaTarea::Abrir(const char* clase, const std::function<VentanaTarea*()>& crear) {
    // Becomes true only if Mostrar returns true; an error on the way leaves it false.
    bool abierta = false;
    const QByteArray evento = QByteArray(clase) + ".Form_Load";
    EjecutarProtegido(clase, evento.constData(), [&] { abierta = Mostrar(QLatin1String(clase), crear, nullptr); });
    return abierta;
}

QSize VentanaTarea::Contenido() { return sizeHint().expandedTo(minimumSize()); }

void VentanaTarea::Enmarcar() {
    const QSize contenido = Contenido();
    // Its controls keep their places whatever the frame's size: as a dialog's,
    // a frame of one size, which neither the user nor a maximise changes.
    QMdiSubWindow* marco = MDIQV::Principal().Marco()->addSubWindow(
        this, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    marco->setWindowTitle(windowTitle());
    // Sizes go in as twips, 15 to a pixel: content 400 pixels wide counts as 6000, plus the
    // frame's share.
    PosicionaFormulario(this, contenido.width() * 15 + kMarcoTwips,
                        contenido.height() * 15 + kMarcoTwips + kTituloTwips);
    // Freezes whatever size the frame has now, so it must follow the placing above.
    marco->setFixedSize(marco->size());
    marco->show();
    marco->raise();
    MDIQV::Principal().Marco()->setActiveSubWindow(marco);
}

void VentanaTarea::Comando(const char* evento, const std::function<void()>& accion) {
    const QByteArray ventana = objectName().toUtf8();
    EjecutarProtegido(ventana.constData(), (ventana + '.' + evento).constData(), accion);
}


QMdiSubWindow* VentanaTarea::Marco() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// Adds the change in content to the present size instead of setting the content's size: if the
// content grows from 200 to 260 pixels high, a window 210 high becomes 270.
void VentanaTarea::CambiarContenido(const std::function<void()>& cambio) {
    const QSize antes = Contenido();
    cambio();
    if (const QSize diferencia = Contenido() - antes; !diferencia.isNull()) AjustarFormulario(this, size() + diferencia);
}

void VentanaTarea::Descargar() {
    // Set before closing, so that closeEvent does not ask whether it may close.
    descargando_ = true;
    if (QMdiSubWindow* marco = Marco())
        marco->close();
    else
        close();
}

void VentanaTarea::closeEvent(QCloseEvent* evento) {
    if (!descargando_) {
        bool cerrar = false;
        const QByteArray nombre = objectName().toUtf8();
        EjecutarProtegido(nombre.constData(), (nombre + ".Form_QueryUnload").constData(),
                          [&] { cerrar = CerrarDesdeFuera(); });
        if (!cerrar) {
            // CerrarDesdeFuera may have called Descargar and still refused; clearing the flag
            // makes the next attempt ask again. An error in the question also counts as a refusal,
            // since `cerrar` starts false.
            descargando_ = false;
            evento->ignore();
            return;
        }
    }
    evento->accept();
    const QByteArray nombre = objectName().toUtf8();
    EjecutarProtegido(nombre.constData(), (nombre + ".Form_Unload").constData(), [this] {
        AlDescargar();
        // With the main window gone there is no size to restore and no menu to enable.
        if (!MDIQV::Instancia()) return;
        DevolverTamanoPrincipal(this);
        if (!OtraTareaAbierta(this)) Habilitar_menu();
    });
    Comun::Ganchos::PonerPuntero(Comun::Ganchos::PunteroNormal);
}

}  // namespace GeneralQV
