// An input plugin of Qt's own kind ("generic"), for the tests that run the
// built program itself under the offscreen platform, where no user can act:
// loaded through QT_QPA_GENERIC_PLUGINS=conductor:<way>, it answers the
// language dialog of the first start with its Spanish button and, back in
// the main message loop, leaves the program the way named: "mnuSalir" (the
// menu entry), "Salir" (the toolbar button) or "marco" (the frame's close
// button, as the window system asks for it). A platform message box is
// written to the program's messages ("aviso: " and its text) and accepted;
// the icon the language dialog shows is written there too.
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

class Conductor : public QObject {
public:
    explicit Conductor(QString salida) : salida_(std::move(salida)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const bool ventana = objeto->isWidgetType() && static_cast<QWidget*>(objeto)->isWindow();
        if (auto* caja = qobject_cast<QMessageBox*>(objeto); caja && evento->type() == QEvent::Show) {
            qInfo().noquote() << QStringLiteral("aviso:") << caja->text();
            QPointer<QMessageBox> aceptar = caja;
            QMetaObject::invokeMethod(
                this, [aceptar] { if (aceptar) aceptar->accept(); }, Qt::QueuedConnection);
            return false;
        }
        if (!ventana || objeto->objectName() != QLatin1String("frmQVIdioma")) return false;
        QPointer<QWidget> dialogo = static_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::Show) {
            const QIcon icono = dialogo->windowIcon();
            qInfo().noquote() << QStringLiteral("icono del diálogo:")
                              << (icono.isNull() ? QStringLiteral("ninguno")
                                  : icono.cacheKey() == QApplication::windowIcon().cacheKey()
                                      ? QStringLiteral("el del programa")
                                      : QStringLiteral("otro"));
        }
        if (evento->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                this,
                [dialogo] {
                    if (dialogo)
                        if (auto* boton = dialogo->findChild<QPushButton*>(QStringLiteral("cmdCastellano")))
                            boton->click();
                },
                Qt::QueuedConnection);
        else if (evento->type() == QEvent::Hide)
            SalirDesdeBuclePrincipal();
        return false;
    }

private:
    // The dialog's own loop ends after its hiding: the way out is taken once
    // the main loop runs again, as a user's next click would be.
    void SalirDesdeBuclePrincipal() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QThread::currentThread()->loopLevel() > 1)
                    SalirDesdeBuclePrincipal();
                else
                    Salir();
            },
            Qt::QueuedConnection);
    }

    void Salir() {
        QWidget* principal = nullptr;
        for (QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->objectName() == QLatin1String("MDIQV")) principal = ventana;
        if (!principal) return;
        if (salida_ == QLatin1String("marco")) {
            principal->windowHandle()->close();
        } else if (salida_ == QLatin1String("Salir")) {
            auto* barra = principal->findChild<QToolBar*>(QStringLiteral("tlbMdi"));
            for (QAction* boton : barra->actions())
                if (boton->data().toString() == salida_)
                    static_cast<QToolButton*>(barra->widgetForAction(boton))->click();
        } else if (auto* entrada = principal->findChild<QAction*>(salida_)) {
            entrada->trigger();
        }
    }

    QString salida_;
};

}  // namespace

class ConductorPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "conductor.json")
public:
    QObject* create(const QString& clave, const QString& salida) override {
        if (clave != QLatin1String("conductor")) return nullptr;
        auto* conductor = new Conductor(salida);
        QCoreApplication::instance()->installEventFilter(conductor);
        return conductor;
    }
};

#include "conductor.moc"
