#pragma once

#include <QLatin1String>
#include <QWidget>

#include <cstdint>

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
    explicit VentanaTarea(const char* nombre);

    // The loaded task window of that name inside the main window, or none.
    static VentanaTarea* Cargada(const QString& nombre);
    // The loaded window of class `Ventana`, made the active task window, or
    // none. A task window is loaded once: showing it again while it is
    // loaded comes back to that one instead of loading another.
    template <typename Ventana>
    static Ventana* Reanudar() {
        return qobject_cast<Ventana*>(Reanudar(QLatin1String(Ventana::staticMetaObject.className())));
    }

protected:
    // What the MDI frame's borders and title bar add to a window's contents, in twips.
    static constexpr std::int32_t kMarcoTwips = 180;
    static constexpr std::int32_t kTituloTwips = 450;

    // Puts the window in the main window's MDI area with its size in twips,
    // centred, and shows it.
    void MostrarEnPrincipal(std::int32_t ancho, std::int32_t alto);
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
    QMdiSubWindow* Marco() const;
    bool descargando_ = false;
};

}  // namespace GeneralQV
