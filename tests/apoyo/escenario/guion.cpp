/*
 * Drives the program from inside by a timer that looks again every 10 ms. The factories at the top
 * build the waits, small functions that return a window when it is ready and null otherwise; the
 * runner tries the wait of the next step and, once it gets a window, runs the action of that step
 * on it. A step that opens a dialog is still running while later steps are polled in the dialog's
 * own loop, so the step counter is shared by nested calls. Failed checks are counted and the run
 * goes on; a missing window or an unexpected notice ends the process.
 */
#include "guion.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "pantalla.h"
#include "usuario.h"

namespace Escenario {

namespace {

// How often the runner looks, and how long a step may wait for its window.
constexpr int kIntervaloMs = 10;
constexpr int kLimiteMs = 30000;

// A window that asks the user to read and answer: met while a step waits
// for something else, it ends the run with its text.
bool EsAviso(const QWidget* ventana) {
    for (const char* clase : {"frmQVGestErrores", "frmQVListaErrores", "frmQVMsgBox", "QMessageBox"})
        if (ventana->inherits(clase)) return true;
    return false;
}

// The window of the program in front, once the user has it active: a
// window shown but not yet active is activated, as a click on it would.
bool Activa(QWidget* ventana) {
    if (QApplication::activeWindow() == ventana->window()) return true;
    // Activation may take effect only after more events, so this look still answers no and a later
    // one confirms it.
    ventana->window()->activateWindow();
    return false;
}

bool MenusActivos(QWidget* principal) {
    auto* menu = principal->findChild<QMenu*>(QStringLiteral("mnuDeclarante"));
    return menu && menu->menuAction()->isEnabled();
}

// The stacking order runs from the rearmost window to the front one, and the list keeps it; the
// search by name below depends on that.
QList<QMdiSubWindow*> TareasVisibles(QWidget* principal) {
    QList<QMdiSubWindow*> visibles;
    if (auto* marco = principal->findChild<QMdiArea*>(QStringLiteral("mdiArea")))
        for (QMdiSubWindow* tarea : marco->subWindowList(QMdiArea::StackingOrder))
            if (tarea->isVisible()) visibles << tarea;
    return visibles;
}

Espera Modal(QString descripcion, const std::function<bool(const QWidget*)>& esEste) {
    // The same test serves twice: to find the dialog, and to tell the runner that a modal window
    // which is not active yet is the awaited one and not a stray notice.
    return {std::move(descripcion),
            [esEste]() -> QWidget* {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || !modal->isVisible() || !esEste(modal) || !Activa(modal)) return nullptr;
                return modal;
            },
            esEste};
}

}  // namespace

Espera Principal() {
    return {QStringLiteral("la ventana principal con los menús activos y sin tareas abiertas"),
            []() -> QWidget* {
                QWidget* principal = VentanaPrincipal();
                if (!principal || !principal->isVisible() || QApplication::activeModalWidget()) return nullptr;
                // A task window still visible holds the step back, so what a closing window saves
                // can be checked in the step that follows.
                if (!MenusActivos(principal) || !TareasVisibles(principal).isEmpty() || !Activa(principal))
                    return nullptr;
                return principal;
            },
            {}};
}

Espera PrincipalSinDialogo() {
    return {QStringLiteral("la ventana principal sin diálogos delante"),
            []() -> QWidget* {
                QWidget* principal = VentanaPrincipal();
                if (!principal || !principal->isVisible() || QApplication::activeModalWidget() || !Activa(principal))
                    return nullptr;
                return principal;
            },
            {}};
}

Espera Tarea(const char* nombre) {
    const QString buscada = QLatin1String(nombre);
    return {QStringLiteral("la ventana de tarea %1").arg(buscada),
            [buscada]() -> QWidget* {
                QWidget* principal = VentanaPrincipal();
                if (!principal || QApplication::activeModalWidget()) return nullptr;
                // The one in front, should there be more than one.
                QMdiSubWindow* elegida = nullptr;
                // There is no break on purpose: the last match in stacking order is the front one.
                for (QMdiSubWindow* tarea : TareasVisibles(principal))
                    if (tarea->widget() && tarea->widget()->objectName() == buscada) elegida = tarea;
                if (!elegida || !elegida->widget()->isEnabled() || !Activa(principal)) return nullptr;
                // Bringing the window forward uses up this look; the step acts on a later one,
                // when the frame reports it as active.
                if (elegida->mdiArea()->activeSubWindow() != elegida) {
                    elegida->mdiArea()->setActiveSubWindow(elegida);
                    return nullptr;
                }
                return elegida->widget();
            },
            {}};
}

Espera Dialogo(const char* nombre) {
    const QString buscado = QLatin1String(nombre);
    return Modal(QStringLiteral("el diálogo %1").arg(buscado),
                 [buscado](const QWidget* modal) { return modal->objectName() == buscado; });
}

Espera DialogoQt(const char* clase) {
    const QByteArray buscada(clase);
    return Modal(QStringLiteral("el diálogo de Qt %1").arg(QLatin1String(clase)),
                 [buscada](const QWidget* modal) { return modal->inherits(buscada.constData()); });
}

void Guion::Paso(const QString& nombre, Espera espera, Accion accion) {
    pasos_.append({nombre, std::move(espera), std::move(accion)});
}

void Guion::Empezar() {
    QAbstractEventDispatcher* despachador = QAbstractEventDispatcher::instance();
    // The flag is true from the moment the loop is about to wait until it wakes for another pass.
    // A pass that just handles pending messages from inside a command clears it without setting
    // it, so a poll arriving there does nothing.
    connect(despachador, &QAbstractEventDispatcher::aboutToBlock, this, [this] { enReposo_ = true; });
    connect(despachador, &QAbstractEventDispatcher::awake, this, [this] { enReposo_ = false; });
    esperando_.start();
    QTimer::singleShot(kIntervaloMs, this, &Guion::Sondear);
}

void Guion::Sondear() {
    if (siguiente_ >= pasos_.size()) return;
    // The next look is due whatever this one does: a step that opens a
    // dialog returns only when the dialog closes, and the steps in between
    // run from inside it.
    QTimer::singleShot(kIntervaloMs, this, &Guion::Sondear);
    if (!enReposo_) return;
    const PasoGuion paso = pasos_.at(siguiente_);
    QWidget* ventana = paso.espera.buscar();
    if (!ventana) {
        // An awaited dialog may itself be of a notice class, such as a QMessageBox; without this
        // test it would end the run while waiting to become active.
        const auto esperado = [&paso](const QWidget* modal) {
            return paso.espera.esModal && paso.espera.esModal(modal);
        };
        if (QWidget* modal = QApplication::activeModalWidget(); modal && EsAviso(modal) && !esperado(modal))
            Abortar(paso.nombre,
                    QStringLiteral("se esperaba %1 y se muestra %2").arg(paso.espera.descripcion, Describir(modal)));
        if (esperando_.elapsed() > kLimiteMs)
            Abortar(paso.nombre, QStringLiteral("en %1 s no llegó %2; en pantalla: %3")
                                     .arg(kLimiteMs / 1000)
                                     .arg(paso.espera.descripcion, Pantalla()));
        return;
    }
    // The counter moves before the action runs, because polls nested inside that action must
    // already find the following step. It also makes the number reported below count from one.
    ++siguiente_;
    // The 30 seconds for the next step count from here, so they include the time this action
    // takes.
    esperando_.restart();
    Escribir(QStringLiteral("ESCENARIO paso %1/%2: %3").arg(siguiente_).arg(pasos_.size()).arg(paso.nombre));
    ComprobarInstancias(paso.nombre);
    Usuario usuario(*this, paso.nombre, ventana);
    paso.accion(usuario);
    // Nested steps return through this point one after another, and the extra increment keeps the
    // final line from being written twice. With three steps, the third run inside a dialog of the
    // second, the third finds 3, reports and leaves 4; when the second returns it finds 4 and
    // stays silent.
    if (siguiente_ == pasos_.size()) {
        Escribir(QStringLiteral("ESCENARIO COMPLETO: %1 pasos, %2 fallos").arg(pasos_.size()).arg(fallos_));
        ++siguiente_;
    }
}

void Guion::ComprobarInstancias(const QString& paso) {
    // In the main loop, windows already closed are deleted first. Inside a
    // dialog, a window closed before it opened is deleted when it ends: only
    // the windows shown count there.
    const bool principal = QThread::currentThread()->loopLevel() == 1;
    if (principal) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QHash<QString, int> vivas;
    for (QWidget* ventana : QApplication::allWidgets()) {
        const QString clase = QLatin1String(ventana->metaObject()->className());
        if (!clase.startsWith(QLatin1String("frmQV")) && clase != QLatin1String("MDIQV")) continue;
        if (principal || ventana->isVisible()) ++vivas[clase];
    }
    // A class back to one window or none is forgotten, so a later surplus is reported afresh.
    for (auto clase = repetidas_.begin(); clase != repetidas_.end();)
        clase = vivas.value(clase.key()) > 1 ? std::next(clase) : repetidas_.erase(clase);
    for (auto clase = vivas.cbegin(); clase != vivas.cend(); ++clase) {
        // A changed count is reported again: two windows are reported once, and a third one gives
        // a new failure.
        if (clase.value() <= 1 || repetidas_.value(clase.key()) == clase.value()) continue;
        repetidas_[clase.key()] = clase.value();
        Fallo(paso, QStringLiteral("hay %1 ventanas vivas de la clase %2; debe haber una como mucho")
                        .arg(clase.value())
                        .arg(clase.key()));
    }
}

void Guion::Fallo(const QString& paso, const QString& que) {
    ++fallos_;
    Escribir(QStringLiteral("ESCENARIO FALLO [%1]: %2").arg(paso, que));
}

void Guion::Abortar(const QString& paso, const QString& que) {
    Escribir(QStringLiteral("ESCENARIO ABORTADO [%1]: %2").arg(paso, que));
    // This exit runs no destructors and need not flush the streams, which is why each line is
    // flushed as it is written.
    std::_Exit(3);
}

void Guion::Escribir(const QString& linea) {
    std::fprintf(stderr, "%s\n", linea.toUtf8().constData());
    std::fflush(stderr);
}

}  // namespace Escenario
