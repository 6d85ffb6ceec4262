#pragma once

// The scenario's runner: a list of named steps, each waiting for the window
// it acts in and then acting as a user would. It runs inside the program,
// polled by the event loop; a step acts only when the program rests in an
// event loop (its own or a dialog's), never in the middle of a command that
// lets messages through, as a user's click would also wait for the command.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace Escenario {

class Usuario;

// What a step waits for: a description for the failure message, the
// window to act in once it stands ready (none while it does not), and for
// a dialog, whether a modal window is the one awaited, not yet in front.
struct Espera {
    QString descripcion;
    std::function<QWidget*()> buscar;
    std::function<bool(const QWidget*)> esModal;
};

// The main window with its menus on and no task window open.
Espera Principal();
// The main window in front, whatever task windows it still holds.
Espera PrincipalSinDialogo();
// A task window of the main window's frame, by object name, with no dialog over it.
Espera Tarea(const char* nombre);
// The program's modal dialog of that object name, in front.
Espera Dialogo(const char* nombre);
// A modal dialog of Qt's own of that class (QFileDialog, QPrintDialog, QMessageBox), in front.
Espera DialogoQt(const char* clase);

class Guion : public QObject {
public:
    using Accion = std::function<void(Usuario&)>;

    void Paso(const QString& nombre, Espera espera, Accion accion);
    void Empezar();

    // A check that failed: the run goes on, and the failure is reported.
    void Fallo(const QString& paso, const QString& que);
    // A step that cannot be done: reported, and the program ends at once
    // with code 3, as nothing after it would mean anything.
    [[noreturn]] void Abortar(const QString& paso, const QString& que);

private:
    struct PasoGuion {
        QString nombre;
        Espera espera;
        Accion accion;
    };

    void Sondear();
    void ComprobarInstancias(const QString& paso);
    static void Escribir(const QString& linea);

    QList<PasoGuion> pasos_;
    int siguiente_ = 0;
    int fallos_ = 0;
    // Set when the event loop is about to wait, cleared when messages are
    // let through from inside a command.
    bool enReposo_ = false;
    QElapsedTimer esperando_;
    // The live instances of each window class last reported as too many:
    // the same count is not reported again at every step.
    QHash<QString, int> repetidas_;
};

}  // namespace Escenario
