// An input plugin of Qt's own kind ("generic") that runs the operator's
// whole job in the built program under the offscreen platform: loaded
// through QT_QPA_GENERIC_PLUGINS=escenario:<language>:<part>:<folder>, with
// the language "es" or "eu", the part "trabajo" (the job on a fresh program
// folder) or "reinstalacion" (import and restore on another one), and the
// folder of the files the job writes and reads. It reports each step, each
// failed check and the end of the run on the standard error, as lines that
// begin with "ESCENARIO".
#include <QGenericPlugin>

#include "guion.h"
#include "trabajo.h"

class EscenarioPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "escenario.json")
public:
    QObject* create(const QString& clave, const QString& especificacion) override {
        if (clave != QLatin1String("escenario")) return nullptr;
        const QString idioma = especificacion.section(QLatin1Char(':'), 0, 0);
        const QString parte = especificacion.section(QLatin1Char(':'), 1, 1);
        const Escenario::Escena escena{idioma == QLatin1String("eu") ? Escenario::kEuskera : Escenario::kCastellano,
                                       especificacion.section(QLatin1Char(':'), 2)};
        auto* guion = new Escenario::Guion;
        if (parte == QLatin1String("reinstalacion"))
            Escenario::PasosReinstalacion(*guion, escena);
        else
            Escenario::PasosTrabajo(*guion, escena);
        guion->Empezar();
        return guion;
    }
};

#include "escenario.moc"
