// A Qt input plugin of the generic kind that the start-up benchmark loads
// into the built program (QT_QPA_GENERIC_PLUGINS=medida_arranque). It writes
// one line on the standard error, "MEDIDA_ARRANQUE <shown> <hidden>
// <painted>": the times, in nanoseconds of the monotonic clock, at which the
// splash window showed and hid and at which the main window's first paint
// ended; then it ends the program's message loop.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long Ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class MedidaArranque : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!objeto->isWidgetType()) return false;
        const auto* widget = static_cast<QWidget*>(objeto);
        if (widget->objectName() == QLatin1String("frmQVInicio")) {
            if (evento->type() == QEvent::Show && mostrada_ == 0) mostrada_ = Ahora();
            if (evento->type() == QEvent::Hide && mostrada_ != 0 && oculta_ == 0) oculta_ = Ahora();
        } else if (evento->type() == QEvent::Paint && !pintando_ &&
                   widget->window()->objectName() == QLatin1String("MDIQV")) {
            pintando_ = true;
            // Queued, it runs once the paint under way has ended.
            QMetaObject::invokeMethod(this, [this] { Informar(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Informar() {
        std::fprintf(stderr, "MEDIDA_ARRANQUE %lld %lld %lld\n", mostrada_, oculta_, Ahora());
        std::fflush(stderr);
        QCoreApplication::exit(0);
    }

    long long mostrada_ = 0;
    long long oculta_ = 0;
    bool pintando_ = false;
};

}  // namespace

class MedidaArranquePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "medida_arranque.json")
public:
    QObject* create(const QString& clave, const QString&) override {
        if (clave != QLatin1String("medida_arranque")) return nullptr;
        auto* medida = new MedidaArranque;
        QCoreApplication::instance()->installEventFilter(medida);
        return medida;
    }
};

#include "medida_arranque.moc"
