// The generation of 200 form-073 declarations from the census through the
// generation window's Aceptar, beside the same data-server calls made in a
// loop without the window (the row's duplicate check, its census record, the
// rates of the target quarter, the relation row and the detail row).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "Cliente/declaraciones/regla_puestos.h"
#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/cQVGenDec.h"
#include "Cliente/declarantes/cQVListaDeclaraciones.h"
#include "Cliente/declarantes/cQVNuevaDec.h"
#include "Cliente/generacion/comandos_generacion.h"
#include "Cliente/shell/formularios/ventana_tarea.h"
#include "Cliente/shell/mensajes/puntos_modales.h"
#include "Cliente/shell/nucleo/datos_generales.h"
#include "Cliente/shell/nucleo/rutas.h"
#include "Cliente/shell/nucleo/servidor_datos.h"
#include "Cliente/shell/principal/MDIQV.h"
#include "Comun/interfaces/_cQVCenso.h"
#include "Comun/interfaces/_cQVDatosGeneral.h"
#include "Comun/interfaces/_cQVelDeclaraciones.h"
#include "programa_bench.h"

namespace {

// Both the number of census rows the fixture inserts and the number of passes of the direct loop,
// so the times reported are for the whole batch and not for one permit.
constexpr int kPermisos = 200;
// The direct loop's target. The quarter is also written as a literal 2 in the SQL of Limpiar, and
// both values in the text main prints, so a change here has to be made there too.
constexpr std::int16_t kEjercicio = 2020;
constexpr std::int16_t kPeriodo = 2;

// Gives BS10000 for 0 up to BS10199 for 199. The census rows and the direct loop both take their
// numbers from here, which is why each lookup finds its record.
std::string Permiso(int i) { return "BS" + std::to_string(10000 + i); }

// A copy of the delivered user database with one type-B declarant (key 1),
// its census of kPermisos records and one declaration of the quarter before
// the target.
class BaseGeneracion {
public:
    BaseGeneracion() {
        // The process id keeps two runs at the same time from sharing a folder.
        carpeta_ = std::filesystem::temp_directory_path() / ("bench_generacion_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta_);
        std::filesystem::copy_file(TABLAS_ENTREGADAS "/RIZIVIRI.mdb", Ruta(),
                                   std::filesystem::copy_options::overwrite_existing);
        // One transaction holds all 202 inserts, so SQLite commits once instead of once per row.
        std::string sql =
            "BEGIN; INSERT INTO T01_DECLARANTES (T01_CSDE, T01_TIPEMP, T01_EMPOPE, T01_NIF, T01_NOMBRE) "
            "VALUES (1, 'B', 'OB12345', '00000001R', 'OPERADORA');"
            "INSERT INTO T02_RelacionDeclaraciones (T02_CSDE, T02_EJERCICIO, T02_PERIODO, T02_NUMPER) "
            "VALUES (1, 2020, 1, 'BH00001');";
        // The i % 5 cycles through 0 to 4, so permit BS10007 gets 2.
        for (int i = 0; i < kPermisos; ++i)
            sql += "INSERT INTO T04_CENSO (T04_CSDE, T04_NUMPER, T04_NUMPUE, T04_NOMMOD, T04_FECPER) VALUES (1, '" +
                   Permiso(i) + "', " + std::to_string(i % 5) + ", 'MODELO', 20190301);";
        Ejecutar(sql + "COMMIT;");
    }
    ~BaseGeneracion() { std::filesystem::remove_all(carpeta_); }

    std::string Ruta() const { return (carpeta_ / "RIZIVIRI.mdb").string(); }
    // Removes what a run wrote.
    void Limpiar() const {
        // The detail rows go first because they are found through their relation rows; in the
        // reverse order the subquery would come back empty and leave them behind. The seeded row
        // of period 1 stays.
        Ejecutar("DELETE FROM T03_DECLARACIONES WHERE T03_CSCI IN (SELECT T02_CSCI FROM T02_RelacionDeclaraciones "
                 "WHERE T02_PERIODO = 2); DELETE FROM T02_RelacionDeclaraciones WHERE T02_PERIODO = 2;");
    }

private:
    void Ejecutar(const std::string& sql) const {
        sqlite3* base = nullptr;
        // SQLite normally hands back a handle even when opening fails, so both failures share one
        // path. The message is copied before the close because its memory belongs to the
        // connection.
        if (sqlite3_open(Ruta().c_str(), &base) != SQLITE_OK ||
            sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string error = sqlite3_errmsg(base);
            sqlite3_close(base);
            throw std::runtime_error(error);
        }
        sqlite3_close(base);
    }
    std::filesystem::path carpeta_;
};

// Benchmark functions receive just the state, so they reach the fixture through this pointer,
// which main sets before running them.
const BaseGeneracion* base = nullptr;

// Aceptar of the window with the 200 census permits moved to the right; the
// opening and the move are not timed.
void VentanaDesdeCenso(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        base->Limpiar();
        gListaDeclaraciones().RellenarDeclaraciones(0, 0);
        // The answer for the options dialog has to be in place before the next call asks for it.
        GeneralQV::PuntosModales::Preparar(QStringLiteral("frmQVOptGen"), QStringLiteral("Censo"));
        ComandosGeneracion::OpcionesGeneracion(&MDIQV::Principal(), [] {});
        QWidget* ventana = GeneralQV::VentanaTarea::Cargada(QStringLiteral("frmQVGenDec"));
        ventana->findChild<QPushButton*>(QStringLiteral("cmdTodosF"))->click();
        QPushButton* aceptar = ventana->findChild<QPushButton*>(QStringLiteral("cmdAceptar"));
        estado.ResumeTiming();
        // click() runs directly connected slots before it returns, so the generation falls inside
        // the timed stretch.
        aceptar->click();
        estado.PauseTiming();
        if (GeneralQV::VentanaTarea::Cargada(QStringLiteral("frmQVGenDec")))
            estado.SkipWithError("the run did not end");
        // Deferred deletions are flushed by hand, still untimed, so closed windows do not pile up
        // from one iteration to the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The benchmark loop stops the clock itself when it ends, so it must be running again
        // here.
        estado.ResumeTiming();
    }
}

// The same server calls for each permit, in a loop.
void GuardadoDirecto(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        base->Limpiar();
        estado.ResumeTiming();
        for (int i = 0; i < kPermisos; ++i) {
            const std::string permiso = Permiso(i);
            auto relacion = GeneralQV::ServidorUsuario<Comun::_cQVelDeclaraciones>("Veldat.cQVelDeclaraciones");
            // Marks the benchmark as failed but does not leave the inner loop.
            if (relacion->DecDuplicadasConDetalle(1, kEjercicio, kPeriodo, permiso)) estado.SkipWithError("duplicate");
            const Comun::Variant registro =
                GeneralQV::ServidorUsuario<Comun::_cQVCenso>("Veldat.cQVCenso")->ObtenerRegCenso(1, permiso);
            auto datos = Comun::CrearObjeto<Comun::_cQVDatosGeneral>("Veldat.cQVDatosGeneral");
            datos->mdblec(GeneralQV::RutaMdbLec.toStdString());
            const Comun::Variant tasas = datos->CargarTasas("B", kEjercicio, kPeriodo);
            Comun::Variant fila = Comun::Variant::Arreglo(0, 3);
            fila(0) = 1;
            fila(1) = kEjercicio;
            fila(2) = kPeriodo;
            fila(3) = permiso;
            Comun::Variant detalle = Comun::Variant::Arreglo(0, 18);
            // Order matters: entries 1 to 13 start as empty text, then 5, 9 and 12 are overwritten
            // with zero and 3 with a number. With 0 and 14 to 18, all nineteen entries end up set.
            for (int e = 1; e <= 13; ++e) detalle(e) = std::string();
            for (int e : {5, 9, 12, 14, 15, 17, 18}) detalle(e) = 0;
            detalle(0) = 0;
            detalle(3) = registro(2).CInt();
            detalle(16) = ReglaPuestos::Importe(registro(2).CInt(), tasas(2).CLng());
            relacion->GuardarDeclaracionCompleta(fila, detalle);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Bench::ProgramaBench programa(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Declared before the main window, so it is destroyed after it and the folder outlives every
    // benchmark.
    BaseGeneracion generada;
    base = &generada;
    // Writes go to the temporary copy, while the read path below points at the delivered file
    // itself.
    GeneralQV::RutaMdbMod = QString::fromStdString(generada.Ruta());
    GeneralQV::RutaMdbLec = QStringLiteral(TABLAS_ENTREGADAS "/VUDUDODU.mdb");
    GeneralQV::EjercicioMinimo = 2010;
    GeneralQV::EjercicioMaximo = 2026;
    GeneralQV::PeriodoMaximo = 4;
    // Must match the key and type of the seeded declarant, which the direct loop repeats as
    // literals.
    gDeclarante().CSDE = 1;
    gDeclarante().TipEmp = QStringLiteral("B");
    MDIQV principal;
    principal.show();
    std::printf("Census of %d permits generated into 2020, 2nd quarter\n", kPermisos);

    benchmark::RegisterBenchmark("Generacion/VentanaDesdeCenso200", VentanaDesdeCenso)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Generacion/GuardadoDirecto200", GuardadoDirecto)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
