#pragma once

#include <QLatin1String>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <type_traits>

class QCloseEvent;
class QMdiSubWindow;

namespace GeneralQV {

// A task window: a child of the main window's MDI area. Its own commands
// end with Descargar; every other way it closes (the frame's button,
// Ctrl+F4, the main window closing) runs the window's own cancel or close
// command first, so that no close leaves the main window with its menus
// off and no task window open.
class VentanaTarea : public QWidget {
    Q_OBJECT
public:
    // Whether Form_Activate runs only once the window is on screen, or also
    // each time it comes back: found loaded by Mostrar, or made the active
    // window of the main window.
    enum class Activacion { AlMostrarse, AlVolver };

    explicit VentanaTarea(const char* nombre, Activacion activacion = Activacion::AlMostrarse);

    // The loaded task window of that name inside the main window, or none.
    static VentanaTarea* Cargada(const QString& nombre);
    // Shows the task window that `crear` makes (`[] { return new frmQVX; }`).
    // A task window is loaded once: while one of that class is loaded, that
    // one is made the active window again. Otherwise a new one loads, the
    // menus go off and it goes on screen at its own measure; a load that
    // fails is raised, leaving no window and the menus as they were. While
    // the main window is closing, none is shown: the windows that it closes
    // do not bring up the ones they would go back to.
    // `etiqueta`, when given, labels whatever fails on the way.
    template <typename Crear>
    static void Mostrar(Crear&& crear, const char* etiqueta = nullptr) {
        using Ventana = std::remove_pointer_t<std::invoke_result_t<Crear&>>;
        Mostrar(QLatin1String(Ventana::staticMetaObject.className()), [&crear]() -> VentanaTarea* { return crear(); },
                etiqueta);
    }
    // Shows it as Mostrar does, but a failure is reported to the user as the
    // window's Form_Load error instead of raised; false when it did not open.
    template <typename Crear>
    static bool Abrir(Crear&& crear) {
        using Ventana = std::remove_pointer_t<std::invoke_result_t<Crear&>>;
        return Abrir(Ventana::staticMetaObject.className(), [&crear]() -> VentanaTarea* { return crear(); });
    }

protected:
    // What the MDI frame's borders and title bar add to a window's contents, in twips.
    static constexpr std::int32_t kMarcoTwips = 180;
    static constexpr std::int32_t kTituloTwips = 450;

    // What each window does at the steps of Mostrar: its load, before it is
    // on screen; its activation, once on screen (see Activacion); and what
    // it does when Mostrar finds it loaded, before that activation.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void AlReanudar() {}
    // The size of its contents in pixels: by default what its layout asks
    // for, or the minimum size of a window placed by hand.
    virtual QSize Contenido();
    // Puts it in the main window's MDI area and shows it: by default in a
    // frame fixed at the measure of its contents, with neither minimise nor
    // maximise, centred.
    virtual void Enmarcar();
    // Runs `cambio`, which shows or hides controls that take room of their
    // own, and makes the window as much larger or smaller as its contents.
    void CambiarContenido(const std::function<void()>& cambio);

    // Runs one of the window's commands, showing any error it raises under
    // the window's name and the event's.
    template <typename Ventana>
    void Comando(const char* evento, void (Ventana::*accion)()) {
        Comando(evento, [this, accion] { (static_cast<Ventana*>(this)->*accion)(); });
    }
    void Comando(const char* evento, const std::function<void()>& accion);
    // The slot that runs that command through Comando.
    template <typename Ventana>
    auto Orden(const char* evento, void (Ventana::*accion)()) {
        return [this, evento, accion] { Comando(evento, accion); };
    }

    // The last step of the window's own commands.
    void Descargar();
    // What a close from outside the window's commands runs: its cancel or
    // close command without the unload; false keeps the window open.
    virtual bool CerrarDesdeFuera() = 0;
    // The steps of every unload, once the window is going.
    virtual void AlDescargar() {}

    void closeEvent(QCloseEvent* evento) override;

private:
    static VentanaTarea* Reanudar(const QString& nombre);
    // True when the window is on screen.
    static bool Mostrar(const QString& clase, const std::function<VentanaTarea*()>& crear, const char* etiqueta);
    static bool Abrir(const char* clase, const std::function<VentanaTarea*()>& crear);
    QMdiSubWindow* Marco() const;
    const Activacion activacion_;
    bool descargando_ = false;
};

}  // namespace GeneralQV
