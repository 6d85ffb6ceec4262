#include "apariencia_programa.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLayout>
#include <QPalette>
#include <QPointer>

#include "Cliente/shell/formularios/estilo_programa.h"
#include "Cliente/shell/formularios/seleccion_texto.h"
#include "Cliente/shell/mensajes/preparar_dialogo_fichero.h"

// The pictures live in a static library: their resource has to be
// registered by hand, from the global namespace.
static void RegistrarIconos() { Q_INIT_RESOURCE(imagenes); }

namespace GeneralQV {

namespace {

constexpr const char* kPreparado = "preparadoPorElPrograma";

class VigilanteVentanas : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::WindowStateChange) {
            auto* dialogo = qobject_cast<QDialog*>(objeto);
            if (dialogo && dialogo->isModal() && dialogo->isMinimized()) Restaurar(dialogo);
        } else if (evento->type() == QEvent::Show) {
            if (auto* fichero = qobject_cast<QFileDialog*>(objeto)) {
                if (!fichero->property(kPreparado).toBool()) {
                    fichero->setProperty(kPreparado, true);
                    PrepararDialogoFichero(fichero);
                }
            } else if (auto* dialogo = qobject_cast<QDialog*>(objeto)) {
                FijarAlContenido(dialogo);
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    // Qt's own dialogs (print, page set-up) take the rule of the program's:
    // the size of their contents, which the window manager can neither change
    // nor maximise, following them as they fold out. The program's own are
    // fixed already, and one without a frame has nothing to maximise.
    static void FijarAlContenido(QDialog* dialogo) {
        if (!dialogo->isWindow() || dialogo->windowFlags().testFlag(Qt::FramelessWindowHint) ||
            dialogo->minimumSize() == dialogo->maximumSize())
            return;
        if (QLayout* disposicion = dialogo->layout()) {
            disposicion->setSizeConstraint(QLayout::SetFixedSize);
            // Now, before the window manager is told of the window.
            disposicion->activate();
        }
    }

    // Once the window manager is done minimising it.
    static void Restaurar(QDialog* dialogo) {
        QMetaObject::invokeMethod(
            dialogo,
            [vivo = QPointer<QDialog>(dialogo)] {
                if (!vivo || !vivo->isMinimized()) return;
                vivo->setWindowState(vivo->windowState() & ~Qt::WindowMinimized);
                vivo->raise();
                vivo->activateWindow();
            },
            Qt::QueuedConnection);
    }
};

}  // namespace

QIcon IconoPrograma() {
    RegistrarIconos();
    QIcon icono;
    for (int lado : {16, 32, 64}) icono.addFile(QStringLiteral(":/imagenes/icono%1.png").arg(lado), QSize(lado, lado));
    return icono;
}

void AplicarAparienciaPrograma() {
    static QPointer<VigilanteVentanas> vigilante;
    if (vigilante) return;
    vigilante = new VigilanteVentanas(qApp);
    qApp->installEventFilter(vigilante);
    qApp->installEventFilter(CrearVigilanteSelecciones(vigilante));
    QApplication::setWindowIcon(IconoPrograma());
    QApplication::setStyle(CrearEstiloPrograma());
    // A disabled box shows a value the user cannot change: its text is as
    // readable as any other's, on the background that marks the box.
    QPalette cajas = QApplication::palette();
    cajas.setColor(QPalette::Disabled, QPalette::Text, cajas.color(QPalette::Active, QPalette::Text));
    for (const char* clase : {"QLineEdit", "QPlainTextEdit", "QTextEdit"}) QApplication::setPalette(cajas, clase);
}

}  // namespace GeneralQV
