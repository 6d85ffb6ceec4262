// The export as the user runs it: the export file window shown in the main
// window, from the click on Aceptar to its return, beside the plain program
// reading the same rows and writing the same bytes, at 1,000, 20,000 and
// 100,000 declarants of a generated database (names and municipalities with
// letters outside ASCII), on the program's heap settings. The turns of both
// sides alternate; each turn of the program opens the window afresh and
// leaves it by Continuar, untimed, as the user does. Printed: the medians
// and ranges of the turns, wall clock and the main thread's CPU time, and
// the ratio of the medians.
//
// Arguments: the sizes to run (all without).

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Cliente/intercambio/cQVExportaciones.h"
#include "Cliente/intercambio/frmQVFicheroAExportar.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/carpeta_programa.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "base_generada.h"
#include "programa_bench.h"
#include "programa_plano.h"
#include "turnos.h"

namespace {

constexpr int kTamanos[] = {1000, 20000, 100000};

void Pintar() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The export's state holding the keys 1 to `cuantas`, as the selection
// window leaves it.
void ElegirDeclarantes(int cuantas) {
    Comun::Variant claves = Comun::Variant::Arreglo(0, cuantas - 1);
    for (int i = 0; i < cuantas; ++i) claves(i) = std::int32_t{i + 1};
    gExportaciones().vBufferDtes = claves;
}

// A control of the open export file window, or none.
template <typename T = QAbstractButton>
T* Control(const char* nombre) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GeneralQV::VentanaTarea* ventana = GeneralQV::VentanaTarea::Cargada(QStringLiteral("frmQVFicheroAExportar"));
    return ventana ? ventana->findChild<T*>(QLatin1String(nombre)) : nullptr;
}

// The export file window opened and painted, untimed.
void AbrirVentana() {
    frmQVFicheroAExportar::Mostrar();
    Pintar();
}

// The window left by Continuar once its run ended, untimed; false when the
// run did not end as complete.
bool CerrarVentana() {
    // "Proceso finalizado" shows only after a complete run.
    const QWidget* aviso = Control<QWidget>("lblAviso");
    const bool completa = aviso && !aviso->isHidden();
    QAbstractButton* continuar = Control("CmdContinuar");
    if (continuar) continuar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Pintar();
    return completa && GeneralQV::PuntosModales::Preguntas(QStringLiteral("ShowError")).isEmpty();
}

QByteArray Leer(const QString& ruta) {
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

bool Comparar(int cuantas, const std::string& base, const QString& carpeta) {
    ElegirDeclarantes(cuantas);
    const QString programa = carpeta + QStringLiteral("/Declaran.txt");
    const std::string plano = (carpeta + QStringLiteral("/Plano.txt")).toStdString();
    const std::string claves = Bench::ClavesJson(cuantas);

    // Both sides write the same bytes, or the comparison means nothing.
    AbrirVentana();
    Control("cmdAceptar")->click();
    if (!CerrarVentana()) return false;
    Bench::ExportarPlano(base, claves, plano);
    const QByteArray escrito = Leer(programa);
    if (escrito.size() != cuantas * 150 || escrito != Leer(QString::fromStdString(plano))) return false;

    const int vueltas = cuantas >= 100000 ? 7 : cuantas >= 20000 ? 15 : 31;
    Bench::Tiempos ladoPrograma, ladoPlano;
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        AbrirVentana();
        QAbstractButton* aceptar = Control("cmdAceptar");
        ladoPrograma.Anadir(Bench::Medir([aceptar] { aceptar->click(); }));
        if (!CerrarVentana()) return false;
        ladoPlano.Anadir(Bench::Medir([&] { Bench::ExportarPlano(base, claves, plano); }));
    }
    std::printf("Export of %d declarants (median of %d turns [range], ms)\n"
                "  through its window %s\n"
                "  plain program      %s\n"
                "  window / plain: %.2f, cpu %.2f\n",
                cuantas, vueltas, ladoPrograma.Texto().c_str(), ladoPlano.Texto().c_str(),
                ladoPrograma.Mediana() / ladoPlano.Mediana(), ladoPrograma.MedianaCpu() / ladoPlano.MedianaCpu());
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Bench::ProgramaBench programa(argc, argv);
    std::vector<int> tamanos;
    for (int i = 1; i < argc; ++i) tamanos.push_back(std::atoi(argv[i]));
    if (tamanos.empty()) tamanos.assign(std::begin(kTamanos), std::end(kTamanos));

    // The window writes into the program's folder; the overwrite question is
    // answered yes, and an error is recorded instead of shown.
    QTemporaryDir carpeta;
    GeneralQV::PonerCarpetaPrograma(carpeta.path());
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("Mensaje"), 1);
    GeneralQV::PuntosModales::PrepararSiempre(QStringLiteral("ShowError"), {});
    const Bench::BaseGenerada generada;
    Bench::PrepararBaseExportacion(generada.Ruta(), kTamanos[std::size(kTamanos) - 1]);
    GeneralQV::RutaMdbMod = QString::fromStdString(generada.Ruta());
    GeneralQV::RutaMdbLec = QStringLiteral(TABLAS_ENTREGADAS "/VUDUDODU.mdb");

    MDIQV principal;
    principal.show();
    if (!QTest::qWaitForWindowExposed(&principal)) return 1;
    Pintar();
    for (int cuantas : tamanos)
        if (!Comparar(cuantas, generada.Ruta(), carpeta.path())) {
            std::fprintf(stderr, "the export of %d declarants through its window failed or wrote other bytes\n",
                         cuantas);
            return 1;
        }
    return 0;
}
